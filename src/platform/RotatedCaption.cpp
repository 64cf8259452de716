#include "platform/RotatedCaption.h"

#include "platform/Accessibility.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool HasShades(TStyle3D style) {
    return style != TStyle3D::A3dNormal;
}

// The caption's box about its baseline origin: the line's advance and height, grown by any ink that
// reaches past them (bold capitals such as "Ж" may).
QRect TextBox(const QFontMetrics& metrics, const QString& caption) {
    return QRect(0, -metrics.ascent(), metrics.horizontalAdvance(caption), metrics.height())
        .united(metrics.boundingRect(caption));
}

// Where the baseline starts so that the box's middle lies on the turning point. Whole pixels keep an
// unturned caption as sharp as a plain label.
QPoint BaselineOrigin(const QRect& box) {
    return {-(box.x() + box.width() / 2), -(box.y() + box.height() / 2)};
}

} // namespace

TMyLabelRotate::TMyLabelRotate(QWidget* parent) : QWidget(parent) {
    // A screen reader reads the caption as a label of the text it draws.
    SetAccessibleRole(this, QAccessible::StaticText);
    StyleChanged();
}

void TMyLabelRotate::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    setAccessibleName(caption.trimmed());
    StyleChanged();
}

void TMyLabelRotate::SetLabelStyle(const LabelStyle& style) {
    if (style == style_)
        return;
    style_ = style;
    StyleChanged();
}

void TMyLabelRotate::SetAngle(int degrees) {
    LabelStyle s = style_;
    s.Angle = degrees;
    SetLabelStyle(s);
}

void TMyLabelRotate::SetStyle3D(TStyle3D style) {
    LabelStyle s = style_;
    s.AStyle3D = style;
    SetLabelStyle(s);
}

void TMyLabelRotate::SetHShadeOffset(int pixels) {
    LabelStyle s = style_;
    s.AHShadeOffSet = pixels;
    SetLabelStyle(s);
}

void TMyLabelRotate::SetVShadeOffset(int pixels) {
    LabelStyle s = style_;
    s.AVShadeOffSet = pixels;
    SetLabelStyle(s);
}

void TMyLabelRotate::SetShadeLeftTop(const QColor& color) {
    LabelStyle s = style_;
    s.AShadeLeftTop = color;
    SetLabelStyle(s);
}

void TMyLabelRotate::SetShadeRightBottom(const QColor& color) {
    LabelStyle s = style_;
    s.AShadeRightBottom = color;
    SetLabelStyle(s);
}

void TMyLabelRotate::SetShadeLTSet(bool on) {
    LabelStyle s = style_;
    s.AShadeLTSet = on;
    SetLabelStyle(s);
}

void TMyLabelRotate::SetTextColor(const QColor& color) {
    if (color == textColor_)
        return;
    textColor_ = color;
    update();
}

void TMyLabelRotate::SetAutoSize(bool on) {
    if (on == autoSize_)
        return;
    autoSize_ = on;
    StyleChanged();
}

QSize TMyLabelRotate::sizeHint() const {
    const QRect box = TextBox(QFontMetrics(font()), caption_);
    const QRectF turned =
        QTransform().rotate(-style_.Angle).mapRect(QRectF(box.translated(BaselineOrigin(box))));
    // The caption turns about the control's middle, so each half of the control holds the larger of
    // the caption's two halves. A turned pixel may land one pixel beyond where its square maps.
    const int pad = style_.Angle % 360 == 0 ? 0 : 1;
    int width = 2 * (static_cast<int>(std::ceil(std::max(-turned.left(), turned.right()))) + pad);
    int height = 2 * (static_cast<int>(std::ceil(std::max(-turned.top(), turned.bottom()))) + pad);
    // The shades may lie on either side of the caption.
    if (HasShades(style_.AStyle3D)) {
        width += 2 * std::abs(style_.AHShadeOffSet);
        height += 2 * std::abs(style_.AVShadeOffSet);
    }
    return {width, height};
}

void TMyLabelRotate::StyleChanged() {
    if (autoSize_)
        resize(sizeHint());
    updateGeometry();
    update();
}

void TMyLabelRotate::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        StyleChanged();
    QWidget::changeEvent(event);
}

void TMyLabelRotate::paintEvent(QPaintEvent*) {
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    const QPoint centre(width() / 2, height() / 2);
    const QPoint baseline = BaselineOrigin(TextBox(QFontMetrics(font()), caption_));

    auto drawCopy = [&](int dx, int dy, const QColor& color) {
        painter.save();
        painter.translate(centre + QPoint(dx, dy));
        painter.rotate(-style_.Angle);
        painter.setPen(color);
        painter.drawText(baseline, caption_);
        painter.restore();
    };

    const int h = style_.AHShadeOffSet;
    const int v = style_.AVShadeOffSet;
    switch (style_.AStyle3D) {
    case TStyle3D::A3dNormal:
        break;
    case TStyle3D::A3dRaised:
        drawCopy(-h, -v, style_.AShadeLeftTop);
        drawCopy(h, v, style_.AShadeRightBottom);
        break;
    case TStyle3D::A3dResit:
        drawCopy(-h, -v, style_.AShadeRightBottom);
        drawCopy(h, v, style_.AShadeLeftTop);
        break;
    case TStyle3D::A3dShadowed:
        drawCopy(h, v, style_.AShadeLTSet ? style_.AShadeLeftTop : style_.AShadeRightBottom);
        break;
    }
    drawCopy(0, 0, textColor_);
}
