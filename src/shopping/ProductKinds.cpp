#include "shopping/ProductKinds.h"

#include "core/FileIo.h"
#include "core/TextLines.h"
#include "shopping/IngredientLines.h"

#include <atomic>

namespace snedaria::shopping {

ProductKinds ProductKinds::Read(const std::string& name) {
    if (FileMissing(name))
        return {}; // a data folder may lack the table: every product is then of no kind
    return FromLines(ReadAllLines(name));
}

namespace {
std::atomic<std::uint64_t> gKeyComparisons{0};
} // namespace

bool ProductKinds::CountingEqual::operator()(std::string_view a, std::string_view b) const {
    gKeyComparisons.fetch_add(1, std::memory_order_relaxed);
    return a == b;
}

std::uint64_t ProductKinds::KeyComparisons() {
    return gKeyComparisons.load(std::memory_order_relaxed);
}

ProductKinds ProductKinds::FromLines(const std::vector<std::string>& lines) {
    ProductKinds kinds;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '=') {
            kinds.names_.push_back(line.substr(1));
            continue;
        }
        std::string key = ProductKey(line);
        if (key.empty() || kinds.names_.empty())
            continue;
        // A beginning given twice keeps its first kind.
        kinds.beginnings_.emplace(std::move(key), static_cast<int>(kinds.names_.size()) - 1);
    }
    return kinds;
}

int ProductKinds::KindOf(const std::string& product) const {
    const std::string key = ProductKey(product);
    // Whole words: "ЛУК" begins "ЛУК РЕПЧАТЫЙ" and "ЛУК, ..." but not "ЛУКОВАЯ ШЕЛУХА". So the
    // beginnings that can fit end where the key ends or before a blank, a comma or a bracket; the
    // longest of them that the table holds decides.
    for (std::size_t end = key.size(); end > 0; --end) {
        if (end < key.size() && key[end] != ' ' && key[end] != ',' && key[end] != '(')
            continue;
        if (const auto it = beginnings_.find(std::string_view(key).substr(0, end)); it != beginnings_.end())
            return it->second;
    }
    return -1;
}

} // namespace snedaria::shopping
