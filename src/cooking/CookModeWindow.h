#pragma once
// «Готовлю»: a recipe at the stove, one step at a time in large type. Every duration a step names is
// a button that starts a kitchen timer; several run at once, each rings once with the bell and a
// desktop notification, and the screen is kept awake while the window is open.
#include "cooking/StepTimers.h"
#include "platform/ProgramWindow.h"

#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DesktopSession;
class QLabel;
class QListWidget;
class TBitBtn;
class TFxLabel;
class TMediaPlayer;

class CookModeWindow : public TProgramWindow {
    Q_OBJECT
public:
    using Clock = snedaria::cooking::KitchenTimers::Clock;

    // `bell` is the data folder's name of the timer's cue (DataRoot + "wav\start.wav", CP1251).
    CookModeWindow(DesktopSession& desktop, std::string bell, QWidget* parent = nullptr);
    ~CookModeWindow() override;

    // Shows the recipe's first step and brings the window up; the timers of another recipe go on.
    // The body is CP1251, as the record holds it.
    void CookRecipe(const std::string& title, const std::vector<std::string>& body);

    void NextStep();
    void PreviousStep();
    // Starts the timer of the shown step's n-th duration.
    void StartTimer(std::size_t duration);
    // Stops the timer chosen in the list of timers.
    void StopChosenTimer();

    int StepNumber() const { return step_ + 1; }
    int StepCount() const { return static_cast<int>(steps_.size()); }
    QString StepText() const;
    QStringList TimerButtonTexts() const;
    QStringList TimerListTexts() const;

    // The clock the timers run by: the steady clock, or a test's.
    void SetClock(std::function<Clock::time_point()> now) { now_ = std::move(now); }
    static constexpr std::chrono::milliseconds kTickInterval{250};

signals:
    // A timer's time is up; its label, "Шаг 3: 40 мин".
    void TimerRang(const QString& label);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowStep();
    void Tick();
    void RefreshTimerList();

    DesktopSession& desktop_;
    std::string bellName_;
    std::function<Clock::time_point()> now_ = [] { return Clock::now(); };
    snedaria::cooking::KitchenTimers timers_;
    QTimer tick_;
    std::unique_ptr<TMediaPlayer> bell_;

    std::string title_;
    std::vector<std::string> steps_; // CP1251
    int step_ = 0;

    TFxLabel* heading_;
    QLabel* stepNumber_;
    QLabel* stepText_;
    std::vector<TBitBtn*> timerButtons_;
    QListWidget* timerList_;
    TBitBtn* previousButton_;
    TBitBtn* nextButton_;
    TBitBtn* stopButton_;
    TBitBtn* closeButton_;
};
