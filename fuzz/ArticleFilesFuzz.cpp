// An article file: its titles, the text of a title (the input's first part) and of the n-th tip.
#include "FuzzSupport.h"
#include "core/TextLines.h"
#include "library/ArticleFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    const auto parts = fuzzing::Parts(fuzzing::Bytes(data, size), 2);
    const std::string title = LineReader::FromBytes(parts[0]).ReadLine();
    const std::string name = fuzzing::Folder::Get().Write("db/Secret.db", parts[1]);
    const auto lines = SplitLines(parts[1]);
    const auto titles = ArticleTitles(name);
    fuzzing::Expect(titles.size() <= lines.size());
    const auto text = ArticleText(name, title);
    fuzzing::Expect(text.size() <= lines.size());
    for (const auto& line : text)
        fuzzing::Expect(line != kSeparator);
    const int n = parts[0].empty() ? 1 : static_cast<unsigned char>(parts[0][0]) % 16;
    fuzzing::Expect(ArticleAfterSeparator(name, n).size() <= lines.size());
    return 0;
}
