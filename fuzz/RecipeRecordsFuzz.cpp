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
        const PanelSize panel = RecipePanelSize(record->body, record->pictureMarkBlank);
        fuzzing::Expect(panel.panelWidth > 0 && panel.panelHeight > 0);
    }
    return 0;
}
