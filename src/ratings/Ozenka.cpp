#include "ratings/Ozenka.h"

#include "platform/Controls.h"

TFormOZ::TFormOZ(QWidget* parent) : QWidget(parent) {
    SetUpWindow(this, QStringLiteral("Оценка приготовленных блюд"), TFrame::NoTitleButtons, 426, 294);
    setFont(PixelFont("System", 14, true));
    Panel1 = new TPanel(this);
    Panel1->setGeometry(8, 8, 410, 30);
    BitBtn2 = new TBitBtn(this, QStringLiteral("Выйти"), TBitBtnKind::bkAbort);
    BitBtn2->setGeometry(330, 258, 88, 28);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormOZ::BitBtn2Click);
}

void TFormOZ::BitBtn2Click() { hide(); }
