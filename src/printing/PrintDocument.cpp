#include "printing/PrintDocument.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/ScratchFile.h"
#include "core/Text.h"
#include "library/ArticleFiles.h"
#include "library/DataLayout.h"
#include "library/RecipeFiles.h"
#include "library/RecipeIndex.h"

#include <algorithm>

namespace snedaria {
namespace {

void WriteEntryHead(LineWriter& scratch, const std::string& title) {
    scratch.WriteLine(kSeparator);
    scratch.WriteLine(title);
    scratch.WriteLine("");
}

} // namespace

bool SkipPastRecordTitle(LineReader& source, const std::string& title, const std::string& marker,
                         bool firstLineIsTitle) {
    bool titleNext = false, first = true;
    while (!source.Eof()) {
        const std::string line = source.ReadLine();
        // The first line opens a record unless it is the marker that opens one itself.
        const bool isTitle = titleNext || (first && firstLineIsTitle && line != marker);
        first = false;
        if (isTitle && line == title)
            return true;
        titleNext = !isTitle && line == marker;
    }
    return false;
}

bool IsRecipeDatabase(const std::string& sourceFile) {
    std::size_t slash = sourceFile.find_last_of("\\/:");
    std::size_t dot = sourceFile.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    return EqualsIgnoringLatinCase(sourceFile.substr(dot + 1), "dba");
}

void AppendRecipeText(LineWriter& scratch, const PrintQueueState& queue, int entry,
                      const RecipeBodyAdjust& adjust) {
    const std::string& title = queue.Title[entry];
    // The index finds the record as a reading from the start would, and reads only the record.
    std::vector<std::string> text;
    const bool found =
        RecipeIndex::Shared().ReadRecord(queue.SourceFile[entry], title, true, [&](LineReader& source) {
            text.clear();
            // The picture line and the picture mark stand between the title and the end of the header.
            while (!source.Eof())
                if (source.ReadLineView() == kListLine)
                    break;
            while (!source.Eof()) {
                std::string_view line = source.ReadLineView();
                if (line == kStopLine)
                    break;
                if (!line.empty())
                    text.emplace_back(line);
            }
        });
    WriteEntryHead(scratch, title);
    if (!found)
        return;
    if (adjust)
        text = adjust(entry, std::move(text));
    for (const auto& line : text)
        scratch.WriteLine(line);
    scratch.WriteLine("");
}

void AppendArticleText(LineWriter& scratch, const PrintQueueState& queue, int entry) {
    const std::string& title = queue.Title[entry];
    LineReader source(queue.SourceFile[entry]);
    WriteEntryHead(scratch, title);
    if (!SkipPastRecordTitle(source, title, kSeparator, true))
        return;
    while (!source.Eof()) {
        std::string line = source.ReadLine();
        if (line == kSeparator)
            break;
        scratch.WriteLine(line);
    }
    scratch.WriteLine("");
}

std::optional<std::string> RecipeSourceOf(const std::string& dataRoot, const std::string& title) {
    if (title.empty() || FindCollectionEntry(dataRoot, title))
        return std::nullopt;
    const auto base = FindRecipeBase(dataRoot, title);
    if (!base)
        return std::nullopt;
    std::string source = dataRoot + layout::kDatabaseFolder + *base;
    if (!ReadRecipeRecord(source, title))
        return std::nullopt;
    return source;
}

void WritePrintScratch(LineWriter& scratch, const PrintQueueState& queue, const RecipeBodyAdjust& adjust) {
    for (int i = 0; i < queue.Count; ++i) {
        if (IsRecipeDatabase(queue.SourceFile[i]))
            AppendRecipeText(scratch, queue, i, adjust);
        else
            AppendArticleText(scratch, queue, i);
    }
}

void WritePrintScratch(const std::string& scratchName, const PrintQueueState& queue,
                       const RecipeBodyAdjust& adjust) {
    LineWriter scratch(scratchName);
    WritePrintScratch(scratch, queue, adjust);
    scratch.Close();
}

const std::string& PrintHeaderLine() {
    static const std::string header = Cp<"                Снедария .версия 1.0.">();
    return header;
}

std::vector<PrintLine> PrintLinesFromScratch(const std::vector<std::string>& scratchLines) {
    std::vector<PrintLine> lines{{PrintHeaderLine(), true}};
    for (std::size_t i = 0; i < scratchLines.size(); ++i) {
        if (scratchLines[i] == kSeparator) {
            // The title follows its mark; a mark on the last line has an empty title, as reading past
            // the end of a file gives.
            ++i;
            lines.push_back({i < scratchLines.size() ? scratchLines[i] : std::string(), true});
        } else {
            lines.push_back({"   " + scratchLines[i], false});
        }
    }
    return lines;
}

std::vector<PrintLine> PreparePrint(const PrintQueueState& queue, const std::string& scratchName,
                                    const RecipeBodyAdjust& adjust) {
    // The scratch file goes away with `scratch`, also when a source cannot be read.
    ScratchFile scratch(scratchName);
    WritePrintScratch(scratch.Writer(), queue, adjust);
    return PrintLinesFromScratch(scratch.LoadAndErase());
}

std::vector<PlacedLine> LayOutPrint(const std::vector<PrintLine>& lines, int pageWidth, int pageHeight,
                                    const TextMeasure& measure) {
    std::vector<PlacedLine> placed;
    int page = 0, y = 0;
    bool pageBreakDue = false;
    auto place = [&](std::string text, bool large) {
        if (pageBreakDue) {
            ++page;
            y = 0;
            pageBreakDue = false;
        }
        int advance = measure.height(large) + kLineGap;
        placed.push_back({page, 0, y, std::move(text), large});
        y += advance;
        if (y > pageHeight - 2 * advance)
            pageBreakDue = true;
    };
    for (const auto& line : lines) {
        std::string rest = line.text;
        // The longest start of the rest that fits, but always one character at least, so that a
        // page narrower than a character still makes progress.
        while (measure.width(rest, line.large) > pageWidth && rest.size() > 1) {
            std::size_t low = 1, high = rest.size() - 1;
            while (low < high) {
                std::size_t mid = (low + high + 1) / 2;
                if (measure.width(rest.substr(0, mid), line.large) <= pageWidth)
                    low = mid;
                else
                    high = mid - 1;
            }
            place(rest.substr(0, low), line.large);
            rest.erase(0, low);
        }
        place(std::move(rest), line.large);
    }
    return placed;
}

} // namespace snedaria
