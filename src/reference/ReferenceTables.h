#pragma once
// The fixed content of the reference notebook: the additive table and the article about additives,
// the modern table of weights, and the old table of measures that its list holds until a file of the
// data replaces it. The texts are UTF-8; the notebook converts them for its lists.
#include <span>

namespace snedaria {

// The additive table in two columns of 41 rows: row r of the codes belongs with row r of the
// meanings; a group's name stands above its numbers.
std::span<const char* const> AdditiveCodes();
std::span<const char* const> AdditiveMeanings();
// The article, 72 lines hyphenated to the width of its list.
std::span<const char* const> AdditiveArticle();

// The modern table: product, grams per glass, per tablespoon, per teaspoon. The glass column has one
// more, empty, entry than the others.
struct Weight {
    const char* product;
    const char* glass;
    const char* tablespoon;
    const char* teaspoon;
};
std::span<const Weight> ModernWeights();

// The old Russian units, and a pound of common products in glasses of 250 ml (by the modern
// table's weights where it has the product): 27 lines.
std::span<const char* const> OldMeasures();

} // namespace snedaria
