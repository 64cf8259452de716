#include "shopping/ProductKinds.h"

#include "core/FileIo.h"
#include "core/TextLines.h"
#include "shopping/IngredientLines.h"

namespace snedaria::shopping {

ProductKinds ProductKinds::Read(const std::string& name) {
    if (FileMissing(name))
        return {}; // a data folder may lack the table: every product is then of no kind
    return FromLines(ReadAllLines(name));
}

ProductKinds ProductKinds::FromLines(const std::vector<std::string>& lines) {
    ProductKinds kinds;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '=') {
            kinds.names_.push_back(line.substr(1));
            continue;
        }
        const std::string key = ProductKey(line);
        if (key.empty() || kinds.names_.empty())
            continue;
        bool known = false;
        for (const auto& b : kinds.beginnings_)
            known = known || b.key == key;
        if (!known)
            kinds.beginnings_.push_back({key, static_cast<int>(kinds.names_.size()) - 1});
    }
    return kinds;
}

int ProductKinds::KindOf(const std::string& product) const {
    const std::string key = ProductKey(product);
    int kind = -1;
    std::size_t longest = 0;
    for (const auto& b : beginnings_) {
        if (b.key.size() <= longest || key.compare(0, b.key.size(), b.key) != 0)
            continue;
        // Whole words: "ЛУК" begins "ЛУК РЕПЧАТЫЙ" and "ЛУК, ..." but not "ЛУКОВАЯ ШЕЛУХА".
        const char next = key.size() > b.key.size() ? key[b.key.size()] : ' ';
        if (next != ' ' && next != ',' && next != '(')
            continue;
        kind = b.kind;
        longest = b.key.size();
    }
    return kind;
}

} // namespace snedaria::shopping
