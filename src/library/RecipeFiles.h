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
#include "core/Text.h"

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

// The database that holds the entry's recipe, by the first index that lists it, in the order of
// layout::kIndexFiles (library/DataLayout.h): Free.inf gives nothing to open (nullopt); "base.dba"
// when none does. A missing index is an IoError.
std::optional<std::string> FindRecipeBase(const std::string& dataRoot, const std::string& title);

inline constexpr int kMaxRecordLines = 151; // lines read after the header, the stop line included

struct RecipeRecord {
    std::string picture;           // the picture line
    bool pictureMarkBlank;         // the recipe counts as having no picture
    std::vector<std::string> body; // the lines shown, blank ones dropped
};

// The first record of the database whose title line equals `title`.
std::optional<RecipeRecord> ReadRecipeRecord(const std::string& databaseName, const std::string& title);

// The record whose title is lines[titleLine] (from 0), read from the lines of a database by the same
// rule as ReadRecipeRecord: what the recipe display would show for it. For the data check, which
// walks every record with its line numbers.
RecipeRecord RecipeRecordAfterTitle(const std::vector<std::string>& lines, std::size_t titleLine);

inline constexpr const char* kStartLine = "@@@@@-START-@@@@@";
inline constexpr const char* kListLine = "#####-LIST-######";
inline constexpr const char* kStopLine = "@@@@@-STOP-@@@@@@";

// The size of the recipe text panel and its memo for the lines shown. The panel holds the recipe's
// title in a strip at its top and the memo under it.
struct PanelSize {
    int panelWidth, panelHeight, memoWidth, memoHeight;
    int memoTop; // inside the panel; the memo's left is 6
    // Whether the text needs a scroll bar, down or across. A memo left to decide for itself can
    // settle on both bars where neither is needed.
    bool scrollsDown = true, scrollsAcross = true;
};

// What the memo needs around its text, in pixels, as its font, frame and style make them.
struct MemoMetrics {
    int lineHeight;      // one line of text as the memo lays it out
    int chromeWidth;     // frame, text margins and cursor, left and right together
    int chromeHeight;    // frame and text margins, top and bottom together
    int scrollBarExtent; // the thickness of a scroll bar
    int headingHeight;   // the strip of the title above the memo
};

inline constexpr int kRecipePanelWidth = 359; // standard size of the panel
inline constexpr int kRecipePanelHeight = 417;
inline constexpr int kRecipePanelMaxWidth = 624; // the main window's width: a wide text ends there
inline constexpr int kShortRecipeLines = 23;     // fewer lines: the panel is fitted to the text

// A text of fewer than 23 lines gets a panel just high enough to show every line (and a scroll bar
// under them when a line is wider than the memo); when the recipe has no picture mark, the panel
// is also just wide enough for its widest line and its title. Longer texts get the standard size
// and scroll. `lineWidths` are the body lines' widths in pixels, `titleWidth` the title's.
PanelSize RecipePanelSize(const std::vector<int>& lineWidths, int titleWidth, bool pictureMarkBlank,
                          const MemoMetrics& metrics);

} // namespace snedaria
