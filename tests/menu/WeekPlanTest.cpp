#include "menu/WeekPlan.h"

#include "core/Cp1251.h"
#include "support/CpLines.h"

#include <gtest/gtest.h>

namespace snedaria {
namespace {

TEST(WeekPlan, AFileReadsAndIsWrittenBackByDayAndMeal) {
    const std::vector<std::string> file = testing_support::CpLines({
        "Неделя 2027-01-04",
        "3\tУжин\t2,5\tUser\tГолубцы бабушкины",
        "1\tОбед\t4\tCupi\tБорщ украинский",
        "1\tЗавтрак\t1\tTvorog\tСырники",
    });
    const std::optional<WeekPlan> plan = ParseWeekPlan(file);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->monday, (CivilDate{2027, 1, 4}));
    ASSERT_EQ(plan->dishes.size(), 3u);
    EXPECT_EQ(plan->dishes[0],
              (PlannedDish{3, Meal::Dinner, 2.5, "User", Utf8ToCp1251("Голубцы бабушкины")}));
    EXPECT_TRUE(plan->kept.empty());
    EXPECT_EQ(WeekPlanLines(*plan), testing_support::CpLines({
                                        "Неделя 2027-01-04",
                                        "1\tЗавтрак\t1\tTvorog\tСырники",
                                        "1\tОбед\t4\tCupi\tБорщ украинский",
                                        "3\tУжин\t2,5\tUser\tГолубцы бабушкины",
                                    }));
    EXPECT_EQ(ParseWeekPlan(WeekPlanLines(*plan))->dishes.size(), 3u);
}

TEST(WeekPlan, LinesThatDoNotReadAsADishAreKeptAndWrittenBack) {
    const std::vector<std::string> broken = testing_support::CpLines({
        "8\tОбед\t4\tCupi\tБорщ",         // no eighth day
        "1\tПолдник\t4\tCupi\tБорщ",      // no such meal
        "1\tОбед\t0\tCupi\tБорщ",         // no servings
        "1\tОбед\t1,255\tCupi\tБорщ",     // three decimals
        "1\tОбед\t4\t..\\x\tБорщ",        // not a database's name
        "1\tОбед\t4\tCupi\t",             // no title
        "1\tОбед\t4\tCupi\tБорщ\tлишнее", // a field too many
        "заметка на полях",
    });
    std::vector<std::string> file = testing_support::CpLines({"Неделя 2027-01-06"});
    file.insert(file.end(), broken.begin(), broken.end());
    const std::optional<WeekPlan> plan = ParseWeekPlan(file);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->monday, (CivilDate{2027, 1, 4})) << "a heading in the middle of a week means its Monday";
    EXPECT_TRUE(plan->dishes.empty());
    EXPECT_EQ(plan->kept, broken);
    const std::vector<std::string> written = WeekPlanLines(*plan);
    EXPECT_EQ(std::vector<std::string>(written.begin() + 1, written.end()), broken);
}

TEST(WeekPlan, AFileWithoutTheHeadingOfAWeekIsNoPlan) {
    for (const char* heading : {"", "Неделя", "Неделя 2027-02-30", "Неделя 04.01.2027", "Меню 2027-01-04"}) {
        EXPECT_FALSE(ParseWeekPlan(testing_support::CpLines({heading, "1\tОбед\t4\tCupi\tБорщ"}))) << heading;
    }
    EXPECT_FALSE(ParseWeekPlan({}));
}

TEST(WeekPlan, DaysOfTheWeekAcrossTheYearsEnd) {
    const WeekPlan plan{MondayOf({2027, 1, 1}), {}, {}};
    EXPECT_EQ(plan.monday, (CivilDate{2026, 12, 28}));
    EXPECT_EQ(DateOfDay(plan, 5), (CivilDate{2027, 1, 1}));
    EXPECT_EQ(DateOfDay(plan, 7), (CivilDate{2027, 1, 3}));
}

TEST(WeekPlan, WhichDishesKeepWhichDays) {
    struct Case {
        FastingMark mark;
        DayFood day;
        bool keeps;
    };
    const std::vector<Case> cases = {
        {FastingMark::Meat, DayFood::NoFast, true},
        {FastingMark::Meat, DayFood::NoMeat, false},
        {FastingMark::Dairy, DayFood::NoMeat, true},
        {FastingMark::Dairy, DayFood::Fish, false},
        {FastingMark::WithFish, DayFood::Fish, true},
        {FastingMark::WithFish, DayFood::FishRoe, false},
        {FastingMark::WithFish, DayFood::HotWithOil, false},
        {FastingMark::Lenten, DayFood::HotWithOil, true},
        {FastingMark::Lenten, DayFood::HotWithoutOil, false},
        {FastingMark::LentenWithoutOil, DayFood::HotWithoutOil, true},
        {FastingMark::LentenWithoutOil, DayFood::Dry, true},
        {FastingMark::Lenten, DayFood::Dry, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeepsTheDay(c.mark, c.day), c.keeps)
            << static_cast<int>(c.mark) << " on " << DayFoodText(c.day);
    }
}

} // namespace
} // namespace snedaria
