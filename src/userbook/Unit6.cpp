#include "userbook/Unit6.h"

#include "platform/Controls.h"

TForm6::TForm6(QWidget* parent) : QWidget(parent) {
    SetUpWindow(this, QStringLiteral("Личная кулинарная книга"), TFrame::SystemMenuOnly, 623, 370);
    setFont(PixelFont("System", 14, true));
}
