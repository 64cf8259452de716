// The data tool's scale and convert commands, run as their users run them, on the shipped data.
#include "core/Cp1251.h"
#include "support/DataTool.h"

#include <gtest/gtest.h>

namespace {

using testing_support::RunDataTool;
using testing_support::ShellQuote;
using testing_support::ToolErrors;

const std::string kData = ShellQuote(SNEDARIA_SHIPPED_DATA);

TEST(KitchenTool, ConvertGivesTheAmountInTheUnitItIsBoughtIn) {
    struct Case {
        const char* arguments;
        int status;
        const char* out;
    };
    const std::vector<Case> cases = {
        {"'Мука пшеничная' 2 стакан", 0, "Мука пшеничная — 2 стакан = 320 г\n"},
        {"Мука 3 ст. ложки", 0, "Мука — 3 ст. ложки = 75 г\n"},
        {"Молоко 1,5 стакана", 0, "Молоко — 1,5 стакана = 375 мл\n"},
        {"Яйцо 100 г", 0, "Яйцо — 100 г = 2 шт.\n"},
        {"'Лук репчатый' 2 шт.", 0, "Лук репчатый — 2 шт. = 150 г\n"},
        {"Морковь 2 шт.", 0, "Морковь — 2 шт. = 150 г\n"},
        {"Свёкла 2 шт.", 1,
         "Свёкла — 2 шт.: no density or weight of one piece is known; bought as written\n"},
    };
    for (const Case& c : cases) {
        const auto run = RunDataTool("convert " + kData + " " + c.arguments, ToolErrors::Apart);
        EXPECT_EQ(run.status, c.status) << c.arguments << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
    }
    for (const char* wrong : {"Мука", "Мука два стакана", "Мука 2 чашки", "Мука -1 стакан"})
        EXPECT_EQ(RunDataTool(std::string("convert ") + kData + " " + wrong, ToolErrors::Discarded).status, 2)
            << wrong;
}

TEST(KitchenTool, ScalePrintsTheRecipeForTheServings) {
    const auto run = RunDataTool("scale " + kData + " 'Борщ украинский=12'", ToolErrors::Apart);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n', run.out.find('\n', run.out.find('\n') + 1) + 1) + 1),
              "Борщ украинский\nНа 12 порций:\n(пересчитано на 12 порций из 6)\n");
    EXPECT_NE(run.out.find("Говядина на кости — 1200 г\n"), std::string::npos) << run.out;
    EXPECT_EQ(RunDataTool("scale " + kData + " 'Нет такого=2'", ToolErrors::Discarded).status, 1);
    EXPECT_EQ(RunDataTool("scale " + kData + " 'Борщ украинский'", ToolErrors::Discarded).status, 2);
}

} // namespace
