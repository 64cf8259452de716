// The texts on the way to the cookbook (durations, characters CP1251 lacks, wrapping), the round
// trip of every export format that can hold a record, and the data tool's import and export run as
// their users run them.
#include "core/Cp1251.h"
#include "core/FileIo.h"
#include "core/Paths.h"
#include "exchange/Exchange.h"
#include "exchange/Nextcloud.h"
#include "exchange/SchemaOrg.h"
#include "support/DataFolder.h"
#include "support/DataTool.h"
#include "userbook/UserBook.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace snedaria;
using namespace snedaria::exchange;
using testing_support::DataFolder;
using testing_support::RunDataTool;
using testing_support::ShellQuote;
using testing_support::ToolErrors;

namespace {

const std::filesystem::path kFixtures = EXCHANGE_FIXTURES;
const char* const kBook = "c:\\broskar\\User.db";
const char* const kEditor = "c:\\broskar\\Temp.$$$";

// A data folder of its own whose working folder exists, as the program makes it at start.
struct BookFolder : DataFolder {
    BookFolder() { std::filesystem::create_directories(ResolvePath("c:\\broskar\\")); }
};

TEST(IsoDuration, ReadsTheFormsPagesUse) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"PT1H20M", 80},       {"PT90M", 90},         {"P1DT30M", 1470},    {"PT45M30S", 46},
        {"P0DT0H15M", 15},     {"PT1.5H", 90},        {" PT5M ", 5},        {"pt10m", 10},
        {"PT0M", 0},           {"PT", std::nullopt},  {"1H", std::nullopt}, {"PT5X", std::nullopt},
        {"PTM", std::nullopt}, {"P2Y", std::nullopt}, {"", std::nullopt},   {"PT1H2", std::nullopt}};
    for (const auto& [text, minutes] : cases)
        EXPECT_EQ(ParseIsoDuration(text), minutes) << text;
}

TEST(IsoDuration, MinutesAsTheTimeLineAndTheFilesWriteThem) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {80, "1 ч 20 мин", "PT1H20M"}, {45, "45 мин", "PT45M"}, {120, "2 ч", "PT2H"}, {0, "0 мин", "PT0M"}};
    for (const auto& [minutes, phrase, iso] : cases) {
        EXPECT_EQ(TimePhrase(minutes), phrase);
        EXPECT_EQ(IsoDuration(minutes), iso);
        EXPECT_EQ(ParseIsoDuration(iso), minutes);
    }
}

TEST(DataText, CharactersTheCodePageLacksAreReplacedAndNamed) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"½ стакана", "1/2 стакана", "«½» заменён на «1/2»"},
        {"1½ стакана", "1 1/2 стакана", "«½» заменён на «1/2»"},
        {"⅓ ч. ложки", "1/3 ч. ложки", "«⅓» заменён на «1/3»"},
        {"¾ кг", "3/4 кг", "«¾» заменён на «3/4»"},
        {"Форма 20×30 см", "Форма 20x30 см", "«×» заменён на «x»"},
        {"при 180 ℃", "при 180 °C", "«℃» заменён на «°C»"},
        {"Лимон 🍋", "Лимон ", "символ U+1F34B убран: его нет в кодировке книги"},
        {"Сыр ❤️", "Сыр ", "символ U+2764 убран: его нет в кодировке книги"},
    };
    for (const auto& [utf8, expected, note] : cases) {
        std::vector<std::string> notes;
        EXPECT_EQ(Cp1251ToUtf8(ToDataText(utf8, notes)), expected) << utf8;
        ASSERT_EQ(notes.size(), 1u) << utf8;
        EXPECT_EQ(notes[0], note);
    }
    // What the code page has passes as it is, with no note.
    std::vector<std::string> notes;
    EXPECT_EQ(Cp1251ToUtf8(ToDataText("Духовка — 180 °C, «ёлочки» №5", notes)),
              "Духовка — 180 °C, «ёлочки» №5");
    EXPECT_TRUE(notes.empty());
}

TEST(HouseStyle, StepsWrapToThePanelWithoutCuttingAWord) {
    ExchangeRecipe recipe;
    recipe.title = "Пирог";
    recipe.yield = "8";
    recipe.ingredients = {"Мука — 500 г"};
    recipe.steps = {{"Разогрейте духовку до 180 °C и выпекайте пирог на среднем уровне 40–45 минут до "
                     "золотистой корочки, затем остудите на решётке 15 минут.",
                     false}};
    const std::string longWord(300, 'a');
    recipe.ingredients.push_back("Очень длинная строка " + std::string(240, 'x') + " конец");
    const RecordConversion conversion = ToUserRecord(recipe);
    ASSERT_TRUE(conversion.record);
    const std::vector<std::string>& lines = conversion.record->lines;
    EXPECT_EQ(Cp1251ToUtf8(lines[0]), "На 8 порций:");
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), kMaxLineLength);
        if (i > 4) { // the steps, after the two-space line
            EXPECT_LE(lines[i].size(), kRecipeLineWidth) << Cp1251ToUtf8(lines[i]);
            joined += (joined.empty() ? "" : " ") + lines[i];
        }
    }
    EXPECT_EQ(Cp1251ToUtf8(joined), "  1. " + recipe.steps[0].text) << "no word is cut or lost";
    // A number stays with the word after it.
    for (const std::string& line : lines)
        for (const char* tail : {" 180", " 40–45", " 15"})
            EXPECT_FALSE(Cp1251ToUtf8(line).ends_with(tail)) << Cp1251ToUtf8(line);
    // An ingredient line over 255 characters goes on, wrapped, not cut.
    EXPECT_EQ(Cp1251ToUtf8(lines[2]), "Очень длинная строка");
    EXPECT_EQ(lines[3], std::string(240, 'x') + Utf8ToCp1251(" конец"));
}

TEST(HouseStyle, ARecipeTheBookCannotHoldIsRefusedWithWhy) {
    ExchangeRecipe separator;
    separator.title = "Салат";
    separator.ingredients = {"####"};
    Report report;
    EXPECT_TRUE(RecordsOfRecipes({separator}, report).empty());
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0].outcome, ReportLine::Outcome::Skipped);
    EXPECT_NE(ReportText(report[0]).find("####"), std::string::npos);
    ExchangeRecipe blankTitle;
    blankTitle.title = "🍰";
    blankTitle.ingredients = {"Мука — 1 стакан"};
    report.clear();
    EXPECT_TRUE(RecordsOfRecipes({blankTitle}, report).empty());
    EXPECT_NE(ReportText(report.at(0)).find("Нет Названия рецепта!"), std::string::npos);
}

TEST(HouseStyle, ARecordTheCookWroteGoesOutWithAllItsText) {
    struct Case {
        const char* what;
        std::vector<std::string> record; // as UserBookRecord gives it, the single-space line first
        std::vector<std::string> again;  // the record the exported recipe becomes
    };
    const Case cases[] = {
        {"a recipe in the house style is the same record again",
         {" ", "На 6 порций:", "Говядина — 600 г", "Для соуса:", "Сметана — 200 г", "  ",
          "  1. Обжарьте мясо 10 минут.", "  2. Тушите под крышкой 1,5 часа,", "помешивая.",
          "  Время: всего 1 ч 40 мин, активно 30 мин."},
         {"На 6 порций:", "Говядина — 600 г", "Для соуса:", "Сметана — 200 г", "  ",
          "  1. Обжарьте мясо 10 минут.", "  2. Тушите под крышкой 1,5 часа,", "помешивая.",
          "  Время: всего 1 ч 40 мин, активно 30 мин."}},
        {"free text without ingredients becomes its steps",
         {" ", "Тесто замесить с вечера.", "Печь час."},
         {"  ", "  1. Тесто замесить с вечера.", "  2. Печь час."}},
        {"a record shown and saved again keeps its text after the extra single-space line",
         {" ", " ", "Яйца — 2 шт.", "  ", "  1. Взбейте."},
         {"Яйца — 2 шт.", "  ", "  1. Взбейте."}},
    };
    for (const Case& c : cases) {
        const ExchangeRecipe recipe =
            FromUserRecord(Utf8ToCp1251("Запись"), testing_support::CpLines(c.record));
        const RecordConversion conversion = ToUserRecord(recipe);
        ASSERT_TRUE(conversion.record) << c.what;
        EXPECT_EQ(conversion.record->lines, testing_support::CpLines(c.again)) << c.what;
    }
}

// Every recipe of the fixtures, as records.
std::vector<UserRecord> FixtureRecords() {
    std::vector<ExchangeRecipe> recipes;
    for (const char* file : {"recipes-utf8.mmf", "saved-page.html", "recipes.json", "nextcloud"}) {
        ReadResult read = ReadRecipeFile(kFixtures / file);
        recipes.insert(recipes.end(), read.recipes.begin(), read.recipes.end());
    }
    Report report;
    return RecordsOfRecipes(recipes, report);
}

std::vector<UserRecord> BookRecords(const std::string& book) {
    std::vector<UserRecord> records;
    for (const std::string& title : LoadUserBook(book)) {
        std::vector<std::string> lines = UserBookRecord(book, title);
        if (!lines.empty())
            lines.erase(lines.begin()); // the record's single-space line
        records.push_back({title, lines});
    }
    return records;
}

struct RoundTrip {
    ExportFormat format;
    const char* file;
};

class ExportsAndImportsAgain : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(ExportsAndImportsAgain, GiveTheRecordsTheyWere) {
    BookFolder data;
    const std::vector<UserRecord> records = FixtureRecords();
    ASSERT_EQ(records.size(), 8u);
    Report report;
    AddRecordsToBook(records, kBook, kEditor, report);
    ASSERT_EQ(BookRecords(kBook), records);

    Report exported;
    const std::vector<ExchangeRecipe> recipes = BookRecipes(kBook, {}, exported);
    ASSERT_EQ(recipes.size(), records.size());
    data.Write(GetParam().file, WriteRecipes(recipes, GetParam().format));
    const ReadResult read = ReadRecipeFile(data.Root() / GetParam().file);
    EXPECT_TRUE(read.skipped.empty()) << ReportText(read.skipped.at(0));
    Report again;
    const std::vector<UserRecord> back = RecordsOfRecipes(read.recipes, again);
    ASSERT_EQ(back.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(Cp1251ToUtf8(back[i].title), Cp1251ToUtf8(records[i].title));
        EXPECT_EQ(back[i].lines, records[i].lines) << Cp1251ToUtf8(records[i].title);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportsAndImportsAgain,
                         ::testing::Values(RoundTrip{ExportFormat::NextcloudZip, "book.zip"},
                                           RoundTrip{ExportFormat::MealMasterUtf8, "book.mmf"},
                                           RoundTrip{ExportFormat::MealMasterCp1251, "book-cp1251.mmf"},
                                           RoundTrip{ExportFormat::HtmlPage, "book.html"}));

TEST(Export, PlainTextIsTheTitleAndTheRecordsText) {
    BookFolder data;
    const std::vector<UserRecord> records = FixtureRecords();
    Report report;
    AddRecordsToBook({records[0]}, kBook, kEditor, report);
    const std::string text =
        WriteRecipes(BookRecipes(kBook, {records[0].title}, report), ExportFormat::PlainText);
    std::string expected = Cp1251ToUtf8(records[0].title) + "\n\n";
    for (const std::string& line : records[0].lines)
        expected += Cp1251ToUtf8(line) + "\n";
    EXPECT_EQ(text, expected + "\n");
}

TEST(Export, TheZipHoldsAFolderARecipeWithItsPicture) {
    ReadResult read = ReadRecipeFile(kFixtures / "nextcloud");
    read.recipes.push_back(read.recipes[0]); // a second «Блины»
    const std::string zip = WriteRecipes(read.recipes, ExportFormat::NextcloudZip);
    ReadResult back;
    ReadNextcloudZip(zip, "book.zip", back);
    ASSERT_EQ(back.recipes.size(), 3u);
    EXPECT_EQ(back.recipes[0].source, "book.zip: Блины/recipe.json");
    EXPECT_EQ(back.recipes[2].source, "book.zip: Блины (2)/recipe.json");
    EXPECT_EQ(back.recipes[0].pictureBytes, read.recipes[0].pictureBytes);
    EXPECT_EQ(back.recipes[2].pictureBytes, read.recipes[0].pictureBytes);
    // What the programs that read these files insist on.
    const std::string json = RecipeJson(read.recipes[0], "full.jpg");
    EXPECT_NE(json.find("\"description\": \"\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"recipeYield\": 4,"), std::string::npos) << "a yield of portions is a number";
    EXPECT_NE(json.find("\"recipeInstructions\": [\n  \"Смешайте"), std::string::npos) << "steps as texts";
    EXPECT_NE(json.find("\"image\": \"full.jpg\""), std::string::npos);
}

TEST(Export, FolderNamesOfTheZipStayFolderNames) {
    const std::pair<std::string, std::string> cases[] = {{"Борщ/щи", "Борщ_щи"},
                                                         {"../x", "_x"},
                                                         {"  ", "Рецепт"},
                                                         {"Чай: \"с лимоном\"", "Чай_ _с лимоном_"},
                                                         {"C:\\Windows", "C__Windows"},
                                                         {"Торт.", "Торт"}};
    for (const auto& [title, folder] : cases)
        EXPECT_EQ(FolderName(title), folder) << title;
    std::string longTitle;
    for (int i = 0; i < 150; ++i)
        longTitle += "я";
    const std::string cut = FolderName(longTitle);
    EXPECT_EQ(cut.size(), 200u);
    EXPECT_TRUE(IsUtf8(cut));
}

TEST(Import, AZipEntryBeyondItsLimitIsRefusedBeforeItIsRead) {
    ExchangeRecipe huge;
    huge.title = "Огромный";
    huge.ingredients = {std::string(17 << 20, 'a')};
    ExchangeRecipe small;
    small.title = "Маленький";
    small.ingredients = {"Соль — щепотка"};
    ReadResult read;
    ReadNextcloudZip(WriteRecipes({huge, small}, ExportFormat::NextcloudZip), "big.zip", read);
    ASSERT_EQ(read.recipes.size(), 1u);
    EXPECT_EQ(read.recipes[0].title, "Маленький");
    ASSERT_EQ(read.skipped.size(), 1u);
    EXPECT_EQ(ReportText(read.skipped[0]),
              "пропущено (big.zip: Огромный/recipe.json): запись слишком велика");
}

TEST(Export, AMissingTitleAndARepeatedOneAreTold) {
    BookFolder data;
    const std::vector<UserRecord> records = FixtureRecords();
    Report report;
    AddRecordsToBook({records[0], records[0]}, kBook, kEditor, report);
    Report exported;
    const auto recipes = BookRecipes(kBook, {}, exported);
    EXPECT_EQ(recipes.size(), 1u);
    ASSERT_EQ(exported.size(), 2u);
    EXPECT_EQ(exported[1].outcome, ReportLine::Outcome::Skipped);
    exported.clear();
    EXPECT_TRUE(BookRecipes(kBook, {Utf8ToCp1251("Нет такого")}, exported).empty());
    EXPECT_EQ(ReportText(exported.at(0)), "пропущен «Нет такого»: такой записи в книге нет");
}

std::string UserBookFile(const DataFolder& data) {
    return data.Read("xdg/snedaria/drive_c/broskar/User.db");
}

TEST(DataTool, ImportAddsToTheUsersBookAndTellsWhatBecameOfEach) {
    DataFolder data;
    const std::string file = ShellQuote((kFixtures / "recipes-cp1251.mmf").string());
    const auto dry = RunDataTool("import --dry-run " + file, ToolErrors::Apart);
    EXPECT_EQ(dry.status, 1) << "a recipe was left out";
    EXPECT_NE(dry.out.find("пропущено (recipes-cp1251.mmf, рецепт 2): у рецепта нет названия (Title)"),
              std::string::npos)
        << dry.out;
    EXPECT_NE(dry.out.find("изменён «Щи из свежей капусты»"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("проба, книга не изменена: добавлено 2, из них изменено 2, пропущено 1"),
              std::string::npos)
        << dry.out;
    EXPECT_FALSE(data.Exists("xdg/snedaria/drive_c/broskar/User.db"));

    const auto run = RunDataTool("import " + file + " " + ShellQuote((kFixtures / "nextcloud").string()),
                                 ToolErrors::Apart);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("итог: добавлено 4, из них изменено 3, пропущено 2"), std::string::npos)
        << run.out;
    const std::string book = UserBookFile(data);
    EXPECT_EQ(LoadUserBook(kBook),
              (std::vector<std::string>{Utf8ToCp1251("Щи из свежей капусты"), Utf8ToCp1251("Гречневая каша"),
                                        Utf8ToCp1251("Блины"), Utf8ToCp1251("Винегрет")}));
    EXPECT_NE(book.find(Utf8ToCp1251("\r\nВинегрет\r\n \r\nНа 6 порций:\r\nСвёкла — 2 шт.\r\n")),
              std::string::npos);

    // The same file again: another record of each, and the report says so.
    const auto again = RunDataTool("import " + ShellQuote((kFixtures / "recipes.json").string()) + " " +
                                       ShellQuote((kFixtures / "nextcloud" / "Винегрет").string()),
                                   ToolErrors::Apart);
    EXPECT_NE(again.out.find(
                  "«Винегрет» (Винегрет): запись с таким названием в книге уже есть; добавлена ещё одна"),
              std::string::npos)
        << again.out;
}

TEST(DataTool, ExportWritesEachFormatAndImportReadsItBack) {
    DataFolder data;
    ASSERT_EQ(
        RunDataTool("import " + ShellQuote((kFixtures / "recipes.json").string()), ToolErrors::Apart).status,
        1);
    const std::string before = UserBookFile(data);
    for (const char* format : {"zip", "mealmaster", "html", "text"}) {
        const std::string out = (data.Root() / (std::string("out.") + format)).string();
        const auto run =
            RunDataTool(std::string("export --format ") + format + " " + ShellQuote(out), ToolErrors::Apart);
        EXPECT_EQ(run.status, 0) << format << run.err;
        EXPECT_EQ(run.out, "выгружено 2 в " + out + ", пропущено 0\n");
        EXPECT_TRUE(std::filesystem::exists(out));
    }
    const auto one = RunDataTool("export --format mealmaster --code-page cp1251 " +
                                     ShellQuote((data.Root() / "one.mmf").string()) + " Омлет 'Нет такого'",
                                 ToolErrors::Apart);
    EXPECT_EQ(one.status, 1);
    EXPECT_NE(one.out.find("пропущен «Нет такого»: такой записи в книге нет"), std::string::npos);
    const std::string mm = data.Read("one.mmf");
    EXPECT_NE(mm.find(Utf8ToCp1251("      Title: Омлет\r\n")), std::string::npos);
    EXPECT_EQ(mm.find(Utf8ToCp1251("Компот")), std::string::npos);

    const auto back = RunDataTool("import --dry-run " + ShellQuote((data.Root() / "out.zip").string()) + " " +
                                      ShellQuote((data.Root() / "out.mealmaster").string()),
                                  ToolErrors::Apart);
    EXPECT_NE(back.out.find(".mealmaster): формат файла не известен"), std::string::npos) << back.out;
    const auto page =
        RunDataTool("import --dry-run " + ShellQuote((data.Root() / "out.html").string()), ToolErrors::Apart);
    EXPECT_EQ(page.status, 0) << page.out;
    EXPECT_NE(page.out.find("проба, книга не изменена: добавлено 2"), std::string::npos) << page.out;
    EXPECT_EQ(UserBookFile(data), before) << "a dry run and an export leave the book as it was";
}

TEST(DataTool, WrongCallsAreRefusedWithTheUsage) {
    DataFolder data;
    const std::pair<const char*, const char*> cases[] = {
        {"import", "no file to import"},
        {"import --code-page latin1 x.mmf", "unknown code page 'latin1'"},
        {"export out.zip", "--format is missing"},
        {"export --format pdf out.pdf", "unknown format 'pdf'"},
        {"export --format mealmaster --code-page koi8-r out.mmf", "utf-8 or cp1251"},
        {"export --format zip", "no file to write"},
    };
    for (const auto& [args, message] : cases) {
        const auto run = RunDataTool(args, ToolErrors::Apart);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.err.find(message), std::string::npos) << args << "\n" << run.err;
    }
}

} // namespace
