// A data folder made from the table of the data layout, every file it says a folder must hold,
// opens in the windows: start-up, the collections of the program's own, a recipe and the tips' pictures
// find their files under the table's names without a message.
#include "core/Cp1251.h"
#include "library/CollectionWindow.h"
#include "library/DataLayout.h"
#include "library/RecipePanel.h"
#include "library/TipsWindow.h"
#include "support/FormsFixture.h"

#include "app/MainWindow.h"
#include "controls/GifImage.h"
#include "platform/Memo.h"
#include "platform/Outline.h"

#include <QTimer>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>

namespace layout = snedaria::layout;
using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;

namespace {

std::string Extension(const std::string& name) {
    const auto dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

std::string ReadGifFixture() {
    std::ifstream in(std::string(SNEDARIA_FIXTURES) + "/gif/plain-7x5.gif", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DataLayoutWindowsTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        const std::string gif = ReadGifFixture();
        ASSERT_FALSE(gif.empty());
        std::vector<std::string> contents;
        for (const auto& c : layout::kFixedCollections)
            contents.push_back(c.entry);
        contents.push_back("Борщ");
        for (const auto& file : layout::DataFiles()) {
            if (file.presence != layout::Presence::Required)
                continue;
            const std::string ext = Extension(file.name);
            const std::string& name = file.name;
            if (ext == "ttf")
                continue; // the shipped fonts, copied by the fixture
            else if (name == layout::kSettingsFile)
                data.WriteNamed(name, Lines({"1", "1", "0", "", "c:\\broskar\\"}));
            else if (name == layout::kContentsList)
                data.WriteNamed(name, Lines(contents));
            else if (name == std::string(layout::kDatabaseFolder) + layout::kMainDatabase)
                data.WriteNamed(name, Lines({"@@@@@-START-@@@@@", "Борщ", "", " ", "#####-LIST-######",
                                             "свёкла", "@@@@@-STOP-@@@@@@"}));
            else if (name == layout::kFilmCatalogue)
                data.WriteNamed(name, Lines({"Name:", "Фильм", "Step", "1.gif", "1.wav", "end"}));
            else if (ext == "gif")
                data.WriteNamed(name, gif);
            else if (ext == "bmp")
                data.WriteNamed(name, testing_support::DataFolder::TinyBmp());
            else if (ext == "wav")
                data.WriteNamed(name, testing_support::TinyWav());
            else if (ext == "mid")
                data.WriteNamed(name, testing_support::TinyMidi());
            else if (ext == "db")
                data.WriteNamed(name, Lines({"####", "Статья", "текст", "####", "Вторая", "текст", "####"}));
            else
                data.WriteNamed(name, ""); // indexes, the other databases, the tables
        }
        Start();
    }

    std::vector<std::string> ListedTitles() const {
        std::vector<std::string> titles;
        for (int i = 1; i <= Form2->Outline1->ItemCount(); ++i)
            titles.push_back(Form2->Outline1->ItemText(i));
        return titles;
    }

    void Open(const char* utf8Text) {
        for (int i = 1; i <= Form1->Outline1->ItemCount(); ++i) {
            if (Form1->Outline1->ItemText(i) == snedaria::Utf8ToCp1251(utf8Text)) {
                Form1->Outline1->SelectItem(i);
                Form1->Outline1Click();
                return;
            }
        }
        FAIL() << "no entry " << utf8Text;
    }
};

TEST_F(DataLayoutWindowsTest, StartsWithoutAMessage) {
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    EXPECT_EQ(App().TipCount, 3);
    EXPECT_TRUE(Form1->Image1->HasPicture());
    EXPECT_EQ(Form1->Outline1->ItemCount(), 5);
}

TEST_F(DataLayoutWindowsTest, EveryCollectionOfTheProgramsOwnOpensWithItsPicture) {
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"Секреты повара", [] { Form1->BitBtn3Click(); }},
        {"help", [] { Form1->Image8Click(); }},
        {"Клубничный пир", [this] { Open("Клубничный пир"); }},
        {"Рецепты для микроволновой печи", [this] { Open("Рецепты для микроволновой печи"); }},
        {"ПИЦЦА", [this] { Open("ПИЦЦА"); }},
        {"Деликатесы из яиц", [this] { Open("Деликатесы из яиц"); }},
    };
    for (const auto& c : cases) {
        answers.Clear();
        c.open();
        Form2->FormActive();
        EXPECT_TRUE(answers.Texts().empty()) << c.what << ": " << answers.Texts().front();
        EXPECT_EQ(ListedTitles(), (std::vector<std::string>{Cp<"Статья">(), Cp<"Вторая">()})) << c.what;
        EXPECT_FALSE(Form2->GifImage1->GifFileName().empty()) << c.what << ": its picture did not load";
    }
}

TEST_F(DataLayoutWindowsTest, ARecipeOfTheMainDatabaseShows) {
    answers.Clear();
    Open("Борщ");
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    EXPECT_EQ(App().CurrentRecipeBase, layout::kMainDatabase);
    EXPECT_EQ(Form1->Panel7->Memo1->Lines(), std::vector<std::string>{Cp<"свёкла">()});
}

TEST_F(DataLayoutWindowsTest, EveryTipPictureLoads) {
    Form5->Timer1->stop();
    std::set<int> shown;
    answers.Clear();
    // Each tick that loads draws one of the pictures; enough ticks reach all of them.
    for (int i = 0; i < 400 && static_cast<int>(shown.size()) < layout::kTipPictureCount; ++i) {
        Form5->ShownPicture = 0;
        Form5->TipPictureTick = 0;
        Form5->Timer1Timer();
        if (Form5->ShownPicture != 0)
            shown.insert(Form5->ShownPicture);
    }
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    EXPECT_EQ(static_cast<int>(shown.size()), layout::kTipPictureCount);
}

} // namespace
