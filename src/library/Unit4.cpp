#include "library/Unit4.h"

#include "platform/Controls.h"

TForm4::TForm4(QWidget* parent) : QWidget(parent) {
    SetUpWindow(this, QStringLiteral("Снедария"), TFrame::Dialog, 477, 357);
    setFont(PixelFont("System", 14, true));
}
