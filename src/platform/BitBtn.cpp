#include "platform/BitBtn.h"

#include "platform/WindowLayout.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

TBitBtn::TBitBtn(QWidget* parent, const QString& caption, TBitBtnKind kind)
    : QPushButton(caption, parent), kind_(kind) {
    setFocusPolicy(Qt::TabFocus);
    switch (kind) {
    case TBitBtnKind::bkOK:
        SetGlyph("g-ok");
        break;
    case TBitBtnKind::bkHelp:
        SetGlyph("g-help");
        break;
    case TBitBtnKind::bkRetry:
        SetGlyph("g-retry");
        break;
    case TBitBtnKind::bkAbort:
        SetGlyph("g-abort");
        break;
    case TBitBtnKind::bkCustom:
        break;
    }
}

void TBitBtn::SetGlyph(const QString& resourceName) {
    QImage glyph = ResourceImage(resourceName);
    if (glyph.isNull())
        return;
    setIcon(QIcon(QPixmap::fromImage(glyph)));
    int side = qMin(glyph.height(), qMax(12, height() - 6));
    setIconSize(QSize(side, side));
}

void TBitBtn::SetGlyphRight(bool right) {
    glyphRight_ = right;
    update();
}

void TBitBtn::paintEvent(QPaintEvent* event) {
    if (!glyphRight_ || icon().isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    // The caption first, its picture to the right of it.
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    QSize iconSize = this->iconSize();
    int textWidth = fontMetrics().horizontalAdvance(text());
    int total = textWidth + 6 + iconSize.width();
    int x = (width() - total) / 2;
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(QRect(x, 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    icon().paint(
        &painter,
        QRect(x + textWidth + 6, (height() - iconSize.height()) / 2, iconSize.width(), iconSize.height()),
        Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}
