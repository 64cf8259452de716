#include "library/RecipeFiles.h"

#include "core/TextLines.h"

#include <algorithm>

namespace snedaria {

std::optional<CollectionEntry> FindCollectionEntry(const std::string& dataRoot, const std::string& title) {
    LineReader reader(dataRoot + "list.lst");
    while (!reader.Eof()) {
        if (reader.ReadLine() == title) {
            CollectionEntry entry;
            entry.file = reader.ReadLine();
            entry.picture = reader.ReadLine();
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindRecipeBase(const std::string& dataRoot, const std::string& title) {
    struct Index {
        const char* file;
        const char* database; // nullptr: the entry opens nothing
    };
    static const Index kIndexes[] = {
        {"inf\\Free.inf", nullptr},         {"inf\\Hide.inf", "Hide.Dba"},
        {"inf\\Conserv.inf", "Garnir.Dba"}, {"inf\\Cupi.inf", "Cupi.Dba"},
        {"inf\\Couci.inf", "Couci.Dba"},    {"inf\\Maco.inf", "Maco.Dba"},
        {"inf\\Salaty.inf", "Salaty.Dba"},  {"inf\\Zakuski.inf", "Zakuski.Dba"},
    };
    for (const auto& index : kIndexes) {
        LineReader reader(dataRoot + index.file);
        while (!reader.Eof()) {
            if (reader.ReadLine() == title) {
                if (!index.database)
                    return std::nullopt;
                return std::string(index.database);
            }
        }
    }
    return std::string("base.dba");
}

std::optional<RecipeRecord> ReadRecipeRecord(const std::string& databaseName, const std::string& title) {
    LineReader reader(databaseName);
    while (!reader.Eof()) {
        if (reader.ReadLine() != kStartLine)
            continue;
        if (reader.ReadLine() != title)
            continue;
        RecipeRecord record;
        record.picture = reader.ReadLine();
        record.pictureMarkBlank = IsBlank(reader.ReadLine());
        reader.ReadLine(); // the list line, whatever it holds
        for (int i = 0; i < kMaxRecordLines; ++i) {
            std::string line = reader.ReadLine();
            if (line == kStopLine)
                break;
            if (!IsBlank(line))
                record.body.push_back(std::move(line));
            if (reader.Eof())
                break;
        }
        return record;
    }
    return std::nullopt;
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
