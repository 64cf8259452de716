#include "films/Film.h"

#include "core/Cp1251.h"
#include "core/Paths.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

#include <QFontDatabase>

namespace snedaria {

std::string FontFailureMessage(const std::string& family) {
    return Cp("Немогу зарегестрировать шрифт ") + "\"" + family + "\"";
}

void RegisterFonts() {
    struct FontFile {
        const char* file;
        const char* family;
    };
    static const FontFile kFonts[] = {
        {"font\\Academy.ttf", "Academy"},       {"font\\AGHCR.ttf", "Ag_Helvetica"},
        {"font\\AGFUTCB.ttf", "Ag_Futuria Bold"}, {"font\\TORHOITA.ttf", "Torhok"},
        {"font\\ARS.ttf", "ArtScript"},
    };
    for (const auto& font : kFonts) {
        QString path = QString::fromStdString(ResolvePath(font.file).string());
        if (QFontDatabase::addApplicationFont(path) < 0)
            MessageDlg(FontFailureMessage(font.family), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    }
}

} // namespace snedaria

TFilm_f::TFilm_f(QWidget* parent) : QWidget(parent) {
    SetUpWindow(this, QStringLiteral("Слайд-фильм"), TFrame::NoTitleButtons, 471, 425);
    setFont(PixelFont("System", 14, true));
    BitBtn1 = new TBitBtn(this, QStringLiteral("Выход"), TBitBtnKind::bkAbort);
    BitBtn1->setGeometry(380, 390, 84, 27);
    connect(BitBtn1, &QPushButton::clicked, this, &TFilm_f::BitBtn1Click);
    FormCreate();
}

void TFilm_f::FormCreate() { snedaria::RegisterFonts(); }

void TFilm_f::BitBtn1Click() { hide(); }
