#pragma once
// Product names compared by their Russian word forms, so that one product stands on one line of the
// shopping list: «Огурцы свежие» and «Огурец свежий», «Яйца» and «Яйцо» are one product, «Лук
// репчатый» and «Лук зелёный» two.
//
// Each word of a name is cut to its stem by the Snowball stemmer for Russian (Debian's libstemmer),
// after upper case has been taken down and ё read as е. The stemmer leaves some forms apart whose
// vowel drops («огурец», «огурцы»: «огурец», «огурц»); the kitchen table names such words as one
// (KitchenTable's forms), and only those: no other guess joins two names.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace snedaria::shopping {

class WordForms {
public:
    WordForms();
    ~WordForms();
    WordForms(const WordForms&) = delete;
    WordForms& operator=(const WordForms&) = delete;

    // The stem of one word (CP1251 in, CP1251 out), after the table's joins.
    std::string Stem(std::string_view word) const;

    // The key of a name: the stems of its words joined by one space. Punctuation and digits end a
    // word; a hyphenated word («сахар-песок») stays one.
    std::string Key(std::string_view name) const;

    // Names every form in `forms` as one word, the first one's stem standing for all.
    void Join(const std::vector<std::string>& forms);

private:
    struct Stemmer;
    Stemmer* stemmer_;
    std::map<std::string, std::string> joined_; // a stem -> the stem that stands for it
};

} // namespace snedaria::shopping
