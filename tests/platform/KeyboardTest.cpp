// The keyboard in the windows: Enter and Esc answered by the window's buttons, and the notebook's
// before-change event for every way the user turns a page.
#include "platform/Dialogs.h"
#include "platform/TabbedNotebook.h"
#include "platform/WindowKeys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

// ---- Enter and Esc ----

// A window with a text field, a memo, a default button, one more button and two exit buttons on
// two pages of which only one is shown at a time, as on the ratings window.
class WindowKeysTest : public ::testing::Test {
public:
    void SetUp() override {
        window.resize(300, 200);
        edit = new QLineEdit(&window);
        memo = new QPlainTextEdit(&window);
        memo->move(0, 30);
        ok = Button("ok", 0);
        other = Button("other", 1);
        firstPage = new QWidget(&window);
        secondPage = new QWidget(&window);
        firstExit = Button("exit 1", 2, firstPage);
        secondExit = Button("exit 2", 3, secondPage);
        firstPage->hide();
        InstallWindowKeys(&window, ok, {firstExit, secondExit});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QPushButton* Button(const char* name, int place, QWidget* page = nullptr) {
        auto* b = new QPushButton(QString::fromUtf8(name), page ? page : &window);
        if (page)
            page->setGeometry(200, 30 * place, 90, 25);
        else
            b->setGeometry(200, 30 * place, 90, 25);
        QObject::connect(b, &QPushButton::clicked, [this, name] { pressed.push_back(name); });
        return b;
    }

    QWidget window;
    QLineEdit* edit;
    QPlainTextEdit* memo;
    QWidget *firstPage, *secondPage;
    QPushButton *ok, *other, *firstExit, *secondExit;
    std::vector<std::string> pressed;
};

TEST_F(WindowKeysTest, EnterAndEscPressTheWindowsButtons) {
    struct Case {
        const char* what;
        std::function<QWidget*(WindowKeysTest&)> focus; // the control that has the focus
        Qt::Key key;
        std::vector<std::string> pressed;
    } cases[] = {
        {"Enter on a focused button presses it", [](auto& t) { return t.other; }, Qt::Key_Return, {"other"}},
        {"keypad Enter too", [](auto& t) { return t.other; }, Qt::Key_Enter, {"other"}},
        {"Enter in a text field presses the default", [](auto& t) { return t.edit; }, Qt::Key_Return, {"ok"}},
        {"Enter in a memo is a new line", [](auto& t) { return t.memo; }, Qt::Key_Return, {}},
        {"Esc presses the exit button shown", [](auto& t) { return t.edit; }, Qt::Key_Escape, {"exit 2"}},
        {"Esc on a button presses the exit, not it",
         [](auto& t) { return t.other; },
         Qt::Key_Escape,
         {"exit 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pressed.clear();
        QWidget* target = c.focus(*this);
        target->setFocus();
        QTest::keyClick(target, c.key);
        EXPECT_EQ(pressed, c.pressed);
    }
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("\n"));
}

TEST_F(WindowKeysTest, HiddenOrDisabledButtonsAreNotPressed) {
    edit->setFocus();
    ok->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_Return);
    secondPage->hide();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_TRUE(pressed.empty());
    // The other page's exit button, once its page is shown, answers Esc.
    firstPage->show();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(pressed, std::vector<std::string>{"exit 1"});
}

// The search field's case: its Enter starts something that hides its panel, and the focus moves
// to a button of the window meanwhile. The key is the field's alone.
TEST_F(WindowKeysTest, EnterUsedByAFieldIsAnsweredByNothingElse) {
    auto* search = new QLineEdit(&window);
    search->move(0, 60);
    search->show();
    QObject::connect(search, &QLineEdit::returnPressed, [this, search] {
        pressed.push_back("search");
        other->setFocus();
        search->hide();
    });
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(pressed, std::vector<std::string>{"search"});
    // The focus is on the button now: the next Enter presses it, once.
    pressed.clear();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(pressed, std::vector<std::string>{"other"});
}

// The exit button that the window hid on the page it shows (the collection window's Ok with its
// list) still leaves by Esc; a disabled one does not.
TEST_F(WindowKeysTest, EscPressesAnExitButtonTheWindowHidOnAShownPage) {
    secondExit->hide();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(pressed, std::vector<std::string>{"exit 2"});
    secondExit->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(pressed, std::vector<std::string>{"exit 2"});
}

// A panel of the window with buttons of its own answers the keys pressed inside it; the window
// answers the keys pressed outside it.
TEST_F(WindowKeysTest, APanelAnswersTheKeysPressedInIt) {
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 100, 190, 90);
    auto* field = new QLineEdit(panel);
    auto* panelDefault = new QPushButton(QStringLiteral("find"), panel);
    panelDefault->move(0, 30);
    auto* panelExit = new QPushButton(QStringLiteral("close"), panel);
    panelExit->move(90, 30);
    for (auto* b : {panelDefault, panelExit})
        QObject::connect(b, &QPushButton::clicked, [this, b] { pressed.push_back(b->text().toStdString()); });
    InstallWindowKeys(panel, panelDefault, {panelExit});
    panel->show();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(pressed, (std::vector<std::string>{"find", "close", "ok"}));
}

TEST(WindowKeysOpeningTest, AWindowOpensWithItsDefaultButtonInFocus) {
    QWidget window;
    auto* note = new QPlainTextEdit(&window);
    auto* ok = new QPushButton(QStringLiteral("ok"), &window);
    ok->move(0, 100);
    int presses = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++presses; });
    InstallWindowKeys(&window, ok, {ok});
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(window.focusWidget(), ok);
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(presses, opening + 1);
        EXPECT_TRUE(note->toPlainText().isEmpty());
        // The user writes in the note, then leaves; the next opening starts on the button again.
        note->setFocus();
        window.hide();
    }
}

TEST_F(WindowKeysTest, AKeyWithControlIsLeftAlone) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Escape, Qt::AltModifier);
    EXPECT_TRUE(pressed.empty());
}

// ---- Message boxes ----

// Answers the next message box with keys, as a person would. A box still open a second later is
// closed by the guard, so that the test fails rather than waits.
class BoxAnswer {
public:
    explicit BoxAnswer(std::function<void(QMessageBox*)> keys) {
        QTimer::singleShot(0, [keys] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                keys(box);
        });
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                stuck = true;
                box->done(0);
            }
        });
        guard_.start(1000);
    }
    bool stuck = false;

private:
    QTimer guard_;
};

TEST(MessageBoxKeysTest, EnterPressesTheDefaultOrFocusedButtonAndEscSaysNo) {
    struct Case {
        const char* what;
        TMsgDlgButtons buttons;
        std::function<void(QMessageBox*)> keys;
        TModalResult result;
    } cases[] = {
        {"Enter on a box with OK", TMsgDlgButtons::mbOK,
         [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, TModalResult::mrOk},
        {"Enter on a question is Yes", TMsgDlgButtons::mbYesNo,
         [](QMessageBox* b) { QTest::keyClick(b->focusWidget() ? b->focusWidget() : b, Qt::Key_Return); },
         TModalResult::mrYes},
        {"Enter on No, focused, is No", TMsgDlgButtons::mbYesNo,
         [](QMessageBox* b) {
             b->button(QMessageBox::No)->setFocus();
             QTest::keyClick(b->button(QMessageBox::No), Qt::Key_Return);
         },
         TModalResult::mrNo},
        {"Esc on a question is No", TMsgDlgButtons::mbYesNo,
         [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, TModalResult::mrNo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxAnswer answer(c.keys);
        EXPECT_EQ(MessageDlg("?", TMsgDlgType::mtConfirmation, c.buttons), c.result);
        EXPECT_FALSE(answer.stuck) << "the keys did not close the box";
    }
}

// ---- TTabbedNotebook ----

class NotebookTest : public ::testing::Test {
public:
    void SetUp() override {
        notebook.resize(300, 200);
        first = new QWidget;
        field = new QLineEdit(first);
        notebook.addTab(first, QStringLiteral("Оценка"));
        notebook.addTab(new QWidget, QStringLiteral("Оценено"));
        notebook.addTab(new QWidget, QStringLiteral("Третья"));
        QObject::connect(&notebook, &TTabbedNotebook::Change, [this](int next) {
            seen.push_back({notebook.currentIndex(), next});
        });
        notebook.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&notebook));
    }

    struct Seen {
        int current, next; // the page shown while Change ran, and the page it announced
        bool operator==(const Seen&) const = default;
    };
    TTabbedNotebook notebook{nullptr};
    QWidget* first;
    QLineEdit* field;
    std::vector<Seen> seen;
};

TEST_F(NotebookTest, EveryPageChangeRunsChangeBeforeTheSwitch) {
    struct Case {
        const char* what;
        std::function<void(NotebookTest&)> turn;
        int to;
    } cases[] = {
        {"a click on a tab",
         [](auto& t) {
             QTest::mouseClick(t.notebook.tabBar(), Qt::LeftButton, {},
                               t.notebook.tabBar()->tabRect(1).center());
         },
         1},
        {"Ctrl+Tab in a field of the page",
         [](auto& t) {
             t.field->setFocus();
             QTest::keyClick(t.field, Qt::Key_Tab, Qt::ControlModifier);
         },
         1},
        {"Ctrl+Shift+Tab, backwards round to the last page",
         [](auto& t) {
             t.field->setFocus();
             QTest::keyClick(t.field, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
         },
         2},
        {"the arrow key on the tabs",
         [](auto& t) {
             t.notebook.tabBar()->setFocus();
             QTest::keyClick(t.notebook.tabBar(), Qt::Key_Right);
         },
         1},
        {"the program", [](auto& t) { t.notebook.SetPageIndex(2); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        notebook.SetPageIndex(0);
        seen.clear();
        c.turn(*this);
        EXPECT_EQ(seen, (std::vector<Seen>{{0, c.to}}));
        EXPECT_EQ(notebook.currentIndex(), c.to);
        EXPECT_EQ(notebook.currentWidget(), notebook.widget(c.to));
    }
    // Turning to the page already shown announces nothing.
    seen.clear();
    notebook.SetPageIndex(notebook.currentIndex());
    EXPECT_TRUE(seen.empty());
}

} // namespace
