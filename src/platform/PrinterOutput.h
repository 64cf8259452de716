#pragma once
// The printer's text output: a print job of text lines placed on pages, through Qt PrintSupport.
//
// A job goes to the system's default printer when there is one. Without a printer it goes into a new
// PDF file in a folder the caller names; the file's name holds the date and time and a counter, so
// that printing again never overwrites an earlier print.
//
// A job for a printer is drawn into a private PDF file and handed to CUPS by the program itself, not
// by Qt's print engine, which drops CUPS's answer: so a printer that refuses the job, or fails it
// while printing, is reported instead of being taken for a printed job.
//
// Both files are PrivateFiles (core/ScratchFile.h): made once, exclusively and 0600, written and
// handed to CUPS through their descriptor, never opened again by name. A job counts as done only
// when every byte of its file is known to be on disk: a full disk is reported with the file's name.
#include "core/ScratchFile.h"

#include <QFont>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

class QPainter;
class QPdfWriter;
class PrivateFileDevice;

struct PrintTarget {
    QString printerName;             // empty: a PDF file
    std::filesystem::path pdfFolder; // where the PDF file goes when there is no printer
    std::filesystem::path pdfFile;   // the PDF file, once written
    bool ToPdf() const { return printerName.isEmpty(); }
};

// The default printer, or a PDF file in `pdfFolder`: the job names it "Печать-YYYYMMDD-HHMMSS-N.pdf"
// with the first N from 1 under which nothing stands yet.
PrintTarget ChoosePrintTarget(const std::filesystem::path& pdfFolder);

// While alive, every job goes into a PDF file, printer or not (tests never reach paper).
class PdfPrintingOnly {
public:
    PdfPrintingOnly();
    ~PdfPrintingOnly();
    PdfPrintingOnly(const PdfPrintingOnly&) = delete;
    PdfPrintingOnly& operator=(const PdfPrintingOnly&) = delete;

private:
    bool previous_;
};

// The least margin on every side of a printed page; the printable area lies within.
inline constexpr double kPageMarginMm = 20.0;

class PrinterOutput {
public:
    // Begins the job with `font`; IoError naming the file when the job's file cannot be made.
    PrinterOutput(const PrintTarget& target, const QFont& font);
    ~PrinterOutput(); // ends a job that was not ended
    PrinterOutput(const PrinterOutput&) = delete;
    PrinterOutput& operator=(const PrinterOutput&) = delete;

    // The printable area in device units; positions count from its top left corner.
    int PageWidth() const;
    int PageHeight() const;

    qreal PointSize() const { return font_.pointSizeF(); }
    void SetPointSize(qreal points);

    // In device units, for the current font.
    int TextHeight() const;
    int TextWidth(const QString& text) const;

    // Writes text with its top left corner at x, y of the current page.
    void TextOut(int x, int y, const QString& text);
    void NewPage();
    // Sends the last page and checks that the whole file was written (IoError naming it when not;
    // a PDF of the user's that could not be written whole is erased). For a printer, then hands the
    // job to CUPS and waits a few seconds for its end (handling messages meanwhile). AppError names
    // the printer and CUPS's reason when the job is refused, aborted or stopped; a job still
    // printing when the wait ends counts as sent.
    void EndDoc();

    // The job's file: the user's PDF, or the private spool file of a printer's job.
    const std::filesystem::path& File() const { return file_->Path(); }

private:
    void SendToPrinter();

    QString printerName_; // empty: the job is a PDF file of the user's
    std::optional<snedaria::PrivateFile> file_;
    std::unique_ptr<PrivateFileDevice> device_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
};

// The point size a font given in pixels of the windows' 96-dpi screen has on paper.
qreal PointsForScreenPixels(int pixels);
