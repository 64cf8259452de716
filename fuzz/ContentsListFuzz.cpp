// The contents list: the tree it builds is well formed (each entry's parent comes before it and is
// one level up in the chain), and a list that loads whole has an entry for every line.
#include "FuzzSupport.h"
#include "core/TextLines.h"
#include "library/ContentsList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    const std::string bytes = fuzzing::Bytes(data, size);
    const std::vector<std::string> lines = SplitLines(bytes);
    const ContentsList list = ParseContentsList(lines);
    fuzzing::Expect(list.size() <= lines.size());
    if (!list.loadFailed)
        fuzzing::Expect(list.size() == lines.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ContentsEntry entry = list.Entry(i);
        fuzzing::Expect(entry.parent >= 0 && static_cast<std::size_t>(entry.parent) <= i);
        fuzzing::Expect(entry.text.size() <= kMaxLineLength);
        fuzzing::Expect(entry.parent == 0 || list.Level(entry.parent - 1) == entry.level - 1);
    }
    fuzzing::Expect(list.lineCount == std::max<int>(1, static_cast<int>(lines.size())));
    // The file read a piece at a time gives the same list as its lines.
    const std::string name = fuzzing::Folder::Get().Write("base.lst", bytes);
    const ContentsList read = ReadContentsList(name);
    fuzzing::Expect(read.text == list.text && read.start == list.start && read.parent == list.parent &&
                    read.loadFailed == list.loadFailed && read.lineCount == list.lineCount);
    return 0;
}
