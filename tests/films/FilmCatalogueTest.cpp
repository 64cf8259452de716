#include "films/FilmCatalogue.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

using namespace snedaria;

namespace {

// Two films; the second one's title also stands, as a file name would, inside the first film, so
// the player finds that earlier line first.
const std::vector<std::string> kCatalogue = {
    "Name:",      // 1
    "Блины",      // 2
    "Step",       // 3
    "blin1.gif",  // 4
    "blin1.wav",  // 5
    "end",        // 6
    "Step",       // 7
    "blin2.gif",  // 8
    "BLIN2.GIF",  // 9  capitals: no picture
    "blin2b.gif", // 10 a later picture line replaces the earlier one
    "gifwav.wav", // 11 names both a picture and a sound: the last picture and the sound
    "end",        // 12
    "Name:",      // 13
    "Оладьи",     // 14
    "Step",       // 15
    "olad1.gif",  // 16
    "end",        // 17
    "Name:",      // 18
    "Пусто",      // 19 no steps
    "Name:",      // 20
    "Без конца",  // 21
    "Step",       // 22
    "a.gif",      // 23
    "Step",       // 24 inside the unfinished step 1: counted as step 2 when looked for
    "b.wav",      // 25
};

std::vector<std::string> Cp1251(const std::vector<std::string>& utf8) {
    std::vector<std::string> lines;
    for (const auto& line : utf8)
        lines.push_back(Utf8ToCp1251(line));
    return lines;
}

TEST(FilmCatalogueTest, TitlesAreTheLinesAfterName) {
    const auto titles = FilmTitles(Cp1251(kCatalogue));
    ASSERT_EQ(titles.size(), 4u);
    const std::pair<int, const char*> expected[] = {
        {2, "Блины"}, {14, "Оладьи"}, {19, "Пусто"}, {21, "Без конца"}};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(titles[i].line, expected[i].first);
        EXPECT_EQ(titles[i].title, Utf8ToCp1251(expected[i].second));
    }
    // A title that is itself "Name:" is not taken as a further "Name:" line; a last "Name:" reads an
    // empty title past the end.
    const auto odd = FilmTitles({"Name:", "Name:", "x", "Name:"});
    ASSERT_EQ(odd.size(), 2u);
    EXPECT_EQ(odd[0].title, "Name:");
    EXPECT_EQ(odd[1].line, 5);
    EXPECT_EQ(odd[1].title, "");
}

TEST(FilmCatalogueTest, StepsAsThePlayerLoadsThem) {
    const auto lines = Cp1251(kCatalogue);
    struct Case {
        const char* title;
        int number;
        int stepLine; // 0: not found, the film ends
        const char* picture;
        const char* sound;
        std::size_t pictures;
    } cases[] = {
        {"Блины", 1, 3, "blin1.gif", "blin1.wav", 1},
        {"Блины", 2, 7, "gifwav.wav", "gifwav.wav", 3},
        {"Блины", 3, 0, "", "", 0}, // counting stops at the next "Name:"
        {"Блины", 0, 0, "", "", 0}, // "<<" on step 1
        {"Блины", -1, 0, "", "", 0},
        {"Оладьи", 1, 15, "olad1.gif", "", 1}, // no sound: the player keeps the one it had
        {"Пусто", 1, 0, "", "", 0},
        {"Нет такого", 1, 0, "", "", 0},
        {"Без конца", 1, 22, "a.gif", "b.wav", 1}, // runs to the end of the file without "end"
        {"Без конца", 2, 24, "", "b.wav", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " step " + std::to_string(c.number));
        const auto step = FindFilmStep(lines, Utf8ToCp1251(c.title), c.number);
        if (c.stepLine == 0) {
            EXPECT_FALSE(step);
            continue;
        }
        ASSERT_TRUE(step);
        EXPECT_EQ(step->line, c.stepLine);
        EXPECT_EQ(step->Picture(), c.picture);
        EXPECT_EQ(step->Sound(), c.sound);
        EXPECT_EQ(step->pictures.size(), c.pictures);
    }
    const auto both = FindFilmStep(lines, Cp<"Блины">(), 2);
    ASSERT_TRUE(both);
    ASSERT_EQ(both->pictures.size(), 3u);
    EXPECT_EQ(both->pictures[2].line, 11);
    EXPECT_EQ(both->sounds.back().line, 11);
}

TEST(FilmCatalogueTest, PartStartsAtTheFirstLineEqualToTheTitle) {
    // "Оладьи" stands first as a line inside the other film's step: the player counts from there.
    std::vector<std::string> lines = {"Name:", "Блины",  "Step", "Оладьи", "a.gif", "end",
                                      "Name:", "Оладьи", "Step", "o.gif",  "end"};
    lines = Cp1251(lines);
    EXPECT_EQ(FilmPartLine(lines, Cp<"Оладьи">()), 4);
    EXPECT_EQ(FilmPartLine(lines, Cp<"Нет">()), 0);
    const auto steps = FilmSteps(lines, Cp<"Оладьи">());
    // From line 4 the next "Name:" (line 7) ends the film before any "Step": no steps at all.
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(FilmSteps(lines, Cp<"Блины">()).size(), 1u);
}

TEST(FilmCatalogueTest, FilmStepsListsEveryReachableStep) {
    const auto lines = Cp1251(kCatalogue);
    const auto steps = FilmSteps(lines, Cp<"Блины">());
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].line, 7);
    EXPECT_EQ(FilmSteps(lines, Cp<"Без конца">()).size(), 2u);
    EXPECT_TRUE(FilmSteps(lines, Cp<"Пусто">()).empty());
}

TEST(FilmCatalogueTest, ReadsTheCatalogueOfTheDataFolder) {
    testing_support::DataFolder data;
    EXPECT_THROW(ReadFilmCatalogue(""), IoError);
    data.Write("INF/Film.INF", testing_support::Lines({"Name:", "Блины", "Step", "a.gif", "end"}));
    const auto lines = ReadFilmCatalogue("");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], Cp<"Блины">());
    EXPECT_EQ(FilmFilePath("", "a.gif"), "film\\a.gif");
}

} // namespace
