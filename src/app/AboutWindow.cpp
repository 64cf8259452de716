#include "app/AboutWindow.h"

#include "controls/GifImage.h"
#include "platform/BitBtn.h"
#include "platform/WindowKeys.h"
#include "platform/WindowLayout.h"

#include <QPlainTextEdit>

namespace {

const char* const kNote = "Перед вами дисковое издание «Снедарии» — домашней кулинарной книги.\n"
                          "Рецепты, советы и справочные таблицы собраны на этом диске и читаются с него; "
                          "свои рецепты и оценки программа хранит в вашей личной папке.\n"
                          "Пишите сюда что угодно: эта заметка не сохраняется.";

const char* const kCredits = "Снедария 1.01\n"
                             "Домашняя кулинарная книга для Linux.\n"
                             "\n"
                             "Рецепты и статьи: редакция «Снедарии».\n"
                             "Рисунки, звуки и музыка созданы для этого издания.\n"
                             "Фоновая музыка: народные мелодии в обработке редакции.\n"
                             "Шрифты: свободные шрифты под лицензиями, разрешающими\n"
                             "изменение; тексты лицензий лежат рядом с файлами шрифтов.\n"
                             "\n"
                             "Программа написана на C++ с Qt и SDL_mixer.\n"
                             "\n"
                             "Приятного аппетита!";

} // namespace

TForm10::TForm10(QWidget* parent)
    : TProgramWindow(parent, QStringLiteral("Об авторе"), TFrame::SystemMenuOnly, 420, 330) {
    GifImage1 = new TGifImage(this);
    GifImage1->setGeometry(8, 8, 100, 100);
    GifImage1->SetCenter(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setAccessibleName(QStringLiteral("Заметки"));
    Memo1->setGeometry(116, 8, 296, 100);
    Memo1->setPlainText(QString::fromUtf8(kNote));
    Memo1->setFont(PixelFont("System", 13, false));

    Memo2 = new QPlainTextEdit(this);
    Memo2->setAccessibleName(QStringLiteral("Об авторах"));
    Memo2->setGeometry(8, 116, 404, 168);
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setPlainText(QString::fromUtf8(kCredits));
    Memo2->setFont(PixelFont("System", 13, false));

    BitBtn1 = new TBitBtn(this, QStringLiteral("Ok"), TBitBtnKind::bkOK);
    BitBtn1->setAccessibleName(QStringLiteral("ОК"));
    BitBtn1->setGeometry(166, 292, 88, 30);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm10::BitBtn1Click);
    InstallWindowKeys(this, BitBtn1, {BitBtn1});
}

void TForm10::BitBtn1Click() {
    close();
}
