#include "platform/OnOffSwitch.h"

#include "platform/Accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kMargin = 5;
constexpr int kTrackWidth = 16;
constexpr int kGap = 4;
constexpr QColor kLampOn{0x20, 0xC0, 0x30};
constexpr QColor kLampOff{0x50, 0x20, 0x20};

// A Windows 3.1 style bevel: the outer ring in the light and shadow colours, the inner ring in the
// softer ones, swapped for a sunken edge.
void DrawBevel(QPainter& painter, const QRect& r, const QPalette& pal, bool raised) {
    const QColor outerTopLeft = raised ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
    const QColor outerBottomRight = raised ? pal.color(QPalette::Shadow) : pal.color(QPalette::Light);
    const QColor innerTopLeft = raised ? pal.color(QPalette::Midlight) : pal.color(QPalette::Shadow);
    const QColor innerBottomRight = raised ? pal.color(QPalette::Dark) : pal.color(QPalette::Midlight);
    auto ring = [&](const QRect& q, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(q.topLeft(), q.topRight());
        painter.drawLine(q.topLeft(), q.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(q.bottomLeft(), q.bottomRight());
        painter.drawLine(q.topRight(), q.bottomRight());
    };
    ring(r, outerTopLeft, outerBottomRight);
    ring(r.adjusted(1, 1, -1, -1), innerTopLeft, innerBottomRight);
}

} // namespace

TBiSwitch::TBiSwitch(QWidget* parent) : QWidget(parent) {
    resize(kDefaultWidth, kDefaultHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A screen reader reads the switch as a button of its caption, and its press flips the lever.
    SetAccessibleRole(this, QAccessible::Button);
    SetAccessiblePress(this, [this] { FlipByUser(); });
}

void TBiSwitch::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    setAccessibleName(caption.trimmed());
    update();
}

void TBiSwitch::SetIsOn(bool on) {
    if (on == isOn_)
        return;
    isOn_ = on;
    update();
}

void TBiSwitch::FlipByUser() {
    isOn_ = !isOn_;
    update();
    if (isOn_)
        emit On();
    else
        emit Off();
}

QRect TBiSwitch::TrackRect() const {
    const int trackHeight = std::max(height() - 2 * kMargin, 12);
    return {width() - kMargin - kTrackWidth, (height() - trackHeight) / 2, kTrackWidth, trackHeight};
}

QRect TBiSwitch::CaptionRect() const {
    const int right = TrackRect().left() - kGap;
    return QRect(QPoint(kMargin + 1, kMargin), QPoint(right - 1, height() - kMargin - 1));
}

void TBiSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const QRect plate = rect();
    painter.fillRect(plate, pal.color(QPalette::Button));
    DrawBevel(painter, plate, pal, true);

    // Caption, vertically centred beside the lever; a focused switch frames it with a dotted line.
    const QRect captionRect = CaptionRect();
    painter.setFont(font());
    painter.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    QRect textRect = painter.boundingRect(captionRect, Qt::AlignLeft | Qt::AlignVCenter, caption_);
    painter.save();
    painter.setClipRect(captionRect);
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter, caption_);
    painter.restore();
    if (hasFocus() && !caption_.isEmpty()) {
        textRect = textRect.adjusted(-2, 0, 1, 0).intersected(captionRect.adjusted(-2, 0, 2, 0));
        QPen dotted(pal.color(QPalette::ButtonText));
        dotted.setStyle(Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(textRect);
    }

    // The lever's slot: a sunken channel whose uncovered half glows green when on and stays dark
    // red when off.
    const QRect track = TrackRect();
    DrawBevel(painter, track, pal, false);
    const QRect slot = track.adjusted(2, 2, -2, -2);
    const int knobHeight = slot.height() / 2 + 1;
    const QRect knob = isOn_ ? QRect(slot.left(), slot.top(), slot.width(), knobHeight)
                             : QRect(slot.left(), slot.bottom() - knobHeight + 1, slot.width(), knobHeight);
    const QRect lamp = isOn_ ? QRect(QPoint(slot.left(), knob.bottom() + 1), slot.bottomRight())
                             : QRect(slot.topLeft(), QPoint(slot.right(), knob.top() - 1));
    const QColor lampColor = isEnabled() ? (isOn_ ? kLampOn : kLampOff) : pal.color(QPalette::Mid);
    painter.fillRect(lamp, lampColor);
    // A highlight along the lamp's top edge gives it a little depth.
    painter.setPen(lampColor.lighter(isOn_ ? 140 : 160));
    painter.drawLine(lamp.topLeft() + QPoint(1, 1), lamp.topRight() + QPoint(-1, 1));

    painter.fillRect(knob, pal.color(QPalette::Button));
    DrawBevel(painter, knob, pal, true);
    // Grip ridges across the middle of the knob.
    const int middle = knob.center().y();
    for (int dy = -2; dy <= 2; dy += 2) {
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(knob.left() + 3, middle + dy, knob.right() - 3, middle + dy);
        painter.setPen(pal.color(QPalette::Light));
        painter.drawLine(knob.left() + 3, middle + dy + 1, knob.right() - 3, middle + dy + 1);
    }
}

void TBiSwitch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TBiSwitch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        // Releasing outside the plate takes the press back, as with a push button.
        if (rect().contains(event->position().toPoint()))
            FlipByUser();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TBiSwitch::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        event->accept();
        FlipByUser();
        return;
    }
    QWidget::keyPressEvent(event);
}
