#pragma once
// What the program's top-level windows share: the caption, frame, fixed size and font they open with,
// an activation handler that runs each time the window becomes the active one, and the print queue
// with its standard message when it is full.
#include "core/PrintQueue.h"
#include "platform/WindowLayout.h"

#include <QString>
#include <QWidget>
#include <string>

class TProgramWindow : public QWidget {
    Q_OBJECT
public:
    // Runs each time the window becomes the active window (shown in front, or clicked into from
    // another); the windows that refresh themselves then override it.
    virtual void FormActivate() {}

protected:
    // A top-level window with this caption, frame and client size, centred on the screen, in the
    // windows' System font.
    TProgramWindow(QWidget* parent, const QString& caption, TFrame frame, int width, int height);

    void changeEvent(QEvent* event) override;

    // Puts the entry into the program's print queue; a full queue says so in the standard message
    // (Added, and an empty title, say nothing).
    snedaria::QueueAdd QueueForPrinting(const std::string& title, const std::string& sourceFile);
};
