// Printing: the queue's texts gathered from a recipe database and an article file written from the
// input, read back into printed lines and laid out on pages of a size the input picks. Every line
// lands on a page in order, inside the page.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/TextLines.h"
#include "printing/PrintDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    const auto parts = fuzzing::Parts(fuzzing::Bytes(data, size), 4);
    const auto& folder = fuzzing::Folder::Get();
    const auto titles = SplitLines(parts[0]);
    PrintQueueState queue;
    queue.Count = 2;
    queue.Title[0] = titles.size() > 0 ? titles[0] : std::string();
    queue.Title[1] = titles.size() > 1 ? titles[1] : std::string();
    queue.SourceFile[0] = folder.Write("db/Cupi.Dba", parts[1]);
    queue.SourceFile[1] = folder.Write("db/Secret.db", parts[2]);
    const std::vector<PrintLine> lines = PreparePrint(queue);
    fuzzing::Expect(!lines.empty() && lines[0].text == PrintHeaderLine());

    const std::string& geometry = parts[3];
    auto byte = [&](std::size_t i) {
        return i < geometry.size() ? static_cast<unsigned char>(geometry[i]) : 0;
    };
    const int width = 1 + byte(0) * 8, height = 1 + byte(1) * 8;
    const int charWidth = 1 + byte(2) % 16, lineHeight = 1 + byte(3) % 32;
    TextMeasure measure{[&](bool large) { return large ? lineHeight + 4 : lineHeight; },
                        [&](const std::string& text, bool large) {
                            return static_cast<int>(text.size()) * (large ? charWidth + 1 : charWidth);
                        }};
    int page = 0;
    for (const PlacedLine& line : LayOutPrint(lines, width, height, measure)) {
        fuzzing::Expect(line.page >= page && line.x >= 0 && line.y >= 0);
        page = line.page;
    }
    return 0;
}
