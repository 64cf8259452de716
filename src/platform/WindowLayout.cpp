#include "platform/WindowLayout.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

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
    // Each picture is decoded once; the windows share it (a window that paints into its copy gets
    // a copy of its own).
    static QHash<QString, QImage> decoded;
    auto found = decoded.constFind(name);
    if (found == decoded.constEnd())
        found = decoded.insert(name, QImage(QStringLiteral(":/") + name + QStringLiteral(".png")));
    return *found;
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
