// snedaria-data fasting DATE [DAYS]: the days of the church calendar from DATE on, one a line.
#include "menu/ChurchCalendar.h"
#include "tools/Commands.h"
#include "tools/DataText.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace snedaria::tools {
namespace {

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// "2025-04-18" as a date is written in files, or "18.04.2025" as it is written in Russia.
std::optional<CivilDate> ParseDate(const std::string& text) {
    std::optional<int> year, month, day;
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        year = Number(std::string_view(text).substr(0, 4));
        month = Number(std::string_view(text).substr(5, 2));
        day = Number(std::string_view(text).substr(8, 2));
    } else if (text.size() == 10 && text[2] == '.' && text[5] == '.') {
        day = Number(std::string_view(text).substr(0, 2));
        month = Number(std::string_view(text).substr(3, 2));
        year = Number(std::string_view(text).substr(6, 4));
    }
    if (!year || !month || !day)
        return std::nullopt;
    const CivilDate date{*year, *month, *day};
    if (!IsValidCivilDate(date))
        return std::nullopt;
    return date;
}

constexpr std::string_view kWeekdays[] = {"пн", "вт", "ср", "чт", "пт", "сб", "вс"};

int Run(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2)
        return kExitUsage;
    const std::optional<CivilDate> first = ParseDate(args[0]);
    if (!first) {
        std::fprintf(stderr, "snedaria-data fasting: '%s' is not a date (YYYY-MM-DD or DD.MM.YYYY)\n",
                     Printable(args[0]).c_str());
        return kExitUsage;
    }
    int days = 1;
    if (args.size() == 2) {
        const std::optional<int> count = Number(args[1]);
        if (!count || *count < 1 || *count > 366 * 201) {
            std::fprintf(stderr, "snedaria-data fasting: '%s' is not a number of days\n",
                         Printable(args[1]).c_str());
            return kExitUsage;
        }
        days = *count;
    }
    const long start = DaysFromCivil(*first);
    for (long d = start; d < start + days; ++d) {
        const CivilDate date = CivilFromDays(d);
        ChurchDay day;
        try {
            day = ChurchDayOf(date);
        } catch (const std::out_of_range&) {
            std::fprintf(stderr,
                         "snedaria-data fasting: %04d-%02d-%02d is outside the calendar's years %d to %d\n",
                         date.year, date.month, date.day, kFirstCalendarYear, kLastCalendarYear);
            return kExitFailed;
        }
        std::string line;
        for (std::string_view part : {day.fast, day.fastFreeWeek, day.feast, DayFoodText(day.food)}) {
            if (part.empty())
                continue;
            if (!line.empty())
                line += " · ";
            line += part;
        }
        const std::string_view weekday = kWeekdays[WeekdayOf(date) - 1];
        std::printf("%04d-%02d-%02d %.*s  %s\n", date.year, date.month, date.day,
                    static_cast<int>(weekday.size()), weekday.data(), line.c_str());
    }
    return kExitOk;
}

const RegisterCommand
    kFasting({"fasting", "DATE [DAYS]",
              "prints the church calendar's day (the fast, the feast, what it allows to eat) "
              "for DATE (YYYY-MM-DD or DD.MM.YYYY) and the DAYS-1 days after it",
              Run});

} // namespace
} // namespace snedaria::tools
