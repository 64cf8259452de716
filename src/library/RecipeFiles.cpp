#include "library/RecipeFiles.h"

#include "core/TextLines.h"
#include "library/RecipeIndex.h"

#include <algorithm>

namespace snedaria {

// The lookups go through the index, which reads a file again whenever it changed, so each answers
// what reading the files line by line from their start would answer.

std::optional<CollectionEntry> FindCollectionEntry(const std::string& dataRoot, const std::string& title) {
    auto after = RecipeIndex::Shared().LinesAfter(dataRoot + "list.lst", title);
    if (!after)
        return std::nullopt;
    return CollectionEntry{std::move(after->first), std::move(after->second)};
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
    // In this order, and no further than the first index that lists the entry.
    for (const auto& index : kIndexes) {
        if (RecipeIndex::Shared().HoldsLine(dataRoot + index.file, title)) {
            if (!index.database)
                return std::nullopt;
            return std::string(index.database);
        }
    }
    return std::string("base.dba");
}

std::optional<RecipeRecord> ReadRecipeRecord(const std::string& databaseName, const std::string& title) {
    RecipeRecord record;
    const bool found = RecipeIndex::Shared().ReadRecord(databaseName, title, false, [&](LineReader& reader) {
        record.picture = reader.ReadLine();
        record.pictureMarkBlank = IsBlank(reader.ReadLine());
        reader.ReadLine(); // the list line, whatever it holds
        record.body.clear();
        for (int i = 0; i < kMaxRecordLines; ++i) {
            std::string line = reader.ReadLine();
            if (line == kStopLine)
                break;
            if (!IsBlank(line))
                record.body.push_back(std::move(line));
            if (reader.Eof())
                break;
        }
    });
    if (!found)
        return std::nullopt;
    return record;
}

PanelSize RecipePanelSize(const std::vector<std::string>& body, bool pictureMarkBlank) {
    PanelSize size{359, 417, 349, 407};
    int lines = static_cast<int>(body.size());
    if (lines < 23) {
        size.panelHeight = 15 * lines + 20;
        size.memoHeight = 15 * lines + 10;
        if (pictureMarkBlank) {
            int widest = 0;
            for (const auto& line : body)
                widest = std::max(widest, static_cast<int>(line.size()));
            size.panelWidth = 8 * widest + 20;
            size.memoWidth = 8 * widest + 10;
        }
    }
    return size;
}

} // namespace snedaria
