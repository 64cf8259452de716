#include "ratings/RatingsFile.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/TextLines.h"

namespace snedaria {

namespace {

constexpr const char* kStart = "-Start-";
constexpr const char* kEnd = "-End-";

// Reading past the last line gives empty lines, as the line reader does.
const std::string& LineAt(const std::vector<std::string>& lines, std::size_t i) {
    static const std::string empty;
    return i < lines.size() ? lines[i] : empty;
}

} // namespace

const std::array<std::string, 12>& MonthNames() {
    static const std::array<std::string, 12> names = {
        Cp("Январь"), Cp("Февраль"), Cp("Март"),     Cp("Апрель"),  Cp("Май"),    Cp("Июнь"),
        Cp("Июль"),   Cp("Август"),  Cp("Сентябрь"), Cp("Октябрь"), Cp("Ноябрь"), Cp("Декабрь")};
    return names;
}

int MonthNumber(const std::string& name) {
    const auto& names = MonthNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i) + 1;
    return 0;
}

int RatingNumber(const std::string& text) {
    std::size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    if (i == text.size())
        throw ConvertError(text);
    long long value = 0;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9')
            throw ConvertError(text);
        value = value * 10 + (text[k] - '0');
        if (value > 2147483648LL)
            throw ConvertError(text);
    }
    if (text[0] == '-')
        value = -value;
    if (value > 2147483647LL)
        throw ConvertError(text);
    return static_cast<int>(value);
}

std::optional<std::vector<std::string>> RatingsFile::Lines() const {
    try {
        LineReader reader(name_);
        // The rewrite reads at least one line, so an empty file counts as one empty line.
        std::vector<std::string> lines;
        do
            lines.push_back(reader.ReadLine());
        while (!reader.Eof());
        return lines;
    } catch (const IoError& e) {
        // Only a file that is not there counts as no ratings yet. One that is there and cannot be
        // read holds the user's ratings: it is reported and never written over.
        if (e.kind() == IoError::Kind::FileNotFound || e.kind() == IoError::Kind::PathNotFound)
            return std::nullopt;
        throw;
    }
}

RatingTitles RatingsFile::ReadRatingTitles() const {
    // The window lists the titles first: saves that a killed run left unfinished are cleared away.
    RemoveStaleTemporaries(name_);
    RatingTitles result;
    auto lines = Lines();
    if (!lines)
        return result;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        if ((*lines)[i] != kStart)
            continue;
        result.titles.push_back(LineAt(*lines, ++i));
        if (!result.first) {
            result.first = RatingValues{LineAt(*lines, i + 1), LineAt(*lines, i + 2), LineAt(*lines, i + 3)};
            i += 3;
        }
    }
    return result;
}

std::optional<RatingValues> RatingsFile::ReadRating(const std::string& title) const {
    auto lines = Lines();
    if (!lines)
        return std::nullopt;
    std::optional<RatingValues> found;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        if ((*lines)[i] != kStart)
            continue;
        if (LineAt(*lines, ++i) == title) {
            found = RatingValues{LineAt(*lines, i + 1), LineAt(*lines, i + 2), LineAt(*lines, i + 3)};
            i += 3;
        }
    }
    return found;
}

std::vector<std::string> RatingsFile::WithoutTitle(const std::vector<std::string>& lines,
                                                   const std::string& title, bool& existed) {
    std::vector<std::string> kept;
    existed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != kStart) {
            kept.push_back(lines[i]);
            continue;
        }
        const std::string& next = LineAt(lines, ++i);
        if (next == title) {
            existed = true;
            i += 4; // mark, day, month and the end line
        } else {
            kept.push_back(lines[i - 1]);
            kept.push_back(next);
        }
    }
    return kept;
}

bool RatingsFile::WriteRating(const std::string& title, const RatingValues& values) const {
    // A file made here begins with a line of a single space.
    auto lines = Lines();
    if (!lines)
        lines = std::vector<std::string>{" "};
    bool existed = false;
    auto kept = WithoutTitle(*lines, title, existed);
    for (const std::string& line :
         {std::string(kStart), title, values.mark, values.day, values.month, std::string(kEnd)})
        kept.push_back(line);
    RewriteFileSafely(name_, JoinLines(kept));
    return existed;
}

bool RatingsFile::DeleteRating(const std::string& title) const {
    auto lines = Lines();
    if (!lines)
        return false;
    bool existed = false;
    RewriteFileSafely(name_, JoinLines(WithoutTitle(*lines, title, existed)));
    return true;
}

SortedRatings RatingsFile::SortRatings(SortOrder order) const {
    SortedRatings result;
    auto lines = Lines();
    if (!lines)
        return result;
    result.opened = true;

    // The records as each order reads them: by mark the title and the mark line after every start
    // line, by date also the day and the month; the reading goes on after the last line taken.
    struct Record {
        std::string title, mark, day, month;
    };
    std::vector<Record> records;
    const std::size_t taken = order == SortOrder::ByMark ? 2 : 4;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        if ((*lines)[i] != kStart)
            continue;
        Record r{LineAt(*lines, i + 1), LineAt(*lines, i + 2), LineAt(*lines, i + 3), LineAt(*lines, i + 4)};
        if (order == SortOrder::ByMark)
            r.day = r.month = {};
        records.push_back(std::move(r));
        i += taken;
    }

    // One pass a mark from 5 down to 1, or a day of the year from the first of January on; titles of
    // one pass keep their file order. A number that cannot be read ends the sort at the first pass
    // that needs it, with what was found before.
    try {
        if (order == SortOrder::ByMark) {
            std::vector<int> marks; // read during the first pass
            for (int v = 5; v >= 1; --v) {
                for (std::size_t k = 0; k < records.size(); ++k) {
                    if (v == 5)
                        marks.push_back(RatingNumber(records[k].mark));
                    if (marks[k] == v)
                        result.titles.push_back(records[k].title);
                }
            }
        } else {
            for (int m = 1; m <= 12; ++m) {
                std::vector<int> days; // the days of this month's records, read at its first pass
                std::vector<std::size_t> inMonth;
                for (std::size_t k = 0; k < records.size(); ++k)
                    if (MonthNumber(records[k].month) == m)
                        inMonth.push_back(k);
                for (int d = 1; d <= 31; ++d) {
                    for (std::size_t j = 0; j < inMonth.size(); ++j) {
                        if (d == 1)
                            days.push_back(RatingNumber(records[inMonth[j]].day));
                        if (days[j] == d)
                            result.titles.push_back(records[inMonth[j]].title);
                    }
                }
            }
        }
    } catch (const ConvertError& e) {
        result.error = e.what();
    }
    return result;
}

} // namespace snedaria
