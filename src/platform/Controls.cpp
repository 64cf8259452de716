#include "platform/Controls.h"

#include "core/Cp1251.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>

QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QColor ToQColor(unsigned rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QImage ResourceImage(const QString& name) {
    return QImage(QStringLiteral(":/") + name + QStringLiteral(".png"));
}

void OpenWindow(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void FixClientSize(QWidget* window, int width, int height) {
    window->setFixedSize(width, height);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(width / 2, height / 2));
    }
}

void SetUpWindow(QWidget* window, const QString& caption, TFrame frame, int width, int height) {
    Qt::WindowFlags flags;
    switch (frame) {
    case TFrame::SystemMenuOnly:
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint;
        break;
    case TFrame::NoTitleButtons:
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case TFrame::Dialog:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case TFrame::None:
        flags = Qt::Window | Qt::FramelessWindowHint;
        break;
    }
    window->setWindowFlags(flags);
    window->setWindowTitle(caption);
    FixClientSize(window, width, height);
}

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

TBevel::TBevel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TPanel::TPanel(QWidget* parent, const QString& caption)
    : QFrame(parent), caption_(new QLabel(caption, this)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->setVisible(!caption.isEmpty());
}

void TPanel::SetCaption(const QString& caption) {
    caption_->setText(caption);
    caption_->setVisible(!caption.isEmpty());
    caption_->setGeometry(rect().adjusted(3, 1, -3, -1));
}

void TPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    caption_->setGeometry(rect().adjusted(3, 1, -3, -1));
}

QString TPanel::Caption() const {
    return caption_->text();
}

void TPanel::SetColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const auto& line : lines)
        text << FromCp(line);
    setPlainText(text.join('\n'));
}

std::vector<std::string> TMemo::Lines() const {
    std::vector<std::string> lines;
    if (document()->isEmpty())
        return lines;
    for (const QString& line : toPlainText().split('\n'))
        lines.push_back(ToCp(line));
    return lines;
}

void TMemo::SetColors(const QColor& background, const QColor& text) {
    QPalette p = palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    setPalette(p);
}

TMemo* FixedTextMemo(QWidget* parent, int x, int y, int w, int h, const std::vector<const char*>& utf8Lines) {
    auto* memo = Place(new TMemo(parent), x, y, w, h);
    std::vector<std::string> lines;
    for (const char* line : utf8Lines)
        lines.push_back(snedaria::Cp(line));
    memo->SetLines(lines);
    memo->setReadOnly(true);
    memo->setFont(PixelFont("System", 13, true));
    return memo;
}

void CentreLines(TMemo* memo) {
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(Qt::AlignCenter);
        cursor.setBlockFormat(format);
    }
}

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    // A long list is measured and placed a batch of rows at a time, between the window's other events,
    // so that filling it does not hold the window up.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
}

void TListBox::SetItems(const std::vector<std::string>& items) {
    // All rows in one insertion, so the view lays itself out once and not once a row.
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items)
        texts.push_back(FromCp(item));
    clear();
    addItems(texts);
}

void TListBox::AddItem(const std::string& item) {
    addItem(FromCp(item));
}

std::string TListBox::ItemText(int row) const {
    auto* it = item(row);
    return it ? ToCp(it->text()) : std::string();
}

std::vector<std::string> TListBox::Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < count(); ++i)
        items.push_back(ItemText(i));
    return items;
}

TTabbedNotebook::TTabbedNotebook(QWidget* parent) : QTabWidget(parent) {
    connect(tabBar(), &QTabBar::currentChanged, this, &TTabbedNotebook::TabBarChanged);
}

// Qt tells of a page change only after it; for a switch that did not come through SetPageIndex the
// tab bar is set back to the old page for the length of the Change handler, and then forward again.
void TTabbedNotebook::TabBarChanged(int index) {
    if (switching_ || shown_ < 0 || index < 0 || index == shown_) {
        shown_ = index;
        return;
    }
    {
        QSignalBlocker quiet(tabBar());
        tabBar()->setCurrentIndex(shown_);
    }
    SetPageIndex(index);
}

void TTabbedNotebook::SetPageIndex(int index) {
    if (index == currentIndex())
        return;
    emit Change(index);
    switching_ = true;
    setCurrentIndex(index);
    switching_ = false;
    shown_ = currentIndex();
}
