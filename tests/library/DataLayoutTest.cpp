// The table of the data layout against the shipped data folder: every file there has its row, and
// every file the table says a data folder must hold is there.
#include "library/DataLayout.h"
#include "core/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace layout = snedaria::layout;

namespace {

// The names resolve against the current folder, as the program runs in its data folder.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(old_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path old_;
};

bool IsPattern(const layout::DataFile& file) {
    return file.name.find('*') != std::string::npos;
}

TEST(DataLayoutTest, EveryShippedFileHasItsRow) {
    const fs::path data = SNEDARIA_SHIPPED_DATA;
    std::vector<std::string> strays;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        const std::string relative = fs::relative(entry.path(), data).generic_string();
        if (!layout::FindDataFile(relative))
            strays.push_back(relative);
    }
    EXPECT_GT(files, 100); // the walk saw the folder
    EXPECT_TRUE(strays.empty()) << strays.size() << " files without a row, the first " << strays.front();
}

TEST(DataLayoutTest, EveryRequiredFileIsShipped) {
    InFolder inside(SNEDARIA_SHIPPED_DATA);
    std::vector<std::string> missing;
    for (const auto& file : layout::DataFiles())
        if (file.presence == layout::Presence::Required && !snedaria::FileExists(file.name))
            missing.push_back(file.name);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first " << missing.front();
}

// A pattern row stands for files the data names; the shipped data has some of each kind, so a row
// that matches nothing has a wrong folder or extension.
TEST(DataLayoutTest, EveryPatternMatchesShippedFiles) {
    const fs::path data = SNEDARIA_SHIPPED_DATA;
    std::set<const layout::DataFile*> matched;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file())
            continue;
        if (const auto* row = layout::FindDataFile(fs::relative(entry.path(), data).generic_string()))
            matched.insert(row);
    }
    for (const auto& file : layout::DataFiles()) {
        if (IsPattern(file)) {
            EXPECT_TRUE(matched.count(&file)) << file.name;
        }
    }
}

TEST(DataLayoutTest, EachFileHasOneRow) {
    std::set<std::string> seen;
    for (const auto& file : layout::DataFiles()) {
        std::string folded = file.name;
        for (char& c : folded)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(seen.insert(folded).second) << file.name;
        EXPECT_FALSE(file.reader.empty()) << file.name;
        EXPECT_FALSE(file.usedBy.empty()) << file.name;
        EXPECT_EQ(IsPattern(file), !file.namedBy.empty()) << file.name;
    }
}

TEST(DataLayoutTest, FindsTheRowOfAPath) {
    struct Case {
        const char* path;
        const char* row; // nullptr: none
    };
    const Case cases[] = {
        {"wav/kick.wav", "wav\\kick.wav"},
        {"WAV/Kick.WAV", "wav\\kick.wav"}, // letter case does not matter
        {"db/Base.Dba", "db\\base.dba"},
        {"db/klub.db", "db\\klub.db"},    // a name of its own wins over the pattern
        {"db/post.db", "db\\*.db"},       // an article file of list.lst
        {"gif/borsch.gif", "gif\\*.gif"}, // a recipe's picture
        {"gif/1.bmp", "gif\\1.bmp"},
        {"gif/9.bmp", nullptr},          // no tip picture 9
        {"gif/sub/borsch.gif", nullptr}, // a pattern covers its own folder only
        {"film/blin1.wav", "film\\*.wav"},
        {"film/blin1.mid", nullptr},
        {"font/ARS.LICENSE.txt", "font\\*.LICENSE.txt"},
        {"midi/Tovla8.mid", "midi\\Tovla8.mid"},
        {"midi/Tovla9.mid", nullptr},
        {"readme.txt", nullptr},
        {".gif", nullptr},
    };
    for (const auto& c : cases) {
        const auto* row = layout::FindDataFile(c.path);
        if (!c.row) {
            EXPECT_EQ(row, nullptr) << c.path << " found " << row->name;
        } else if (!row) {
            ADD_FAILURE() << c.path << " found nothing";
        } else {
            EXPECT_EQ(row->name, c.row) << c.path;
        }
    }
}

} // namespace
