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
