#include "library/ContentsList.h"

#include "core/TextLines.h"

namespace snedaria {

ContentsList ParseContentsList(const std::vector<std::string>& lines) {
    ContentsList list;
    // The chain of open entries from the top down to the current one; empty means "at the root".
    std::vector<int> chain;
    int previousLevel = 0;
    for (const std::string& line : lines) {
        int level = 0;
        while (level < static_cast<int>(line.size()) && (line[level] == ' ' || line[level] == '\t'))
            ++level;
        ContentsEntry entry{level, 0, line.substr(level)};
        if (chain.empty() || level > previousLevel) {
            if (level > previousLevel + 1) {
                list.loadFailed = true;
                return list;
            }
        } else {
            // Go up (previous level - level + 1) times; the root has no parent to go to.
            int ups = previousLevel - level + 1;
            if (ups > static_cast<int>(chain.size())) {
                list.loadFailed = true;
                return list;
            }
            chain.resize(chain.size() - ups);
        }
        entry.parent = chain.empty() ? 0 : chain.back();
        list.entries.push_back(std::move(entry));
        chain.push_back(static_cast<int>(list.entries.size()));
        previousLevel = level;
    }
    return list;
}

ContentsList ReadContentsList(const std::string& name) {
    return ParseContentsList(ReadAllLines(name));
}

int CountContentsLines(const std::string& name) {
    LineReader reader(name);
    int count = 0;
    do {
        reader.ReadLine();
        ++count;
    } while (!reader.Eof());
    return count;
}

} // namespace snedaria
