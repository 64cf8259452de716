#include "library/ContentsList.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/TextLines.h"

#include <limits>
#include <stdexcept>

namespace snedaria {

bool ContentsBuilder::Add(std::string_view line) {
    ++list_.lineCount;
    if (list_.loadFailed)
        return false;
    int level = 0;
    while (level < static_cast<int>(line.size()) && (line[level] == ' ' || line[level] == '\t'))
        ++level;
    // Empty `chain_` means "at the root".
    if (chain_.empty() || level > previousLevel_) {
        if (level > previousLevel_ + 1) {
            list_.loadFailed = true;
            return false;
        }
    } else {
        // Go up (previous level - level + 1) times; the root has no parent to go to.
        const int ups = previousLevel_ - level + 1;
        if (ups > static_cast<int>(chain_.size())) {
            list_.loadFailed = true;
            return false;
        }
        chain_.resize(chain_.size() - ups);
    }
    if (list_.parent.empty())
        list_.firstLevel = level;
    list_.parent.push_back(chain_.empty() ? 0 : chain_.back());
    const std::string_view text = line.substr(level);
    if (list_.text.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("contents list");
    list_.text.append(text);
    list_.start.push_back(static_cast<std::uint32_t>(list_.text.size()));
    chain_.push_back(static_cast<int>(list_.parent.size()));
    previousLevel_ = level;
    return true;
}

ContentsList ContentsBuilder::Finish() {
    list_.lineCount = std::max(list_.lineCount, 1);
    list_.text.shrink_to_fit();
    list_.start.shrink_to_fit();
    list_.parent.shrink_to_fit();
    return std::move(list_);
}

ContentsList ParseContentsList(const std::vector<std::string>& lines) {
    ContentsBuilder builder;
    for (const std::string& line : lines)
        builder.Add(line);
    return builder.Finish();
}

ContentsList ReadContentsList(const std::string& name) {
    InputFile file = InputFile::Named(name, kWalkedFileBytes);
    ContentsBuilder builder;
    WalkLines([&](char* to, std::size_t size) { return file.Read(to, size); },
              [&](std::string_view line, std::uint64_t, std::uint64_t) {
                  if (builder.Lines() == kMaxContentsEntries)
                      throw IoError(IoError::Kind::TooLarge, "File too large",
                                    AboutFile(file.Path()) + Cp<": в списке больше ">() +
                                        std::to_string(kMaxContentsEntries) + Cp<" строк">());
                  builder.Add(line);
                  return true;
              });
    return builder.Finish();
}

} // namespace snedaria
