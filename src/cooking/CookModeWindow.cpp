#include "cooking/CookModeWindow.h"

#include "controls/EffectControls.h"
#include "core/Cp1251.h"
#include "platform/BitBtn.h"
#include "platform/DesktopSession.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/QtText.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>

namespace cooking = snedaria::cooking;

namespace {

constexpr int kWidth = 700, kHeight = 520;
constexpr int kTimerButtons = 6;
constexpr int kMargin = 12;

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

CookModeWindow::CookModeWindow(DesktopSession& desktop, std::string bell, QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("Готовлю"), TFrame::SystemMenuOnly, kWidth, kHeight),
      desktop_(desktop), bellName_(std::move(bell)), bell_(std::make_unique<TMediaPlayer>()) {
    heading_ = new TFxLabel(this, QStringLiteral("Готовлю"));
    heading_->setGeometry(0, 2, kWidth, 28);
    heading_->setFont(PixelFont("System", 18, true));

    stepNumber_ = new QLabel(this);
    stepNumber_->setGeometry(kMargin, 36, kWidth - 2 * kMargin, 22);
    stepNumber_->setFont(PixelFont("System", 15, true));

    stepText_ = new QLabel(this);
    stepText_->setGeometry(kMargin, 60, kWidth - 2 * kMargin, 262);
    stepText_->setWordWrap(true);
    stepText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stepText_->setMargin(10);
    stepText_->setFont(PixelFont("Times New Roman", 24, false));
    stepText_->setAutoFillBackground(true);
    stepText_->setFrameShape(QFrame::StyledPanel);
    QPalette paper = stepText_->palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    stepText_->setPalette(paper);
    stepText_->setAccessibleName(QStringLiteral("Текст шага"));

    for (int i = 0; i < kTimerButtons; ++i) {
        auto* button = new TBitBtn(this, QString());
        button->setGeometry(kMargin + i * 113, 330, 105, 30);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { StartTimer(static_cast<std::size_t>(i)); });
        timerButtons_.push_back(button);
    }

    timerList_ = new QListWidget(this);
    timerList_->setGeometry(kMargin, 370, 520, 104);
    timerList_->setFont(PixelFont("System", 15, false));
    timerList_->setAccessibleName(QStringLiteral("Таймеры"));
    stopButton_ = new TBitBtn(this, QStringLiteral("Остановить"));
    stopButton_->setGeometry(kWidth - kMargin - 148, 370, 148, 27);
    stopButton_->setToolTip(QStringLiteral("Остановить выбранный таймер"));
    stopButton_->setEnabled(false); // no timer yet

    previousButton_ = new TBitBtn(this, QStringLiteral("&Назад"));
    previousButton_->setGeometry(kMargin, kHeight - 36, 110, 27);
    nextButton_ = new TBitBtn(this, QStringLiteral("&Дальше"));
    nextButton_->setGeometry(kMargin + 118, kHeight - 36, 110, 27);
    closeButton_ = new TBitBtn(this, QStringLiteral("Закрыть"), TBitBtnKind::bkAbort);
    closeButton_->setGeometry(kWidth - kMargin - 110, kHeight - 36, 110, 27);

    connect(previousButton_, &QPushButton::clicked, this, &CookModeWindow::PreviousStep);
    connect(nextButton_, &QPushButton::clicked, this, &CookModeWindow::NextStep);
    connect(stopButton_, &QPushButton::clicked, this, &CookModeWindow::StopChosenTimer);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(&tick_, &QTimer::timeout, this, &CookModeWindow::Tick);
    tick_.setInterval(kTickInterval);
    InstallWindowKeys(this, nextButton_, {closeButton_});
    ShowStep();
}

CookModeWindow::~CookModeWindow() = default;

void CookModeWindow::CookRecipe(const std::string& title, const std::vector<std::string>& body) {
    title_ = title;
    steps_ = cooking::RecipeSteps(body);
    step_ = 0;
    heading_->SetCaption(QStringLiteral("Готовлю: ") + FromCp(title));
    ShowStep();
    OpenWindow(this);
}

void CookModeWindow::NextStep() {
    if (step_ + 1 < StepCount()) {
        ++step_;
        ShowStep();
    }
}

void CookModeWindow::PreviousStep() {
    if (step_ > 0) {
        --step_;
        ShowStep();
    }
}

QString CookModeWindow::StepText() const {
    return steps_.empty() ? QString() : FromCp(steps_[static_cast<std::size_t>(step_)]);
}

void CookModeWindow::ShowStep() {
    if (steps_.empty()) {
        stepNumber_->setText(QString());
        stepText_->setText(QStringLiteral("В этом рецепте нет шагов."));
    } else {
        stepNumber_->setText(QStringLiteral("Шаг %1 из %2").arg(StepNumber()).arg(StepCount()));
        stepText_->setText(StepText());
    }
    const std::vector<cooking::StepDuration> durations =
        steps_.empty() ? std::vector<cooking::StepDuration>{}
                       : cooking::FindDurations(steps_[static_cast<std::size_t>(step_)]);
    for (std::size_t i = 0; i < timerButtons_.size(); ++i) {
        TBitBtn* button = timerButtons_[i];
        if (i < durations.size()) {
            button->setText(Utf8(cooking::DurationText(durations[i].low, durations[i].high)));
            button->setToolTip(QStringLiteral("Поставить таймер на ") + button->text());
            button->setAccessibleName(QStringLiteral("Таймер ") + button->text());
            button->show();
        } else {
            button->hide();
        }
    }
    previousButton_->setEnabled(step_ > 0);
    nextButton_->setEnabled(step_ + 1 < StepCount());
}

QStringList CookModeWindow::TimerButtonTexts() const {
    QStringList texts;
    for (const TBitBtn* button : timerButtons_) {
        if (!button->isHidden())
            texts << button->text();
    }
    return texts;
}

void CookModeWindow::StartTimer(std::size_t duration) {
    if (steps_.empty())
        return;
    const std::vector<cooking::StepDuration> durations =
        cooking::FindDurations(steps_[static_cast<std::size_t>(step_)]);
    if (duration >= durations.size())
        return;
    // A range rings at its low end, when the cook should first look.
    const cooking::StepDuration& d = durations[duration];
    const QString label =
        QStringLiteral("Шаг %1: %2").arg(StepNumber()).arg(Utf8(cooking::DurationText(d.low, d.high)));
    timers_.Start(label.toStdString(), d.low, now_());
    RefreshTimerList();
    tick_.start();
}

void CookModeWindow::StopChosenTimer() {
    const int row = timerList_->currentRow();
    if (row < 0 || row >= static_cast<int>(timers_.All().size()))
        return;
    timers_.Stop(timers_.All()[static_cast<std::size_t>(row)].id);
    RefreshTimerList();
}

void CookModeWindow::Tick() {
    const auto now = now_();
    for (const auto& timer : timers_.Ring(now)) {
        const QString label = Utf8(timer.label);
        emit TimerRang(label);
        desktop_.Notify(QStringLiteral("Готово: ") + label, FromCp(title_));
        // The bell rings even with the program's sounds off: the cook set the timer to be told.
        RunEvent([this] {
            bell_->SetFileName(bellName_);
            bell_->Open();
            bell_->Play();
        });
    }
    RefreshTimerList();
    if (!timers_.AnyRunning())
        tick_.stop();
}

void CookModeWindow::RefreshTimerList() {
    const auto now = now_();
    const int chosen = timerList_->currentRow();
    timerList_->clear();
    for (const auto& timer : timers_.All()) {
        const auto left = timers_.Left(timer.id, now);
        const QString text = Utf8(timer.label) + QStringLiteral(" — ") +
                             (left ? QStringLiteral("осталось ") + Utf8(cooking::ClockText(*left))
                                   : QStringLiteral("готово!"));
        auto* item = new QListWidgetItem(text, timerList_);
        if (!left)
            item->setForeground(QColor(0xC0, 0x00, 0x00));
    }
    if (chosen >= 0 && chosen < timerList_->count())
        timerList_->setCurrentRow(chosen);
    stopButton_->setEnabled(timerList_->count() > 0);
}

QStringList CookModeWindow::TimerListTexts() const {
    QStringList texts;
    for (int i = 0; i < timerList_->count(); ++i)
        texts << timerList_->item(i)->text();
    return texts;
}

void CookModeWindow::closeEvent(QCloseEvent* event) {
    if (timers_.AnyRunning() &&
        MessageDlg(snedaria::Cp<"Таймеры ещё идут. Остановить их и закрыть окно?">(),
                   TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNo) != TModalResult::mrYes) {
        event->ignore();
        return;
    }
    for (const auto& timer : std::vector(timers_.All()))
        timers_.Stop(timer.id);
    tick_.stop();
    RefreshTimerList();
    TProgramWindow::closeEvent(event);
}

void CookModeWindow::showEvent(QShowEvent* event) {
    desktop_.HoldScreenAwake(QStringLiteral("Готовлю по рецепту"));
    TProgramWindow::showEvent(event);
}

void CookModeWindow::hideEvent(QHideEvent* event) {
    desktop_.ReleaseScreen();
    TProgramWindow::hideEvent(event);
}
