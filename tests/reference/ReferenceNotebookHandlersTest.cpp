// The reference notebook on its own, without the program's other windows, which it does not need:
// the additive table, the tables of measures and the bar-code lookup, through its handlers.
#include "controls/EffectControls.h"
#include "core/AppState.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/QtText.h"
#include "reference/ReferenceNotebook.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <memory>

using snedaria::App;
using snedaria::Cp;
using testing_support::Lines;

namespace {

class ReferenceNotebookHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        App() = snedaria::AppState{};
        data.Write("inf/kod.inf", Lines({"00 США и Канада", "46 Россия", "460 Россия (ЕАН)", "046 Снова 46",
                                         "Франция", "", "590 Польша"}));
        data.Write("inf/old.tab", Lines({"старинная 1", "старинная 2"}));
        data.Write("inf/crav.tab", Lines({"сравнительная"}));
        notebook = std::make_unique<ReferenceNotebook>(nullptr);
    }
    std::string Country() const { return ToCp(notebook->Panel18->Caption()); }

    testing_support::DataFolder data;
    MessageAnswerer answers;
    std::unique_ptr<ReferenceNotebook> notebook;
};

TEST_F(ReferenceNotebookHandlersTest, TypedDigitsFindTheLastMatchingCountry) {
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
        notebook->Edit2->setText(QString::fromUtf8(s.typed));
        EXPECT_EQ(Country(), snedaria::Utf8ToCp1251(s.country));
    }
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(ReferenceNotebookHandlersTest, AWholeCodeIsLookedUpByItsLeadingDigitsWithoutAMessage) {
    notebook->Edit2->setText("46");
    notebook->Edit2->setText("4600000000008");
    EXPECT_TRUE(answers.Texts().empty());
    EXPECT_EQ(Country(), Cp<" Россия (ЕАН)\nКонтрольная цифра верна">());
}

TEST_F(ReferenceNotebookHandlersTest, CodesAndMeaningsAreHighlightedTogether) {
    ASSERT_EQ(notebook->ListBox1->count(), 41);
    ASSERT_EQ(notebook->ListBox2->count(), 41);
    EXPECT_EQ(notebook->ListBox1->ItemText(11), Cp<"    Е 261">());
    EXPECT_EQ(notebook->ListBox1->ItemText(13), Cp<"    Е 263">());
    notebook->ListBox1->setCurrentRow(6);
    notebook->ListBox1Click();
    EXPECT_EQ(notebook->ListBox2->currentRow(), 6);
    notebook->ListBox2->setCurrentRow(7);
    notebook->ListBox2Click();
    EXPECT_EQ(notebook->ListBox1->currentRow(), 7);
    EXPECT_EQ(notebook->ListBox3->count(), 72);
    EXPECT_TRUE(notebook->Panel11->isHidden());
    notebook->BitBtn19Click();
    EXPECT_FALSE(notebook->Panel11->isHidden());
    notebook->BitBtn20Click();
    EXPECT_TRUE(notebook->ListBox3->isHidden());
}

TEST_F(ReferenceNotebookHandlersTest, TheOldTablesComeFromTheirFilesOverTheModernOne) {
    ASSERT_EQ(notebook->ListBox6->count(), 27);
    EXPECT_FALSE(notebook->ListBox6->isHidden());
    EXPECT_EQ(notebook->FxLabel3->Caption(), QStringLiteral("Старинная таблица мер и весов"));
    notebook->Image10Click();
    EXPECT_EQ(notebook->ListBox6->Items(), std::vector<std::string>{Cp<"сравнительная">()});
    EXPECT_EQ(notebook->FxLabel3->Caption(), QStringLiteral("Старинная сравнительная таблица"));
    notebook->Image3Click();
    EXPECT_EQ(notebook->ListBox6->count(), 2);
    EXPECT_EQ(notebook->FxLabel3->Caption(), QStringLiteral("Старинная таблица мер и весов"));
    notebook->Image11Click();
    EXPECT_TRUE(notebook->ListBox6->isHidden());
    EXPECT_TRUE(notebook->FxLabel3->isHidden());

    // A missing file: the message names it, list and heading stay as they were, and both are shown.
    data.Remove("inf/crav.tab");
    notebook->Image10Click();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Cannot open file inf\\crav.tab"});
    EXPECT_EQ(notebook->ListBox6->count(), 2);
    EXPECT_EQ(notebook->FxLabel3->Caption(), QStringLiteral("Старинная таблица мер и весов"));
    EXPECT_FALSE(notebook->ListBox6->isHidden());
}

TEST_F(ReferenceNotebookHandlersTest, AProductHighlightsItsThreeMeasures) {
    struct Case {
        int row;
        const char* glass;
        const char* tablespoon;
        const char* teaspoon;
    } cases[] = {{8, "230", "25", "-"}, {32, "", "15", "5"}};
    ASSERT_EQ(notebook->ListBox8->count(), 34);
    for (const auto& c : cases) {
        notebook->ListBox7->setCurrentRow(c.row);
        notebook->ListBox7Click();
        EXPECT_EQ(notebook->ListBox8->ItemText(notebook->ListBox8->currentRow()), c.glass);
        EXPECT_EQ(notebook->ListBox9->ItemText(notebook->ListBox9->currentRow()), c.tablespoon);
        EXPECT_EQ(notebook->ListBox10->ItemText(notebook->ListBox10->currentRow()), c.teaspoon);
    }
    EXPECT_EQ(notebook->ListBox7->ItemText(8), Cp<"Рис">());
}

} // namespace
