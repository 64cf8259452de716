#pragma once
// A week's menu: for each of seven days from a Monday, the meals (breakfast, lunch, dinner, a snack)
// and the dishes planned for them with their servings, and whether a dish keeps the day's fast.
//
// The plan is kept in the user's folder as text lines (CP1251, CR LF, like the user's other files):
//     Неделя 2027-01-04
//     1	Обед	4	Cupi	Борщ украинский
//     3	Ужин	2,5	User	Голубцы бабушкины
// after the heading, one dish a line: the day (1 = Monday .. 7), the meal, the servings, where the
// recipe lives (the recipe database's name, or "User" for the cook's own book) and its title, with
// tabs between. A line that does not read so is kept as it is and written back, never dropped: the
// file is the user's.
#include "menu/ChurchCalendar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snedaria {

enum class Meal { Breakfast, Lunch, Dinner, Snack };
inline constexpr Meal kMeals[] = {Meal::Breakfast, Meal::Lunch, Meal::Dinner, Meal::Snack};

// "Завтрак", "Обед", "Ужин", "Перекус" (UTF-8).
std::string_view MealName(Meal meal);

struct PlannedDish {
    int day = 1; // 1 = Monday .. 7 = Sunday
    Meal meal = Meal::Lunch;
    double servings = 1;
    std::string source; // the recipe database ("Cupi"), or "User" for the cook's own book
    std::string title;  // CP1251, as the contents list writes it
    bool operator==(const PlannedDish&) const = default;
};

struct WeekPlan {
    CivilDate monday;
    std::vector<PlannedDish> dishes; // in the order they were planned
    std::vector<std::string> kept;   // lines of the file that did not read as a dish
    bool operator==(const WeekPlan&) const = default;
};

// The Monday of the week a date falls in.
CivilDate MondayOf(CivilDate date);

// The date of a day of the plan (1 = its Monday).
CivilDate DateOfDay(const WeekPlan& plan, int day);

// The plan of a file's lines; nullopt when the first line is not the heading of a week.
std::optional<WeekPlan> ParseWeekPlan(const std::vector<std::string>& lines);

// The plan as the file's lines: the heading, the dishes by day and meal, then the kept lines.
std::vector<std::string> WeekPlanLines(const WeekPlan& plan);

// What a recipe is, for the fasts: from the products it names.
enum class FastingMark {
    LentenWithoutOil, // постное без масла: no meat, fish, milk, eggs or oil
    Lenten,           // постное: no meat, fish, milk or eggs
    WithFish,         // с рыбой: fish, but no meat, milk or eggs
    Dairy,            // молочное: milk or eggs, no meat
    Meat,             // скоромное
};

// True when a dish of that mark keeps a day of that kind. A day of dry eating or without food keeps
// only dishes without oil (whether a dish is cooked the marks do not say).
bool KeepsTheDay(FastingMark mark, DayFood day);

} // namespace snedaria
