#include "ratings/RatingsFile.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/TextLines.h"

#include <cstdint>

namespace snedaria {

namespace {

constexpr const char* kStart = "-Start-";
constexpr const char* kEnd = "-End-";

// Reading past the last line gives empty lines, as the line reader does.
const std::string& LineAt(const std::vector<std::string>& lines, std::size_t i) {
    static const std::string empty;
    return i < lines.size() ? lines[i] : empty;
}

// MonthNumber and RatingNumber without a copy of the line: a line of one or two digits, as nearly
// every day and mark line is, is read on the spot.
int MonthNumberOf(std::string_view line);
int NumberOf(std::string_view line) {
    if (line.size() == 1 && line[0] >= '0' && line[0] <= '9')
        return line[0] - '0';
    if (line.size() == 2 && line[0] >= '0' && line[0] <= '9' && line[1] >= '0' && line[1] <= '9')
        return (line[0] - '0') * 10 + (line[1] - '0');
    return RatingNumber(std::string(line));
}

} // namespace

const std::array<std::string, 12>& MonthNames() {
    static const std::array<std::string, 12> names = {
        Cp<"Январь">(), Cp<"Февраль">(), Cp<"Март">(),     Cp<"Апрель">(),  Cp<"Май">(),    Cp<"Июнь">(),
        Cp<"Июль">(),   Cp<"Август">(),  Cp<"Сентябрь">(), Cp<"Октябрь">(), Cp<"Ноябрь">(), Cp<"Декабрь">()};
    return names;
}

int MonthNumber(const std::string& name) {
    return MonthNumberOf(name);
}

namespace {
int MonthNumberOf(std::string_view line) {
    const auto& names = MonthNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == line)
            return static_cast<int>(i) + 1;
    return 0;
}
} // namespace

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

std::optional<LineReader> RatingsFile::Reader() const {
    try {
        return LineReader(name_);
    } catch (const IoError& e) {
        // Only a file that is not there counts as no ratings yet. One that is there and cannot be
        // read holds the user's ratings: it is reported and never written over.
        if (e.kind() == IoError::Kind::FileNotFound || e.kind() == IoError::Kind::PathNotFound)
            return std::nullopt;
        throw;
    }
}

std::vector<std::string> RatingsFile::LinesOf(std::string bytes) {
    LineReader reader = LineReader::FromBytes(std::move(bytes));
    std::vector<std::string> lines;
    do
        lines.push_back(reader.ReadLine());
    while (!reader.Eof());
    return lines;
}

std::optional<std::vector<std::string>> RatingsFile::Lines() const {
    auto bytes = ReadUserFile(name_);
    if (!bytes)
        return std::nullopt;
    return LinesOf(std::move(*bytes));
}

RatingTitles RatingsFile::ReadRatingTitles() const {
    // The window lists the titles first: saves that a killed run left unfinished are cleared away.
    RemoveStaleTemporaries(name_);
    RatingTitles result;
    auto bytes = ReadUserFile(name_, view_);
    if (!bytes)
        return result;
    LineReader reader = LineReader::FromBytes(std::move(*bytes));
    while (!reader.Eof()) {
        if (reader.ReadLineView() != kStart)
            continue;
        result.titles.emplace_back(reader.ReadLineView());
        if (!result.first) {
            RatingValues values;
            values.mark = reader.ReadLine();
            values.day = reader.ReadLine();
            values.month = reader.ReadLine();
            result.first = std::move(values);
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
    bool existed = false;
    UpdateUserFile(
        name_, MissingFile::IsNoFile,
        [&](const std::optional<std::string>& bytes) -> std::optional<std::string> {
            // A file made here begins with a line of a single space.
            auto kept = WithoutTitle(bytes ? LinesOf(*bytes) : std::vector<std::string>{" "}, title, existed);
            for (const std::string& line :
                 {std::string(kStart), title, values.mark, values.day, values.month, std::string(kEnd)})
                kept.push_back(line);
            return JoinLines(kept);
        },
        view_);
    return existed;
}

bool RatingsFile::DeleteRating(const std::string& title) const {
    // Without a file there is nothing to lock either: no file at all is touched.
    if (!StampOf(UserFileTarget(name_)).exists)
        return false;
    bool opened = false;
    UpdateUserFile(
        name_, MissingFile::IsNoFile,
        [&](const std::optional<std::string>& bytes) -> std::optional<std::string> {
            opened = bytes.has_value();
            if (!opened)
                return std::nullopt;
            bool existed = false;
            return JoinLines(WithoutTitle(LinesOf(*bytes), title, existed));
        },
        view_);
    return opened;
}

SortedRatings RatingsFile::SortRatings(SortOrder order) const {
    SortedRatings result;
    auto reader = Reader();
    if (!reader)
        return result;
    result.opened = true;

    // One reading of the file. By mark a record is its start line, the title and the mark line; by
    // date also the day and the month; the reading goes on after the last line taken. The result is
    // what one pass a mark from 5 down to 1, or one pass a day of the year, would give: titles of one
    // mark or one day keep their file order, and a number that cannot be read ends the sort at the
    // first pass that would read it, with the titles found before it.
    struct Record {
        std::string_view title;
        int key; // the pass that takes the record (0 for none)
    };
    std::vector<Record> records;
    std::size_t passes = 0;
    // The first record whose number cannot be read, the pass that reads it first, and its message.
    std::size_t failedAt = 0, failedPass = SIZE_MAX;
    std::string failure;
    auto fail = [&](std::size_t pass, const ConvertError& e) {
        if (pass < failedPass) {
            failedPass = pass;
            failedAt = records.size();
            failure = e.what();
        }
    };
    if (order == SortOrder::ByMark) {
        passes = 5; // pass 1 takes mark 5, pass 5 mark 1; every pass reads every mark
        while (!reader->Eof() && failedPass == SIZE_MAX) {
            if (reader->ReadLineView() != kStart)
                continue;
            const std::string_view title = reader->ReadLineView();
            const std::string_view mark = reader->ReadLineView();
            try {
                const int v = NumberOf(mark);
                records.push_back({title, v >= 1 && v <= 5 ? 6 - v : 0});
            } catch (const ConvertError& e) {
                fail(1, e);
            }
        }
    } else {
        passes =
            12 * 31; // the pass of day d of month m is 31 (m - 1) + d; a month's first pass reads its days
        while (!reader->Eof()) {
            if (reader->ReadLineView() != kStart)
                continue;
            const std::string_view title = reader->ReadLineView();
            reader->ReadLineView(); // the mark
            const std::string_view day = reader->ReadLineView();
            const int m = MonthNumberOf(reader->ReadLineView());
            if (m == 0) {
                records.push_back({title, 0});
                continue;
            }
            try {
                const int d = NumberOf(day);
                records.push_back({title, d >= 1 && d <= 31 ? 31 * (m - 1) + d : 0});
            } catch (const ConvertError& e) {
                fail(31 * (m - 1) + 1, e);
                records.push_back({title, 0});
            }
        }
    }

    // A counting sort by pass keeps the file order within a pass. After a failure, the passes before
    // the failing one are complete, and the failing one holds what came before the failing record.
    const std::size_t lastPass = failedPass == SIZE_MAX ? passes : failedPass;
    std::vector<std::size_t> starts(passes + 2, 0);
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::size_t key = static_cast<std::size_t>(records[k].key);
        if (key == 0 || key > lastPass || (key == failedPass && k >= failedAt))
            continue;
        ++starts[key + 1];
    }
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    result.titles.resize(starts.back());
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::size_t key = static_cast<std::size_t>(records[k].key);
        if (key == 0 || key > lastPass || (key == failedPass && k >= failedAt))
            continue;
        result.titles[starts[key]++] = std::string(records[k].title);
    }
    if (failedPass != SIZE_MAX)
        result.error = failure;
    return result;
}

} // namespace snedaria
