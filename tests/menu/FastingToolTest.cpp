#include "support/DataTool.h"

#include <gtest/gtest.h>

namespace {

using testing_support::RunDataTool;
using testing_support::ToolErrors;

TEST(FastingTool, PrintsTheDaysFromTheDateOn) {
    const auto run = RunDataTool("fasting 17.04.2025 3", ToolErrors::Apart);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "2025-04-17 чт  Великий пост, Страстная седмица · Великий четверг · Горячая пища с "
              "растительным маслом\n"
              "2025-04-18 пт  Великий пост, Страстная седмица · Великая пятница · Воздержание от пищи\n"
              "2025-04-19 сб  Великий пост, Страстная седмица · Великая суббота · Сухоядение\n");
    EXPECT_EQ(RunDataTool("fasting 2025-04-20", ToolErrors::Apart).out,
              "2025-04-20 вс  Светлая седмица · Пасха · Поста нет\n");
}

TEST(FastingTool, RefusesWhatIsNotADateOfTheCalendar) {
    struct Case {
        const char* arguments;
        int status;
    };
    for (const Case& c : {Case{"fasting", 2}, Case{"fasting 2025-02-30", 2}, Case{"fasting 20250101", 2},
                          Case{"fasting 2025-01-01 0", 2}, Case{"fasting 2025-01-01 x", 2},
                          Case{"fasting 31.12.2100 2", 1}, Case{"fasting 1899-12-31", 1}}) {
        const auto run = RunDataTool(c.arguments, ToolErrors::Apart);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_FALSE(run.err.empty()) << c.arguments;
    }
}

} // namespace
