#include "library/RecipeFiles.h"

#include "core/TextLines.h"
#include "library/DataLayout.h"
#include "library/RecipeIndex.h"

#include <algorithm>

namespace snedaria {

// The lookups go through the index, which reads a file again whenever it changed, so each answers
// what reading the files line by line from their start would answer.

std::optional<CollectionEntry> FindCollectionEntry(const std::string& dataRoot, const std::string& title) {
    auto after = RecipeIndex::Shared().LinesAfter(dataRoot + layout::kCollectionsList, title);
    if (!after)
        return std::nullopt;
    return CollectionEntry{std::move(after->first), std::move(after->second)};
}

std::optional<std::string> FindRecipeBase(const std::string& dataRoot, const std::string& title) {
    // In this order, and no further than the first index that lists the entry.
    for (const auto& index : layout::kIndexFiles) {
        if (RecipeIndex::Shared().HoldsLine(dataRoot + index.file, title)) {
            if (!index.database)
                return std::nullopt;
            return std::string(index.database);
        }
    }
    return std::string(layout::kMainDatabase);
}

namespace {

// The rest of a record after its title line, as the recipe display reads it: `next` gives the
// following line (empty past the end), `atEnd` whether the last one has been read.
template <class Next, class AtEnd> RecipeRecord ReadAfterTitle(Next next, AtEnd atEnd) {
    RecipeRecord record;
    record.picture = next();
    record.pictureMarkBlank = IsBlank(next());
    next(); // the list line, whatever it holds
    record.body.clear();
    for (int i = 0; i < kMaxRecordLines; ++i) {
        std::string line = next();
        if (line == kStopLine)
            break;
        if (!IsBlank(line))
            record.body.push_back(std::move(line));
        if (atEnd())
            break;
    }
    return record;
}

} // namespace

std::optional<RecipeRecord> ReadRecipeRecord(const std::string& databaseName, const std::string& title) {
    RecipeRecord record;
    const bool found = RecipeIndex::Shared().ReadRecord(databaseName, title, false, [&](LineReader& reader) {
        record = ReadAfterTitle([&] { return reader.ReadLine(); }, [&] { return reader.Eof(); });
    });
    if (!found)
        return std::nullopt;
    return record;
}

RecipeRecord RecipeRecordAfterTitle(const std::vector<std::string>& lines, std::size_t titleLine) {
    std::size_t at = titleLine + 1;
    return ReadAfterTitle([&] { return at < lines.size() ? lines[at++] : (++at, std::string()); },
                          [&] { return at >= lines.size(); });
}

PanelSize RecipePanelSize(const std::vector<int>& lineWidths, int titleWidth, bool pictureMarkBlank,
                          const MemoMetrics& m) {
    // The memo sits 6 pixels in from the panel's left and below the title strip, 4 from its other
    // edges; the title's label is 3 pixels in from either side.
    constexpr int kAroundMemoWidth = 10, kAroundMemoHeight = 10, kAroundTitle = 6;
    PanelSize size{kRecipePanelWidth, kRecipePanelHeight, kRecipePanelWidth - kAroundMemoWidth,
                   kRecipePanelHeight - kAroundMemoHeight - m.headingHeight, 6 + m.headingHeight};
    const int lines = static_cast<int>(lineWidths.size());
    if (lines >= kShortRecipeLines)
        return size;
    const int widest = lines == 0 ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end());
    if (pictureMarkBlank) {
        const int panelWidth = std::max(widest + m.chromeWidth + kAroundMemoWidth, titleWidth + kAroundTitle);
        size.panelWidth = std::min(panelWidth, kRecipePanelMaxWidth);
        size.memoWidth = size.panelWidth - kAroundMemoWidth;
    }
    size.scrollsAcross = widest + m.chromeWidth > size.memoWidth;
    const int memoHeight =
        lines * m.lineHeight + m.chromeHeight + (size.scrollsAcross ? m.scrollBarExtent : 0);
    size.scrollsDown = memoHeight > size.memoHeight;
    size.memoHeight = std::min(memoHeight, size.memoHeight);
    size.panelHeight = size.memoHeight + kAroundMemoHeight + m.headingHeight;
    return size;
}

} // namespace snedaria
