#include "platform/PrinterOutput.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "platform/QtText.h"
#include "platform/Wait.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QIODevice>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
bool pdfOnly = false;

// How long the print manager follows a job that CUPS accepted before it counts it as sent.
constexpr auto kFollowJob = std::chrono::seconds(20);
constexpr int kPollMs = 100;

// Resolution of the job's pages, as Qt's printer gives it in high resolution.
constexpr int kDotsPerInch = 1200;

[[noreturn]] void WriteFailed(const fs::path& file) {
    throw snedaria::IoError(snedaria::IoError::Kind::WriteFault, "Disk write error",
                            snedaria::AboutFile(file));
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

// The PDF writer's output: the job's private file, through its descriptor. A failed write is kept
// by the file and raised when the job ends, as the writer goes on regardless.
class PrivateFileDevice : public QIODevice {
public:
    explicit PrivateFileDevice(snedaria::PrivateFile& file) : file_(file) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        return file_.Write(data, static_cast<std::size_t>(size)) ? size : -1;
    }

private:
    snedaria::PrivateFile& file_;
};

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
    target.pdfFolder = pdfFolder;
    return target;
}

qreal PointsForScreenPixels(int pixels) {
    return pixels * 72.0 / 96.0;
}

PrinterOutput::PrinterOutput(const PrintTarget& target, const QFont& font) : font_(font) {
    QMarginsF least;                // the printer's own smallest margins, in millimetres
    QPageSize paper(QPageSize::A4); // the printer's own paper
    if (target.ToPdf()) {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        file_.emplace(snedaria::PrivateFile::FirstFree(target.pdfFolder, [&](int n) {
            return QStringLiteral("Печать-%1-%2.pdf").arg(stamp).arg(n).toStdString();
        }));
    } else {
        // Drawn as PDF in the printer's own paper size and margins, then handed to CUPS by EndDoc.
        printerName_ = target.printerName;
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(printerName_);
        QPageLayout printerLayout = printer.pageLayout();
        printerLayout.setUnits(QPageLayout::Millimeter);
        least = printerLayout.minimumMargins();
        if (printerLayout.pageSize().isValid())
            paper = printerLayout.pageSize();
        file_.emplace(snedaria::PrivateFile::InScratchFolder("snedaria-print", ".pdf"));
    }
    device_ = std::make_unique<PrivateFileDevice>(*file_);
    writer_ = std::make_unique<QPdfWriter>(device_.get());
    writer_->setResolution(kDotsPerInch);
    writer_->setTitle(QStringLiteral("Снедария"));
    writer_->setCreator(QStringLiteral("Снедария"));
    // Margins a reader can hold the page by and a binder can punch, wider where the printer needs more.
    const QPageLayout layout(
        paper, QPageLayout::Portrait,
        QMarginsF(std::max(kPageMarginMm, least.left()), std::max(kPageMarginMm, least.top()),
                  std::max(kPageMarginMm, least.right()), std::max(kPageMarginMm, least.bottom())),
        QPageLayout::Millimeter);
    writer_->setPageLayout(layout);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get()))
        WriteFailed(file_->Path());
    painter_->setFont(font_);
    painter_->setPen(Qt::black);
}

PrinterOutput::~PrinterOutput() {
    // The painter draws into the writer and the writer into the file: they go first.
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
    writer_.reset();
}

int PrinterOutput::PageWidth() const {
    return writer_->width();
}
int PrinterOutput::PageHeight() const {
    return writer_->height();
}

void PrinterOutput::SetPointSize(qreal points) {
    font_.setPointSizeF(points);
    painter_->setFont(font_);
}

int PrinterOutput::TextHeight() const {
    return QFontMetrics(font_, writer_.get()).height();
}

int PrinterOutput::TextWidth(const QString& text) const {
    return QFontMetrics(font_, writer_.get()).horizontalAdvance(text);
}

void PrinterOutput::TextOut(int x, int y, const QString& text) {
    painter_->drawText(QPoint(x, y + QFontMetrics(font_, writer_.get()).ascent()), text);
}

void PrinterOutput::NewPage() {
    if (!writer_->newPage())
        WriteFailed(file_->Path());
}

void PrinterOutput::EndDoc() {
    if (painter_->isActive() && !painter_->end())
        WriteFailed(file_->Path());
    file_->Finish();
    if (printerName_.isEmpty()) {
        file_->Close();
        file_->Keep();
        return;
    }
    SendToPrinter();
}

void PrinterOutput::SendToPrinter() {
    // The job's file goes to the server through its descriptor, from the start.
    const QByteArray name = printerName_.toLocal8Bit();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), "Снедария", 0, nullptr);
    if (job == 0)
        PrinterFailed(printerName_, "не принял задание", QString::fromUtf8(cupsLastErrorString()));
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, "Снедария", CUPS_FORMAT_PDF, 1) ==
                HTTP_STATUS_CONTINUE;
    int readError = ::lseek(file_->Descriptor(), 0, SEEK_SET) < 0 ? errno : 0;
    char buffer[64 * 1024];
    while (sent && readError == 0) {
        const ssize_t n = ::read(file_->Descriptor(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            readError = n < 0 ? errno : 0;
            break;
        }
        sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer, static_cast<std::size_t>(n)) ==
               HTTP_STATUS_CONTINUE;
    }
    const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    if (readError != 0 || !sent || status > IPP_STATUS_OK_CONFLICTING)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0); // no half a job on paper
    if (readError != 0) {
        snedaria::IoError e = snedaria::IoError::FromErrno(readError);
        throw snedaria::IoError(e.kind(), e.what(), snedaria::AboutFile(file_->Path()));
    }
    if (!sent || status > IPP_STATUS_OK_CONFLICTING)
        PrinterFailed(printerName_, "не принял задание", reason);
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
