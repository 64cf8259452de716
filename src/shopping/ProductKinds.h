#pragma once
// The kinds of product the shopping list is sorted by, read from the data's table "inf\shop.tab".
//
// The table (CP1251, shown here in UTF-8):
//     =Овощи и зелень          "=" opens a kind; kinds come in the order the list shows them
//     лук                      the beginning of a product's name, one a line
//     перец сладкий
//     =Бакалея
//     перец                    "Перец чёрный молотый" is of this kind, "Перец сладкий" of the first
// A product is of the kind of the longest beginning it starts with as whole words, compared as
// ProductKey compares names (upper case, ё as е). Empty lines and lines before the first kind are
// passed over, so is a beginning given twice (the first one counts).
#include "library/DataLayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace snedaria::shopping {

class ProductKinds {
public:
    ProductKinds() = default;
    // Reads the table; no kind at all when the file is missing (a data folder may lack it, and the
    // list then stands under "Прочее"); IoError when it is there and cannot be read.
    static ProductKinds Read(const std::string& name);
    static ProductKinds FromLines(const std::vector<std::string>& lines);

    // The kinds in table order, CP1251.
    const std::vector<std::string>& Names() const { return names_; }
    // The kind of a product: an index into Names(), or -1 when no beginning fits.
    int KindOf(const std::string& product) const;

    // How many times two keys have been compared, in every table of the process: reading a table
    // and each KindOf look each key up once in a hash table, so the count grows with the number of
    // lines and products, never with their square. For the tests that show it.
    static std::uint64_t KeyComparisons();

private:
    // A beginning of a key is looked up without copying it.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    struct CountingEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::vector<std::string> names_;
    std::unordered_map<std::string, int, KeyHash, CountingEqual> beginnings_; // key -> kind
};

// The table's name as the windows build it from the data root.
inline std::string ProductKindsFile(const std::string& dataRoot) {
    return dataRoot + layout::kProductKinds;
}

} // namespace snedaria::shopping
