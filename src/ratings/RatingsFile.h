#pragma once
// The ratings file Ozenka.inf in the work folder: the user's marks for the dishes cooked from the book.
//
//     " "              a file made here begins with one line of a single space
//     -Start-          a record is six lines found by its start line and read by position:
//     Борщ украинский  the title, as the contents tree holds it
//     5                the mark as typed, 1 to 5 (leading zeros kept), or empty
//     14               the day, 1 to 31, or empty
//     Сентябрь         the month, one of MonthNames, or empty
//     -End-            never compared: readers pass over it as an ordinary line
//
// Lines outside records survive every rewrite. A write first drops every record of its title and
// then appends the new one, so a title moves to the end whenever it is rated again. The file is
// replaced as a whole through the safe rewrite, so no failure leaves the user without ratings, and a
// change reads it afresh under the lock of core/UserFileUpdate.h, so that a rating another copy of
// the program wrote meanwhile stays.
#include "core/TextLines.h"
#include "core/UserFileUpdate.h"
#include "library/DataLayout.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace snedaria {

// The twelve month names in calendar order (CP1251); a name's number is its place, from 1.
const std::array<std::string, 12>& MonthNames();
// 1 to 12 for a month name, 0 for any other text (compared exactly).
int MonthNumber(const std::string& name);

// The whole number of a mark or a day line: an optional sign and decimal digits, nothing else, within
// 32 bits ("05" is 5). ConvertError for any other text, the empty one included.
int RatingNumber(const std::string& text);

struct RatingValues {
    std::string mark, day, month;
    bool operator==(const RatingValues&) const = default;
};

struct RatingTitles {
    std::vector<std::string> titles;   // in file order
    std::optional<RatingValues> first; // the values of the first record, if there is one
};

enum class SortOrder { ByMark, ByDate };

struct SortedRatings {
    bool opened = false;              // false: no ratings file, nothing to sort
    std::vector<std::string> titles;  // ordered; on a conversion failure, those found before it
    std::optional<std::string> error; // "'x' is not a valid integer value"
};

// Every operation names the file by the work folder, as the windows build it ("c:\broskar\").
// A window passes its view of the file: the listing and the changes then tell it whether the file
// was still the version its list shows (UserFileUpdate.h).
class RatingsFile {
public:
    explicit RatingsFile(std::string workDir, FileView* view = nullptr)
        : name_(std::move(workDir) + layout::kRatingsFile), view_(view) {}

    RatingTitles ReadRatingTitles() const;
    // The values of the last record of the title.
    std::optional<RatingValues> ReadRating(const std::string& title) const;
    // Creates the file when it is missing; true when a record of the title existed before.
    bool WriteRating(const std::string& title, const RatingValues& values) const;
    // False, touching nothing, when there is no ratings file.
    bool DeleteRating(const std::string& title) const;
    SortedRatings SortRatings(SortOrder order) const;

    const std::string& Name() const { return name_; }

private:
    // A reader of the file, or nothing when there is no file; a file that is there and cannot be
    // read raises IoError, so that nothing replaces it.
    std::optional<LineReader> Reader() const;
    // The file's lines, or nothing when there is no file (IoError as for Reader).
    std::optional<std::vector<std::string>> Lines() const;
    // The lines of the file's bytes as every rewrite reads them: at least one, so an empty file
    // counts as one empty line.
    static std::vector<std::string> LinesOf(std::string bytes);
    // Copies the lines without any record of `title`; tells whether one was dropped.
    static std::vector<std::string> WithoutTitle(const std::vector<std::string>& lines,
                                                 const std::string& title, bool& existed);

    std::string name_;
    FileView* view_;
};

} // namespace snedaria
