// The reference notebook of the main window: the additive table, the tables of measures and the
// bar-code lookup, through the handlers.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "controls/EffectControls.h"
#include "core/AppState.h"
#include "platform/Controls.h"
#include "platform/QtText.h"
#include "support/FormsFixture.h"

#include <QLineEdit>

using snedaria::App;
using snedaria::Cp;
using snedaria::Utf8ToCp1251;
using testing_support::Lines;

namespace {

class ReferencePanelTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        data.Write("inf/kod.inf", Lines({"00 США и Канада", "46 Россия", "460 Россия (ЕАН)", "046 Снова 46",
                                         "Франция", "", "590 Польша"}));
        data.Write("inf/old.tab", Lines({"старинная 1", "старинная 2"}));
        data.Write("inf/crav.tab", Lines({"сравнительная"}));
        Start();
        answers.Clear();
    }
    std::string Country() const { return ToCp(Form1->Panel18->Caption()); }
};

TEST_F(ReferencePanelTest, TypedDigitsFindTheLastMatchingCountry) {
    struct Step {
        const char* typed;
        const char* country;
    } steps[] = {
        {"4", ""},           // one digit never matches
        {"46", " Снова 46"}, // 046 is 46, and the later line wins; the leading space is kept
        {"460", " Россия (ЕАН)"},
        {"0", ""},
        {"00", " США и Канада"},
        {"046", " Снова 46"},
        {"", ""},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        Form1->Edit2->setText(QString::fromUtf8(s.typed));
        EXPECT_EQ(Country(), Utf8ToCp1251(s.country));
    }
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(ReferencePanelTest, AWholeCodeIsLookedUpByItsLeadingDigitsWithoutAMessage) {
    Form1->Edit2->setText("46");
    Form1->Edit2->setText("4600000000008");
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(Country(), Cp<" Россия (ЕАН)\nКонтрольная цифра верна">());
}

TEST_F(ReferencePanelTest, CodesAndMeaningsAreHighlightedTogether) {
    ASSERT_EQ(Form1->ListBox1->count(), 41);
    ASSERT_EQ(Form1->ListBox2->count(), 41);
    EXPECT_EQ(Form1->ListBox1->ItemText(11), Cp<"    Е 261">());
    EXPECT_EQ(Form1->ListBox1->ItemText(13), Cp<"    Е 263">());
    Form1->ListBox1->setCurrentRow(6);
    Form1->ListBox1Click();
    EXPECT_EQ(Form1->ListBox2->currentRow(), 6);
    Form1->ListBox2->setCurrentRow(7);
    Form1->ListBox2Click();
    EXPECT_EQ(Form1->ListBox1->currentRow(), 7);
    EXPECT_EQ(Form1->ListBox3->count(), 72);
    EXPECT_TRUE(Form1->Panel11->isHidden());
    Form1->BitBtn19Click();
    EXPECT_FALSE(Form1->Panel11->isHidden());
    Form1->BitBtn20Click();
    EXPECT_TRUE(Form1->ListBox3->isHidden());
}

TEST_F(ReferencePanelTest, TheOldTablesComeFromTheirFilesOverTheModernOne) {
    ASSERT_EQ(Form1->ListBox6->count(), 27);
    EXPECT_FALSE(Form1->ListBox6->isHidden());
    EXPECT_EQ(Form1->FxLabel3->Caption(), QStringLiteral("Старинная таблица мер и весов"));
    Form1->Image10Click();
    EXPECT_EQ(Form1->ListBox6->Items(), std::vector<std::string>{Cp<"сравнительная">()});
    EXPECT_EQ(Form1->FxLabel3->Caption(), QStringLiteral("Старинная сравнительная таблица"));
    Form1->Image3Click();
    EXPECT_EQ(Form1->ListBox6->count(), 2);
    EXPECT_EQ(Form1->FxLabel3->Caption(), QStringLiteral("Старинная таблица мер и весов"));
    Form1->Image11Click();
    EXPECT_TRUE(Form1->ListBox6->isHidden());
    EXPECT_TRUE(Form1->FxLabel3->isHidden());

    // A missing file: the message names it, list and heading stay as they were, and both are shown.
    data.Remove("inf/crav.tab");
    Form1->Image10Click();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Cannot open file inf\\crav.tab"});
    EXPECT_EQ(Form1->ListBox6->count(), 2);
    EXPECT_EQ(Form1->FxLabel3->Caption(), QStringLiteral("Старинная таблица мер и весов"));
    EXPECT_FALSE(Form1->ListBox6->isHidden());
}

TEST_F(ReferencePanelTest, AProductHighlightsItsThreeMeasures) {
    struct Case {
        int row;
        const char* glass;
        const char* tablespoon;
        const char* teaspoon;
    } cases[] = {{8, "230", "25", "-"}, {32, "", "15", "5"}};
    ASSERT_EQ(Form1->ListBox8->count(), 34);
    for (const auto& c : cases) {
        Form1->ListBox7->setCurrentRow(c.row);
        Form1->ListBox7Click();
        EXPECT_EQ(Form1->ListBox8->ItemText(Form1->ListBox8->currentRow()), c.glass);
        EXPECT_EQ(Form1->ListBox9->ItemText(Form1->ListBox9->currentRow()), c.tablespoon);
        EXPECT_EQ(Form1->ListBox10->ItemText(Form1->ListBox10->currentRow()), c.teaspoon);
    }
    EXPECT_EQ(Form1->ListBox7->ItemText(8), Cp<"Рис">());
}

} // namespace
