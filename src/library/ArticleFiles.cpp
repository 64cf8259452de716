#include "library/ArticleFiles.h"

#include "core/TextLines.h"

namespace snedaria {
namespace {

// Appends lines up to the next separator (passed over) or the end of the file.
void CopyArticle(LineReader& reader, std::vector<std::string>& out) {
    while (!reader.Eof()) {
        std::string line = reader.ReadLine();
        if (line == kSeparator)
            return;
        out.push_back(std::move(line));
    }
}

} // namespace

std::vector<std::string> ArticleTitles(const std::string& name) {
    LineReader reader(name);
    std::vector<std::string> titles;
    while (!reader.Eof()) {
        if (reader.ReadLine() != kSeparator)
            continue;
        std::string title = reader.ReadLine();
        if (!title.empty())
            titles.push_back(std::move(title));
    }
    return titles;
}

std::vector<std::string> ArticleText(const std::string& name, const std::string& title) {
    LineReader reader(name);
    std::vector<std::string> text;
    while (!reader.Eof()) {
        if (reader.ReadLine() != kSeparator)
            continue;
        if (reader.ReadLine() == title)
            CopyArticle(reader, text);
    }
    return text;
}

std::vector<std::string> ArticleAfterSeparator(const std::string& name, int n) {
    LineReader reader(name);
    std::vector<std::string> text;
    int separators = 0;
    while (!reader.Eof()) {
        if (reader.ReadLine() == kSeparator && ++separators == n) {
            CopyArticle(reader, text);
            break;
        }
    }
    return text;
}

} // namespace snedaria
