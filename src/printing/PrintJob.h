#pragma once
// One print job of lines laid out on pages (LayOutPrint): to the system's default printer, or to a
// new PDF file of the user's when there is none. The print manager's pages and the shopping list
// both print through it.
#include "platform/PrinterOutput.h"
#include "printing/PrintDocument.h"

#include <QFont>

#include <filesystem>
#include <vector>

namespace snedaria {

// `font` is a window's font; the job uses its size on paper (`fallbackPixels` when the font is
// given in points), and the larger size for the lines marked large. Returns where the job went.
PrintTarget PrintLines(const std::vector<PrintLine>& lines, QFont font, int fallbackPixels,
                       const std::filesystem::path& pdfFolder);

} // namespace snedaria
