#pragma once
// A window's wiring as a table of rows: a control, what the user does to it (a click, a click or a
// double click on an entry of a list, a key, typed text) and an effect that can be seen from outside
// the window's handlers. The events are real ones, sent to the real control, so a row fails when the
// control is not connected to what it should do.
//
// Each row runs on freshly created windows. The row first sets the scene (opens its window, chooses
// an entry), then checks that its effect is not there yet, so that no row can pass without its event;
// then the event, then the effect. The control must be shown and enabled, as the user finds it. A
// row whose window does something by itself afterwards (a timer's tick, called directly) names it as
// `settle`: it runs before both checks, so the effect is the event's and not the tick's.
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/WindowLayout.h"
#include "support/DataFolder.h"
#include "support/FormsFixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// A file of the tests' fixtures folder ("gif/plain-7x5.gif").
inline std::string FixtureBytes(const std::string& name) {
    std::ifstream in(std::string(SNEDARIA_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
// A file of the shipped data folder, copied into the test's ("inf/shop.tab").
inline void CopyShippedFile(const DataFolder& data, const std::string& name) {
    std::ifstream in(std::string(SNEDARIA_SHIPPED_DATA) + "/" + name, std::ios::binary);
    data.Write(name, std::string(std::istreambuf_iterator<char>(in), {}));
}

// What the rows' scenes and effects may look at besides the windows.
struct Scene {
    DataFolder& data;
    MessageAnswerer& answers;
};

// Whether a print went into a PDF file of the working folder the settings name (c:\broskar\), as
// prints do without a printer.
inline ::testing::AssertionResult PrintedToFile(const Scene& scene) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(scene.data.Root() / "xdg/snedaria/drive_c/broskar", ec))
        if (entry.path().extension() == ".pdf" && entry.file_size(ec) > 0)
            return ::testing::AssertionSuccess() << "printed into " << entry.path().filename().string();
    return ::testing::AssertionFailure() << "no PDF file in the working folder";
}

struct UserAction {
    enum Kind { Click, ClickEntry, DoubleClickEntry, ClickTab, Key, Type } kind = Click;
    int entry = 0; // the list's row or the tab, from 0
    Qt::Key key = Qt::Key_unknown;
    QString text{};
};

inline UserAction Click() {
    return {UserAction::Click};
}
inline UserAction ClickEntry(int row) {
    return {UserAction::ClickEntry, row};
}
inline UserAction DoubleClickEntry(int row) {
    return {UserAction::DoubleClickEntry, row};
}
// A click on a tab of a tab bar.
inline UserAction ClickTab(int tab) {
    return {UserAction::ClickTab, tab};
}
// A key pressed in the control, or, when the control is a window, in the control that has the focus.
inline UserAction Key(Qt::Key key) {
    return {UserAction::Key, 0, key};
}
inline UserAction Type(const QString& text) {
    return {UserAction::Type, 0, Qt::Key_unknown, text};
}

struct WiringRow {
    std::string name; // the row's test name: letters, digits and "_"
    std::function<void(Scene&)> prepare;
    std::function<QWidget*()> control;
    UserAction action;
    std::function<::testing::AssertionResult(Scene&)> effect;
    std::function<void(Scene&)> settle = {};
};

// gtest names a failed row by this, not by the row's bytes.
inline void PrintTo(const WiringRow& row, std::ostream* out) {
    *out << row.name;
}

inline std::string RowName(const ::testing::TestParamInfo<WiringRow>& info) {
    return info.param.name;
}

// Shows a window as the program's commands do and waits until it is active, as the window the user
// works in is; its activation handler has run by then.
inline void Show(QWidget* window) {
    OpenWindow(window);
    if (!QTest::qWaitForWindowActive(window, 2000))
        ADD_FAILURE() << "the window did not become active";
}

// An effect named in words: "the article is queued".
inline ::testing::AssertionResult Seen(bool seen, const std::string& what) {
    if (seen)
        return ::testing::AssertionSuccess() << what;
    return ::testing::AssertionFailure() << "not so: " << what;
}
inline ::testing::AssertionResult Shown(const QWidget* w, const char* what) {
    if (w && w->isVisible())
        return ::testing::AssertionSuccess() << what << " is shown";
    return ::testing::AssertionFailure() << what << " is not shown";
}
inline ::testing::AssertionResult Hidden(const QWidget* w, const char* what) {
    if (w && !w->isVisible())
        return ::testing::AssertionSuccess() << what << " is hidden";
    return ::testing::AssertionFailure() << what << " is shown";
}
// Whether a message box with this text (UTF-8) was asked since the scene was set.
inline ::testing::AssertionResult Asked(const Scene& scene, const std::string& text) {
    const auto texts = scene.answers.Texts();
    if (std::find(texts.begin(), texts.end(), text) != texts.end())
        return ::testing::AssertionSuccess() << "asked \"" << text << "\"";
    auto failure = ::testing::AssertionFailure() << "not asked \"" << text << "\"; asked:";
    for (const auto& t : texts)
        failure << " \"" << t << "\"";
    return failure;
}
// Whether the player was last given this file of the data folder (wav\whip.wav).
inline ::testing::AssertionResult PlayerGot(const TMediaPlayer* player, const std::string& name) {
    const std::string& file = player->FileName();
    if (file.size() >= name.size() && file.compare(file.size() - name.size(), name.size(), name) == 0)
        return ::testing::AssertionSuccess() << "the player got " << name;
    return ::testing::AssertionFailure() << "the player got \"" << file << "\", not " << name;
}
// Both effects: what a row sees is often a pair (the list and the file, the window and the cue).
inline ::testing::AssertionResult Both(::testing::AssertionResult a, ::testing::AssertionResult b) {
    if (!a)
        return a;
    if (!b)
        return b;
    return ::testing::AssertionSuccess() << a.message() << " and " << b.message();
}

// Every push button of the window is the control of a row, so that a button added to the window
// without a row fails. The rows' controls are taken as they are when the window is created; a row
// whose control does not exist yet gives none.
inline void ExpectEveryButtonHasARow(const QWidget* window, const std::vector<WiringRow>& rows) {
    std::set<const QWidget*> covered;
    for (const auto& row : rows)
        if (const QWidget* control = row.control())
            covered.insert(control);
    const auto buttons = window->findChildren<QPushButton*>();
    EXPECT_FALSE(buttons.isEmpty());
    for (const QPushButton* button : buttons)
        EXPECT_TRUE(covered.contains(button))
            << "no row for the button \"" << button->text().toStdString() << "\"";
}

// Types the text into the control as the keyboard does, one key a character, Cyrillic letters too
// (QTest::keyClicks knows Latin keys only).
inline void TypeText(QWidget* control, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

namespace wiring_detail {

inline QPoint EntryCentre(QAbstractItemView* view, int row) {
    return view->visualRect(view->model()->index(row, 0)).center();
}

inline void Act(QWidget* control, const UserAction& action) {
    switch (action.kind) {
    case UserAction::Click:
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        break;
    case UserAction::ClickEntry:
    case UserAction::DoubleClickEntry: {
        auto* view = qobject_cast<QAbstractItemView*>(control);
        ASSERT_NE(view, nullptr) << "not a list";
        ASSERT_LT(action.entry, view->model()->rowCount()) << "no such entry";
        const QPoint at = EntryCentre(view, action.entry);
        ASSERT_TRUE(view->viewport()->rect().contains(at)) << "the entry is not in sight";
        if (action.kind == UserAction::ClickEntry) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        } else {
            // As the window system sends a double click: a click, then the second press as a double
            // click, then its release.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        }
        break;
    }
    case UserAction::ClickTab: {
        auto* bar = qobject_cast<QTabBar*>(control);
        ASSERT_NE(bar, nullptr) << "not a tab bar";
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(action.entry).center());
        break;
    }
    case UserAction::Key:
        if (control->isWindow()) {
            QWidget* focused = control->focusWidget();
            QTest::keyClick(focused ? focused : control, action.key);
        } else {
            control->setFocus();
            QTest::keyClick(control, action.key);
        }
        break;
    case UserAction::Type:
        control->setFocus();
        TypeText(control, action.text);
        break;
    }
}

} // namespace wiring_detail

// The fixture of a window's table: each file derives one, writes its data folder in WriteData and
// runs every row with RunRow.
class WiringTest : public FormsTest, public ::testing::WithParamInterface<WiringRow> {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        data.WriteStartupFiles();
        WriteData();
        Start();
        snedaria::App().SplashPending = false; // the start-up is over: the opening window's button shows
    }
    virtual void WriteData() {}

    void RunRow() {
        const WiringRow& row = GetParam();
        Scene scene{data, answers};
        if (row.prepare)
            row.prepare(scene);
        QApplication::processEvents();
        QWidget* control = row.control();
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isVisible()) << "the user cannot reach a control that is not shown";
        ASSERT_TRUE(control->isEnabled()) << "the user cannot use a control that is disabled";
        if (row.settle)
            row.settle(scene);
        answers.Clear();
        const ::testing::AssertionResult before = row.effect(scene);
        ASSERT_FALSE(before) << "before the event: " << before.message();
        wiring_detail::Act(control, row.action);
        if (HasFatalFailure())
            return; // the event could not be sent
        QApplication::processEvents();
        if (row.settle)
            row.settle(scene);
        EXPECT_TRUE(row.effect(scene));
    }
};

} // namespace testing_support
