#pragma once
// Article files: the cooking secrets, the help, the themed collections, the tips.
//     ####                 a separator: a line of exactly four number signs
//     Как сварить яйцо     the line after a separator is an article's title
//     text lines...        up to the next separator; empty lines belong to the text
//     ####                 the file ends with a separator after its last article
// Lines before the first separator belong to no article. Every reader takes the line after a
// separator as a title, even when it is "####" itself.
#include <string>
#include <vector>

namespace snedaria {

inline constexpr const char* kSeparator = "####";

// The titles in file order, leaving out empty title lines.
std::vector<std::string> ArticleTitles(const std::string& name);

// The text of every article whose title equals `title`, one after the other. A copy ends at the
// next separator, which is then passed over: an article right behind it is not looked at.
std::vector<std::string> ArticleText(const std::string& name, const std::string& title);

// The lines after the n-th separator (the tip's title and its text) up to the next separator.
std::vector<std::string> ArticleAfterSeparator(const std::string& name, int n);

} // namespace snedaria
