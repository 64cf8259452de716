// A recipe database larger than any file the program reads whole: its last recipe opens, and the
// full-text search finds the word only that recipe holds.
#include "core/FileIo.h"
#include "library/DataLayout.h"
#include "library/RecipeFiles.h"
#include "search/SearchWalk.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace snedaria;
using testing_support::DataFolder;
using testing_support::Lines;
namespace fs = std::filesystem;

namespace {

TEST(LargeDatabaseTest, TheLastRecipeOfADatabaseBeyondTheWholeFileLimitOpensAndIsFound) {
    DataFolder data;
    data.WriteEmptyIndexes();
    for (const char* database : layout::kRecipeDatabases)
        data.WriteNamed(std::string(layout::kDatabaseFolder) + database, "");
    // The same megabyte of records over and over, written in large pieces, then the last record.
    std::string block;
    for (int i = 0; block.size() < (std::size_t{1} << 20); ++i)
        block += Lines({"@@@@@-START-@@@@@", "Каша №" + std::to_string(i % 1000), "kasha.gif", "*",
                        "#####-LIST-######", "Крупа гречневая — 1 стакан", "Вода — 2 стакана",
                        "Варить на слабом огне 20 минут.", "@@@@@-STOP-@@@@@@"});
    const fs::path base = data.Root() / "db" / "base.dba";
    {
        std::ofstream out(base, std::ios::binary | std::ios::trunc);
        for (std::uintmax_t written = 0; written <= kMaxTextFileBytes; written += block.size())
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out << Lines({"@@@@@-START-@@@@@", "Пирог последний", "pie.gif", "*", "#####-LIST-######",
                      "Черника — 1 стакан", "Печь 30 минут.", "@@@@@-STOP-@@@@@@"});
        ASSERT_TRUE(out.good());
    }
    ASSERT_GT(fs::file_size(base), kMaxTextFileBytes);

    const auto record = ReadRecipeRecord("db\\base.dba", Cp<"Пирог последний">());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->picture, "pie.gif");
    EXPECT_EQ(record->body, (std::vector<std::string>{Cp<"Черника — 1 стакан">(), Cp<"Печь 30 минут.">()}));
    // A title of the repeated part opens its first record.
    const auto first = ReadRecipeRecord("db\\base.dba", Cp<"Каша №999">());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->body.size(), 3u);

    EXPECT_EQ(SearchFullText("", Cp<"черника">()), std::vector<std::string>{Cp<"Пирог последний">()});
}

} // namespace
