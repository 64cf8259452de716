#include "cooking/StepTimers.h"

#include "core/Cp1251.h"
#include "support/ShippedRecipes.h"

#include <gtest/gtest.h>

namespace snedaria::cooking {
namespace {

using std::chrono::seconds;

std::vector<std::string> Cp(const std::vector<std::string>& utf8) {
    std::vector<std::string> lines;
    for (const std::string& line : utf8)
        lines.push_back(Utf8ToCp1251(line));
    return lines;
}

TEST(StepTimers, TheStepsAreTheParagraphsAfterTheIngredients) {
    const std::vector<std::string> body = Cp({
        "На 4 порции:",
        "Говядина — 600 г",
        "  ",
        "  1. Залейте мясо холодной водой",
        "и варите 1 ч 30 мин.",
        "  2. Посолите.",
        "Время: 2 ч",
    });
    EXPECT_EQ(RecipeSteps(body), Cp({"1. Залейте мясо холодной водой и варите 1 ч 30 мин.", "2. Посолите."}));
    EXPECT_TRUE(RecipeSteps(Cp({"На 2 порции:", "Соль — щепотка"})).empty());
}

TEST(StepTimers, DurationsAsTheCookbookWritesThem) {
    struct Case {
        const char* step;
        const char* words; // the words found, "" for none
        long low, high;
    };
    const std::vector<Case> cases = {
        {"Варите 40 минут до готовности.", "40 минут", 2400, 2400},
        {"Запекайте 25 мин. при 180 °C.", "25 мин.", 1500, 1500},
        {"Тушите 1 ч 50 мин, затем посолите.", "1 ч 50 мин", 6600, 6600},
        {"Варите 2 часа 30 минут.", "2 часа 30 минут", 9000, 9000},
        {"Томите 1,5–2 часа на слабом огне.", "1,5–2 часа", 5400, 7200},
        {"Обжаривайте 5–7 мин.", "5–7 мин.", 300, 420},
        {"Взбейте за 30 секунд.", "30 секунд", 30, 30},
        {"Дайте постоять полчаса.", "полчаса", 1800, 1800},
        {"Варите ещё минуту.", "минуту", 60, 60},
        {"Оставьте на полтора часа.", "полтора часа", 5400, 5400},
        {"Добавьте 1 ч. ложку соли.", "", 0, 0},
        {"Настаивайте 2–3 дня.", "", 0, 0},
        {"Нарежьте 10 минутных…", "", 0, 0},
        {"Возьмите 200 г муки.", "", 0, 0},
        {"Часовую стрелку не трогайте.", "", 0, 0},
    };
    for (const Case& c : cases) {
        const std::string step = Utf8ToCp1251(c.step);
        const std::vector<StepDuration> found = FindDurations(step);
        SCOPED_TRACE(c.step);
        if (std::string(c.words).empty()) {
            EXPECT_TRUE(found.empty()) << Cp1251ToUtf8(step.substr(found[0].begin, found[0].length));
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(Cp1251ToUtf8(step.substr(found[0].begin, found[0].length)), c.words);
        EXPECT_EQ(found[0].low, seconds(c.low));
        EXPECT_EQ(found[0].high, seconds(c.high));
    }
    EXPECT_EQ(FindDurations(Utf8ToCp1251("Варите 10 минут, затем ещё 5 минут.")).size(), 2u);
}

// The book's longest waits written in hours are salting and candying (up to two days).
TEST(StepTimers, EveryShippedDurationIsAKitchenTimer) {
    int steps = 0, durations = 0;
    for (const auto& recipe : testing_support::ShippedRecipes()) {
        for (const std::string& step : RecipeSteps(recipe.body)) {
            ++steps;
            for (const StepDuration& d : FindDurations(step)) {
                ++durations;
                const std::string words = Cp1251ToUtf8(step.substr(d.begin, d.length));
                EXPECT_GE(d.low, seconds(1)) << words;
                EXPECT_LE(d.high, seconds(72 * 3600)) << words << " in " << Cp1251ToUtf8(recipe.title);
                EXPECT_LE(d.low, d.high) << words;
            }
        }
    }
    std::printf("  %d steps, %d durations\n", steps, durations);
    EXPECT_GT(steps, 2000);
    EXPECT_GT(durations, 1000);
}

TEST(StepTimers, HowTimersShowTheirTime) {
    struct Case {
        long low, high;
        const char* text;
    };
    for (const Case& c : {Case{2400, 2400, "40 мин"}, Case{6600, 6600, "1 ч 50 мин"}, Case{7200, 7200, "2 ч"},
                          Case{300, 420, "5–7 мин"}, Case{5400, 7200, "1,5–2 ч"}, Case{30, 30, "30 с"},
                          Case{90, 90, "1 мин 30 с"}}) {
        EXPECT_EQ(DurationText(seconds(c.low), seconds(c.high)), c.text);
    }
    EXPECT_EQ(ClockText(seconds(725)), "12:05");
    EXPECT_EQ(ClockText(seconds(3750)), "1:02:30");
    EXPECT_EQ(ClockText(seconds(-3)), "0:00");
}

TEST(StepTimers, SeveralTimersRunAtOnceAndEachRingsOnce) {
    KitchenTimers timers;
    const auto t0 = KitchenTimers::Clock::time_point{};
    const int soup = timers.Start("soup", seconds(600), t0);
    const int eggs = timers.Start("eggs", seconds(300), t0);
    EXPECT_TRUE(timers.Ring(t0 + seconds(299)).empty());
    EXPECT_EQ(timers.Left(eggs, t0 + std::chrono::milliseconds(299'400)), seconds(1));
    const auto first = timers.Ring(t0 + seconds(300));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].id, eggs);
    EXPECT_TRUE(timers.Ring(t0 + seconds(301)).empty()) << "a timer rings once";
    EXPECT_FALSE(timers.Left(eggs, t0 + seconds(301)));
    EXPECT_EQ(timers.Left(soup, t0 + seconds(301)), seconds(299));
    EXPECT_TRUE(timers.AnyRunning());
    timers.Stop(soup);
    EXPECT_FALSE(timers.AnyRunning());
    EXPECT_TRUE(timers.Ring(t0 + seconds(10'000)).empty());
    EXPECT_EQ(timers.All().size(), 1u);
}

} // namespace
} // namespace snedaria::cooking
