#include "library/Unit2.h"

#include "platform/Controls.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    SetUpWindow(this, QStringLiteral("Снедария"), TFrame::None, 453, 331);
    setFont(PixelFont("System", 14, true));
}
