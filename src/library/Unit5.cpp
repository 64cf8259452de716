#include "library/Unit5.h"

#include "platform/Controls.h"

TForm5::TForm5(QWidget* parent) : QWidget(parent) {
    SetUpWindow(this, QStringLiteral("А знаете ли вы"), TFrame::NoTitleButtons, 538, 322);
    setFont(PixelFont("System", 14, true));
}
