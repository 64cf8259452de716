#include "platform/PrinterOutput.h"

#include "core/Errors.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace fs = std::filesystem;

namespace {
bool pdfOnly = false;
}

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
    if (target.ToPdf()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setOutputFileName(QString::fromStdString(target.pdfFile.string()));
    } else {
        printer_->setPrinterName(target.printerName);
    }
    // Margins a reader can hold the page by and a binder can punch, wider where the printer needs more.
    QPageLayout layout = printer_->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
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
}
