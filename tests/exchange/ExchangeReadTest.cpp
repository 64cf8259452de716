// The readers of other programs' recipe files, on small files of each format with two or three
// Russian recipes and one broken one: the broken one is named with why, the others come in.
#include "core/Cp1251.h"
#include "core/FileIo.h"
#include "exchange/Exchange.h"
#include "exchange/MealMaster.h"
#include "exchange/Nextcloud.h"
#include "exchange/SchemaOrg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <sys/resource.h>

using namespace snedaria;
using namespace snedaria::exchange;

namespace {

const std::filesystem::path kFixtures = EXCHANGE_FIXTURES;

std::vector<std::string> Titles(const ReadResult& read) {
    std::vector<std::string> titles;
    for (const ExchangeRecipe& recipe : read.recipes)
        titles.push_back(recipe.title);
    return titles;
}

std::string AllWhy(const Report& report) {
    std::string text;
    for (const ReportLine& line : report)
        text += ReportText(line) + "\n";
    return text;
}

const ExchangeRecipe& Named(const ReadResult& read, const std::string& title) {
    auto found = std::find_if(read.recipes.begin(), read.recipes.end(),
                              [&](const ExchangeRecipe& r) { return r.title == title; });
    if (found == read.recipes.end())
        throw std::runtime_error("no recipe " + title);
    return *found;
}

std::vector<std::string> Utf8(const std::vector<std::string>& cp) {
    std::vector<std::string> out;
    for (const std::string& line : cp)
        out.push_back(Cp1251ToUtf8(line));
    return out;
}

struct FileCase {
    const char* file;
    std::vector<std::string> titles;
    std::vector<std::string> skippedBecause; // a piece of each skipped line, in order
};

class ReadsEachFormat : public ::testing::TestWithParam<FileCase> {};

TEST_P(ReadsEachFormat, TheBrokenRecipeIsNamedAndTheOthersComeIn) {
    const FileCase& c = GetParam();
    const ReadResult read = ReadRecipeFile(kFixtures / c.file);
    EXPECT_EQ(Titles(read), c.titles);
    ASSERT_EQ(read.skipped.size(), c.skippedBecause.size()) << AllWhy(read.skipped);
    for (std::size_t i = 0; i < c.skippedBecause.size(); ++i) {
        EXPECT_EQ(read.skipped[i].outcome, ReportLine::Outcome::Skipped);
        EXPECT_NE(ReportText(read.skipped[i]).find(c.skippedBecause[i]), std::string::npos)
            << ReportText(read.skipped[i]);
    }
    for (const ExchangeRecipe& recipe : read.recipes) {
        EXPECT_FALSE(recipe.ingredients.empty()) << recipe.title;
        EXPECT_FALSE(recipe.steps.empty()) << recipe.title;
    }
}

const std::vector<std::string> kMealMasterTitles = {"Щи из свежей капусты", "Гречневая каша"};

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReadsEachFormat,
    ::testing::Values(
        FileCase{"recipes-utf8.mmf", kMealMasterTitles, {"рецепт 2): у рецепта нет названия (Title)"}},
        FileCase{"recipes-cp1251.mmf", kMealMasterTitles, {"рецепт 2): у рецепта нет названия (Title)"}},
        FileCase{"recipes-cp866.mm", kMealMasterTitles, {"рецепт 2): у рецепта нет названия (Title)"}},
        FileCase{"recipes-koi8r.txt", kMealMasterTitles, {"рецепт 2): у рецепта нет названия (Title)"}},
        FileCase{
            "saved-page.html", {"Сырники 🧀", "Чай с лимоном"}, {"у рецепта нет названия (name)"}},
        FileCase{
            "recipes.json", {"Омлет", "Компот из яблок"}, {"«Пустой рецепт» (recipes.json): в рецепте нет"}},
        FileCase{"nextcloud", {"Блины", "Винегрет"}, {"nextcloud/Испорченный): JSON не читается"}},
        FileCase{"nextcloud.zip",
                 {"Блины", "Винегрет"},
                 {"../escape/recipe.json): имя записи ведёт за пределы архива",
                  "/etc/recipe.json): имя записи ведёт за пределы архива",
                  "Recipes/Испорченный/recipe.json): JSON не читается"}}));

TEST(MealMaster, TheFourCodePagesGiveTheSameRecordsAndNameTheirPage) {
    Report ignored;
    const ReadResult utf8 = ReadRecipeFile(kFixtures / "recipes-utf8.mmf");
    const std::vector<UserRecord> expected = RecordsOfRecipes(utf8.recipes, ignored);
    const std::pair<const char*, const char*> pages[] = {
        {"recipes-cp1251.mmf", "CP1251"}, {"recipes-cp866.mm", "CP866"}, {"recipes-koi8r.txt", "KOI8-R"}};
    for (const auto& [file, page] : pages) {
        const ReadResult read = ReadRecipeFile(kFixtures / file);
        EXPECT_EQ(RecordsOfRecipes(read.recipes, ignored), expected) << file;
        ASSERT_FALSE(read.recipes.empty());
        EXPECT_EQ(read.recipes[0].notes.at(0), std::string("файл прочитан в кодировке ") + page) << file;
    }
}

TEST(MealMaster, AFileOfCapitalsIsReadInItsOwnCodePage) {
    // The detector, made for running text, may name another Cyrillic page for capitals only.
    const std::pair<const char*, CodePage> cases[] = {{"capitals-cp1251.mmf", CodePage::Cp1251},
                                                      {"capitals-cp866.mmf", CodePage::Cp866},
                                                      {"capitals-koi8r.mmf", CodePage::Koi8r}};
    for (const auto& [file, page] : cases) {
        CodePage used = CodePage::Detect;
        const std::string text = DecodeText(ReadPathBytes(kFixtures / file), CodePage::Detect, used);
        EXPECT_EQ(used, page) << file;
        EXPECT_NE(text.find("Title: ЩИ ИЗ КАПУСТЫ"), std::string::npos) << file;
    }
}

TEST(MealMaster, ACodePageTheCallerNamesIsTheOneUsed) {
    const ReadResult named = ReadRecipeFile(kFixtures / "recipes-koi8r.txt", CodePage::Koi8r);
    EXPECT_EQ(Titles(named), kMealMasterTitles);
    EXPECT_TRUE(named.recipes[0].notes.empty());
    // The same bytes read as CP1251 are other letters: the caller's choice holds.
    const ReadResult wrong = ReadRecipeFile(kFixtures / "recipes-koi8r.txt", CodePage::Cp1251);
    ASSERT_EQ(wrong.recipes.size(), 2u);
    EXPECT_NE(wrong.recipes[0].title, kMealMasterTitles[0]);
}

TEST(MealMaster, ARecipeBecomesARecordInTheHouseStyle) {
    const ReadResult read = ReadRecipeFile(kFixtures / "recipes-utf8.mmf");
    Report report;
    const std::vector<UserRecord> records = RecordsOfRecipes(read.recipes, report);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(Cp1251ToUtf8(records[0].title), "Щи из свежей капусты");
    EXPECT_EQ(Utf8(records[0].lines), (std::vector<std::string>{
                                          "На 4 порции:",
                                          "Говядина на кости — 500 г",
                                          "Капуста белокочанная — 0,5 кг",
                                          "Морковь — 2 шт.",
                                          "Масло растительное — 1 ст. ложка",
                                          "Соль, перец — по вкусу",
                                          "ДЛЯ ПОДАЧИ:",
                                          "Сметана — 100 г",
                                          "  ",
                                          "  1. Залейте говядину 2 л холодной воды,",
                                          "доведите до кипения, снимите пену и варите",
                                          "на слабом огне 1,5 часа.",
                                          "  2. Нашинкуйте капусту, морковь натрите и",
                                          "обжарьте на масле 5 минут. Положите овощи",
                                          "в бульон и варите ещё 20 минут.",
                                          "  3. Подавайте со сметаной.",
                                      }));
    // The cup has no unit in the cookbook: that line stays as written and the report says so.
    EXPECT_EQ(Utf8(records[1].lines)[1], "1 c Гречка");
    EXPECT_NE(AllWhy(report).find("«1 c Гречка» оставлено как написано"), std::string::npos);
    EXPECT_NE(AllWhy(report).find("«Соль, перец по вкусу» записано как «Соль, перец — по вкусу»"),
              std::string::npos);
}

TEST(SchemaOrg, APageGivesSectionsTimesAndThePictureBesideIt) {
    const ReadResult read = ReadRecipeFile(kFixtures / "saved-page.html");
    const ExchangeRecipe& syrniki = Named(read, "Сырники 🧀");
    EXPECT_EQ(syrniki.yield, "4 порции");
    EXPECT_EQ(syrniki.totalMinutes, 40);
    EXPECT_EQ(syrniki.prepMinutes, 20);
    EXPECT_EQ(syrniki.pictureBytes, ReadPathBytes(kFixtures / "syrniki.gif"));
    Report report;
    const std::vector<UserRecord> records = RecordsOfRecipes({syrniki}, report);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Cp1251ToUtf8(records[0].title), "Сырники");
    EXPECT_EQ(Utf8(records[0].lines), (std::vector<std::string>{
                                          "На 4 порции:",
                                          "Творог — 500 г",
                                          "Яйца — 2 шт.",
                                          "Сахар — 2 ст. ложки",
                                          "Муки — 1/2 стакана",
                                          "Соль — на кончике ножа",
                                          "  ",
                                          "  Тесто:",
                                          "  1. Разомните творог с яйцами, сахаром и",
                                          "солью.",
                                          "  2. Вмешайте муку и слепите 12 сырников.",
                                          "  Жарка:",
                                          "  3. Обжарьте сырники на масле по",
                                          "3–4 минуты с каждой стороны.",
                                          "  Время: всего 40 мин, активно 20 мин.",
                                      }));
    const std::string why = AllWhy(report);
    for (const char* note : {"символ U+1F9C0 убран", "«½» заменён на «1/2»",
                             "«Яйца - 2 шт.» записано как «Яйца — 2 шт.»", "картинка не сохранена"})
        EXPECT_NE(why.find(note), std::string::npos) << note << "\n" << why;
    EXPECT_EQ(report[0].outcome, ReportLine::Outcome::Changed);

    const ExchangeRecipe& tea = Named(read, "Чай с лимоном");
    EXPECT_EQ(tea.pictureBytes.substr(0, 6), "GIF87a"); // the embedded data: URL
    EXPECT_EQ(tea.cookMinutes, 5);
    EXPECT_EQ(tea.steps, (std::vector<Step>{{"Заварите чай кипятком на 5 минут.", false},
                                            {"Добавьте лимон и сахар.", false}}));
    const std::vector<UserRecord> teaRecord = RecordsOfRecipes({tea}, report);
    ASSERT_EQ(teaRecord.size(), 1u);
    EXPECT_EQ(Utf8(teaRecord[0].lines).front(), "На 2 порции:");
    EXPECT_EQ(Utf8(teaRecord[0].lines).back(), "  Время: всего 5 мин.");
}

TEST(SchemaOrg, PicturesAreTakenOnlyFromBesideTheFileOrEmbedded) {
    const ReadResult json = ReadRecipeFile(kFixtures / "recipes.json");
    const ExchangeRecipe& omelette = Named(json, "Омлет");
    EXPECT_TRUE(omelette.pictureBytes.empty());
    EXPECT_EQ(omelette.notes,
              std::vector<std::string>{"картинки «../outside.gif» нет рядом с файлом рецепта"});
    const ExchangeRecipe& compote = Named(json, "Компот из яблок");
    EXPECT_TRUE(compote.pictureBytes.empty());
    EXPECT_EQ(compote.notes, std::vector<std::string>{
                                 "картинка по адресу https://example.org/kompot.jpg не загружается из сети"});
    // Nextcloud's full.jpg beside recipe.json, on the disk and in the zip file alike.
    const std::string jpeg = ReadPathBytes(kFixtures / "nextcloud" / "Блины" / "full.jpg");
    EXPECT_EQ(Named(ReadRecipeFile(kFixtures / "nextcloud"), "Блины").pictureBytes, jpeg);
    const ReadResult zip = ReadRecipeFile(kFixtures / "nextcloud.zip");
    const ExchangeRecipe& pancakes = Named(zip, "Блины");
    EXPECT_EQ(pancakes.pictureBytes, jpeg);
    EXPECT_TRUE(pancakes.notes.empty()) << pancakes.notes.size();
}

TEST(SchemaOrg, NumberedStepsTimesAndYieldsOfAJsonFile) {
    Report report;
    const std::vector<UserRecord> records =
        RecordsOfRecipes(ReadRecipeFile(kFixtures / "recipes.json").recipes, report);
    ASSERT_EQ(records.size(), 2u);
    const std::vector<std::string> omelette = Utf8(records[0].lines);
    EXPECT_EQ(omelette[0], "На 2 порции:");
    EXPECT_EQ(omelette[6], "  1. Взбейте яйца с молоком и солью.") << "the step's own number is not doubled";
    EXPECT_EQ(omelette.back(), "  Время: всего 15 мин.");
    const std::vector<std::string> compote = Utf8(records[1].lines);
    EXPECT_EQ(compote[0], "На 3 л:");
    // Prep and cook time make the total when the file gives none.
    EXPECT_EQ(compote.back(), "  Время: всего 1 ч 20 мин, активно 10 мин.");
}

TEST(SchemaOrg, APageOfManyUnclosedElementsTakesNoGreatMemory) {
    // Each unclosed element is a parse error, and the parser would keep a copy of all the open
    // elements with each: 20 000 nested <div>s took gigabytes.
    std::string page;
    for (int i = 0; i < 20000; ++i)
        page += "<div>";
    page += "<script type=\"application/ld+json\">{\"@type\": \"Recipe\", \"name\": \"Щи\", "
            "\"recipeIngredient\": [\"Капуста — 1 кг\"]}</script>";
    ReadResult read;
    ReadHtmlPage(page, {}, "deep.html", read);
    EXPECT_EQ(Titles(read), std::vector<std::string>{"Щи"});
    rusage usage{};
    ASSERT_EQ(getrusage(RUSAGE_SELF, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 1024L * 1024) << "kilobytes at most";
}

TEST(Reading, FilesOfNoKnownKindOrNotThereAreNamedNotThrown) {
    const ReadResult unknown = ReadRecipeFile(kFixtures / "syrniki.gif");
    ASSERT_EQ(unknown.skipped.size(), 1u);
    EXPECT_NE(ReportText(unknown.skipped[0]).find("формат файла не известен"), std::string::npos);
    const ReadResult missing = ReadRecipeFile(kFixtures / "нет-такого.mmf");
    ASSERT_EQ(missing.skipped.size(), 1u);
    EXPECT_NE(ReportText(missing.skipped[0]).find("File not found"), std::string::npos);
    ReadResult notAPage;
    ReadHtmlPage("<html><body><p>Просто текст</p></body></html>", {}, "page.html", notAPage);
    ASSERT_EQ(notAPage.skipped.size(), 1u);
    EXPECT_NE(ReportText(notAPage.skipped[0]).find("нет разметки рецепта"), std::string::npos);
    ReadResult notAZip;
    ReadNextcloudZip("PK\x03\x04 обрывок", "broken.zip", notAZip);
    EXPECT_TRUE(notAZip.recipes.empty());
    EXPECT_FALSE(notAZip.skipped.empty());
}

} // namespace
