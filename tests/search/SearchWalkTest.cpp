#include "search/SearchWalk.h"
#include "SearchCookbook.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/TextLines.h"
#include "support/CpLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <tuple>

using namespace snedaria;
using search_test::kList;
using search_test::kStart;
using search_test::kStop;
using testing_support::Lines;

namespace {

std::vector<std::string> Utf8All(const std::vector<std::string>& cp) {
    std::vector<std::string> out;
    for (const auto& s : cp)
        out.push_back(Cp1251ToUtf8(s));
    return out;
}

TEST(FoldCyrillicTest, AgreesWithSearchCaseOnEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Long enough for the wide loop and a tail of single bytes.
    std::string text = all + all + all.substr(0, 77);
    std::string folded(text.size(), '\0');
    FoldCyrillic(text, folded.data());
    EXPECT_EQ(folded, SearchCase(text));
}

TEST(SearchCaseTest, ReadsYoAsYe) {
    EXPECT_EQ(SearchCase(Cp<"свёкла Ёж">()), Cp<"СВЕКЛА ЕЖ">());
    EXPECT_EQ(SearchCase(Cp<"свекла">()), SearchCase(Cp<"СВЁКЛА">()));
    EXPECT_EQ(SearchCase(Cp<"ії№ pizza">()), Cp<"ії№ pizza">());
}

struct KeyCase {
    const char* item;
    const char* key;
};
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.item;
}

class IngredientKeyTest : public ::testing::TestWithParam<KeyCase> {};

// The cut of an ingredient that the word-form table does not know.
TEST_P(IngredientKeyTest, DropsTheLastLetterUnlessTheWordIsShort) {
    EXPECT_EQ(Cp1251ToUtf8(IngredientSearchKey(Utf8ToCp1251(GetParam().item))), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Panel, IngredientKeyTest,
                         ::testing::Values(KeyCase{"Рыба", "РЫБ"}, KeyCase{"Яблоко", "ЯБЛОК"},
                                           KeyCase{"Лук", "ЛУК"}, KeyCase{"Чай", "ЧАЙ"},
                                           KeyCase{"Кофе", "КОФЕ"}, KeyCase{"Шампанское", "ШАМПАНСКО"},
                                           KeyCase{"Овес", "ОВЕ"}, KeyCase{"Дичь", "ДИЧ"}));

TEST(IngredientNamesTest, TheListIsThePanelsSixtyOne) {
    EXPECT_STREQ(kIngredientNames.front(), "Ананас");
    EXPECT_STREQ(kIngredientNames[34], "Лук");
    EXPECT_STREQ(kIngredientNames[47], "Рыба");
    EXPECT_STREQ(kIngredientNames.back(), "Кофе");
}

TEST(SearchDatabasesTest, ReadsEveryRecipeDatabaseInOrder) {
    EXPECT_EQ(SearchDatabases(),
              (std::vector<std::string>{"Cupi.Dba", "Garnir.Dba", "Couci.Dba", "Maco.Dba", "Base.Dba",
                                        "Salaty.Dba", "Zakuski.Dba", "Hide.Dba"}));
}

// The walks over the small cookbook, as the panel runs them.
enum class Mode { FullText, Ingredients, Pictures, Folders };

struct WalkCase {
    const char* name;
    Mode mode;
    std::string text;                // the search string (UTF-8)
    std::vector<std::string> items;  // ingredients as the panel lists them
    std::vector<std::string> titles; // expected, UTF-8
};
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class CookbookWalkTest : public ::testing::TestWithParam<WalkCase> {
protected:
    void SetUp() override { search_test::WriteSearchCookbook(data); }
    testing_support::DataFolder data;
};

TEST_P(CookbookWalkTest, ListsTheTitlesInTheOrderFound) {
    const WalkCase& c = GetParam();
    std::vector<std::string> found;
    switch (c.mode) {
    case Mode::FullText:
        found = SearchFullText("", Utf8ToCp1251(c.text));
        break;
    case Mode::Ingredients:
        found = SearchIngredients("", testing_support::CpLines(c.items));
        break;
    case Mode::Pictures:
        found = SearchPictures("");
        break;
    case Mode::Folders:
        found = SearchFolders("");
        break;
    }
    EXPECT_EQ(Utf8All(found), c.titles);
}

const std::vector<std::string> kAll = search_test::kAllRecords;
std::vector<std::string> AllBut(const std::string& title) {
    std::vector<std::string> out;
    for (const auto& t : kAll)
        if (t != title)
            out.push_back(t);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CookbookWalkTest,
    ::testing::Values(
        WalkCase{"SmallRussianLettersFindCapitals", Mode::FullText, "пицца", {}, {"ПИЦЦА"}},
        WalkCase{"LatinLettersAreNotFolded", Mode::FullText, "pizza", {}, {}},
        WalkCase{"LatinCapitalsFindThemselves", Mode::FullText, "PIZZA", {}, {"Пирог PIZZA"}},
        WalkCase{"TitleAloneIsEnough", Mode::FullText, "торт", {}, {"Торт"}},
        WalkCase{
            "RecipeInTwoDatabasesIsListedTwice", Mode::FullText, "суп рыб", {}, {"Суп рыбный", "Суп рыбный"}},
        WalkCase{"SaladsStartersAndHiddenRecipesAreSearched",
                 Mode::FullText,
                 "рыб",
                 {},
                 {"Суп рыбный", "Суп рыбный", "Скрытая рыба"}},
        WalkCase{"StartersAreSearched", Mode::FullText, "чернослив", {}, {"Свинина с черносливом"}},
        WalkCase{"HyphenOfTheEndMarkerListsEveryRecord", Mode::FullText, "-", {}, kAll},
        // "@" occurs in the start line, which is not tested, and in the stop line, which is: the
        // record that runs to the end of its file has none.
        WalkCase{"StopLineIsTestedStartLineIsNot", Mode::FullText, "@", {}, AllBut("Запеканка без конца")},
        WalkCase{"StartMarkerTextIsNotPartOfARecord", Mode::FullText, "START", {}, {}},
        WalkCase{"RecordWithoutStopRunsToTheEnd", Mode::FullText, "изюм", {}, {"Запеканка без конца"}},
        WalkCase{"LinesOutsideRecordsAreIgnored", Mode::FullText, "каши", {}, {}},
        WalkCase{"OnlyTheFirst255CharactersOfALineCount", Mode::FullText, "шафран", {}, {}},
        WalkCase{"EmptySearchStringFindsNothing", Mode::FullText, "", {}, {}},
        WalkCase{"NoIngredientListsEveryRecord", Mode::Ingredients, "", {}, kAll},
        WalkCase{"FishKeyFindsTheAdjective",
                 Mode::Ingredients,
                 "",
                 {"Рыба"},
                 {"Суп рыбный", "Суп рыбный", "Скрытая рыба"}},
        WalkCase{"EveryIngredientMustOccurInSomeLine",
                 Mode::Ingredients,
                 "",
                 {"Рыба", "Лук"},
                 {"Суп рыбный", "Скрытая рыба"}},
        // By the word forms: a stem counts at the start of a word only, an excluded stem not at all,
        // and a stem of its own finds another word ("чернослив" for "Слива").
        WalkCase{"WineIsNotInPorkNorInVinegret", Mode::Ingredients, "", {"Вино"}, {}},
        WalkCase{"PlumFindsPrunesNotButter", Mode::Ingredients, "", {"Слива"}, {"Свинина с черносливом"}},
        WalkCase{"OatsAreNotInDovesti", Mode::Ingredients, "", {"Овес"}, {}},
        WalkCase{"PotatoFindsKartofel", Mode::Ingredients, "", {"Картошка"}, {"Картофель с укропом"}},
        WalkCase{"ItemWithoutFormsIsCutAsThePanelCutsIt",
                 Mode::Ingredients,
                 "",
                 {"Укроп"},
                 {"Картофель с укропом"}},
        WalkCase{"IngredientsInDifferentLines",
                 Mode::Ingredients,
                 "",
                 {"Картошка", "Яблоко"},
                 {"Картофель с укропом"}},
        WalkCase{"AllNotAny", Mode::Ingredients, "", {"Яблоко", "Мука"}, {"Шарлотка"}},
        WalkCase{"PicturesByANonBlankMark",
                 Mode::Pictures,
                 "",
                 {},
                 {"ПИЦЦА", "Картофель с укропом", "Торт", "Макароны по-флотски", "Запеканка без конца",
                  "Шарлотка", "Винегрет", "Скрытая рыба"}},
        WalkCase{"FoldersFixedNamesFirst",
                 Mode::Folders,
                 "",
                 {},
                 {"Клубничный пир", "Рецепты для микроволновой печи", "Деликатесы из яиц", "ПИЦЦА",
                  "Праздничный стол", "Пост"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CookbookFailureTest, AMissingDatabaseOfTheFirstFiveIsFileNotFound) {
    testing_support::DataFolder data;
    search_test::WriteSearchCookbook(data);
    data.Remove("db/Maco.Dba");
    for (int walk = 0; walk < 3; ++walk) {
        try {
            if (walk == 0)
                SearchFullText("", Cp<"суп">());
            else if (walk == 1)
                SearchIngredients("", {});
            else
                SearchPictures("");
            ADD_FAILURE() << "walk " << walk << " read a missing database";
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), "File not found");
        }
    }
    data.Remove("list.lst");
    EXPECT_THROW(SearchFolders(""), IoError);
}

// The three databases the search list gained after its first five may be missing: a folder made
// before them is searched as its five. One that is there and cannot be read still fails.
TEST(CookbookFailureTest, TheLaterDatabasesArePassedOverWhenTheFolderLacksThem) {
    testing_support::DataFolder data;
    search_test::WriteSearchCookbook(data);
    for (const char* later : {"db/Salaty.Dba", "db/Zakuski.Dba", "db/Hide.Dba"})
        data.Remove(later);
    const std::vector<std::string> firstFive(search_test::kAllRecords.begin(),
                                             search_test::kAllRecords.end() - 3);
    EXPECT_EQ(Utf8All(SearchIngredients("", {})), firstFive);
    EXPECT_EQ(Utf8All(SearchFullText("", Cp<"рыб">())),
              (std::vector<std::string>{"Суп рыбный", "Суп рыбный"}));
    EXPECT_EQ(Utf8All(SearchPictures("")),
              (std::vector<std::string>{"ПИЦЦА", "Картофель с укропом", "Торт", "Макароны по-флотски",
                                        "Запеканка без конца", "Шарлотка"}));
    std::filesystem::create_directories(data.Root() / "db" / "Hide.Dba");
    EXPECT_THROW(SearchPictures(""), IoError);
}

// Without the table of word forms each item is looked for by the panel's cut at the start of a
// word: "Вино" then also finds "Винегрет", which the table's excluded stems keep out.
TEST(CookbookFailureTest, WithoutTheWordFormTableAnItemIsItsCutAtAWordStart) {
    testing_support::DataFolder data;
    search_test::WriteSearchCookbook(data);
    EXPECT_TRUE(SearchIngredients("", {Cp<"Вино">()}).empty());
    data.Remove("inf/ingred.tab");
    EXPECT_EQ(SearchIngredients("", {}).size(), search_test::kAllRecords.size());
    EXPECT_EQ(Utf8All(SearchIngredients("", {Cp<"Вино">()})), std::vector<std::string>{"Винегрет"});
    EXPECT_EQ(Utf8All(SearchIngredients("", {Cp<"Рыба">()})),
              (std::vector<std::string>{"Суп рыбный", "Суп рыбный", "Скрытая рыба"}));
    // "Овес" is "ОВЕ", which "Довести" holds only inside a word.
    EXPECT_TRUE(SearchIngredients("", {Cp<"Овес">()}).empty());
}

// The panel's items: its own 61, spelt as the table spells them, then the table's further items in
// its order, each once; ё and е are one letter to an item.
TEST(PanelIngredientsTest, TheTablesFurtherItemsFollowThePanelsOwn) {
    std::vector<std::string> own;
    for (const char* name : kIngredientNames)
        own.push_back(name);
    EXPECT_EQ(Utf8All(PanelIngredients({})), own);

    std::vector<IngredientForms> table;
    for (const char* line : {"Творог|творог творож|", "Рыба|рыб|", "Свёкла|свекл свёкл|", "Грибы|гриб|грибок",
                             "творог|твор|", "Творог|творожн|", "Грибы|грибн|"})
        table.push_back(*ParseIngredientLine(Utf8ToCp1251(line)));
    std::vector<std::string> expected = own;
    expected[26] = "Свёкла";
    expected.insert(expected.end(), {"Творог", "Грибы", "творог"});
    EXPECT_EQ(Utf8All(PanelIngredients(table)), expected);
    // The first line of an item counts, whichever spelling is chosen.
    EXPECT_EQ(FormsOfIngredient(table, Cp<"Свекла">()).item, Cp<"Свёкла">());
    EXPECT_EQ(FormsOfIngredient(table, Cp<"Грибы">()).stems, std::vector<std::string>{Cp<"гриб">()});
}

// The shipped word forms, each troublesome ingredient with a word of a recipe that it must find and
// one that it must not.
struct FormsCase {
    const char* item;
    const char* finds;
    const char* misses;
};
void PrintTo(const FormsCase& c, std::ostream* os) {
    *os << c.item;
}

class ShippedFormsTest : public ::testing::TestWithParam<FormsCase> {
protected:
    static bool Holds(const char* item, const std::string& line) {
        static const auto table = ReadIngredientTable(std::string(SNEDARIA_SHIPPED_DATA) + "/");
        std::vector<std::string> found;
        IngredientsInDatabase(Lines({kStart, "Блюдо", "", "", kList, line, kStop}),
                              {KeyOfIngredient(FormsOfIngredient(table, Utf8ToCp1251(item)))}, found);
        return !found.empty();
    }
};

TEST_P(ShippedFormsTest, FindsTheIngredientAndNotItsLookAlike) {
    const FormsCase& c = GetParam();
    EXPECT_TRUE(Holds(c.item, std::string("Взять ") + c.finds + ", 2 шт.")) << c.finds;
    EXPECT_FALSE(Holds(c.item, std::string("Взять ") + c.misses + ", 2 шт.")) << c.misses;
}

INSTANTIATE_TEST_SUITE_P(
    Troublesome, ShippedFormsTest,
    ::testing::Values(FormsCase{"Вино", "вино", "свинина"}, FormsCase{"Вино", "вином", "виноград"},
                      FormsCase{"Вино", "вина", "винегрет"}, FormsCase{"Слива", "сливы", "сливочное"},
                      FormsCase{"Слива", "чернослив", "сливки"}, FormsCase{"Овес", "овсяные", "довести"},
                      FormsCase{"Репа", "репу", "репчатый"}, FormsCase{"Репа", "репа", "крепкий"},
                      FormsCase{"Картошка", "картофель", "картон"}, FormsCase{"Сало", "сало", "салат"},
                      FormsCase{"Масло", "масла", "маслины"}, FormsCase{"Лук", "луком", "полукольцами"},
                      FormsCase{"Чай", "чая", "чайная"}, FormsCase{"Лимон", "лимона", "лимонад"},
                      FormsCase{"Пиво", "пиво", "крапива"}, FormsCase{"Мороженое", "мороженое", "мороженой"},
                      FormsCase{"Баранина", "баранину", "баранки"}, FormsCase{"Свинина", "свиной", "свинец"},
                      FormsCase{"Рыба", "рыбный", "рыбаки"}, FormsCase{"Свекла", "свёклу", "свет"},
                      FormsCase{"Овес", "овёс", "довести"}, FormsCase{"Ликер", "ликёр", "лик"}),
    [](const auto& info) { return std::to_string(info.index); });

// The line rules inside one database's bytes.
struct BytesCase {
    const char* name;
    std::string bytes;
    std::string text; // UTF-8
    std::vector<std::string> titles;
};
void PrintTo(const BytesCase& c, std::ostream* os) {
    *os << c.name;
}

class DatabaseBytesTest : public ::testing::TestWithParam<BytesCase> {};

TEST_P(DatabaseBytesTest, FollowsTheLineRules) {
    std::vector<std::string> found;
    FullTextInDatabase(GetParam().bytes, Utf8ToCp1251(GetParam().text), found);
    EXPECT_EQ(Utf8All(found), GetParam().titles);
}

std::string Record(const std::string& title, const std::vector<std::string>& body,
                   const std::string& stop = kStop) {
    std::vector<std::string> lines = {kStart, title, "", "", kList};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back(stop);
    return Lines(lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DatabaseBytesTest,
    ::testing::Values(
        BytesCase{"CrAloneEndsLines",
                  Utf8ToCp1251("\r" + kStart + "\rА\r\r\r" + kList + "\rрыба\r" + kStop + "\r"),
                  "рыба",
                  {"А"}},
        BytesCase{"CtrlZEndsTheFile", Record("А", {"рыба"}) + "\x1a" + Record("Б", {"рыба"}), "рыба", {"А"}},
        BytesCase{"StopWithATrailingBlankIsNoStop",
                  Record("А", {"текст"}, kStop + " ") + Record("Б", {"рыба"}),
                  "рыба",
                  {"А"}},
        BytesCase{"NextRecordAfterARealStop", Record("А", {"текст"}) + Record("Б", {"рыба"}), "рыба", {"Б"}},
        BytesCase{"MatchEndingAtCharacter255", Record("А", {std::string(251, 'x') + "рыба"}), "рыба", {"А"}},
        BytesCase{"MatchEndingAtCharacter256", Record("А", {std::string(252, 'x') + "рыба"}), "рыба", {}},
        BytesCase{
            "LongLineDoesNotHideTheNextLine", Record("А", {std::string(400, 'x'), "рыба"}), "рыба", {"А"}},
        BytesCase{"TitleSpellingIsKept", Record("Суп Рыбный", {}), "РЫБН", {"Суп Рыбный"}},
        BytesCase{"YoIsFolded", Record("Ёлка", {"ёжик"}), "ЁЖ", {"Ёлка"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WalkTickTest, TicksAfterEachLineOutsideARecordAndEachRecord) {
    // Two lines outside, three records (the last without a stop line).
    std::string bytes =
        Lines({"вне"}) + Record("А", {"x"}) + Lines({""}) + Record("Б", {"y"}) + Lines({kStart, "В", "z"});
    for (int walk = 0; walk < 2; ++walk) {
        int ticks = 0;
        std::vector<std::string> found;
        if (walk == 0)
            FullTextInDatabase(bytes, Cp<"x">(), found, [&] { ++ticks; });
        else
            IngredientsInDatabase(bytes, {}, found, [&] { ++ticks; });
        EXPECT_EQ(ticks, 5) << "walk " << walk;
    }
}

struct ContentsCase {
    const char* name;
    std::vector<std::string> items;
    std::string text;
    std::vector<std::string> titles;
};
void PrintTo(const ContentsCase& c, std::ostream* os) {
    *os << c.name;
}

class ContentsWalkTest : public ::testing::TestWithParam<ContentsCase> {};

TEST_P(ContentsWalkTest, FindsItemsHoldingTheText) {
    EXPECT_EQ(
        Utf8All(SearchContents(testing_support::CpLines(GetParam().items), Utf8ToCp1251(GetParam().text))),
        GetParam().titles);
}

const std::vector<std::string> kContents = {"Супы", "Борщ", "ПИЦЦА", "Пицца с грибами", "pizza", ""};

INSTANTIATE_TEST_SUITE_P(
    Contents, ContentsWalkTest,
    ::testing::Values(ContentsCase{"Folded", kContents, "пицца", {"ПИЦЦА", "Пицца с грибами"}},
                      ContentsCase{"LatinNotFolded", kContents, "PIZZA", {}},
                      ContentsCase{"Empty", kContents, "", {}},
                      ContentsCase{"Substring", kContents, "рщ", {"Борщ"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentsProgressTest, MovesInStepsOfTen) {
    std::vector<int> seen;
    SearchContents(testing_support::CpLines({"а", "б", "в", "г"}), Cp<"а">(),
                   [&](int percent) { seen.push_back(percent); });
    EXPECT_EQ(seen, (std::vector<int>{20, 50, 70, 100}));
    EXPECT_EQ(ContentsProgress(1, 3), 30);
    EXPECT_EQ(ContentsProgress(2, 3), 60);
    EXPECT_EQ(ContentsProgress(3, 3), 100);
    EXPECT_EQ(ContentsProgress(7, 1000), 0);
}

// The walks read whole files at once; these readers go line by line, by the rules as they are
// stated, and must agree with them on every database.
// The records in which, for every k below `count`, some line (upper-cased) `holds` k.
std::vector<std::string>
RecordsLineByLine(const std::string& bytes, std::size_t count,
                  const std::function<bool(std::size_t, const std::string&)>& holds) {
    LineReader reader = LineReader::FromBytes(bytes);
    std::vector<std::string> found;
    while (!reader.Eof()) {
        if (reader.ReadLine() != kStart)
            continue;
        const std::string title = reader.ReadLine();
        std::string line = title;
        std::vector<bool> seen(count, false);
        bool written = false;
        for (;;) {
            if (!written) {
                const std::string upper = SearchCase(line);
                for (std::size_t k = 0; k < count; ++k)
                    seen[k] = seen[k] || holds(k, upper);
                if (std::all_of(seen.begin(), seen.end(), [](bool b) { return b; })) {
                    found.push_back(title);
                    written = true;
                }
            }
            if (line == kStop || reader.Eof())
                break;
            line = reader.ReadLine();
        }
    }
    return found;
}

// The needles as the user typed them: the walk folds them as it folds the lines.
std::vector<std::string> LineByLine(const std::string& bytes, const std::vector<std::string>& needles) {
    return RecordsLineByLine(bytes, needles.size(), [&](std::size_t k, const std::string& upper) {
        return !needles[k].empty() && upper.find(SearchCase(needles[k])) != std::string::npos;
    });
}

// The ingredient rule on one line: a stem at the start of a word, and no excluded stem there.
bool LineHolds(const std::string& upper, const IngredientKey& key) {
    for (const std::string& stem : key.stems)
        for (std::size_t p = upper.find(stem); !stem.empty() && p != std::string::npos;
             p = upper.find(stem, p + 1)) {
            const bool wordStart = p == 0 || !IsWordByte(static_cast<unsigned char>(upper[p - 1]));
            if (wordStart &&
                std::none_of(key.excluded.begin(), key.excluded.end(),
                             [&](const std::string& e) { return upper.compare(p, e.size(), e) == 0; }))
                return true;
        }
    return false;
}

std::vector<std::string> IngredientsLineByLine(const std::string& bytes,
                                               const std::vector<IngredientKey>& keys) {
    return RecordsLineByLine(bytes, keys.size(), [&](std::size_t k, const std::string& upper) {
        return LineHolds(upper, keys[k]);
    });
}

std::vector<std::string> PicturesLineByLine(const std::string& bytes) {
    LineReader reader = LineReader::FromBytes(bytes);
    std::vector<std::string> found;
    while (!reader.Eof()) {
        if (reader.ReadLine() != kStart)
            continue;
        const std::string title = reader.ReadLine();
        reader.ReadLine();
        const std::string mark = reader.ReadLine();
        if (mark != "" && mark != " ")
            found.push_back(title);
    }
    return found;
}

std::string RandomDatabase(std::mt19937& random) {
    const std::vector<std::string> pieces = {kStart,
                                             kStart,
                                             kStart,
                                             kStop,
                                             kStop,
                                             kList,
                                             "",
                                             " ",
                                             kStop + " ",
                                             Cp<"рыба">(),
                                             Cp<"Рыбный суп">(),
                                             Cp<"РЫБА">(),
                                             Cp<"ёлка">(),
                                             Cp<"ЁЖ">(),
                                             "pizza",
                                             "PIZZA",
                                             Cp<"лук и рыба">(),
                                             Cp<"полукольца рыбака, лукавый лук">(),
                                             Cp<"ЛУКЛУК Лук-порей">(),
                                             "a\nb",
                                             "-",
                                             "@",
                                             std::string(250, 'x') + Cp<"рыба">(),
                                             std::string(251, 'x') + Cp<"рыба">(),
                                             std::string(252, 'x') + Cp<"рыба">(),
                                             std::string(300, 'y') + Cp<" рыба">()};
    const std::vector<std::string> ends = {"\r\n", "\r\n", "\r", "\r\n\n", "\n"};
    std::string bytes;
    const int lines = std::uniform_int_distribution<int>(0, 40)(random);
    for (int i = 0; i < lines; ++i) {
        bytes += pieces[random() % pieces.size()];
        bytes += ends[random() % ends.size()];
    }
    if (random() % 10 == 0)
        bytes += "\x1a" + Cp<"рыба\r\n">();
    return bytes;
}

// Every walk, read in chunks of `chunk` bytes and compared `width` bytes at a time, against the
// line-by-line reading. Small chunks end inside lines, CR LF pairs, records and multi-byte needles;
// large ones hold whole databases.
class WalkAgreementTest : public ::testing::TestWithParam<std::tuple<std::size_t, int>> {
protected:
    void TearDown() override { UseSearchVectorWidth(32); }
};

TEST_P(WalkAgreementTest, ChunkedWalksAgreeWithALineByLineReading) {
    const auto [chunk, width] = GetParam();
    if (UseSearchVectorWidth(width) != width)
        GTEST_SKIP() << "this processor has no " << width << "-byte vectors";
    auto pieces = [&](const std::string& bytes) { return LineChunks::OfBytes(bytes, chunk); };
    std::mt19937 random(20240611);
    const std::vector<std::string> needles = {
        Cp<"РЫБ">(), Cp<"ЛУК">(), Cp<"ЁЖ">(),         "PIZZA", "pizza", "-", "@",
        "\nB",       Cp<"Б">(),   "x" + Cp<"РЫБА">(), "A"};
    for (int round = 0; round < 400; ++round) {
        const std::string bytes = RandomDatabase(random);
        for (const std::string& needle : needles) {
            std::vector<std::string> found;
            FullTextInDatabase(pieces(bytes), needle, found);
            ASSERT_EQ(found, LineByLine(bytes, {needle})) << "round " << round << " needle " << needle;
        }
        std::vector<std::string> pictures;
        PicturesInDatabase(pieces(bytes), pictures);
        ASSERT_EQ(pictures, PicturesLineByLine(bytes)) << "round " << round;
        const std::vector<IngredientKey> keys = {
            {{needles[random() % 4]}, {Cp<"РЫБАК">(), Cp<"ЛУКАВ">()}},
            {{needles[random() % needles.size()], Cp<"ЛУК">()}, {needles[random() % needles.size()]}}};
        for (std::size_t count = 0; count <= keys.size(); ++count) {
            const std::vector<IngredientKey> chosen(keys.begin(), keys.begin() + count);
            std::vector<std::string> found;
            IngredientsInDatabase(pieces(bytes), chosen, found);
            ASSERT_EQ(found, IngredientsLineByLine(bytes, chosen)) << "round " << round << " keys " << count;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chunks, WalkAgreementTest,
                         ::testing::Combine(::testing::Values(1, 2, 3, 5, 16, 17, 31, 255, 256, 257, 1000,
                                                              LineChunks::kDefaultChunkBytes),
                                            ::testing::Values(1, 16, 32)),
                         [](const auto& info) {
                             return "chunk" + std::to_string(std::get<0>(info.param)) + "_width" +
                                    std::to_string(std::get<1>(info.param));
                         });

// One database whose every byte in turn is the end of a chunk: the cut falls inside the needle
// "рыба" (in small letters, found as "РЫБА"), inside the CR LF pairs, inside the start and the stop
// lines, in a long line before and after its 255th character, and between the lines of a record.
struct BoundaryCase {
    const char* name;
    std::string bytes;
    std::string text; // UTF-8
    std::vector<std::string> titles;
};
void PrintTo(const BoundaryCase& c, std::ostream* os) {
    *os << c.name;
}

class ChunkBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(ChunkBoundaryTest, EveryChunkSizeFindsTheSameRecords) {
    const BoundaryCase& c = GetParam();
    for (std::size_t chunk = 1; chunk <= c.bytes.size() + 1; ++chunk) {
        std::vector<std::string> found;
        FullTextInDatabase(LineChunks::OfBytes(c.bytes, chunk), Utf8ToCp1251(c.text), found);
        ASSERT_EQ(Utf8All(found), c.titles) << "chunk " << chunk;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, ChunkBoundaryTest,
    ::testing::Values(
        BoundaryCase{
            "NeedleAcrossEveryCut", Record("А", {"x", "жареная рыба"}) + Record("Б", {"y"}), "РЫБА", {"А"}},
        BoundaryCase{"TheSkippedLfIsNoPartOfALine",
                     Utf8ToCp1251("\r\n" + kStart + "\r\nА\r\nb\r\nB\r\n" + kStop + "\r\n"),
                     "\nB",
                     {}},
        BoundaryCase{"LoneLfIsPartOfTheLine", Record("А", {"b\nB"}), "\nB", {"А"}},
        BoundaryCase{"MatchBeforeTheCutOfALongLine",
                     Record("А", {std::string(251, 'x') + "рыба" + std::string(300, 'z')}),
                     "рыба",
                     {"А"}},
        BoundaryCase{"MatchAfterTheCutOfALongLine",
                     Record("А", {std::string(252, 'x') + "рыба" + std::string(300, 'z')}) +
                         Record("Б", {"рыба"}),
                     "рыба",
                     {"Б"}},
        BoundaryCase{"RecordToTheEndAfterACtrlZ",
                     Record("А", {"q"}) + Lines({kStart, "Б", "рыба"}) + "\x1a" + Record("В", {"рыба"}),
                     "рыба",
                     {"Б"}},
        BoundaryCase{"StartLineAsTheLastLine", Record("А", {"q"}) + kStart, "q", {"А"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
