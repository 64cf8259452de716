#pragma once
// The contents list "base.lst": one entry a line, in display order; the number of spaces and tabs
// that begin a line is its level, the rest is its text.
//     Супы            level 0
//      Борщи          level 1, child of "Супы"
//       Борщ украинский
//      Щи             level 1, sibling of "Борщи"
//     Салаты          level 0
// The first line has level 0 or 1, and each line may go at most one level deeper than the line
// before. A line that breaks that ends the loading with "File load error"; the entries read before it
// stay.
//
// The list is kept as the tree takes it, with no copy per entry: the entries' texts back to back,
// where each ends, and each one's parent, 8 bytes an entry beside its text. A list of more than
// kMaxContentsEntries lines is refused before it is held.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace snedaria {

struct ContentsEntry {
    int level = 0;
    int parent = 0; // index (from 1) of the parent entry, 0 for an entry at the top
    std::string text;
};

struct ContentsList {
    std::string text;                    // the entries' texts back to back
    std::vector<std::uint32_t> start{0}; // where entry i's text begins; one more at the end
    std::vector<std::int32_t> parent;    // index (from 1) of each entry's parent, 0 at the top
    int firstLevel = 0;                  // the level of the first line and of every top entry
    bool loadFailed = false;             // "File load error": the entries are those before the bad line
    // The lines the start-up counts in the file: every line to its end, past a bad one too; an empty
    // file counts as one.
    int lineCount = 0;

    std::size_t size() const { return parent.size(); }
    std::string_view Text(std::size_t i) const {
        return std::string_view(text).substr(start[i], start[i + 1] - start[i]);
    }
    // An entry's level is one more than its parent's.
    int Level(std::size_t i) const {
        int level = firstLevel;
        for (std::int32_t p = parent[i]; p > 0; p = parent[p - 1])
            ++level;
        return level;
    }
    ContentsEntry Entry(std::size_t i) const { return {Level(i), parent[i], std::string(Text(i))}; }
};

// The entries of a list, one line after another.
class ContentsBuilder {
public:
    // False once a line has broken the level rule; that line and every later one are not entries.
    bool Add(std::string_view line);
    ContentsList Finish();
    std::size_t Lines() const { return static_cast<std::size_t>(list_.lineCount); }

private:
    ContentsList list_;
    std::vector<int> chain_; // the open entries from the top down to the last one
    int previousLevel_ = 0;
};

ContentsList ParseContentsList(const std::vector<std::string>& lines);

inline constexpr std::size_t kMaxContentsEntries = std::size_t{1} << 24;

// Reads the named file a piece at a time and parses it (IoError when it cannot be read, and "File
// too large" naming it when it has more than kMaxContentsEntries lines).
ContentsList ReadContentsList(const std::string& name);

inline constexpr const char* kFileLoadError = "File load error";

} // namespace snedaria
