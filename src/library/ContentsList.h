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
#include <string>
#include <vector>

namespace snedaria {

struct ContentsEntry {
    int level = 0;
    int parent = 0; // index (from 1) of the parent entry, 0 for an entry at the top
    std::string text;
};

struct ContentsList {
    std::vector<ContentsEntry> entries;
    bool loadFailed = false; // "File load error": entries holds what came before the bad line
};

ContentsList ParseContentsList(const std::vector<std::string>& lines);

// Reads the named file (IoError when it cannot be read) and parses it.
ContentsList ReadContentsList(const std::string& name);

// The number of lines the start-up counts in the contents list: reading line after line until the
// end, an empty file counting as one read.
int CountContentsLines(const std::string& name);

inline constexpr const char* kFileLoadError = "File load error";

} // namespace snedaria
