// snedaria-data shopping, run as its users run it: over the shipped data and over a small folder.
#include "support/DataFolder.h"
#include "support/DataTool.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::RunDataTool;
using testing_support::ShellQuote;
using testing_support::ToolErrors;

namespace {

bool Has(const std::string& text, const std::string& line) {
    return text.find("\n" + line + "\n") != std::string::npos;
}

TEST(ShoppingTool, PrintsTheListOfTheShippedRecipesInUtf8) {
    const auto run = RunDataTool("shopping " + ShellQuote(SNEDARIA_SHIPPED_DATA) +
                                     " 'Борщ украинский=12' 'Борщ московский' 'Борщ флотский=2'",
                                 ToolErrors::Apart);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("Список покупок\nБорщ украинский — на 12 порций\nБорщ московский — на 6 порций\n"
                            "Борщ флотский — на 2 порции\n",
                            0),
              0u)
        << run.out;
    // 600 г for twelve and 500 г for six of beef on the bone.
    EXPECT_TRUE(Has(run.out, "  Говядина на кости — 1,7 кг (Борщ украинский, Борщ московский)")) << run.out;
    // 2 beets each for 12, for 6 and for a third of 6.
    EXPECT_TRUE(Has(run.out, "  Свёкла — 7 шт. (Борщ украинский, Борщ московский, Борщ флотский)"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "По вкусу")) << run.out;
    EXPECT_TRUE(Has(run.out, "  Соль (Борщ украинский, Борщ московский, Борщ флотский)")) << run.out;
    // The kinds come in the table's order, what is to taste last.
    const auto vegetables = run.out.find("\nОвощи и зелень\n"), meat = run.out.find("\nМясо и птица\n"),
               toTaste = run.out.find("\nПо вкусу\n");
    ASSERT_NE(vegetables, std::string::npos);
    ASSERT_NE(meat, std::string::npos);
    EXPECT_LT(vegetables, meat);
    EXPECT_LT(meat, toTaste);
}

TEST(ShoppingTool, SaysWhichRecipeItCannotFindAndGoesOn) {
    const auto run = RunDataTool(
        "shopping " + ShellQuote(SNEDARIA_SHIPPED_DATA) + " 'Нет такого' 'Сырники=2,5'", ToolErrors::Apart);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.out, "Нет такого — рецепт не найден")) << run.out;
    EXPECT_TRUE(Has(run.out, "Сырники — на 2,5 порции")) << run.out;
}

TEST(ShoppingTool, RefusesWrongCallsAndUnreadableFolders) {
    struct Case {
        std::string arguments;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"shopping", 2, "usage:"},
        {"shopping " + ShellQuote(SNEDARIA_SHIPPED_DATA), 2, "usage:"},
        {"shopping " + ShellQuote(SNEDARIA_SHIPPED_DATA) + " 'Борщ=0'", 2,
         "'Борщ=0' is not TITLE or TITLE=SERVINGS"},
        {"shopping " + ShellQuote(SNEDARIA_SHIPPED_DATA) + " 'Борщ=много'", 2,
         "is not TITLE or TITLE=SERVINGS"},
        {"shopping " + ShellQuote(SNEDARIA_SHIPPED_DATA) + " '=4'", 2, "is not TITLE or TITLE=SERVINGS"},
        {"shopping /nonexistent-folder Борщ", 1, "/nonexistent-folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const auto run = RunDataTool(c.arguments, ToolErrors::Apart);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// The error names its file on a second line, as the windows' error box does.
TEST(ShoppingTool, AFolderWithoutItsIndexesFailsNamingTheFile) {
    testing_support::DataFolder data;
    data.Write("inf/Cupi.inf", "");
    const auto run = RunDataTool("shopping " + ShellQuote(data.Root().string()) + " Борщ", ToolErrors::Apart);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "snedaria-data shopping: " + data.IoMessage("File not found", "inf/Free.inf") + "\n");
}

// Without the table of kinds every product stands under "Прочее"; a title's control characters
// are printed as escapes.
TEST(ShoppingTool, WithoutTheTableOfKindsTheListIsUnderOtherAndTitlesAreEscaped) {
    testing_support::DataFolder data;
    data.WriteEmptyIndexes();
    data.Write("db/base.dba", testing_support::Lines({"@@@@@-START-@@@@@", "Борщ\x1b[31m", "", "",
                                                      "#####-LIST-######", "На 4 порции:", "Свёкла — 2 шт.",
                                                      "Соль — по вкусу", "@@@@@-STOP-@@@@@@"}));
    const auto run =
        RunDataTool("shopping " + ShellQuote(data.Root().string()) + " " + ShellQuote("Борщ\x1b[31m=8"),
                    ToolErrors::Apart);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Список покупок\nБорщ\\x1b[31m — на 8 порций\n\nПрочее\n  Свёкла — 4 шт. (Борщ\\x1b[31m)\n"
              "\nПо вкусу\n  Соль (Борщ\\x1b[31m)\n");
}

} // namespace
