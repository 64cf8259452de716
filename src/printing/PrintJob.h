#pragma once
// One print job of lines laid out on pages (LayOutPrint): to the system's default printer, or to a
// new PDF file of the user's when there is none. The print manager's pages and the shopping list
// both print through it.
#include "platform/PrinterOutput.h"
#include "printing/PrintDocument.h"

#include <QFont>

#include <filesystem>
#include <functional>
#include <vector>

class QWidget;

namespace snedaria {

// One print of a window at a time. The wait for the printer hands on the window messages, so a
// second press of the window's print button would start a second job while the first is followed:
// while a print runs the button is disabled and Running() is true; afterwards the button is enabled
// again if `enableAfter` says so then.
class OnePrintAtATime {
public:
    explicit OnePrintAtATime(
        QWidget* button, std::function<bool()> enableAfter = [] { return true; })
        : button_(button), enableAfter_(std::move(enableAfter)) {}
    bool Running() const { return running_; }
    // Runs `print` unless a print is running already; false when it did not run.
    bool Run(const std::function<void()>& print);

private:
    QWidget* button_;
    std::function<bool()> enableAfter_;
    bool running_ = false;
};

// `font` is a window's font; the job uses its size on paper (`fallbackPixels` when the font is
// given in points), and the larger size for the lines marked large. Returns where the job went.
PrintTarget PrintLines(const std::vector<PrintLine>& lines, QFont font, int fallbackPixels,
                       const std::filesystem::path& pdfFolder);

// A window's print into the user's working folder when there is no printer: prints the lines as
// PrintLines does and, for a PDF, tells the user "Принтер не найден. " + `saved` (CP1251) with the
// file's name on the next line, once the file is known to be whole. Returns the PDF file; empty for
// a printer.
std::filesystem::path PrintAndTell(const std::vector<PrintLine>& lines, const QFont& font, int fallbackPixels,
                                   const std::string& saved);

} // namespace snedaria
