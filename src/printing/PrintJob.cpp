#include "printing/PrintJob.h"

#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Paths.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"

#include <QWidget>

namespace snedaria {

bool OnePrintAtATime::Run(const std::function<void()>& print) {
    if (running_)
        return false;
    running_ = true;
    // A disabled button gives its focus away; a keyboard user gets it back when the print is over.
    const bool focused = button_->hasFocus();
    button_->setEnabled(false);
    struct Done {
        OnePrintAtATime& self;
        bool focused;
        ~Done() {
            self.running_ = false;
            self.button_->setEnabled(self.enableAfter_());
            if (focused && self.button_->isEnabled())
                self.button_->setFocus(Qt::OtherFocusReason);
        }
    } done{*this, focused};
    print();
    return true;
}

PrintTarget PrintLines(const std::vector<PrintLine>& lines, QFont font, int fallbackPixels,
                       const std::filesystem::path& pdfFolder) {
    PrintTarget target = ChoosePrintTarget(pdfFolder);
    font.setPointSizeF(PointsForScreenPixels(font.pixelSize() > 0 ? font.pixelSize() : fallbackPixels));
    PrinterOutput printer(target, font);
    const qreal normal = printer.PointSize(), larger = normal + kLargerFontPoints;
    auto useFont = [&](bool large) {
        const qreal wanted = large ? larger : normal;
        if (printer.PointSize() != wanted)
            printer.SetPointSize(wanted);
    };
    const TextMeasure measure{[&](bool large) {
                                  useFont(large);
                                  return printer.TextHeight();
                              },
                              [&](const std::string& text, bool large) {
                                  useFont(large);
                                  return printer.TextWidth(FromCp(text));
                              }};
    int page = 0;
    for (const auto& line : LayOutPrint(lines, printer.PageWidth(), printer.PageHeight(), measure)) {
        for (; page < line.page; ++page)
            printer.NewPage();
        useFont(line.large);
        printer.TextOut(line.x, line.y, FromCp(line.text));
    }
    printer.EndDoc();
    if (target.ToPdf())
        target.pdfFile = printer.File();
    return target;
}

std::filesystem::path PrintAndTell(const std::vector<PrintLine>& lines, const QFont& font, int fallbackPixels,
                                   const std::string& saved) {
    const PrintTarget target = PrintLines(lines, font, fallbackPixels, ResolvePath(App().WorkDir));
    if (!target.ToPdf())
        return {};
    MessageDlg(Cp<"Принтер не найден. ">() + saved + "\n" + Utf8ToCp1251(target.pdfFile.string()),
               TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
    return target.pdfFile;
}

} // namespace snedaria
