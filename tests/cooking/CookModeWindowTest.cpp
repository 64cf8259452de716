// The cook mode window through its buttons: steps one at a time, timers started from a step's
// durations, each ringing once by the window's own timer, and closing while they run.
#include "cooking/CookModeWindow.h"

#include "core/AppState.h"
#include "core/Cp1251.h"
#include "platform/DesktopSession.h"
#include "platform/Dialogs.h"

#include <QDBusConnection>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::vector<std::string> Cp(const std::vector<std::string>& utf8) {
    std::vector<std::string> lines;
    for (const std::string& line : utf8)
        lines.push_back(snedaria::Utf8ToCp1251(line));
    return lines;
}

const std::vector<std::string> kSoup = Cp({
    "На 4 порции:",
    "Говядина — 600 г",
    "  ",
    "  1. Залейте мясо водой и варите",
    "1 ч 30 мин, снимая пену.",
    "  2. Добавьте картофель, варите 15–20 минут,",
    "затем лук и ещё 5 минут.",
    "  3. Посолите и подавайте.",
    "Время: 2 ч",
});

QPushButton* ButtonNamed(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

class CookMode : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = snedaria::App();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(SNEDARIA_SHIPPED_DATA);
        snedaria::App().DataRoot = "";
        window_.SetClock([this] { return now_; });
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        snedaria::App() = saved_;
    }
    void Click(const QString& text) {
        QPushButton* button = ButtonNamed(window_, text);
        ASSERT_TRUE(button) << text.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Lets the window's own timer tick once.
    static void Wait() { QTest::qWait(static_cast<int>(CookModeWindow::kTickInterval.count()) * 2); }

    snedaria::AppState saved_;
    std::filesystem::path previous_;
    DesktopSession desktop_{QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "cook-mode-test")};
    CookModeWindow window_{desktop_, "wav\\start.wav"};
    CookModeWindow::Clock::time_point now_{};
};

TEST_F(CookMode, StepsComeOneAtATimeWithTheirTimers) {
    window_.CookRecipe(snedaria::Utf8ToCp1251("Суп"), kSoup);
    EXPECT_EQ(window_.StepNumber(), 1);
    EXPECT_EQ(window_.StepCount(), 3);
    EXPECT_EQ(window_.StepText(), QStringLiteral("1. Залейте мясо водой и варите 1 ч 30 мин, снимая пену."));
    EXPECT_EQ(window_.TimerButtonTexts(), QStringList{"1 ч 30 мин"});
    EXPECT_FALSE(ButtonNamed(window_, "&Назад")->isEnabled());
    EXPECT_FALSE(ButtonNamed(window_, "Остановить")->isEnabled()) << "no timer to stop yet";
    Click("&Дальше");
    EXPECT_EQ(window_.StepNumber(), 2);
    EXPECT_EQ(window_.TimerButtonTexts(), (QStringList{"15–20 мин", "5 мин"}));
    Click("&Дальше");
    EXPECT_TRUE(window_.TimerButtonTexts().isEmpty());
    EXPECT_FALSE(ButtonNamed(window_, "&Дальше")->isEnabled());
    Click("&Назад");
    EXPECT_EQ(window_.StepNumber(), 2);
}

TEST_F(CookMode, TwoTimersRunAtOnceAndEachRingsOnce) {
    MessageAnswerer answers;
    QSignalSpy rang(&window_, &CookModeWindow::TimerRang);
    window_.CookRecipe(snedaria::Utf8ToCp1251("Суп"), kSoup);
    Click("&Дальше");
    Click("15–20 мин");
    Click("5 мин");
    EXPECT_EQ(window_.TimerListTexts(),
              (QStringList{"Шаг 2: 15–20 мин — осталось 15:00", "Шаг 2: 5 мин — осталось 5:00"}));
    now_ += std::chrono::minutes(5);
    Wait();
    ASSERT_EQ(rang.count(), 1);
    EXPECT_EQ(rang[0][0].toString(), "Шаг 2: 5 мин");
    EXPECT_EQ(window_.TimerListTexts(),
              (QStringList{"Шаг 2: 15–20 мин — осталось 10:00", "Шаг 2: 5 мин — готово!"}));
    Wait();
    EXPECT_EQ(rang.count(), 1) << "a timer rings once";
    now_ += std::chrono::minutes(10);
    Wait();
    EXPECT_EQ(rang.count(), 2);
    EXPECT_TRUE(answers.Asked().empty()) << (answers.Texts().empty() ? "" : answers.Texts()[0]);
}

TEST_F(CookMode, ClosingWhileATimerRunsAsksFirst) {
    window_.CookRecipe(snedaria::Utf8ToCp1251("Суп"), kSoup);
    Click("1 ч 30 мин");
    {
        MessageAnswerer no({TModalResult::mrNo});
        Click("Закрыть");
        ASSERT_EQ(no.Texts().size(), 1u);
        EXPECT_EQ(no.Texts()[0], "Таймеры ещё идут. Остановить их и закрыть окно?");
        EXPECT_TRUE(window_.isVisible());
        EXPECT_EQ(window_.TimerListTexts().size(), 1);
    }
    MessageAnswerer yes({TModalResult::mrYes});
    Click("Закрыть");
    EXPECT_FALSE(window_.isVisible());
    EXPECT_TRUE(window_.TimerListTexts().isEmpty());
}

TEST_F(CookMode, ARecipeWithoutStepsSaysSo) {
    window_.CookRecipe(snedaria::Utf8ToCp1251("Соль"), Cp({"На 1 порцию:", "Соль — щепотка"}));
    EXPECT_EQ(window_.StepCount(), 0);
    EXPECT_TRUE(window_.TimerButtonTexts().isEmpty());
    EXPECT_FALSE(ButtonNamed(window_, "&Дальше")->isEnabled());
}

} // namespace
