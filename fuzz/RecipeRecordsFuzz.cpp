// A recipe database: the record found for a title (the input's first part) holds at most 151 body
// lines and no blank one.
#include "FuzzSupport.h"
#include "core/TextLines.h"
#include "library/RecipeFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    const auto parts = fuzzing::Parts(fuzzing::Bytes(data, size), 2);
    const std::string title = LineReader::FromBytes(parts[0]).ReadLine();
    const std::string name = fuzzing::Folder::Get().Write("db/base.dba", parts[1]);
    if (auto record = ReadRecipeRecord(name, title)) {
        fuzzing::Expect(record->body.size() <= static_cast<std::size_t>(kMaxRecordLines));
        for (const auto& line : record->body)
            fuzzing::Expect(!IsBlank(line));
        // Widths as the windows' condensed font gives them, about 8 pixels a character.
        std::vector<int> widths;
        for (const auto& line : record->body)
            widths.push_back(8 * static_cast<int>(line.size()));
        const MemoMetrics metrics{16, 10, 6, 16, 20};
        const PanelSize panel =
            RecipePanelSize(widths, 8 * static_cast<int>(title.size()), record->pictureMarkBlank, metrics);
        fuzzing::Expect(panel.panelWidth > 0 && panel.panelHeight > 0);
    }
    return 0;
}
