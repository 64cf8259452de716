#include "app/PictureWindow.h"

#include "controls/GifImage.h"
#include "platform/BitBtn.h"
#include "platform/QtText.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"

#include <QLabel>

TViewF::TViewF(QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("Картинка"), TFrame::SystemMenuOnly, 505, 603) {
    GifImage1 = new TGifImage(this);
    GifImage1->setGeometry(0, 0, 505, 603);
    GifImage1->SetCenter(true);
    BitBtn1 = new TBitBtn(this, QStringLiteral("OK"), TBitBtnKind::bkOK);
    BitBtn1->setAccessibleName(QStringLiteral("ОК"));
    BitBtn1->setGeometry(4, 4, 75, 27);
    Label1 = new QLabel(this);
    Label1->hide();
    connect(BitBtn1, &QPushButton::clicked, this, &TViewF::BitBtn1Click);
    InstallWindowKeys(this, BitBtn1, {BitBtn1});
}

void TViewF::ShowPicture(const QString& title, const std::string& file) {
    setWindowTitle(title);
    Label1->setText(FromCp(file));
    GifImage1->SetGifFileName(file);
    OpenWindow(this);
}

void TViewF::BitBtn1Click() {
    close();
}
