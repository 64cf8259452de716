#include "menu/ChurchCalendar.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace snedaria {
namespace {

std::string Show(CivilDate d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// Pascha as the Church's tables publish it in civil dates.
TEST(ChurchCalendar, EasterOfThirtyOneYears) {
    const std::vector<CivilDate> published = {
        {2000, 4, 30}, {2001, 4, 15}, {2002, 5, 5},  {2003, 4, 27}, {2004, 4, 11}, {2005, 5, 1},
        {2006, 4, 23}, {2007, 4, 8},  {2008, 4, 27}, {2009, 4, 19}, {2010, 4, 4},  {2011, 4, 24},
        {2012, 4, 15}, {2013, 5, 5},  {2014, 4, 20}, {2015, 4, 12}, {2016, 5, 1},  {2017, 4, 16},
        {2018, 4, 8},  {2019, 4, 28}, {2020, 4, 19}, {2021, 5, 2},  {2022, 4, 24}, {2023, 4, 16},
        {2024, 5, 5},  {2025, 4, 20}, {2026, 4, 12}, {2027, 5, 2},  {2028, 4, 16}, {2029, 4, 8},
        {2030, 4, 28}, {1900, 4, 22},
    };
    for (const CivilDate& easter : published) {
        EXPECT_EQ(Show(OrthodoxEaster(easter.year)), Show(easter));
    }
}

TEST(ChurchCalendar, EveryEasterIsASundayBetweenTheFourthOfAprilAndTheEighthOfMay) {
    for (int year = kFirstCalendarYear; year <= kLastCalendarYear; ++year) {
        const CivilDate easter = OrthodoxEaster(year);
        SCOPED_TRACE(Show(easter));
        EXPECT_EQ(WeekdayOf(easter), 7);
        // 2100 passes a century year that the Julian calendar keeps as leap: a day later.
        const CivilDate latest = year == 2100 ? CivilDate{year, 5, 9} : CivilDate{year, 5, 8};
        EXPECT_GE(easter, (CivilDate{year, 4, year == 2100 ? 5 : 4}));
        EXPECT_LE(easter, latest);
    }
}

TEST(ChurchCalendar, JulianDatesBecomeCivilDatesWithTheCenturysDifference) {
    struct Case {
        int year, month, day;
        CivilDate civil;
    };
    const std::vector<Case> cases = {
        {1899, 12, 25, {1900, 1, 6}}, // twelve days before the Julian leap day of 1900
        {1900, 3, 1, {1900, 3, 14}},  // thirteen from then on
        {2025, 12, 25, {2026, 1, 7}}, // Christmas
        {2100, 2, 28, {2100, 3, 13}}, // still thirteen
        {2100, 3, 1, {2100, 3, 15}},  // fourteen after the Julian 29 February 2100
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(CivilFromJulian(c.year, c.month, c.day)), Show(c.civil)) << c.year << "-" << c.month;
    }
}

TEST(ChurchCalendar, DatesOutsideTheCalendarAreRefused) {
    for (const CivilDate& date : {CivilDate{1899, 12, 31}, CivilDate{2101, 1, 1}, CivilDate{2025, 2, 29},
                                  CivilDate{2025, 13, 1}, CivilDate{2025, 4, 0}}) {
        EXPECT_THROW(ChurchDayOf(date), std::out_of_range) << Show(date);
    }
    EXPECT_NO_THROW(ChurchDayOf({2024, 2, 29}));
    EXPECT_THROW(OrthodoxEaster(1899), std::out_of_range);
}

// The first and last day of each fast and fast-free week in three years whose Pascha falls early,
// in the middle and late.
TEST(ChurchCalendar, FastsBeginAndEndOnTheirDays) {
    struct Span {
        CivilDate first, last;
        std::string_view name; // the fast, or the fast-free week
    };
    const std::vector<Span> spans = {
        // 2024, Pascha on 5 May
        {{2024, 2, 26}, {2024, 3, 2}, "Седмица мытаря и фарисея"},
        {{2024, 3, 11}, {2024, 3, 17}, "Масленица"},
        {{2024, 3, 18}, {2024, 4, 28}, "Великий пост"},
        {{2024, 4, 29}, {2024, 5, 4}, "Великий пост, Страстная седмица"},
        {{2024, 5, 5}, {2024, 5, 11}, "Светлая седмица"},
        {{2024, 6, 24}, {2024, 6, 30}, "Троицкая седмица"},
        {{2024, 7, 1}, {2024, 7, 11}, "Петров пост"},
        {{2024, 8, 14}, {2024, 8, 27}, "Успенский пост"},
        {{2024, 11, 28}, {2025, 1, 6}, "Рождественский пост"},
        // 2025, Pascha on 20 April
        {{2025, 1, 7}, {2025, 1, 17}, "Святки"},
        {{2025, 2, 10}, {2025, 2, 15}, "Седмица мытаря и фарисея"},
        {{2025, 2, 24}, {2025, 3, 2}, "Масленица"},
        {{2025, 3, 3}, {2025, 4, 13}, "Великий пост"},
        {{2025, 4, 20}, {2025, 4, 26}, "Светлая седмица"},
        {{2025, 6, 9}, {2025, 6, 15}, "Троицкая седмица"},
        {{2025, 6, 16}, {2025, 7, 11}, "Петров пост"},
        // 2026, Pascha on 12 April
        {{2026, 2, 2}, {2026, 2, 7}, "Седмица мытаря и фарисея"},
        {{2026, 2, 16}, {2026, 2, 22}, "Масленица"},
        {{2026, 2, 23}, {2026, 4, 5}, "Великий пост"},
        {{2026, 4, 12}, {2026, 4, 18}, "Светлая седмица"},
        {{2026, 6, 1}, {2026, 6, 7}, "Троицкая седмица"},
        {{2026, 6, 8}, {2026, 7, 11}, "Петров пост"},
    };
    const auto nameOf = [](CivilDate date) {
        const ChurchDay day = ChurchDayOf(date);
        return std::string(day.fast.empty() ? day.fastFreeWeek : day.fast);
    };
    for (const Span& span : spans) {
        SCOPED_TRACE(std::string(span.name) + " " + Show(span.first));
        const long first = DaysFromCivil(span.first);
        const long last = DaysFromCivil(span.last);
        EXPECT_NE(nameOf(CivilFromDays(first - 1)), span.name);
        for (long d = first; d <= last; ++d)
            EXPECT_EQ(nameOf(CivilFromDays(d)), span.name) << Show(CivilFromDays(d));
        EXPECT_NE(nameOf(CivilFromDays(last + 1)), span.name);
    }
}

TEST(ChurchCalendar, WednesdaysAndFridaysInsideAndOutsideTheFastFreeWeeks) {
    struct Case {
        CivilDate date;
        DayFood food;
        std::string_view why;
    };
    const std::vector<Case> cases = {
        {{2025, 1, 15}, DayFood::NoFast, "a Wednesday of Svyatki"},
        {{2025, 2, 14}, DayFood::NoFast, "a Friday of the week of the Publican"},
        {{2025, 2, 19}, DayFood::HotWithOil, "a Wednesday of the meat-fare week"},
        {{2025, 2, 26}, DayFood::NoMeat, "a Wednesday of Maslenitsa"},
        {{2025, 4, 23}, DayFood::NoFast, "a Wednesday of Bright Week"},
        {{2025, 4, 30}, DayFood::Fish, "a Wednesday after Thomas Sunday"},
        {{2025, 6, 6}, DayFood::Fish, "the Friday before Pentecost"},
        {{2025, 6, 11}, DayFood::NoFast, "a Wednesday of Trinity week"},
        {{2025, 6, 18}, DayFood::Dry, "a Wednesday of the Peter's fast"},
        {{2025, 7, 16}, DayFood::HotWithOil, "a Wednesday of summer"},
        {{2025, 10, 17}, DayFood::HotWithOil, "a Friday of autumn"},
        {{2022, 10, 14}, DayFood::Fish, "the Intercession on a Friday"},
        {{2024, 8, 28}, DayFood::Fish, "the Dormition on a Wednesday"},
        {{2025, 10, 14}, DayFood::NoFast, "the Intercession on a Tuesday"},
        {{2025, 1, 19}, DayFood::NoFast, "Theophany"},
        {{2023, 1, 18}, DayFood::HotWithOil, "the eve of Theophany on a Wednesday"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChurchDayOf(c.date).food, c.food) << c.why << " " << Show(c.date);
}

// The whole of 2025 written out by its periods: how each period keeps its week, and the days whose
// feast changes that.
TEST(ChurchCalendar, TheYear2025DayByDay) {
    enum Week { None, MeatOnly, Ordinary, PaschalOrdinary, Strict, FishWeek, LateNativity };
    struct Period {
        CivilDate first;
        Week week;
    };
    const std::vector<Period> periods = {
        {{2025, 1, 1}, LateNativity},     {{2025, 1, 2}, Strict},         {{2025, 1, 7}, None},
        {{2025, 1, 18}, Ordinary},        {{2025, 2, 10}, None},          {{2025, 2, 16}, Ordinary},
        {{2025, 2, 24}, MeatOnly},        {{2025, 3, 3}, Strict},         {{2025, 4, 20}, None},
        {{2025, 4, 27}, PaschalOrdinary}, {{2025, 6, 9}, None},           {{2025, 6, 16}, FishWeek},
        {{2025, 7, 12}, Ordinary},        {{2025, 8, 14}, Strict},        {{2025, 8, 28}, Ordinary},
        {{2025, 11, 28}, FishWeek},       {{2025, 12, 20}, LateNativity}, {{2026, 1, 1}, None},
    };
    struct Special {
        CivilDate date;
        DayFood food;
    };
    const std::vector<Special> specials = {
        {{2025, 1, 6}, DayFood::Dry},         // Christmas Eve on a Monday
        {{2025, 1, 18}, DayFood::HotWithOil}, // the eve of Theophany, a Saturday
        {{2025, 3, 3}, DayFood::NoFood},      // Clean Monday
        {{2025, 4, 7}, DayFood::Fish},        // the Annunciation
        {{2025, 4, 12}, DayFood::FishRoe},    // Lazarus Saturday
        {{2025, 4, 13}, DayFood::Fish},       // Palm Sunday
        {{2025, 4, 17}, DayFood::HotWithOil}, // Holy Thursday
        {{2025, 4, 18}, DayFood::NoFood},     // Good Friday
        {{2025, 4, 19}, DayFood::Dry},        // Holy Saturday
        {{2025, 7, 7}, DayFood::Fish},        // the Nativity of St John, a Monday of the fast
        {{2025, 8, 19}, DayFood::Fish},       // the Transfiguration
        {{2025, 9, 11}, DayFood::HotWithOil}, // the Beheading of St John, a Thursday
        {{2025, 9, 27}, DayFood::HotWithOil}, // the Exaltation, a Saturday
        {{2025, 12, 19}, DayFood::Fish},      // St Nicholas on a Friday
    };
    const auto byWeek = [](Week week, int weekday) {
        const bool wedFri = weekday == 3 || weekday == 5;
        const bool weekend = weekday >= 6;
        switch (week) {
        case None:
            return DayFood::NoFast;
        case MeatOnly:
            return DayFood::NoMeat;
        case Ordinary:
            return wedFri ? DayFood::HotWithOil : DayFood::NoFast;
        case PaschalOrdinary:
            return wedFri ? DayFood::Fish : DayFood::NoFast;
        case Strict:
            return weekend ? DayFood::HotWithOil
                           : (weekday == 2 || weekday == 4 ? DayFood::HotWithoutOil : DayFood::Dry);
        case FishWeek:
            return weekday == 1 ? DayFood::HotWithoutOil : (wedFri ? DayFood::Dry : DayFood::Fish);
        case LateNativity:
            return weekend ? DayFood::Fish
                           : (weekday == 2 || weekday == 4 ? DayFood::HotWithoutOil : DayFood::Dry);
        }
        return DayFood::NoFast;
    };
    std::size_t period = 0;
    for (long d = DaysFromCivil({2025, 1, 1}); d <= DaysFromCivil({2025, 12, 31}); ++d) {
        const CivilDate date = CivilFromDays(d);
        while (date >= periods[period + 1].first)
            ++period;
        std::optional<DayFood> expected;
        for (const Special& s : specials) {
            if (s.date == date)
                expected = s.food;
        }
        if (!expected)
            expected = byWeek(periods[period].week, WeekdayOf(date));
        EXPECT_EQ(ChurchDayOf(date).food, *expected) << Show(date);
    }
}

TEST(ChurchCalendar, EachKindOfDayAllowsWhatTheStricterOnesDoAndMore) {
    struct Case {
        DayFood food;
        bool meat, milkAndEggs, fish, oil, cooked;
    };
    const std::vector<Case> cases = {
        {DayFood::NoFast, true, true, true, true, true},
        {DayFood::NoMeat, false, true, true, true, true},
        {DayFood::Fish, false, false, true, true, true},
        {DayFood::FishRoe, false, false, false, true, true},
        {DayFood::HotWithOil, false, false, false, true, true},
        {DayFood::HotWithoutOil, false, false, false, false, true},
        {DayFood::Dry, false, false, false, false, false},
        {DayFood::NoFood, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const FoodAllowed allowed = AllowedOn(c.food);
        SCOPED_TRACE(std::string(DayFoodText(c.food)));
        EXPECT_EQ(allowed.meat, c.meat);
        EXPECT_EQ(allowed.milkAndEggs, c.milkAndEggs);
        EXPECT_EQ(allowed.fish, c.fish);
        EXPECT_EQ(allowed.oil, c.oil);
        EXPECT_EQ(allowed.cooked, c.cooked);
    }
    EXPECT_TRUE(AllowedOn(DayFood::FishRoe).fishRoe);
    EXPECT_FALSE(AllowedOn(DayFood::HotWithOil).fishRoe);
}

} // namespace
} // namespace snedaria
