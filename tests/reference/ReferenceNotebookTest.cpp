// The reference notebook of the main window driven as its user drives it: clicks, keys and the
// wheel on the paired lists, digits typed on the bar-code page, and the facts of its tables.
#include "reference/ReferenceNotebook.h"
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "controls/EffectControls.h"
#include "core/Cp1251.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/QtText.h"
#include "platform/RotatedCaption.h"
#include "support/FormsFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

using snedaria::Cp;
using snedaria::Cp1251ToUtf8;
using testing_support::Lines;

namespace {

class ReferenceNotebookTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        data.Write("inf/kod.inf", Lines({"00 США и Канада", "46 Россия", "460 Россия (ЕАН)", "590 Польша"}));
        data.Write("inf/old.tab", Lines({"старинная"}));
        data.Write("inf/crav.tab", Lines({"сравнительная"}));
        Start();
        answers.Clear();
        Form1->show();
        Form1->Image6Click(); // the notebook
        QApplication::processEvents();
    }
    void ShowPage(int page) {
        Form1->Panel8->TabbedNotebook1->setCurrentIndex(page);
        QApplication::processEvents();
    }
    static void ClickRow(TListBox* list, int row) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    static void Wheel(TListBox* list, int notches) {
        const QPoint at = list->viewport()->rect().center();
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), {}, {0, -120 * notches}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
    }
    static int Top(TListBox* list) { return list->verticalScrollBar()->value(); }
    static std::string Row(TListBox* list, int row) { return Cp1251ToUtf8(list->ItemText(row)); }
};

TEST_F(ReferenceNotebookTest, CodesAndMeaningsScrollAndHighlightTogether) {
    ShowPage(0);
    TListBox* codes = Form1->Panel8->ListBox1;
    TListBox* meanings = Form1->Panel8->ListBox2;
    ClickRow(codes, 6);
    EXPECT_EQ(meanings->currentRow(), 6);
    ClickRow(meanings, 8);
    EXPECT_EQ(codes->currentRow(), 8);
    codes->setFocus();
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(codes, Qt::Key_Down);
    EXPECT_EQ(codes->currentRow(), 38);
    EXPECT_EQ(meanings->currentRow(), 38) << "the keys move both highlights";
    EXPECT_GT(Top(codes), 0);
    EXPECT_EQ(Top(meanings), Top(codes)) << "and scroll both columns";
    QTest::keyClick(codes, Qt::Key_Home);
    EXPECT_EQ(Top(meanings), 0);
    Wheel(meanings, 3);
    EXPECT_GT(Top(meanings), 0);
    EXPECT_EQ(Top(codes), Top(meanings)) << "the wheel over one column scrolls the other";
    meanings->verticalScrollBar()->setValue(meanings->verticalScrollBar()->maximum());
    EXPECT_EQ(Top(codes), Top(meanings)) << "so does its scroll bar, to the very end";
    for (TListBox* list : {codes, meanings})
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "every entry shows whole";
}

TEST_F(ReferenceNotebookTest, AProductAndItsThreeMeasuresScrollAndHighlightTogether) {
    ShowPage(2);
    Form1->Panel8->Image11Click(); // the modern table
    QApplication::processEvents();
    TListBox* products = Form1->Panel8->ListBox7;
    TListBox* columns[] = {Form1->Panel8->ListBox8, Form1->Panel8->ListBox9, Form1->Panel8->ListBox10};
    ClickRow(products, 15); // "Толокно"
    for (TListBox* column : columns)
        EXPECT_EQ(column->currentRow(), 15);
    Wheel(products, 4);
    ASSERT_GT(Top(products), 0);
    for (TListBox* column : columns)
        EXPECT_EQ(Top(column), Top(products)) << "\"Толокно\" beside its own values";
    products->setFocus();
    QTest::keyClick(products, Qt::Key_End);
    for (TListBox* column : columns) {
        EXPECT_EQ(column->currentRow(), 32);
        EXPECT_EQ(Top(column), Top(products));
    }
    EXPECT_EQ(Row(products, 32), "Желатин (в порошке)");
}

// The value columns cannot be chosen in, yet their numbers read dark on white like the products;
// every column shows whole rows, the last one seen too, at the top and at the end of the table.
TEST_F(ReferenceNotebookTest, TheModernTableReadsDarkAndShowsWholeRows) {
    ShowPage(2);
    Form1->Panel8->Image11Click();
    QApplication::processEvents();
    auto darkPixels = [](QWidget* w) {
        const QImage image = w->grab().toImage();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 80;
        return dark;
    };
    for (TListBox* list : {Form1->Panel8->ListBox7, Form1->Panel8->ListBox8, Form1->Panel8->ListBox9,
                           Form1->Panel8->ListBox10}) {
        SCOPED_TRACE(Row(list, 0));
        const int row = list->sizeHintForRow(0);
        ASSERT_GT(row, 0);
        EXPECT_EQ(list->viewport()->height() % row, 0) << "a row cut by the lower edge";
        EXPECT_GT(darkPixels(list->viewport()), 40) << "the numbers are greyed out";
        const auto shown = list->isEnabled() ? QPalette::Active : QPalette::Disabled;
        EXPECT_EQ(list->palette().color(shown, QPalette::Base), QColor(Qt::white));
        for (bool atTheEnd : {false, true}) {
            list->verticalScrollBar()->setValue(atTheEnd ? list->verticalScrollBar()->maximum() : 0);
            int lastSeen = -1;
            for (int i = 0; i < list->count(); ++i)
                if (list->viewport()->rect().intersects(list->visualItemRect(list->item(i))))
                    lastSeen = i;
            ASSERT_GE(lastSeen, 0);
            EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(lastSeen))))
                << "row " << lastSeen << " is cut" << (atTheEnd ? " at the end" : "");
        }
    }
}

TEST_F(ReferenceNotebookTest, TheBarCodePageTakesAWholeCodeAndChecksItsLastDigit) {
    ShowPage(1);
    struct Step {
        const char* typed; // typed after clearing the field
        const char* caption;
    } steps[] = {
        {"4", ""},
        {"46", " Россия"},
        {"460", " Россия (ЕАН)"},
        {"4601", " Россия (ЕАН)"},
        {"4600000000008", " Россия (ЕАН)\nКонтрольная цифра верна"},
        {"4600000000001", " Россия (ЕАН)\nКонтрольная цифра неверна, должна быть 8"},
        {"46000000000089", " Россия (ЕАН)\nКонтрольная цифра верна"}, // the 14th digit is not taken
        {"5901234123457", " Польша\nКонтрольная цифра верна"},
        {"7770000000000", "Контрольная цифра неверна, должна быть 5"},
        {"46ab0", " Россия (ЕАН)"}, // letters are not taken
    };
    for (const Step& step : steps) {
        Form1->Panel8->Edit2->clear();
        Form1->Panel8->Edit2->setFocus();
        QTest::keyClicks(Form1->Panel8->Edit2, QString::fromLatin1(step.typed));
        EXPECT_EQ(Form1->Panel8->Panel18->Caption().toStdString(), step.caption) << step.typed;
    }
    EXPECT_TRUE(answers.Texts().empty()) << answers.Texts().front();
    // The whole code shows in the field, and the page's texts show whole.
    EXPECT_GE(Form1->Panel8->Edit2->width(),
              Form1->Panel8->Edit2->fontMetrics().horizontalAdvance("4600000000008") + 8);
    for (TMemo* memo : {Form1->Panel8->Memo5, Form1->Panel8->Memo6}) {
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
    }
}

TEST_F(ReferenceNotebookTest, TheAdditivesStandInTheirGroupsUnderTheirNames) {
    ASSERT_EQ(Form1->Panel8->ListBox1->count(), 41);
    ASSERT_EQ(Form1->Panel8->ListBox2->count(), 41);
    // The group of a row is the last row above it that is no number.
    auto groupOf = [](int row) {
        while (row >= 0 && Row(Form1->Panel8->ListBox1, row).starts_with("    "))
            --row;
        return row < 0 ? std::string() : Row(Form1->Panel8->ListBox1, row);
    };
    auto rowOf = [](const std::string& code) {
        for (int row = 0; row < Form1->Panel8->ListBox1->count(); ++row)
            if (Row(Form1->Panel8->ListBox1, row).starts_with("    Е " + code))
                return row;
        return -1;
    };
    const struct {
        const char* code;
        const char* group;
        const char* meaning; // a part of it
    } facts[] = {
        {"160", "Красители", "каротиноиды"},
        {"202", "Консерванты", "сорбиновая кислота и ее соли"},
        {"261", "Консерванты", "уксусная кислота и ее соли"},
        {"262", "Консерванты", "уксусная кислота и ее соли"},
        {"306", "Антиокислители", "токоферол"},
        {"309", "Антиокислители", "токоферол"},
        {"322", "Антиокислители", "лецитин"},
        {"296", "Подкислители", "яблочная кислота"},
        {"327", "Подкислители", "соли молочной кислоты"},
        {"334", "Подкислители", "винная кислота"},
        {"440", "Загустители", "Пектин"},
        {"422", "Загустители", "Глицерин"},
        {"415", "Загустители", "Ксантановая камедь"},
        {"950", "Подслащивающие вещ.", "Ацесульфам калия"},
        {"959", "Подслащивающие вещ.", "Неогесперидин дигидрохалкон"},
    };
    for (const auto& fact : facts) {
        const int row = rowOf(fact.code);
        ASSERT_GE(row, 0) << fact.code;
        EXPECT_EQ(groupOf(row), fact.group) << fact.code;
        EXPECT_NE(Row(Form1->Panel8->ListBox2, row).find(fact.meaning), std::string::npos)
            << fact.code << ": " << Row(Form1->Panel8->ListBox2, row);
    }
    EXPECT_EQ(Row(Form1->Panel8->ListBox1, 4), "    Е 160 ");
    EXPECT_EQ(Row(Form1->Panel8->ListBox1, 6), "Консерванты");
    for (int row = 0; row < 41; ++row)
        EXPECT_EQ(Row(Form1->Panel8->ListBox1, row).find("E "), std::string::npos)
            << "a Latin E in row " << row + 1;
}

TEST_F(ReferenceNotebookTest, TheBuiltInTablesHoldTheFacts) {
    const std::vector<std::string> old = Form1->Panel8->ListBox6->Items();
    ASSERT_EQ(old.size(), 27u);
    auto has = [&](const char* text) {
        return std::any_of(old.begin(), old.end(), [&](const std::string& line) {
            return Cp1251ToUtf8(line).find(text) != std::string::npos;
        });
    };
    for (const char* fact : {"1 фунт = 409,5 г", "1 штоф = 1,23 л", "1 лот = 12,8 г", "1 гарнец = 3,28 л",
                             "1 четверик = 8 гарнцев = 26,24 л", "1 стакан = 250 мл", "1 золотник = 4,27 г",
                             "1 фунт миндаля", "1 фунт кишмиша", "1 фунт гречневой муки"})
        EXPECT_TRUE(has(fact)) << fact;
    // The modern table: product, glass, tablespoon, teaspoon.
    const struct {
        int row;
        const char* product;
        const char* glass;
        const char* tablespoon;
        const char* teaspoon;
    } weights[] = {
        {16, "Молоко цельное", "250", "20", "-"},
        {18, "Молоко сгущенное", "300", "30", "-"},
        {19, "Масло сливочное (топл.)", "240", "20", "5"},
        {25, "Томат-паста", "-", "30", "10"},
        {30, "Уксус", "250", "15", "5"},
    };
    ASSERT_EQ(Form1->Panel8->ListBox7->count(), 33);
    ASSERT_EQ(Form1->Panel8->ListBox8->count(), 34);
    for (const auto& w : weights) {
        EXPECT_EQ(Row(Form1->Panel8->ListBox7, w.row), w.product);
        EXPECT_EQ(Row(Form1->Panel8->ListBox8, w.row), w.glass) << w.product;
        EXPECT_EQ(Row(Form1->Panel8->ListBox9, w.row), w.tablespoon) << w.product;
        EXPECT_EQ(Row(Form1->Panel8->ListBox10, w.row), w.teaspoon) << w.product;
    }
    EXPECT_EQ(Form1->Panel8->ListBox8->toolTip().toStdString(), "Стакан, 250 куб. см.");
}

TEST_F(ReferenceNotebookTest, TheTableCommandsShowTheirWordsWhole) {
    ShowPage(2);
    for (TPanel* panel : {Form1->Panel8->Panel2, Form1->Panel8->Panel3, Form1->Panel8->Panel4})
        for (auto* caption : panel->findChildren<TMyLabelRotate*>()) {
            EXPECT_GE(caption->x(), 0) << caption->Caption().toStdString();
            EXPECT_LE(caption->x() + caption->width(), panel->width()) << caption->Caption().toStdString();
        }
}

} // namespace
