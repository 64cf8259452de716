#pragma once
// The church calendar of the Russian Orthodox rule for the civil (Gregorian) dates of 1900 to 2100:
// Pascha, the fasts, the fast-free weeks, and what each day allows to eat.
//
// The Church keeps the Julian calendar. Pascha comes from the Julian Paschalion and the fixed feasts
// and fasts fall on Julian dates; both are turned into civil dates here, so the Nativity fast begins
// on 28 November and Christmas is on 7 January in these years.
//
// What a day allows follows the rule of the Church's yearly calendars for lay people:
//   - Great Lent and the Dormition fast: Monday, Wednesday, Friday dry eating; Tuesday, Thursday hot
//     food without oil; Saturday, Sunday food with oil. Clean Monday and Good Friday without food,
//     Holy Saturday dry, Holy Thursday with oil. Fish on the Annunciation, on Palm Sunday and on the
//     Transfiguration, fish roe on Lazarus Saturday.
//   - The Peter's fast and the Nativity fast up to St Nicholas (19 December): fish on Tuesday,
//     Thursday, Saturday and Sunday, Monday hot food without oil, Wednesday and Friday dry eating.
//     From 20 December to 1 January fish only on Saturday and Sunday; from 2 to 6 January as in
//     Great Lent; Christmas Eve dry unless it is a Saturday or a Sunday.
//   - Wednesdays and Fridays of the year are fast days with oil; from Thomas Sunday to Pentecost,
//     and when a great feast falls on them, fish is allowed.
//   - One-day fasts with oil: the eve of Theophany, the Beheading of St John the Baptist, the
//     Exaltation of the Cross.
//   - The fast-free weeks (Svyatki, the week of the Publican and the Pharisee, Bright Week, Trinity
//     week) have no fast, Wednesday and Friday included; Maslenitsa leaves out meat only.
// Names are UTF-8: the calendar speaks to the windows and the terminal, not to the data files.
#include <compare>
#include <string_view>

namespace snedaria {

struct CivilDate {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    auto operator<=>(const CivilDate&) const = default;
};

inline constexpr int kFirstCalendarYear = 1900;
inline constexpr int kLastCalendarYear = 2100;

// Days since 1 January 1970 of a Gregorian date, and back (any date, proleptic).
long DaysFromCivil(CivilDate date);
CivilDate CivilFromDays(long days);

// The civil date of a day of the Julian calendar.
CivilDate CivilFromJulian(int year, int month, int day);

// 1 = Monday .. 7 = Sunday.
int WeekdayOf(CivilDate date);

// True for a real date of the Gregorian calendar.
bool IsValidCivilDate(CivilDate date);

// Pascha of a year as a civil date. A year outside 1900..2100 throws std::out_of_range.
CivilDate OrthodoxEaster(int year);

// What a day allows, from the most to the least. Each kind allows all that a later one does.
enum class DayFood {
    NoFast,        // no fast
    NoMeat,        // Maslenitsa: everything but meat
    Fish,          // fish, oil and hot food; no meat, milk or eggs
    FishRoe,       // fish roe, oil and hot food
    HotWithOil,    // hot food with vegetable oil
    HotWithoutOil, // hot food without oil
    Dry,           // dry eating: bread, raw vegetables and fruit, no oil
    NoFood,        // abstinence from food
};

struct ChurchDay {
    DayFood food = DayFood::NoFast;
    std::string_view fast; // "Великий пост", "Постная среда"…, empty on a day without fast
    std::string_view fastFreeWeek; // "Святки", "Масленица"…, empty outside them
    std::string_view feast;        // the feast or day that sets the food, empty when none does
};

// The day of the church calendar. A date outside 1900..2100 or not a real date throws
// std::out_of_range.
ChurchDay ChurchDayOf(CivilDate date);

// "Поста нет", "Разрешается рыба", "Сухоядение"…
std::string_view DayFoodText(DayFood food);

// What a kind of day allows, for telling whether a dish keeps it.
struct FoodAllowed {
    bool meat = false;
    bool milkAndEggs = false;
    bool fish = false;
    bool fishRoe = false;
    bool oil = false;
    bool cooked = false;
};
FoodAllowed AllowedOn(DayFood food);

} // namespace snedaria
