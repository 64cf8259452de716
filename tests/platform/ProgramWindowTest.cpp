// The window base: an activation handler that runs once each time the window becomes active, the
// print queue's standard message when it is full, and the set-up every window opens with.
#include "platform/ProgramWindow.h"
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/PrintQueue.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <string>

namespace {

class CountingWindow : public TProgramWindow {
public:
    CountingWindow() : TProgramWindow(nullptr, QStringLiteral("Окно"), TFrame::SystemMenuOnly, 220, 120) {}
    void FormActivate() override { ++activations; }
    using TProgramWindow::QueueForPrinting;
    int activations = 0;
};

bool Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

TEST(ProgramWindowTest, EachActivationRunsFormActivateOnce) {
    CountingWindow first, second;
    ASSERT_TRUE(Activate(first));
    EXPECT_EQ(first.activations, 1);

    ASSERT_TRUE(Activate(second));
    EXPECT_EQ(first.activations, 1) << "losing the focus is no activation";
    EXPECT_EQ(second.activations, 1);

    ASSERT_TRUE(Activate(first));
    EXPECT_EQ(first.activations, 2);
    EXPECT_EQ(second.activations, 1);

    // Other changes of the active window run nothing.
    first.setWindowTitle(QStringLiteral("Другое"));
    first.setEnabled(false);
    first.setEnabled(true);
    QApplication::processEvents();
    EXPECT_EQ(first.activations, 2);
}

TEST(ProgramWindowTest, OpensWithItsCaptionFixedSizeAndTheWindowsFont) {
    CountingWindow window;
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Окно"));
    EXPECT_EQ(window.minimumSize(), QSize(220, 120));
    EXPECT_EQ(window.maximumSize(), QSize(220, 120));
    EXPECT_EQ(window.font().pixelSize(), 14);
    EXPECT_TRUE(window.font().bold());
}

TEST(ProgramWindowTest, AFullQueueShowsTheStandardMessage) {
    struct Case {
        int queued; // entries already in the queue
        std::string title;
        snedaria::QueueAdd result;
        bool message;
    };
    const Case cases[] = {
        {0, snedaria::Cp<"Борщ">(), snedaria::QueueAdd::Added, false},
        {9, snedaria::Cp<"Борщ">(), snedaria::QueueAdd::Added, false},
        {10, snedaria::Cp<"Борщ">(), snedaria::QueueAdd::Full, true},
        {10, "", snedaria::QueueAdd::Full, true}, // a full queue says so before it looks at the title
        {3, "", snedaria::QueueAdd::EmptyTitle, false},
    };
    CountingWindow window;
    for (const auto& c : cases) {
        auto& queue = snedaria::App().PrintQueue;
        queue = {};
        for (int i = 0; i < c.queued; ++i)
            ASSERT_EQ(snedaria::AddToPrintQueue(queue, "t" + std::to_string(i), "base.dba"),
                      snedaria::QueueAdd::Added);
        MessageAnswerer answerer;
        EXPECT_EQ(window.QueueForPrinting(c.title, "book.db"), c.result) << c.queued;
        if (c.message) {
            ASSERT_EQ(answerer.Asked().size(), 1u) << c.queued;
            EXPECT_EQ(answerer.Asked()[0].text, snedaria::QueueFullMessage());
            EXPECT_EQ(answerer.Asked()[0].type, TMsgDlgType::mtError);
            EXPECT_EQ(answerer.Asked()[0].buttons, TMsgDlgButtons::mbOK);
        } else {
            EXPECT_TRUE(answerer.Asked().empty()) << c.queued;
        }
        const int expectedCount = c.queued + (c.result == snedaria::QueueAdd::Added ? 1 : 0);
        EXPECT_EQ(queue.Count, expectedCount) << c.queued;
        if (c.result == snedaria::QueueAdd::Added) {
            EXPECT_EQ(queue.Title[c.queued], c.title);
            EXPECT_EQ(queue.SourceFile[c.queued], "book.db");
        }
    }
    snedaria::App().PrintQueue = {};
}

} // namespace

// An action that runs out of memory ends with a message that says so, never the library's own
// "std::bad_alloc", and the program goes on.
TEST(ProgramWindowTest, AnActionOutOfMemoryEndsWithAPlainMessage) {
    MessageAnswerer answerer;
    EXPECT_FALSE(RunEvent([] { throw std::bad_alloc(); }));
    ASSERT_EQ(answerer.Texts().size(), 1u);
    EXPECT_EQ(answerer.Texts()[0], "Out of memory\nНе хватило памяти: действие прервано");
    EXPECT_EQ(answerer.Asked()[0].type, TMsgDlgType::mtError);
    EXPECT_TRUE(RunEvent([] {}));
}
