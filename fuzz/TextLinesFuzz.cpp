// The line reader over any bytes: every line within 255 characters and free of CR, the lines found
// again where the reader says they begin, and writing them back and reading again gives them back.
#include "FuzzSupport.h"
#include "core/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    const std::string bytes = fuzzing::Bytes(data, size);
    LineReader reader = LineReader::FromBytes(bytes);
    const std::string_view text = reader.Text();
    std::vector<std::string> lines;
    while (!reader.Eof()) {
        const std::size_t at = reader.Position();
        std::string line = reader.ReadLine();
        fuzzing::Expect(line.size() <= kMaxLineLength && line.find('\r') == std::string::npos);
        fuzzing::Expect(line.find('\x1a') == std::string::npos);
        fuzzing::Expect(IsInLine(text, at, line.size()));
        if (line.size() < kMaxLineLength)
            fuzzing::Expect(IsLineAt(text, at, line));
        lines.push_back(std::move(line));
    }
    fuzzing::Expect(reader.ReadLine().empty());
    fuzzing::Expect(SplitLines(bytes) == lines);
    fuzzing::Expect(SplitLines(JoinLines(lines)) == lines);
    return 0;
}
