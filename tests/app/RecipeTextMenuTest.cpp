// The recipe text's menu: cooking a shown recipe step by step and working it out for other servings,
// each opened by a right click on the text and a click on its command.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "cooking/CookModeWindow.h"
#include "core/Cp1251.h"
#include "library/RecipePanel.h"
#include "platform/Memo.h"
#include "platform/Outline.h"
#include "shopping/ScaledRecipeWindow.h"
#include "support/FormsFixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

using testing_support::Lines;

namespace {

class RecipeTextMenuTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        data.Write("base.lst", Lines({"Супы", " Щи", " Старые щи"}));
        data.Write("list.lst", "");
        data.WriteEmptyIndexes();
        data.Write("inf/Free.inf", Lines({"Супы"}));
        data.Write("inf/Cupi.inf", Lines({"Щи", "Старые щи"}));
        data.Write("db/Cupi.Dba", Lines({"@@@@@-START-@@@@@",
                                         "Щи",
                                         "",
                                         "",
                                         "#####-LIST-######",
                                         "На 4 порции:",
                                         "Капуста — 400 г",
                                         "Картофель — 2 шт.",
                                         "  ",
                                         "  1. Варите капусту 40 минут.",
                                         "  2. Добавьте картофель и варите ещё 15 минут.",
                                         "Время: 1 ч",
                                         "@@@@@-STOP-@@@@@@",
                                         "@@@@@-START-@@@@@",
                                         "Старые щи",
                                         "",
                                         "",
                                         "#####-LIST-######",
                                         "Капуста",
                                         "@@@@@-STOP-@@@@@@"}));
        Start();
        OpenWindow(Form1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        answers.Clear();
    }

    void Open(int item) {
        Form1->Outline1->SelectItem(item);
        Form1->Outline1Click();
        ASSERT_TRUE(Form1->Panel7->isVisible());
    }

    // Opens the recipe text's menu and clicks the command in it.
    void Choose(const QString& command) {
        // The context menu event the window system sends for the right button or the menu key.
        QWidget* text = Form1->Panel7->Memo1->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), text->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(text, &event);
        QMenu* menu = nullptr;
        for (int i = 0; i < 50 && !menu; ++i) {
            QTest::qWait(10);
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        }
        ASSERT_NE(menu, nullptr) << "no menu opened";
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == command)
                chosen = action;
        }
        ASSERT_NE(chosen, nullptr) << command.toStdString();
        ASSERT_TRUE(chosen->isEnabled()) << command.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    }
};

TEST_F(RecipeTextMenuTest, CookingOpensTheShownRecipeStepByStep) {
    Open(2);
    EXPECT_EQ(Form1->CookMode()->isVisible(), false);
    Choose("&Готовлю по шагам");
    CookModeWindow* cook = Form1->CookMode();
    ASSERT_TRUE(cook->isVisible());
    EXPECT_EQ(cook->StepCount(), 2);
    EXPECT_EQ(cook->StepText(), "1. Варите капусту 40 минут.");
    EXPECT_EQ(cook->TimerButtonTexts(), QStringList{"40 мин"});
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(RecipeTextMenuTest, TheScaledCopyWorksTheShownRecipeOutForOtherServings) {
    Open(2);
    Choose("&Пересчитать на другое число порций");
    ScaledRecipeWindow* copy = Form1->ScaledCopy();
    ASSERT_TRUE(copy->isVisible());
    ASSERT_TRUE(copy->CanScale());
    copy->SetServings(6);
    const auto text = copy->TextLines();
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(snedaria::Cp1251ToUtf8(text[0]), "На 6 порций:");
    EXPECT_EQ(snedaria::Cp1251ToUtf8(text[1]), "(пересчитано на 6 порций из 4)");
    EXPECT_EQ(snedaria::Cp1251ToUtf8(text[2]), "Капуста — 600 г");
    EXPECT_EQ(snedaria::Cp1251ToUtf8(text[3]), "Картофель — 3 шт.");
    // The recipe panel itself is as it was.
    EXPECT_EQ(snedaria::Cp1251ToUtf8(Form1->Panel7->Memo1->Lines()[0]), "На 4 порции:");
}

TEST_F(RecipeTextMenuTest, ARecipeWithoutServingsIsShownAsWritten) {
    Open(3);
    Choose("&Пересчитать на другое число порций");
    ScaledRecipeWindow* copy = Form1->ScaledCopy();
    EXPECT_FALSE(copy->CanScale());
    EXPECT_EQ(snedaria::Cp1251ToUtf8(copy->TextLines().at(0)), "Капуста");
}

} // namespace
