// The did-you-know window: random tips from the cooking secrets and the changing picture.
#include "library/TipsWindow.h"
#include "app/Forms.h"
#include "app/OpeningWindow.h"
#include "controls/EffectControls.h"
#include "core/AppState.h"
#include "platform/ImageControl.h"
#include "platform/Memo.h"
#include "support/FormsFixture.h"

#include <gmock/gmock.h>

#include <QTest>
#include <QTimer>

#include <set>
#include <string>
#include <vector>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;

namespace {

class TipsWindowTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        data.Write("db/Secret.db", Lines({"####", "Первый", "один", "####", "Второй", "два", "", "####",
                                          "Третий", "три", "####"}));
        for (int i = 1; i <= 8; ++i)
            data.Write("gif/" + std::to_string(i) + ".bmp", testing_support::DataFolder::TinyBmp());
    }
};

TEST_F(TipsWindowTest, EveryPickIsOneWholeTipAndAllComeUp) {
    Start();
    ASSERT_EQ(App().TipCount, 4);
    const std::vector<std::vector<std::string>> tips{
        {Cp<"Первый">(), Cp<"один">()}, {Cp<"Второй">(), Cp<"два">(), ""}, {Cp<"Третий">(), Cp<"три">()}};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        Form5->BitBtn1Click();
        auto shown = Form5->Memo1->Lines();
        int which = -1;
        for (int t = 0; t < 3; ++t)
            if (shown == tips[t])
                which = t;
        ASSERT_NE(which, -1) << "not a tip: " << (shown.empty() ? "(nothing)" : shown.front());
        seen.insert(which);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(TipsWindowTest, WithoutTipsTheMemoStaysEmpty) {
    data.Write("db/Secret.db", Lines({"####", "Одинокий", "без закрытия"}));
    Start();
    ASSERT_EQ(App().TipCount, 1);
    Form5->BitBtn1Click();
    EXPECT_TRUE(Form5->Memo1->Lines().empty());
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(TipsWindowTest, PictureChangesOnTheOddTicks) {
    Start();
    Form5->Timer1->stop();
    Form5->TipPictureTick = 0;
    std::vector<bool> loaded;
    for (int tick = 1; tick <= 6; ++tick) {
        Form5->ShownPicture = 0;
        Form5->Timer1Timer();
        loaded.push_back(Form5->ShownPicture != 0);
        if (loaded.back()) {
            EXPECT_GE(Form5->ShownPicture, 1);
            EXPECT_LE(Form5->ShownPicture, 8);
        }
    }
    EXPECT_EQ(loaded, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_FALSE(Form5->isVisible());
}

TEST_F(TipsWindowTest, AMissingPictureIsReportedAndThePreviousStays) {
    Start();
    Form5->Timer1->stop();
    Form5->TipPictureTick = 0;
    Form5->Timer1Timer();
    ASSERT_FALSE(Form5->Image1->Picture().isNull());
    const QImage before = Form5->Image1->Picture();
    for (int i = 1; i <= 8; ++i)
        data.Remove("gif/" + std::to_string(i) + ".bmp");
    Form5->Timer1Timer();
    Form5->Timer1Timer();
    // The picture is drawn at random; the message names the one that was asked for.
    ASSERT_EQ(answers.Texts().size(), 1u);
    EXPECT_THAT(answers.Texts()[0], ::testing::MatchesRegex("File not found\n.*/gif/[1-8]\\.bmp"));
    EXPECT_EQ(Form5->Image1->Picture(), before);
}

TEST_F(TipsWindowTest, AMissingPictureIsReportedOnceAndTheTicksGoOn) {
    data.Remove("gif/3.bmp");
    Start();
    Form5->Timer1->stop();
    answers.Clear();
    Form5->TipPictureTick = 0;
    std::vector<int> ticks;
    for (int tick = 1; tick <= 200; ++tick) {
        Form5->Timer1Timer();
        ticks.push_back(Form5->TipPictureTick);
    }
    // The count goes 1, 2, 1, 2, ... whatever the pictures drawn.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ASSERT_EQ(ticks[i], i % 2 == 0 ? 1 : 2) << "tick " << i + 1;
    // A hundred draws from eight pictures come upon the missing one; it is said once.
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{data.IoMessage("File not found", "gif/3.bmp")});
    EXPECT_EQ(Form5->MissingPictures, std::set<int>{3});
}

TEST_F(TipsWindowTest, ShownOnceAfterTheOpeningWindow) {
    Start();
    Form20->BitBtn1Click();
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_FALSE(App().TipsAfterSplash);
    Form5->BitBtn2Click();
    EXPECT_FALSE(Form5->isVisible());
    Form20->show();
    Form20->BitBtn1Click();
    EXPECT_FALSE(Form5->isVisible());
}

} // namespace

namespace {

// The picture changes while the window is shown; hidden, its missing pictures are not reported by
// the window's own timer, however long the program runs.
TEST_F(TipsWindowTest, ThePictureTimerRunsWhileTheWindowIsShown) {
    for (int i = 1; i <= 8; ++i)
        data.Remove("gif/" + std::to_string(i) + ".bmp");
    Start();
    answers.Clear();
    Form5->hide();
    EXPECT_FALSE(Form5->Timer1->isActive());
    QTest::qWait(1300);
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    Form5->show();
    EXPECT_TRUE(Form5->Timer1->isActive());
    QTest::qWait(1300);
    EXPECT_EQ(answers.Texts().size(), 1u) << "the shown window's first tick reports its missing picture";
    Form5->hide();
    EXPECT_FALSE(Form5->Timer1->isActive());
}

} // namespace
