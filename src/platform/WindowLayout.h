#pragma once
// How the windows are laid out: fonts in pixels, colours given as RGB numbers, a child placed at its
// designed place, the program's own pictures, and the frames and fixed sizes of top-level windows.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

// Fonts of the windows are given in pixels, as they were designed.
QFont PixelFont(const QString& family, int pixels, bool bold = false);
QColor ToQColor(unsigned rgb);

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
