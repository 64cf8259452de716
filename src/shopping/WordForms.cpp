#include "shopping/WordForms.h"

#include "core/Cp1251.h"

#include <libstemmer.h>

#include <stdexcept>

namespace snedaria::shopping {

struct WordForms::Stemmer {
    sb_stemmer* stemmer = sb_stemmer_new("russian", "UTF_8");
};

namespace {

bool IsLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == 0xA8 || c == 0xB8 ||
           c == '-';
}

// Lower case for the stemmer, ё as е.
std::string Lower(std::string_view cp1251) {
    std::string lower;
    for (unsigned char c : cp1251) {
        if (c >= 0xC0 && c <= 0xDF)
            c = static_cast<unsigned char>(c + 0x20);
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c + 0x20);
        else if (c == 0xA8 || c == 0xB8)
            c = 0xE5;
        lower += static_cast<char>(c);
    }
    return lower;
}

} // namespace

WordForms::WordForms() : stemmer_(new Stemmer) {
    if (!stemmer_->stemmer) {
        delete stemmer_;
        throw std::runtime_error("the Russian stemmer is not available");
    }
}

WordForms::~WordForms() {
    sb_stemmer_delete(stemmer_->stemmer);
    delete stemmer_;
}

std::string WordForms::Stem(std::string_view word) const {
    const std::string utf8 = Cp1251ToUtf8(Lower(word));
    const sb_symbol* stem = sb_stemmer_stem(
        stemmer_->stemmer, reinterpret_cast<const sb_symbol*>(utf8.data()), static_cast<int>(utf8.size()));
    std::string result = stem ? Utf8ToCp1251(std::string_view(reinterpret_cast<const char*>(stem),
                                                              sb_stemmer_length(stemmer_->stemmer)))
                              : Lower(word);
    if (const auto joined = joined_.find(result); joined != joined_.end())
        return joined->second;
    return result;
}

std::string WordForms::Key(std::string_view name) const {
    std::string key;
    std::size_t i = 0;
    while (i < name.size()) {
        while (i < name.size() && !IsLetter(static_cast<unsigned char>(name[i])))
            ++i;
        std::size_t end = i;
        while (end < name.size() && IsLetter(static_cast<unsigned char>(name[end])))
            ++end;
        if (end > i) {
            if (!key.empty())
                key += ' ';
            key += Stem(name.substr(i, end - i));
        }
        i = end;
    }
    return key;
}

void WordForms::Join(const std::vector<std::string>& forms) {
    if (forms.empty())
        return;
    const std::string first = Stem(forms.front());
    for (std::size_t i = 1; i < forms.size(); ++i) {
        const std::string stem = Stem(forms[i]);
        if (stem != first)
            joined_[stem] = first;
    }
}

} // namespace snedaria::shopping
