#include "controls/FrameStripAnimation.h"

#include "platform/Accessibility.h"
#include "platform/WindowLayout.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

} // namespace

TAnimated::TAnimated(QWidget* parent) : QWidget(parent) {
    resize(kDefaultSize, kDefaultSize);
    // Every paint covers the whole area, so Qt need not draw the parent underneath first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetAccessibleRole(this, QAccessible::Animation);
}

// The timer is a child of the control, so Qt frees it with the control.
TAnimated::~TAnimated() = default;

void TAnimated::SetInterval(int ms) {
    if (ms == interval_)
        return;
    StopTimer();
    interval_ = ms;
    if (play_)
        StartTimer();
}

void TAnimated::SetFrameCount(int count) {
    frameCount_ = std::max(count, 1);
}

void TAnimated::SetFrame(int frame) {
    frame = frame < 0 ? frameCount_ - 1 : frame % frameCount_;
    if (frame == frame_)
        return;
    frame_ = frame;
    emit ChangeFrame(this);
    update();
}

void TAnimated::SetBitMap(const QImage& strip) {
    // A strip is a plain bitmap: no alpha, so a frame is copied onto the control as it stands.
    strip_ = strip.isNull() ? QImage() : strip.convertToFormat(QImage::Format_RGB32);
    resize(width(), strip_.height() > 0 ? strip_.height() : kDefaultSize);
    update();
}

void TAnimated::SetPlay(bool on) {
    if (on == play_)
        return;
    play_ = on;
    if (on)
        StartTimer();
    else
        StopTimer();
}

void TAnimated::SetTransparentColor(int color) {
    if (color == transparentColor_)
        return;
    transparentColor_ = color;
    update();
}

void TAnimated::TimerTick() {
    bool passEnded;
    if (reverse_) {
        SetFrame(frame_ - 1);
        passEnded = frame_ == 0;
    } else {
        SetFrame(frame_ + 1);
        passEnded = frame_ == frameCount_ - 1;
    }
    if (passEnded && !loop_)
        SetPlay(false);
}

void TAnimated::StartTimer() {
    if (interval_ <= 0)
        return;
    timer_ = new QTimer(this);
    timer_->setInterval(interval_);
    connect(timer_, &QTimer::timeout, this, &TAnimated::TimerTick);
    timer_->start();
}

void TAnimated::StopTimer() {
    if (timer_ == nullptr)
        return;
    // The last tick of a pass stops the timer from inside its own timeout signal, where deleting
    // the sender outright is not safe; a stopped timer waiting for deletion never fires again.
    timer_->stop();
    timer_->deleteLater();
    timer_ = nullptr;
}

QImage TAnimated::FrameWithBackground(const QRect& source) const {
    QImage frame = strip_.copy(source);
    const QRgb key = static_cast<QRgb>(transparentColor_) & kRgbMask;
    const QRgb background = palette().color(backgroundRole()).rgb();
    for (int y = 0; y < frame.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            if ((line[x] & kRgbMask) == key)
                line[x] = background;
        }
    }
    return frame;
}

void TAnimated::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // White is also what shows where a frame does not reach: a strip lower than the control, or
    // narrower than FrameCount frames of the control's width.
    painter.fillRect(rect(), Qt::white);
    if (strip_.height() <= 0)
        return;
    const QRect wanted(width() * frame_, 0, width(), height());
    const QRect source = wanted.intersected(strip_.rect());
    if (source.isEmpty())
        return;
    const QPoint target = source.topLeft() - wanted.topLeft();
    if (transparentColor_ < 0)
        painter.drawImage(target, strip_, source);
    else
        painter.drawImage(target, FrameWithBackground(source));
}

TAnimated* PlacePictureStrip(QWidget* parent, int left, int top, int width, int height,
                             const PictureStripSetUp& setUp) {
    auto* strip = new TAnimated(parent);
    strip->setGeometry(left, top, width, height);
    strip->SetBitMap(ResourceImage(setUp.picture));
    strip->SetFrameCount(setUp.frameCount);
    strip->SetInterval(setUp.interval);
    strip->SetFrame(setUp.frame);
    strip->SetReverse(setUp.reverse);
    strip->SetPlay(setUp.play);
    return strip;
}
