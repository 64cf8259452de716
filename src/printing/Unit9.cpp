#include "printing/Unit9.h"

#include "platform/Controls.h"

TForm9::TForm9(QWidget* parent) : QWidget(parent) {
    SetUpWindow(this, QStringLiteral("Менеджер печати"), TFrame::SystemMenuOnly, 332, 203);
    setFont(PixelFont("System", 14, true));
}
