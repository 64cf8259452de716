#pragma once
// The small standard controls the windows are laid out with, as thin layers over Qt widgets:
// glyph buttons, bevels, panels, memos and list boxes that take CP1251 lines.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <string>
#include <vector>

// Fonts of the windows are given in pixels, as they were designed.
QFont PixelFont(const QString& family, int pixels, bool bold = false);
QColor ToQColor(unsigned rgb);

// A button with a small picture beside its caption. The kinds bring their usual picture.
enum class TBitBtnKind { bkCustom, bkOK, bkHelp, bkRetry, bkAbort };

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    TBitBtn(QWidget* parent, const QString& caption, TBitBtnKind kind = TBitBtnKind::bkCustom);
    // A glyph of the program's resources, e.g. "g-print"; a missing one leaves the button plain.
    void SetGlyph(const QString& resourceName);
    void SetGlyphRight(bool right);
    TBitBtnKind Kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBitBtnKind kind_;
    bool glyphRight_ = false;
};

// A lowered frame drawn around a group of controls; it takes no clicks.
class TBevel : public QFrame {
public:
    explicit TBevel(QWidget* parent);
};

// A raised panel, optionally with a centred caption.
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent, const QString& caption = {});
    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetColor(const QColor& color);
    QLabel* CaptionLabel() const { return caption_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* caption_;
};

// A multi-line text whose lines are CP1251 strings.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent);
    void SetLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;
    void SetColors(const QColor& background, const QColor& text);
};

// A list of CP1251 items.
// A read-only memo holding fixed text of its window, given as UTF-8 lines, in the windows' bold font.
TMemo* FixedTextMemo(QWidget* parent, int x, int y, int w, int h, const std::vector<const char*>& utf8Lines);
// Centres every line of a memo.
void CentreLines(TMemo* memo);

class TListBox : public QListWidget {
public:
    explicit TListBox(QWidget* parent);
    void SetItems(const std::vector<std::string>& items);
    void AddItem(const std::string& item);
    std::string ItemText(int row) const;
    std::vector<std::string> Items() const;
};

// A tabbed notebook whose Change event comes before the page switches, however the switch comes
// about: a click on a tab, Ctrl+Tab, the arrow keys or the wheel on the tabs, or SetPageIndex. The
// old page is still the current one while Change runs.
class TTabbedNotebook : public QTabWidget {
    Q_OBJECT
public:
    explicit TTabbedNotebook(QWidget* parent);
    void SetPageIndex(int index);

signals:
    void Change(int newIndex);

private:
    void TabBarChanged(int index);
    int shown_ = -1;         // the page the handlers last saw as current
    bool switching_ = false; // inside SetPageIndex, after Change has run
};

// Places a child at left, top, width, height of its parent's client area, as the window was laid out.
template <class W> W* Place(W* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

// The picture of the program's resources with this name (":/name.png"); null when missing.
QImage ResourceImage(const QString& name);

// Shows a window and brings it to the front, without waiting for it.
void OpenWindow(QWidget* window);

// Gives a top-level window a fixed client size and centres it on the screen.
void FixClientSize(QWidget* window, int width, int height);

// The frames the windows are drawn with.
enum class TFrame {
    SystemMenuOnly, // a title bar with the close button only
    NoTitleButtons, // a title bar without any button; the window's own buttons close it
    Dialog,         // a dialog frame with the close button
    None            // no border and no title bar
};

// Caption, frame and fixed client size of a top-level window, centred on the screen.
void SetUpWindow(QWidget* window, const QString& caption, TFrame frame, int width, int height);
