#include "menu/WeekPlan.h"

#include "core/Cp1251.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace snedaria {

namespace {

// The meal's name as the file writes it.
const std::string& MealWord(Meal meal) {
    switch (meal) {
    case Meal::Breakfast:
        return Cp<"Завтрак">();
    case Meal::Lunch:
        return Cp<"Обед">();
    case Meal::Dinner:
        return Cp<"Ужин">();
    case Meal::Snack:
        break;
    }
    return Cp<"Перекус">();
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "4", "2,5": servings as the cookbook writes numbers, more than none and a sensible few.
std::optional<double> Servings(std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::optional<int> whole = WholeNumber(text.substr(0, comma));
    if (!whole)
        return std::nullopt;
    double value = *whole;
    if (comma != std::string_view::npos) {
        const std::string_view fraction = text.substr(comma + 1);
        const std::optional<int> digits = WholeNumber(fraction);
        if (!digits || fraction.size() > 2 || *digits < 0)
            return std::nullopt;
        value += *digits / (fraction.size() == 1 ? 10.0 : 100.0);
    }
    if (value <= 0 || value > 1000)
        return std::nullopt;
    return value;
}

std::string FormatServings(double servings) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", servings);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::optional<Meal> MealOf(std::string_view cp1251) {
    for (Meal meal : kMeals) {
        if (MealWord(meal) == cp1251)
            return meal;
    }
    return std::nullopt;
}

bool IsSourceName(std::string_view source) {
    return !source.empty() && source.size() <= 8 && std::all_of(source.begin(), source.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

std::optional<PlannedDish> ParseDish(std::string_view line) {
    const std::vector<std::string_view> fields = SplitTabs(line);
    if (fields.size() != 5)
        return std::nullopt;
    const std::optional<int> day = WholeNumber(fields[0]);
    const std::optional<Meal> meal = MealOf(fields[1]);
    const std::optional<double> servings = Servings(fields[2]);
    if (!day || *day < 1 || *day > 7 || !meal || !servings || !IsSourceName(fields[3]) || fields[4].empty())
        return std::nullopt;
    return PlannedDish{*day, *meal, *servings, std::string(fields[3]), std::string(fields[4])};
}

} // namespace

std::string_view MealName(Meal meal) {
    switch (meal) {
    case Meal::Breakfast:
        return "Завтрак";
    case Meal::Lunch:
        return "Обед";
    case Meal::Dinner:
        return "Ужин";
    case Meal::Snack:
        return "Перекус";
    }
    return {};
}

CivilDate MondayOf(CivilDate date) {
    return CivilFromDays(DaysFromCivil(date) - (WeekdayOf(date) - 1));
}

CivilDate DateOfDay(const WeekPlan& plan, int day) {
    return CivilFromDays(DaysFromCivil(plan.monday) + day - 1);
}

std::optional<WeekPlan> ParseWeekPlan(const std::vector<std::string>& lines) {
    const std::string& heading = Cp<"Неделя ">();
    if (lines.empty() || !lines[0].starts_with(heading))
        return std::nullopt;
    const std::string_view date = std::string_view(lines[0]).substr(heading.size());
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return std::nullopt;
    const std::optional<int> year = WholeNumber(date.substr(0, 4));
    const std::optional<int> month = WholeNumber(date.substr(5, 2));
    const std::optional<int> day = WholeNumber(date.substr(8, 2));
    if (!year || !month || !day || !IsValidCivilDate({*year, *month, *day}))
        return std::nullopt;
    WeekPlan plan;
    plan.monday = MondayOf({*year, *month, *day});
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (std::optional<PlannedDish> dish = ParseDish(lines[i]))
            plan.dishes.push_back(std::move(*dish));
        else if (!lines[i].empty())
            plan.kept.push_back(lines[i]);
    }
    return plan;
}

std::vector<std::string> WeekPlanLines(const WeekPlan& plan) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", plan.monday.year, plan.monday.month, plan.monday.day);
    std::vector<std::string> lines = {Cp<"Неделя ">() + date};
    std::vector<PlannedDish> dishes = plan.dishes;
    std::stable_sort(dishes.begin(), dishes.end(), [](const PlannedDish& a, const PlannedDish& b) {
        return a.day != b.day ? a.day < b.day : a.meal < b.meal;
    });
    for (const PlannedDish& dish : dishes) {
        lines.push_back(std::to_string(dish.day) + '\t' + MealWord(dish.meal) + '\t' +
                        FormatServings(dish.servings) + '\t' + dish.source + '\t' + dish.title);
    }
    lines.insert(lines.end(), plan.kept.begin(), plan.kept.end());
    return lines;
}

bool KeepsTheDay(FastingMark mark, DayFood day) {
    const FoodAllowed allowed = AllowedOn(day);
    switch (mark) {
    case FastingMark::LentenWithoutOil:
        return true;
    case FastingMark::Lenten:
        return allowed.oil;
    case FastingMark::WithFish:
        return allowed.fish;
    case FastingMark::Dairy:
        return allowed.milkAndEggs;
    case FastingMark::Meat:
        return allowed.meat;
    }
    return false;
}

} // namespace snedaria
