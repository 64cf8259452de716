// The measure tables inf\old.tab and inf\crav.tab, read from the file as the page of tables reads
// them: the bounded file reader gives the same lines as the bytes hold.
#include "FuzzSupport.h"
#include "core/FileIo.h"
#include "core/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    const std::string bytes = fuzzing::Bytes(data, size);
    const std::string name = fuzzing::Folder::Get().Write("inf/old.tab", bytes);
    fuzzing::Expect(ReadFileBytes(name) == bytes);
    const auto lines = ReadAllLines(name);
    fuzzing::Expect(lines == SplitLines(bytes));
    for (const auto& line : lines)
        fuzzing::Expect(line.size() <= kMaxLineLength);
    return 0;
}
