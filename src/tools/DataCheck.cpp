#include "tools/DataCheck.h"

#include "controls/GifDecoder.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"
#include "core/TextLines.h"
#include "films/FilmCatalogue.h"
#include "library/ArticleFiles.h"
#include "library/ContentsList.h"
#include "library/RecipeFiles.h"
#include "reference/BarCode.h"
#include "tools/EditorialCheck.h"
#include "tools/IngredientTableCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace fs = std::filesystem;

namespace snedaria::tools {
namespace {

// Where a file is named: the problem with the file is reported there. An empty file means the
// program itself names it, and the problem is reported at the file, line 0.
struct Ref {
    std::string file; // a name as the windows build it
    int line = 0;
};

std::string U8(const std::string& cp1251) {
    return Cp1251ToUtf8(cp1251);
}
std::string Quoted(const std::string& cp1251) {
    return "\"" + U8(cp1251) + "\"";
}

// The collections the contents tree opens by their entry text alone.
struct FixedCollection {
    const char* entry; // UTF-8
    const char* file;
    const char* picture;
};
constexpr FixedCollection kFixedCollections[] = {
    {"Клубничный пир", "db\\klub.db", "gif\\klub.gif"},
    {"Рецепты для микроволновой печи", "db\\micro.db", "gif\\micro.gif"},
    {"ПИЦЦА", "db\\pizza.db", "gif\\pizza.gif"},
    {"Деликатесы из яиц", "db\\egg.db", "gif\\egg.gif"},
};

constexpr const char* kIndexFiles[] = {"inf\\Free.inf",   "inf\\Hide.inf",   "inf\\Conserv.inf",
                                       "inf\\Cupi.inf",   "inf\\Couci.inf",  "inf\\Maco.inf",
                                       "inf\\Salaty.inf", "inf\\Zakuski.inf"};
constexpr const char* kDatabases[] = {"base.dba",  "Hide.Dba", "Garnir.Dba", "Cupi.Dba",
                                      "Couci.Dba", "Maco.Dba", "Salaty.Dba", "Zakuski.Dba"};

enum class FileKind { Bmp, Wav, Midi, Font };

bool HasMagic(const std::string& head, FileKind kind) {
    switch (kind) {
    case FileKind::Bmp:
        return head.compare(0, 2, "BM") == 0;
    case FileKind::Wav:
        return head.size() >= 12 && head.compare(0, 4, "RIFF") == 0 && head.compare(8, 4, "WAVE") == 0;
    case FileKind::Midi:
        return head.compare(0, 4, "MThd") == 0;
    case FileKind::Font:
        return head.compare(0, 4, std::string("\0\1\0\0", 4)) == 0 || head.compare(0, 4, "true") == 0 ||
               head.compare(0, 4, "OTTO") == 0;
    }
    return false;
}

const char* KindName(FileKind kind) {
    switch (kind) {
    case FileKind::Bmp:
        return "a BMP picture";
    case FileKind::Wav:
        return "a WAV sound";
    case FileKind::Midi:
        return "a MIDI tune";
    case FileKind::Font:
        return "a TrueType font";
    }
    return "";
}

// True when the bytes hold at least one multi-byte UTF-8 sequence and are valid UTF-8 throughout:
// a file saved as UTF-8 by mistake. Russian CP1251 text is practically never valid UTF-8.
std::optional<std::size_t> FirstUtf8Sequence(const std::string& bytes) {
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const int follow = b < 0x80             ? 0
                           : (b & 0xE0) == 0xC0 ? 1
                           : (b & 0xF0) == 0xE0 ? 2
                           : (b & 0xF8) == 0xF0 ? 3
                                                : -1;
        if (follow < 0 || (follow == 1 && b < 0xC2))
            return std::nullopt;
        if (follow > 0 && i + follow >= bytes.size())
            return std::nullopt;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return std::nullopt;
        if (follow > 0 && !first)
            first = i;
        i += static_cast<std::size_t>(follow) + 1;
    }
    return first;
}

class Checker {
public:
    DataCheckReport Run() {
        CheckSettings();
        CheckStartupMedia();
        const auto entries = CheckContentsList();
        const bool lookups = CheckLookupFiles();
        for (const char* database : kDatabases)
            CheckDatabase(std::string("db\\") + database);
        CheckContentsEntries(entries, lookups);
        CheckCollectionsList(entries);
        CheckArticleFile("db\\Secret.db", {}, "the cooking secrets and the tips are read from it");
        CheckArticleFile("db\\Help.db", {}, "the help is read from it");
        CheckPicture("gif\\secret.gif", {}, "the cooking secrets collection shows it");
        CheckPicture("gif\\help.gif", {}, "the help collection shows it");
        CheckPicture("gif\\baner2.gif", {}, "the article window shows it");
        CheckTips();
        CheckFilms();
        CheckBarCodes();
        CheckIngredientTable(problems_, seen_);
        for (const char* table : {"inf\\old.tab", "inf\\crav.tab"})
            Required(table, "the page of tables shows \"Cannot open file\" for it");

        std::stable_sort(problems_.begin(), problems_.end(), [](const DataProblem& a, const DataProblem& b) {
            return a.file != b.file ? a.file < b.file : a.line < b.line;
        });
        return {std::move(problems_), static_cast<int>(seen_.size())};
    }

private:
    // --- Reporting.

    static std::string Display(const std::string& name) { return ResolvePath(name).generic_string(); }

    void AddAt(const std::string& name, int line, std::string text) {
        problems_.push_back({Display(name), line, std::move(text)});
    }

    // A problem with a file that `ref` names: reported where it is named, or at the file itself.
    void AddFor(const std::string& name, const Ref& ref, const std::string& text) {
        if (ref.file.empty())
            AddAt(name, 0, text);
        else
            AddAt(ref.file, ref.line, Display(name) + ": " + text);
    }

    // Reports a missing file; true when it exists.
    bool Present(const std::string& name, const Ref& ref, const std::string& why) {
        if (FileExists(name)) {
            seen_.insert(Display(name));
            return true;
        }
        AddFor(name, ref, why.empty() ? std::string("missing") : "missing: " + why);
        return false;
    }

    // --- Text files: every one is read once, and its raw bytes are looked at before the line reader
    // --- hides what it cuts (long lines) and what it leaves in (lone LFs).

    const std::vector<std::string>* Text(const std::string& name) {
        const std::string key = Display(name);
        if (auto it = texts_.find(key); it != texts_.end())
            return it->second ? &*it->second : nullptr;
        std::optional<std::vector<std::string>> lines;
        if (FileExists(name)) {
            seen_.insert(key);
            try {
                std::string bytes = ReadFileBytes(name);
                ScanBytes(name, bytes);
                lines = SplitLines(std::move(bytes));
            } catch (const IoError& e) {
                AddAt(name, 0, std::string("cannot be read: ") + e.what());
                readErrors_[key] = e.what();
            }
        }
        auto& stored = texts_[key] = std::move(lines);
        return stored ? &*stored : nullptr;
    }

    // A file the program cannot do without: its lines, or a report that it is missing (a file that
    // is there and cannot be read is reported by Text).
    const std::vector<std::string>* Required(const std::string& name, const std::string& why) {
        const auto* lines = Text(name);
        if (!lines && !FileExists(name))
            AddAt(name, 0, "missing: " + why);
        return lines;
    }

    void ScanBytes(const std::string& name, const std::string& bytes) {
        const std::size_t end = std::min(bytes.find('\x1a'), bytes.size());
        int line = 1;
        std::size_t length = 0, loneLf = 0, badColumn = 0;
        auto finish = [&] {
            if (length > kMaxLineLength)
                AddAt(name, line,
                      "line of " + std::to_string(length) + " characters: the program keeps the first " +
                          std::to_string(kMaxLineLength));
            if (loneLf > 0)
                AddAt(name, line,
                      std::to_string(loneLf) + (loneLf == 1 ? " lone LF character" : " lone LF characters") +
                          ": the program ends lines only at CR, so it reads this as one line; save the "
                          "file with CR LF line ends");
            if (badColumn > 0)
                AddAt(name, line,
                      "byte 0x98 at column " + std::to_string(badColumn) + " is not a CP1251 character");
        };
        for (std::size_t i = 0; i < end; ++i) {
            if (bytes[i] == '\r') {
                finish();
                ++line;
                length = loneLf = badColumn = 0;
                if (i + 1 < end && bytes[i + 1] == '\n')
                    ++i;
                continue;
            }
            ++length;
            if (bytes[i] == '\n')
                ++loneLf;
            else if (badColumn == 0 && !IsCp1251Text(std::string_view(&bytes[i], 1)))
                badColumn = length;
        }
        if (length > 0)
            finish();
        if (end < bytes.size() && bytes.find_first_not_of('\x1a', end) != std::string::npos)
            AddAt(name, line,
                  "Ctrl-Z ends the file here: the " + std::to_string(bytes.size() - end - 1) +
                      " bytes after it are never read");
        if (auto at = FirstUtf8Sequence(bytes.substr(0, end))) {
            const int utf8Line = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + *at, '\r'));
            AddAt(name, utf8Line,
                  "the file is UTF-8; the program reads CP1251, so its letters come out garbled");
        }
    }

    // A name from a data line that leads outside the data folder: the program refuses to open it.
    bool Inside(const std::string& relative, const std::string& file, int line) {
        if (StaysInside(relative))
            return true;
        AddAt(file, line,
              Quoted(relative) + " leads outside the data folder (an absolute name, a drive or too many ..): "
                                 "the program refuses to open it");
        return false;
    }

    // --- Pictures and other media.

    void CheckPicture(const std::string& name, const Ref& ref, const std::string& why) {
        const std::string key = Display(name);
        if (!Present(name, ref, why))
            return;
        auto [it, fresh] = decoded_.emplace(key, std::string());
        if (fresh) {
            try {
                TGif decoder;
                decoder.LoadFromFile(name);
            } catch (const AppError& e) { // the decoder's EGifException among them
                it->second = e.what();
            }
        }
        if (!it->second.empty())
            AddFor(name, ref,
                   "the picture decoder refuses it (\"" + it->second + "\"), so nothing is shown; " +
                       "\"snedaria-data fix-gif IN OUT\" rewrites it as the decoder reads it");
    }

    void CheckMedia(const std::string& name, const Ref& ref, FileKind kind, const std::string& why) {
        if (!Present(name, ref, why))
            return;
        // A FIFO or a device under the name would hang the read below, as it would hang the program.
        try {
            CheckedInputPath(name, kind == FileKind::Font  ? kMaxFontBytes
                                   : kind == FileKind::Bmp ? kMaxPictureBytes
                                                           : kMaxSoundBytes);
        } catch (const IoError& e) {
            AddFor(name, ref, std::string("cannot be used: ") + e.what() + " (" + U8(e.About()) + ")");
            return;
        }
        std::ifstream in(ResolvePath(name), std::ios::binary);
        std::string head(12, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        if (!HasMagic(head, kind))
            AddFor(name, ref, std::string("is not ") + KindName(kind));
    }

    // --- Settings and start-up.

    void CheckSettings() {
        const auto* lines = Required("Brosk.ini", "start-up stops with \"File not found\"");
        if (!lines)
            return;
        const char* names[] = {"DataRoot", "WorkDir"};
        for (int i = 0; i < 2; ++i) {
            const std::size_t at = static_cast<std::size_t>(3 + i);
            const std::string value = at < lines->size() ? (*lines)[at] : std::string();
            if (!value.empty() && value.back() != '\\')
                AddAt("Brosk.ini", static_cast<int>(at + 1),
                      std::string(names[i]) + " " + Quoted(value) +
                          " does not end with \\: file names are joined to it as they stand");
        }
        if (lines->size() > 3 && !(*lines)[3].empty())
            AddAt("Brosk.ini", 4,
                  "DataRoot is " + Quoted((*lines)[3]) +
                      ": the program reads its data there, not in this folder, which is what was checked");
    }

    void CheckStartupMedia() {
        for (const char* cue : {"start", "glasbk", "kick", "click", "whip"})
            CheckMedia(std::string("wav\\") + cue + ".wav", {}, FileKind::Wav, "the program plays this cue");
        for (int i = 1; i <= 8; ++i)
            CheckMedia("midi\\Tovla" + std::to_string(i) + ".mid", {}, FileKind::Midi,
                       "the program plays this tune");
        for (const char* font : {"Academy", "AGHCR", "AGFUTCB", "TORHOITA", "ARS"})
            CheckMedia(std::string("font\\") + font + ".ttf", {}, FileKind::Font,
                       "start-up cannot register the font");
        CheckMedia("gif\\10.bmp", {}, FileKind::Bmp, "start-up stops when it loads the strips");
    }

    // --- Contents list, collections list, index files and recipe databases.

    std::vector<ContentsEntry> CheckContentsList() {
        const auto* lines = Required("base.lst", "start-up cannot fill the contents tree");
        if (!lines)
            return {};
        ContentsList list = ParseContentsList(*lines);
        if (list.loadFailed)
            AddAt("base.lst", static_cast<int>(list.entries.size()) + 1,
                  std::string(kFileLoadError) +
                      ": the line goes more than one level deeper than the line before it (or the first "
                      "line is deeper than level 1); the contents tree ends before it");
        return std::move(list.entries);
    }

    // list.lst and every index file are read for each entry that is not a fixed collection.
    bool CheckLookupFiles() {
        bool all = true;
        if (!Required("list.lst", "every contents entry but the four fixed collections fails to open"))
            all = false;
        for (const char* index : kIndexFiles)
            if (!Required(index, "every contents entry but the collections fails to open"))
                all = false;
        return all;
    }

    // The lookups of every entry, from the lines read once: what FindCollectionEntry, FindRecipeBase
    // and ReadRecipeRecord find in the files, without reading them again for each entry.
    struct Lookups {
        std::unordered_set<std::string> listLines;                     // every line of list.lst
        std::vector<std::unordered_set<std::string>> indexes;          // in the lookup's order
        std::map<std::string, std::unordered_set<std::string>> titles; // database -> its record titles
    };

    Lookups ReadLookups() {
        Lookups lookups;
        if (const auto* lines = Text("list.lst"))
            lookups.listLines.insert(lines->begin(), lines->end());
        for (const char* index : kIndexFiles) {
            const auto* lines = Text(index);
            lookups.indexes.emplace_back();
            if (lines)
                lookups.indexes.back().insert(lines->begin(), lines->end());
        }
        return lookups;
    }

    // The titles ReadRecipeRecord can find: the line after each start line that it reads as a start
    // line (a start line taken as a title is not one), an empty title for a start line at the end.
    const std::unordered_set<std::string>* DatabaseTitles(Lookups& lookups, const std::string& database) {
        const std::string key = Display(database);
        if (auto it = lookups.titles.find(key); it != lookups.titles.end())
            return &it->second;
        const auto* lines = Text(database);
        if (!lines)
            return nullptr;
        auto& titles = lookups.titles[key];
        for (std::size_t i = 0; i < lines->size(); ++i) {
            if ((*lines)[i] != kStartLine)
                continue;
            titles.insert(i + 1 < lines->size() ? (*lines)[i + 1] : std::string());
            ++i;
        }
        return &titles;
    }

    void CheckContentsEntries(const std::vector<ContentsEntry>& entries, bool lookupsPresent) {
        static const char* const kIndexDatabases[] = {nullptr,     "Hide.Dba", "Garnir.Dba", "Cupi.Dba",
                                                      "Couci.Dba", "Maco.Dba", "Salaty.Dba", "Zakuski.Dba"};
        Lookups lookups = lookupsPresent ? ReadLookups() : Lookups{};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string& text = entries[i].text;
            const Ref here{"base.lst", static_cast<int>(i + 1)};
            const FixedCollection* fixed = nullptr;
            for (const auto& collection : kFixedCollections)
                if (text == Cp(collection.entry))
                    fixed = &collection;
            if (fixed) {
                CheckArticleFile(fixed->file, here, "");
                CheckPicture(fixed->picture, here, "");
                continue;
            }
            if (text == Cp(kSlideFilmsEntry))
                continue; // the slide-film window: its catalogue is checked with the films
            if (!lookupsPresent)
                continue;
            if (lookups.listLines.count(text))
                continue; // the group of list.lst is checked with list.lst
            std::string base = "base.dba";
            bool opensNothing = false;
            for (std::size_t k = 0; k < lookups.indexes.size(); ++k) {
                if (!lookups.indexes[k].count(text))
                    continue;
                opensNothing = kIndexDatabases[k] == nullptr;
                if (!opensNothing)
                    base = kIndexDatabases[k];
                break;
            }
            if (opensNothing)
                continue; // Free.inf: opens nothing, as meant
            const std::string database = "db\\" + base;
            if (!FileExists(database)) {
                AddAt("base.lst", here.line,
                      Quoted(text) + " is looked up in " + Display(database) + ", which is missing");
                continue;
            }
            const auto* titles = DatabaseTitles(lookups, database);
            if (!titles) {
                const auto error = readErrors_.find(Display(database));
                AddAt("base.lst", here.line,
                      Quoted(text) + " fails to open: " +
                          (error != readErrors_.end() ? error->second : std::string("Disk read error")));
                continue;
            }
            if (!titles->count(text))
                AddAt("base.lst", here.line,
                      Quoted(text) + " opens nothing: " + Display(database) +
                          " has no record of that title, and inf/Free.inf does not list it");
        }
    }

    void CheckCollectionsList(const std::vector<ContentsEntry>& entries) {
        const auto* lines = Text("list.lst");
        if (!lines)
            return;
        std::set<std::string> texts;
        for (const auto& entry : entries)
            texts.insert(entry.text);
        std::map<std::string, int> first;
        const std::size_t groups = lines->size() / 3;
        for (std::size_t g = 0; g < groups; ++g) {
            const int line = static_cast<int>(3 * g + 1);
            const std::string& title = (*lines)[3 * g];
            if (auto [it, fresh] = first.emplace(title, line); !fresh)
                AddAt("list.lst", line,
                      "a second group for " + Quoted(title) + " (the first is at line " +
                          std::to_string(it->second) + "): it is never read");
            else if (!texts.count(title))
                AddAt("list.lst", line, Quoted(title) + " is no entry of base.lst: nothing opens it");
            if (Inside((*lines)[3 * g + 1], "list.lst", line + 1))
                CheckArticleFile("db\\" + (*lines)[3 * g + 1], {"list.lst", line + 1}, "");
            if (Inside((*lines)[3 * g + 2], "list.lst", line + 2))
                CheckPicture((*lines)[3 * g + 2], {"list.lst", line + 2}, "");
        }
        if (lines->size() % 3 != 0)
            AddAt("list.lst", static_cast<int>(lines->size()),
                  "the file has " + std::to_string(lines->size()) +
                      " lines, not groups of three: the last group is incomplete");
    }

    void CheckDatabase(const std::string& name) {
        const auto* lines = Text(name);
        if (!lines)
            return; // a missing database matters only to the entries looked up in it
        const auto& l = *lines;
        const std::size_t n = l.size();
        std::map<std::string, int> first;
        std::size_t i = 0;
        while (i < n) {
            if (l[i] != kStartLine) {
                ++i;
                continue;
            }
            const int start = static_cast<int>(i + 1);
            if (i + 4 >= n) {
                AddAt(name, start, "the file ends inside the five header lines of a record");
                return;
            }
            const std::string& title = l[i + 1];
            const std::string& picture = l[i + 2];
            const std::string& mark = l[i + 3];
            if (auto [it, fresh] = first.emplace(title, start + 1); !fresh)
                AddAt(name, start + 1,
                      "a second record titled " + Quoted(title) + " (the first is at line " +
                          std::to_string(it->second) + "): it is never read");
            if (l[i + 4] != kListLine)
                AddAt(name, start + 4,
                      "the fifth line of " + Quoted(title) + " is " + Quoted(l[i + 4]) + ", not " +
                          kListLine + ": printing copies from the next such line");
            if (!picture.empty() && Inside("gif\\" + picture, name, start + 2))
                CheckPicture("gif\\" + picture, {name, start + 2}, "");
            else if (!IsBlank(mark))
                AddAt(name, start + 3,
                      Quoted(title) +
                          " has a picture mark but no picture line: it is listed among the recipes with "
                          "pictures and has none to view");

            std::size_t stop = n, next = n;
            for (std::size_t j = i + 5; j < n; ++j) {
                if (l[j] == kStopLine) {
                    stop = j;
                    break;
                }
                if (l[j] == kStartLine) {
                    next = j;
                    break;
                }
            }
            if (stop == n) {
                AddAt(name, start,
                      Quoted(title) + " has no stop line " + kStopLine +
                          (next < n ? " before the next record at line " + std::to_string(next + 1)
                                    : std::string(": it runs to the end of the file")));
                i = next;
                continue;
            }
            const std::size_t count = stop - (i + 5) + 1; // the stop line included
            if (count > static_cast<std::size_t>(kMaxRecordLines))
                AddAt(name, static_cast<int>(stop + 1),
                      Quoted(title) + " has " + std::to_string(count) +
                          " lines after its header, its stop line included; the recipe display reads " +
                          std::to_string(kMaxRecordLines));
            const std::size_t shownEnd = std::min(stop, i + 5 + kMaxRecordLines);
            if (std::all_of(l.begin() + static_cast<std::ptrdiff_t>(i + 5),
                            l.begin() + static_cast<std::ptrdiff_t>(shownEnd), IsBlank))
                AddAt(name, start, Quoted(title) + " has no text: opening it shows nothing");
            i = stop + 1;
        }
    }

    // --- Article files.

    void CheckArticleFile(const std::string& name, const Ref& ref, const std::string& why) {
        if (!checkedArticles_.insert(Display(name)).second)
            return;
        if (!Present(name, ref, why))
            return;
        const auto* lines = Text(name);
        if (!lines)
            return;
        const auto separators = std::count(lines->begin(), lines->end(), std::string(kSeparator));
        if (separators == 0)
            AddAt(name, 0, std::string("no line is ") + kSeparator + ": the file holds no article");
        else if (lines->back() != kSeparator)
            AddAt(name, static_cast<int>(lines->size()),
                  std::string("the file does not end with a line ") + kSeparator + " after its last article");
    }

    void CheckTips() {
        if (const auto* lines = Text("db\\Secret.db")) {
            const auto tips = std::count(lines->begin(), lines->end(), std::string(kSeparator));
            if (tips < 2)
                AddAt("db\\Secret.db", 0,
                      "fewer than two lines " + std::string(kSeparator) +
                          ": the did-you-know window has no tip to show");
        }
        for (int i = 1; i <= 8; ++i)
            CheckMedia("gif\\" + std::to_string(i) + ".bmp", {}, FileKind::Bmp,
                       "the did-you-know window shows it");
    }

    // --- Slide films.

    // The film steps as the player reaches them (FindFilmStep), found in one walk: a film's steps are
    // the "Step" lines from its part up to the next "Name:", and a step's lines run to the next "end"
    // whatever stands between. Steps without "end" share their lines up to the same "end", so each
    // file line is checked once, however many steps reach it.
    void CheckFilms() {
        const std::string catalogue = kFilmCatalogue;
        const auto* found =
            Required(catalogue, "start-up reports \"File not found\" when it prepares the film window");
        if (!found)
            return;
        const std::vector<std::string>& lines = *found;
        const std::size_t n = lines.size();
        std::unordered_map<std::string, int> firstLine; // text -> its first line, from 1
        for (std::size_t i = n; i-- > 0;)
            firstLine[lines[i]] = static_cast<int>(i + 1);
        std::vector<std::size_t> nextEnd(n + 1, n); // index of the first "end" at or after i
        for (std::size_t i = n; i-- > 0;)
            nextEnd[i] = lines[i] == kFilmEndLine ? i : nextEnd[i + 1];
        std::unordered_map<std::size_t, std::size_t>
            checkedFrom; // an "end" -> the first line checked before it
        std::unordered_set<int> partsDone;

        for (const FilmTitle& film : FilmTitles(lines)) {
            if (film.line > static_cast<int>(n)) {
                AddAt(catalogue, film.line - 1,
                      "\"Name:\" is the last line: the catalogue lists an empty title");
                continue;
            }
            const int part = firstLine.at(film.title);
            if (part != film.line)
                AddAt(catalogue, film.line,
                      "the film " + Quoted(film.title) + " plays from line " + std::to_string(part) +
                          ", the first line of the file with that text");
            if (!partsDone.insert(part).second)
                continue; // the same part: its steps are checked already
            int number = 0;
            for (std::size_t i = static_cast<std::size_t>(part); i < n && lines[i] != kFilmNameLine; ++i) {
                if (lines[i] != kFilmStepLine)
                    continue;
                ++number;
                FilmStep step;
                step.line = static_cast<int>(i + 1);
                CheckStepEnd(lines, step, film.title, number);
                const std::size_t end = nextEnd[i + 1];
                auto [at, fresh] = checkedFrom.emplace(end, i + 1);
                const std::size_t stop = fresh ? end : at->second;
                for (std::size_t j = i + 1; j < stop; ++j)
                    CheckFilmFileLine(lines[j], static_cast<int>(j + 1));
                at->second = std::min(at->second, i + 1);
            }
            if (number == 0)
                AddAt(catalogue, film.line,
                      "the film " + Quoted(film.title) + " has no steps: it ends at once");
        }
    }

    void CheckFilmFileLine(const std::string& line, int at) {
        const bool picture = line.find("gif") != std::string::npos;
        const bool sound = line.find("wav") != std::string::npos;
        if (!picture && !sound)
            return;
        std::string name;
        try {
            name = FilmFilePath("", line);
        } catch (const DataNameError&) {
            Inside(std::string(kFilmFolder) + line, kFilmCatalogue, at);
            return;
        }
        if (picture)
            CheckPicture(name, {kFilmCatalogue, at}, "");
        if (sound)
            CheckMedia(name, {kFilmCatalogue, at}, FileKind::Wav, "");
    }

    // A step reads its lines up to "end": without it, the next step's files become this step's too.
    void CheckStepEnd(const std::vector<std::string>& lines, const FilmStep& step, const std::string& title,
                      int number) {
        for (std::size_t j = static_cast<std::size_t>(step.line); j < lines.size(); ++j) {
            if (lines[j] == kFilmEndLine)
                return;
            if (lines[j] == kFilmStepLine || lines[j] == kFilmNameLine) {
                AddAt(kFilmCatalogue, step.line,
                      "step " + std::to_string(number) + " of " + Quoted(title) +
                          " has no line \"end\" before line " + std::to_string(j + 1) +
                          ", so the lines after it belong to the step");
                return;
            }
        }
        AddAt(kFilmCatalogue, step.line,
              "step " + std::to_string(number) + " of " + Quoted(title) + " has no line \"end\"");
    }

    // --- The bar-code table.

    void CheckBarCodes() {
        const std::string table = kBarCodeTable;
        const auto* lines = Required(table, "the page \"Штрих-код\" reports \"File not found\" at every key");
        if (!lines)
            return;
        for (std::size_t i = 0; i < lines->size(); ++i) {
            const std::string& line = (*lines)[i];
            const int at = static_cast<int>(i + 1);
            if (line.empty())
                continue;
            const auto prefix = BarCodePrefix(line);
            if (!prefix) {
                AddAt(table, at, "no space between prefix and country: the lookup passes over the line");
                continue;
            }
            try {
                StrToInt(*prefix);
            } catch (const ConvertError& e) {
                AddAt(table, at,
                      "the lookup of every code of two digits or more stops here with " + U8(e.what()));
                continue;
            }
            if (!std::all_of(prefix->begin(), prefix->end(), [](char c) { return c >= '0' && c <= '9'; }))
                AddAt(table, at, "the prefix " + Quoted(*prefix) + " is not decimal digits");
            if (IsBlank(line.substr(prefix->size() + 1)))
                AddAt(table, at, "no country after the prefix");
        }
    }

    std::vector<DataProblem> problems_;
    std::set<std::string> seen_;
    std::set<std::string> checkedArticles_;
    std::map<std::string, std::optional<std::vector<std::string>>> texts_;
    std::map<std::string, std::string> decoded_;    // picture -> the decoder's message, empty when it decodes
    std::map<std::string, std::string> readErrors_; // text file -> why it could not be read
};

// Enters the folder for the check and goes back afterwards, also when the check throws.
class CurrentFolder {
public:
    explicit CurrentFolder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() {
        std::error_code ec;
        fs::current_path(old_, ec);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    fs::path old_;
};

} // namespace

DataCheckReport CheckDataFolder(const fs::path& folder) {
    CurrentFolder inside(folder);
    return WithEditorialReports(Checker().Run());
}

std::string FormatProblem(const DataProblem& problem) {
    return problem.file + ":" + std::to_string(problem.line) + ": " + problem.text;
}

std::string FormatSummary(const DataCheckReport& report) {
    const std::string checked = std::to_string(report.filesChecked) + " files checked";
    if (report.problems.empty())
        return "no problems; " + checked;
    std::set<std::string> files;
    for (const auto& problem : report.problems)
        files.insert(problem.file);
    return std::to_string(report.problems.size()) + (report.problems.size() == 1 ? " problem" : " problems") +
           " in " + std::to_string(files.size()) + (files.size() == 1 ? " file" : " files") + "; " + checked;
}

} // namespace snedaria::tools
