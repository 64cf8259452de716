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

// A window with a text field, a memo, a default button, one more button and two exit buttons of
// which only one is shown at a time, as on the ratings window's two pages.
class WindowKeysTest : public ::testing::Test {
public:
    void SetUp() override {
        window.resize(300, 200);
        edit = new QLineEdit(&window);
        memo = new QPlainTextEdit(&window);
        memo->move(0, 30);
        ok = Button("ok", 0);
        other = Button("other", 1);
        firstExit = Button("exit 1", 2);
        secondExit = Button("exit 2", 3);
        firstExit->hide();
        InstallWindowKeys(&window, ok, {firstExit, secondExit});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QPushButton* Button(const char* name, int place) {
        auto* b = new QPushButton(QString::fromUtf8(name), &window);
        b->setGeometry(200, 30 * place, 90, 25);
        QObject::connect(b, &QPushButton::clicked, [this, name] { pressed.push_back(name); });
        return b;
    }

    QWidget window;
    QLineEdit* edit;
    QPlainTextEdit* memo;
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
    secondExit->hide();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_TRUE(pressed.empty());
    // The other page's exit button, once shown, answers Esc.
    firstExit->show();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(pressed, std::vector<std::string>{"exit 1"});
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
