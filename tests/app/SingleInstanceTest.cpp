// A second copy of the cookbook on the same working folder is told once that the first runs.
#include "app/SingleInstance.h"
#include "platform/Dialogs.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const kWorkDir = "c:\\w\\";
const std::string kNotice =
    "Снедария уже запущена. Можно работать в обеих копиях: записи личной книги и оценки, "
    "сохранённые в одной, не пропадут в другой, а списки обновятся сами.";

class SingleInstanceTest : public ::testing::Test {
protected:
    SingleInstanceTest() { data.Write("xdg/snedaria/drive_c/w/.keep", ""); }
    // Starts a copy and lets its notice, if any, come.
    std::unique_ptr<SingleInstance> Started() {
        auto copy = std::make_unique<SingleInstance>(kWorkDir);
        copy->TellIfAnotherRuns();
        QApplication::processEvents();
        return copy;
    }
    testing_support::DataFolder data;
    MessageAnswerer answers;
};

TEST_F(SingleInstanceTest, OnlyACopyThatFindsAnotherRunningIsToldOnce) {
    auto first = Started();
    EXPECT_FALSE(first->AnotherRuns());
    EXPECT_TRUE(answers.Texts().empty());

    auto second = Started();
    EXPECT_TRUE(second->AnotherRuns());
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{kNotice});
    QApplication::processEvents();
    EXPECT_EQ(answers.Texts().size(), 1u) << "told more than once";

    // The first ends; the second still runs, so a third is told too.
    first.reset();
    answers.Clear();
    auto third = Started();
    EXPECT_TRUE(third->AnotherRuns());
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{kNotice});

    second.reset();
    third.reset();
    answers.Clear();
    EXPECT_FALSE(Started()->AnotherRuns());
    EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(SingleInstanceTest, AKilledCopyCountsNoLonger) {
    const pid_t child = ::fork();
    if (child == 0) {
        SingleInstance running(kWorkDir);
        ::pause();
        ::_exit(0);
    }
    // The child holds its share once it is running; wait until the folder says so.
    bool seen = false;
    for (int i = 0; i < 500 && !seen; ++i) {
        seen = SingleInstance(kWorkDir).AnotherRuns();
        if (!seen)
            ::usleep(10000);
    }
    EXPECT_TRUE(seen);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(SingleInstance(kWorkDir).AnotherRuns());
}

TEST_F(SingleInstanceTest, AWorkingFolderThatTakesNoFileCountsAsAlone) {
    SingleInstance running("c:\\missing\\");
    EXPECT_FALSE(running.AnotherRuns());
}

} // namespace
