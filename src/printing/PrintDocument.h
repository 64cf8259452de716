#pragma once
// What the print manager prints, and where each line of it goes on the page.
//
// A print first gathers the texts of the queue into the print scratch file "temp.###" (made in the
// user's private scratch folder, ScratchFile.h, so a read-only data folder prints), one entry after
// another:
//     ####                 marks the start of an entry
//     Борщ украинский      its title
//                          an empty line
//     text lines...        as fetched from the entry's source file
//                          an empty line closing the entry
// That file is then read back into printed lines: a header line, each title in a font 6 points
// larger, every other line after three spaces.
#include "core/AppState.h"
#include "core/TextLines.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace snedaria {

inline constexpr const char* kPrintScratchName = "temp.###";
inline constexpr int kLargerFontPoints = 6;

// Reads up to and including the first title line equal to `title`: a line right after `marker`
// ("@@@@@-START-@@@@@" in a recipe database, "####" in an article file), or, where
// `firstLineIsTitle`, the file's first line when it is not the marker. A body line that happens to read as
// the title is passed over, and so is a title line that reads as the marker. False when the file ends first.
bool SkipPastRecordTitle(LineReader& source, const std::string& title, const std::string& marker,
                         bool firstLineIsTitle);

// A source file is read as a recipe database when its extension is "Dba" in any letter case, and
// as an article file otherwise.
bool IsRecipeDatabase(const std::string& sourceFile);

// What the print does to a recipe's body before it is printed: the print manager works its amounts
// out for the servings chosen beside it. Given the entry's place in the queue and the body.
using RecipeBodyAdjust = std::function<std::vector<std::string>(int entry, std::vector<std::string> body)>;

// Entry `entry` (from 0) of the queue, read from its recipe database: the body lines of the first
// record whose title line equals the title, without its empty lines (a line of one space stays),
// after `adjust` when there is one. A title that is not found gives the three opening lines alone.
// IoError when the source cannot be read.
void AppendRecipeText(LineWriter& scratch, const PrintQueueState& queue, int entry,
                      const RecipeBodyAdjust& adjust = {});

// Entry `entry` of the queue, read from an article file: every line after the first title line equal
// to the title, empty ones too, up to the next separator.
void AppendArticleText(LineWriter& scratch, const PrintQueueState& queue, int entry);

// The recipe database that a contents entry is printed from: the one its own lookup finds (a
// collection of list.lst, then the index files), whatever recipe was shown last. Nothing when the
// entry opens no recipe: a folder of Free.inf, a collection, an entry without a record.
std::optional<std::string> RecipeSourceOf(const std::string& dataRoot, const std::string& title);

// Writes the scratch file for every entry of the queue, in queue order.
void WritePrintScratch(LineWriter& scratch, const PrintQueueState& queue,
                       const RecipeBodyAdjust& adjust = {});
void WritePrintScratch(const std::string& scratchName, const PrintQueueState& queue,
                       const RecipeBodyAdjust& adjust = {});

struct PrintLine {
    std::string text; // CP1251
    bool large;       // printed in the font 6 points larger
};

// "                Снедария .версия 1.0." in CP1251.
const std::string& PrintHeaderLine();

// The lines to print for the lines of a scratch file.
std::vector<PrintLine> PrintLinesFromScratch(const std::vector<std::string>& scratchLines);

// Gathers the queue through the scratch file and reads it back; the scratch file is gone afterwards,
// also when a source cannot be read (the IoError then ends the print before anything is printed).
std::vector<PrintLine> PreparePrint(const PrintQueueState& queue,
                                    const std::string& scratchName = kPrintScratchName,
                                    const RecipeBodyAdjust& adjust = {});

// How big text is on the device, in its own units.
struct TextMeasure {
    std::function<int(bool large)> height;                         // of a line of text in that font
    std::function<int(const std::string& text, bool large)> width; // of the text in that font
};

struct PlacedLine {
    int page; // from 0
    int x, y; // top left of the text, in device units from the top left of the printable area
    std::string text;
    bool large;
};

inline constexpr int kLineGap = 2; // device units between two lines

// Places the lines as the printer's text output does: the first at the top left corner, each
// starting at the left edge; a line too wide for the page is broken between two characters and goes
// on in the next line; after each line the position moves down by its text height plus kLineGap;
// a new page begins when the position lies more than the page height minus twice that advance from
// the top. A page is only begun for a line that is printed on it, so no blank page ends the job.
std::vector<PlacedLine> LayOutPrint(const std::vector<PrintLine>& lines, int pageWidth, int pageHeight,
                                    const TextMeasure& measure);

} // namespace snedaria
