#pragma once
// Looking things up in the recipe library's files. Every comparison is of whole lines, exact and
// case-sensitive, trailing blanks included; the first match wins.
//
// Collections list "list.lst", three lines a collection:
//     Праздничный стол        the contents entry's text
//     prazd.db                 the article file in the folder db
//     gif\prazd.gif            its picture
// Index files inf\*.inf: contents entry texts, one a line. A recipe database db\*.Dba:
//     @@@@@-START-@@@@@
//     Борщ украинский          title, spelled as its contents entry
//     borsch.gif               picture in gif\, empty when there is none to view
//     *                        picture mark: blank (empty or one space) when the recipe has no picture
//     #####-LIST-######
//     ...body lines...
//     @@@@@-STOP-@@@@@@
#include <optional>
#include <string>
#include <vector>

namespace snedaria {

struct CollectionEntry {
    std::string file;    // article file name inside the folder db
    std::string picture; // picture name relative to the data folder
};

// The contents entry that opens the slide-film window (UTF-8); like the fixed collections, the tree
// knows it by its text alone.
inline constexpr const char* kSlideFilmsEntry = "Слайд-фильмы";

// Reads dataRoot + "list.lst"; every line is compared, not only the first of each group.
std::optional<CollectionEntry> FindCollectionEntry(const std::string& dataRoot, const std::string& title);

// The database that holds the entry's recipe, by the first index that lists it, in this order:
// Free.inf (nothing to open: nullopt), Hide, Conserv (Garnir.Dba), Cupi, Couci, Maco, Salaty, Zakuski;
// "base.dba" when none does. A missing index is an IoError.
std::optional<std::string> FindRecipeBase(const std::string& dataRoot, const std::string& title);

inline constexpr int kMaxRecordLines = 151; // lines read after the header, the stop line included

struct RecipeRecord {
    std::string picture;           // the picture line
    bool pictureMarkBlank;         // the recipe counts as having no picture
    std::vector<std::string> body; // the lines shown, blank ones dropped
};

// The first record of the database whose title line equals `title`.
std::optional<RecipeRecord> ReadRecipeRecord(const std::string& databaseName, const std::string& title);

// Empty or exactly one space.
inline bool IsBlank(const std::string& line) {
    return line.empty() || line == " ";
}

inline constexpr const char* kStartLine = "@@@@@-START-@@@@@";
inline constexpr const char* kListLine = "#####-LIST-######";
inline constexpr const char* kStopLine = "@@@@@-STOP-@@@@@@";

// The size of the recipe text panel and its memo for the lines shown.
struct PanelSize {
    int panelWidth, panelHeight, memoWidth, memoHeight;
};
PanelSize RecipePanelSize(const std::vector<std::string>& body, bool pictureMarkBlank);

} // namespace snedaria
