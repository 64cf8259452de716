#include "controls/EffectControls.h"

#include "core/Random.h"
#include "platform/Accessibility.h"

#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPicture>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

QRect ToQRect(const snedaria::EffectRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

} // namespace

void DrawEffectCopy(QPainter& target, const QImage& source, snedaria::EffectCopy copy) {
    if (!snedaria::ClipCopyToPicture(copy, source.width(), source.height()))
        return;
    if (copy.source.Width() == copy.target.Width() && copy.source.Height() == copy.target.Height())
        target.drawImage(QPoint(copy.target.left, copy.target.top), source, ToQRect(copy.source));
    else
        target.drawImage(ToQRect(copy.target), source, ToQRect(copy.source));
}

void DrawEffect(int effect, const QImage& source, QImage& target, int boxWidth,
                const snedaria::EffectRandom& random) {
    if (const std::optional<snedaria::TransitionEffect> known = snedaria::EffectFromNumber(effect))
        DrawEffect(*known, source, target, boxWidth, random);
}

void DrawEffect(snedaria::TransitionEffect effect, const QImage& source, QImage& target, int boxWidth,
                const snedaria::EffectRandom& random) {
    if (source.isNull() || target.isNull())
        return;
    const std::vector<snedaria::EffectCopy> copies = snedaria::EffectCopies(
        effect, source.width(), source.height(), boxWidth, random ? random : snedaria::RandomBelow);
    if (copies.empty())
        return;
    QPainter painter(&target);
    // A plain copy: the source's pixels replace the target's, whatever was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const snedaria::EffectCopy& copy : copies)
        DrawEffectCopy(painter, source, copy);
}

TFXGraphic::TFXGraphic(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, &TFXGraphic::EffectTimerTick);
}

TFXGraphic::~TFXGraphic() = default;

void TFXGraphic::SetEffect(int effect) {
    effect_ = *snedaria::EffectFromNumber(std::clamp(effect, 0, snedaria::kLastEffect));
}

void TFXGraphic::SetBoxWidth(int width) {
    boxWidth_ = std::clamp(width, kMinBoxWidth, kMaxBoxWidth);
}

bool TFXGraphic::EffectRunning() const {
    return done_ < copies_.size();
}

void TFXGraphic::ReplayEffect() {
    if (!isVisible())
        return;
    timer_->stop();
    PrepareSource();
    ResizeShown();
    if (!Opaque())
        shown_.fill(Qt::transparent);
    copies_.clear();
    done_ = 0;
    step_ = 0;
    steps_ = 0;
    if (!source_.isNull()) {
        for (snedaria::EffectCopy copy : snedaria::EffectCopies(effect_, source_.width(), source_.height(),
                                                                boxWidth_, snedaria::RandomBelow))
            if (snedaria::ClipCopyToPicture(copy, source_.width(), source_.height()))
                copies_.push_back(copy);
    }
    steps_ = std::min(static_cast<int>(copies_.size()), kRevealSteps);
    if (steps_ > 0) {
        // The first batch goes at once, so that the effect starts with this paint.
        EffectTimerTick();
        if (EffectRunning())
            timer_->start(kRevealMs / steps_);
    }
    update();
}

void TFXGraphic::EffectTimerTick() {
    if (step_ >= steps_) {
        timer_->stop();
        return;
    }
    ++step_;
    const std::size_t n = copies_.size();
    ApplyCopies((n * static_cast<std::size_t>(step_) + steps_ - 1) / static_cast<std::size_t>(steps_));
    if (step_ >= steps_)
        timer_->stop();
    update();
}

void TFXGraphic::FinishEffect() {
    ApplyCopies(copies_.size());
    step_ = steps_;
    timer_->stop();
    update();
}

void TFXGraphic::ApplyCopies(std::size_t upTo) {
    upTo = std::min(upTo, copies_.size());
    if (done_ >= upTo)
        return;
    if (!shown_.isNull()) {
        QPainter painter(&shown_);
        // A plain copy: the source's pixels replace the target's, whatever was there.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (std::size_t i = done_; i < upTo; ++i)
            DrawEffectCopy(painter, source_, copies_[i]);
    }
    done_ = upTo;
}

void TFXGraphic::ResizeShown() {
    if (shown_.size() == size())
        return;
    QImage resized;
    if (width() > 0 && height() > 0) {
        resized = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        resized.fill(Qt::transparent);
        if (!shown_.isNull()) {
            QPainter painter(&resized);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, shown_);
        }
    }
    shown_ = resized;
}

void TFXGraphic::paintEvent(QPaintEvent*) {
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

void TFXGraphic::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ReplayEffect();
}

void TFXGraphic::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeShown();
    ReplayEffect();
}

// ---- TFxLabel

TFxLabel::TFxLabel(QWidget* parent, const QString& caption)
    : TFXGraphic(parent), caption_(caption), color_(palette().color(QPalette::Button)),
      fontColor_(palette().color(QPalette::WindowText)) {
    resize(kDefaultWidth, kDefaultHeight);
    // A screen reader reads the caption as a label of the text it draws.
    SetAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(caption.trimmed());
}

void TFxLabel::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    setAccessibleName(caption.trimmed());
    ReplayEffect();
}

void TFxLabel::SetColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    ReplayEffect();
}

void TFxLabel::SetFontColor(const QColor& color) {
    if (color == fontColor_)
        return;
    fontColor_ = color;
    ReplayEffect();
}

void TFxLabel::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    ReplayEffect();
}

void TFxLabel::SetTextStyle(TTextStyle style) {
    if (style == textStyle_)
        return;
    textStyle_ = style;
    ReplayEffect();
}

void TFxLabel::SetBorderStyle(TBorderStyle style) {
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    ReplayEffect();
}

void TFxLabel::SetBevelInner(TPanelBevel bevel) {
    bevelInner_ = bevel;
    ReplayEffect();
}

void TFxLabel::SetBevelOuter(TPanelBevel bevel) {
    bevelOuter_ = bevel;
    ReplayEffect();
}

void TFxLabel::SetBevelWidth(int width) {
    bevelWidth_ = std::max(width, 1);
    ReplayEffect();
}

void TFxLabel::SetBorderWidth(int width) {
    borderWidth_ = std::max(width, 0);
    ReplayEffect();
}

void TFxLabel::changeEvent(QEvent* event) {
    TFXGraphic::changeEvent(event);
    // Also a font inherited from the parent when that one changes.
    if (event->type() == QEvent::FontChange)
        ReplayEffect();
}

void TFxLabel::PrepareSource() {
    source_ = RenderPanel();
}

namespace {

struct Box {
    int left, top, right, bottom; // right and bottom exclusive

    bool IsEmpty() const { return right <= left || bottom <= top; }
    void Shrink(int n) {
        left += n;
        top += n;
        right -= n;
        bottom -= n;
    }
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
};

void FillPixels(QPainter& p, int left, int top, int width, int height, const QColor& color) {
    if (width > 0 && height > 0)
        p.fillRect(left, top, width, height, color);
}

// n nested one-pixel outlines from the outside in: left and top edges in the top colour, right and
// bottom edges in the bottom colour, which also takes the top-right and bottom-left corners. The box
// shrinks by n on every side.
void Frame3D(QPainter& p, Box& box, const QColor& topColor, const QColor& bottomColor, int n) {
    for (int i = 0; i < n; ++i) {
        if (!box.IsEmpty()) {
            const int w = box.right - box.left;
            const int h = box.bottom - box.top;
            FillPixels(p, box.left, box.top, w - 1, 1, topColor);
            FillPixels(p, box.left, box.top, 1, h - 1, topColor);
            FillPixels(p, box.right - 1, box.top, 1, h, bottomColor);
            FillPixels(p, box.left, box.bottom - 1, w, 1, bottomColor);
        }
        box.Shrink(1);
    }
}

} // namespace

QImage TFxLabel::RenderPanel() const {
    if (width() <= 0 || height() <= 0)
        return {};
    QImage panel(size(), QImage::Format_RGB32);
    panel.fill(color_);
    QPainter p(&panel);
    const QColor highlight = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    auto bevelColors = [&](TPanelBevel bevel) {
        return bevel == TPanelBevel::bvRaised ? std::pair(highlight, shadow) : std::pair(shadow, highlight);
    };

    Box box{0, 0, width(), height()};
    if (borderStyle_ == TBorderStyle::bsSingle) {
        Frame3D(p, box, Qt::black, Qt::black, 1);
    }
    if (bevelOuter_ != TPanelBevel::bvNone) {
        const auto [top, bottom] = bevelColors(bevelOuter_);
        Frame3D(p, box, top, bottom, bevelWidth_);
    }
    Frame3D(p, box, color_, color_, borderWidth_);
    if (bevelInner_ != TPanelBevel::bvNone) {
        const auto [top, bottom] = bevelColors(bevelInner_);
        Frame3D(p, box, top, bottom, bevelWidth_);
    }
    if (!box.IsEmpty())
        p.fillRect(box.ToQRect(), color_);

    // One text line, centred in the box by halving as an unsigned 16-bit value: a label lower than
    // its font gets a negative sum, which sends the line far below the control, so no caption shows.
    const int h = QFontMetrics(font()).height();
    box.top = static_cast<std::uint16_t>(box.top + box.bottom - h) >> 1;
    box.bottom = box.top + h;
    if (box.IsEmpty() || caption_.isEmpty())
        return panel;

    int flags = Qt::TextSingleLine | Qt::TextExpandTabs | Qt::AlignVCenter;
    switch (alignment_) {
    case TAlignment::taLeftJustify:
        flags |= Qt::AlignLeft;
        break;
    case TAlignment::taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case TAlignment::taCenter:
        flags |= Qt::AlignHCenter;
        break;
    }
    p.setFont(font());
    auto drawText = [&](int dx, int dy, const QColor& color) {
        const QRect r = box.ToQRect().translated(dx, dy);
        p.setClipRect(r);
        p.setPen(color);
        p.drawText(r, flags, caption_);
    };
    if (textStyle_ == TTextStyle::tsRaised) {
        drawText(1, 1, shadow);
        drawText(-1, -1, highlight);
    } else if (textStyle_ == TTextStyle::tsRecessed) {
        drawText(1, 1, highlight);
        drawText(-1, -1, shadow);
    }
    drawText(0, 0, fontColor_);
    return panel;
}

// ---- TFxImage

TFxImage::TFxImage(QWidget* parent) : TFXGraphic(parent) {
    resize(kDefaultSize, kDefaultSize);
    SetAccessibleRole(this, QAccessible::Graphic);
}

bool TFxImage::Opaque() const {
    return !source_.isNull() && source_.size() == size();
}

void TFxImage::SetPicture(const QImage& picture) {
    source_ = picture;
    PictureChanged();
}

// Only a bitmap can be cut into boxes; other kinds of picture leave the control as it is.
void TFxImage::SetPicture(const QIcon&) {}
void TFxImage::SetPicture(const QPicture&) {}

void TFxImage::SetAutoSize(bool on) {
    autoSize_ = on;
    PictureChanged();
}

void TFxImage::PictureChanged() {
    if (autoSize_ && source_.width() > 0 && source_.height() > 0 && source_.size() != size()) {
        // A visible control replays from its resize.
        resize(source_.size());
        if (isVisible())
            return;
    }
    ReplayEffect();
}
