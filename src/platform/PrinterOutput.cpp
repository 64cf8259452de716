#include "platform/PrinterOutput.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "platform/QtText.h"
#include "platform/Wait.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
bool pdfOnly = false;

// How long the print manager follows a job that CUPS accepted before it counts it as sent.
constexpr auto kFollowJob = std::chrono::seconds(20);
constexpr int kPollMs = 100;

// A new private file for a printer's job, in the user's runtime folder when there is one.
std::string CreateSpoolFile() {
    const char* base = std::getenv("XDG_RUNTIME_DIR");
    if (!base || !*base)
        base = std::getenv("TMPDIR");
    if (!base || !*base)
        base = "/tmp";
    std::string name = std::string(base) + "/snedaria-print-XXXXXX.pdf";
    const int fd = ::mkstemps(name.data(), 4);
    if (fd < 0)
        throw snedaria::AppError("Disk write error");
    ::close(fd);
    return name;
}

// "Принтер «NAME» ...:" and CUPS's reason on the next line, in the messages' code page.
[[noreturn]] void PrinterFailed(const QString& printer, const char* what, const QString& reason) {
    throw snedaria::AppError(
        ToCp(QStringLiteral("Принтер «%1» %2.\n%3").arg(printer, QString::fromUtf8(what), reason)));
}

// The state of job `id` of `printer` and the printer's own message about it.
ipp_jstate_t JobState(const QString& printer, int id) {
    cups_job_t* jobs = nullptr;
    const QByteArray name = printer.toLocal8Bit();
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ALL);
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    bool found = false;
    for (int i = 0; i < count; ++i)
        if (jobs[i].id == id) {
            state = jobs[i].state;
            found = true;
        }
    cupsFreeJobs(count, jobs);
    // A job that the server no longer lists was purged after its end.
    return found ? state : IPP_JSTATE_COMPLETED;
}

QString PrinterStateMessage(const QString& printer) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.toLocal8Bit().constData(), nullptr);
    QString message;
    if (dest) {
        if (const char* text = cupsGetOption("printer-state-message", dest->num_options, dest->options))
            message = QString::fromUtf8(text);
        cupsFreeDests(1, dest);
    }
    return message;
}
} // namespace

PdfPrintingOnly::PdfPrintingOnly() : previous_(pdfOnly) {
    pdfOnly = true;
}
PdfPrintingOnly::~PdfPrintingOnly() {
    pdfOnly = previous_;
}

PrintTarget ChoosePrintTarget(const fs::path& pdfFolder) {
    PrintTarget target;
    if (!pdfOnly) {
        QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (!printer.isNull()) {
            target.printerName = printer.printerName();
            return target;
        }
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    std::error_code ec;
    for (int n = 1;; ++n) {
        QString name = QStringLiteral("Печать-%1-%2.pdf").arg(stamp).arg(n);
        fs::path file = pdfFolder / name.toStdString();
        if (!fs::exists(file, ec)) {
            target.pdfFile = fs::absolute(file, ec);
            return target;
        }
    }
}

qreal PointsForScreenPixels(int pixels) {
    return pixels * 72.0 / 96.0;
}

PrinterOutput::PrinterOutput(const PrintTarget& target, const QFont& font)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), painter_(std::make_unique<QPainter>()),
      font_(font) {
    QMarginsF least; // the printer's own smallest margins, in millimetres
    if (target.ToPdf()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setOutputFileName(QString::fromStdString(target.pdfFile.string()));
    } else {
        // Drawn as PDF in the printer's own paper size and margins, then handed to CUPS by EndDoc.
        printerName_ = target.printerName;
        spoolFile_ = CreateSpoolFile();
        printer_->setPrinterName(printerName_);
        QPageLayout printerLayout = printer_->pageLayout();
        printerLayout.setUnits(QPageLayout::Millimeter);
        least = printerLayout.minimumMargins();
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageSize(printerLayout.pageSize().isValid() ? printerLayout.pageSize()
                                                                 : QPageSize(QPageSize::A4));
        printer_->setOutputFileName(QString::fromStdString(spoolFile_));
    }
    // Margins a reader can hold the page by and a binder can punch, wider where the printer needs more.
    QPageLayout layout = printer_->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    least = QMarginsF(std::max(least.left(), layout.minimumMargins().left()),
                      std::max(least.top(), layout.minimumMargins().top()),
                      std::max(least.right(), layout.minimumMargins().right()),
                      std::max(least.bottom(), layout.minimumMargins().bottom()));
    layout.setMargins(QMarginsF(std::max(kPageMarginMm, least.left()), std::max(kPageMarginMm, least.top()),
                                std::max(kPageMarginMm, least.right()),
                                std::max(kPageMarginMm, least.bottom())));
    printer_->setPageLayout(layout);
    printer_->setDocName(QStringLiteral("Снедария"));
    if (!painter_->begin(printer_.get()))
        throw target.ToPdf() ? snedaria::AppError("Disk write error")
                             : snedaria::AppError("Printer selected is not valid");
    painter_->setFont(font_);
    painter_->setPen(Qt::black);
}

PrinterOutput::~PrinterOutput() {
    if (painter_->isActive())
        painter_->end();
    if (!spoolFile_.empty())
        ::unlink(spoolFile_.c_str());
}

int PrinterOutput::PageWidth() const {
    return printer_->width();
}
int PrinterOutput::PageHeight() const {
    return printer_->height();
}

void PrinterOutput::SetPointSize(qreal points) {
    font_.setPointSizeF(points);
    painter_->setFont(font_);
}

int PrinterOutput::TextHeight() const {
    return QFontMetrics(font_, printer_.get()).height();
}

int PrinterOutput::TextWidth(const QString& text) const {
    return QFontMetrics(font_, printer_.get()).horizontalAdvance(text);
}

void PrinterOutput::TextOut(int x, int y, const QString& text) {
    painter_->drawText(QPoint(x, y + QFontMetrics(font_, printer_.get()).ascent()), text);
}

void PrinterOutput::NewPage() {
    printer_->newPage();
}

void PrinterOutput::EndDoc() {
    if (painter_->isActive() && !painter_->end())
        throw snedaria::AppError("Disk write error");
    if (!printerName_.isEmpty())
        SendToPrinter();
}

void PrinterOutput::SendToPrinter() {
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printerName_.toLocal8Bit().constData(),
                                   spoolFile_.c_str(), "Снедария", 0, nullptr);
    ::unlink(spoolFile_.c_str());
    spoolFile_.clear();
    if (job == 0)
        PrinterFailed(printerName_, "не принял задание", QString::fromUtf8(cupsLastErrorString()));
    const auto until = std::chrono::steady_clock::now() + kFollowJob;
    while (std::chrono::steady_clock::now() < until) {
        switch (JobState(printerName_, job)) {
        case IPP_JSTATE_COMPLETED:
            return;
        case IPP_JSTATE_STOPPED:
            // A stopped job would print later, after the user has been told it failed and has
            // perhaps printed again: it is cancelled, so a failure leaves nothing behind.
            cupsCancelJob2(CUPS_HTTP_DEFAULT, printerName_.toLocal8Bit().constData(), job, 0);
            [[fallthrough]];
        case IPP_JSTATE_ABORTED:
        case IPP_JSTATE_CANCELED: {
            QString reason = PrinterStateMessage(printerName_);
            PrinterFailed(printerName_, "не напечатал задание",
                          reason.isEmpty() ? QStringLiteral("Задание прервано.") : reason);
        }
        default:
            WaitWithMessages(kPollMs);
        }
    }
}
