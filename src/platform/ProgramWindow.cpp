#include "platform/ProgramWindow.h"

#include "core/AppState.h"
#include "platform/Dialogs.h"

#include <QEvent>

TProgramWindow::TProgramWindow(QWidget* parent, const QString& caption, TFrame frame, int width, int height)
    : QWidget(parent) {
    SetUpWindow(this, caption, frame, width, height);
    setFont(PixelFont("System", 14, true));
}

void TProgramWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

snedaria::QueueAdd TProgramWindow::QueueForPrinting(const std::string& title, const std::string& sourceFile) {
    const snedaria::QueueAdd added = snedaria::AddToPrintQueue(snedaria::App().PrintQueue, title, sourceFile);
    if (added == snedaria::QueueAdd::Full)
        MessageDlg(snedaria::QueueFullMessage(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    return added;
}
