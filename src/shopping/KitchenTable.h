#pragma once
// What the shopping list knows of products beyond their names: how many grams a glass or a spoon of
// a product holds, what one piece weighs, the pack it is sold in, whether it is bought by volume or
// by the piece, and what every kitchen has.
//
// The grams per glass and spoon are the cookbook's one table of them, the measures page "inf\crav.tab"
// (its lines "     Мука пшеничная: 160 / 25 / 10", «—» where a measure is not used); its glass is
// 250 ml, its table spoon 18 ml, its tea spoon 5 ml. The rest is "inf\kitchen.tab" (CP1251, shown
// here in UTF-8), in sections:
//     =Формы                  words the stemmer leaves apart that are one word
//     огурец огурцы
//     =Имена                  whole names that mean one product: the first is the one the tables know
//     Сахар-песок = Сахар, Сахарный песок
//     =Штука                  grams of one piece; "(зубчик)" for a piece of another unit
//     Яйцо: 55
//     Чеснок (зубчик): 5
//     =Упаковка               the pack a product is sold in, in г or мл
//     Масло сливочное: 180 г
//     =Объём                  bought by volume: glasses and spoons become millilitres
//     Молоко
//     =Штуками                bought by the piece: grams become pieces
//     Яйцо
//     =Есть дома              not bought: listed once at the end
//     Вода
// A product is found under the longest name of a table whose words begin its own («Рис» for «Рис
// круглозёрный»), compared by word forms. Lines that do not read so are passed over; the data
// tool's check names them.
#include "shopping/IngredientLines.h"
#include "shopping/WordForms.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace snedaria::shopping {

// The measures of the cookbook's glass and spoons, in millilitres.
inline constexpr double kGlassMillilitres = 250;
inline constexpr double kTableSpoonMillilitres = 18;
inline constexpr double kTeaSpoonMillilitres = 5;

struct Pack {
    double size = 0; // grams or millilitres
    UnitKind kind = UnitKind::Mass;
};

// An amount in the unit a product is bought in.
struct BuyingAmount {
    UnitKind kind = UnitKind::Mass; // Mass (grams), Volume (millilitres) or Piece
    double low = 0, high = 0;
};

class KitchenTable {
public:
    KitchenTable();
    // Reads both tables from the data folder; a missing kitchen.tab or crav.tab leaves its part
    // empty, so amounts stay as written. IoError when a file is there but cannot be read.
    static KitchenTable Read(const std::string& dataRoot);
    static KitchenTable FromLines(const std::vector<std::string>& measures,
                                  const std::vector<std::string>& kitchen);

    // The key under which a product is summed: its word forms, after the table's names.
    std::string ProductKey(std::string_view product) const;

    // Grams in a glass, a table spoon, a tea spoon of the product (0 where the table has none).
    struct Density {
        double glass = 0, tableSpoon = 0, teaSpoon = 0;
    };
    std::optional<Density> DensityOf(std::string_view product) const;
    std::optional<double> PieceGrams(std::string_view product, const Unit& unit) const;
    std::optional<Pack> PackOf(std::string_view product) const;
    bool BoughtByVolume(std::string_view product) const;
    bool BoughtByPiece(std::string_view product) const;
    bool AtHome(std::string_view product) const;
    // The table's name for what every kitchen has that the product is («Вода» for «Вода холодная»),
    // empty when it is none.
    std::string AtHomeName(std::string_view product) const;

    // An ingredient's amount in the product's buying unit; nullopt when the tables cannot tell
    // (an unknown density or piece weight), so the amount stays as the recipe writes it.
    std::optional<BuyingAmount> ToBuyingUnit(std::string_view product, Quantity quantity,
                                             const Unit& unit) const;

private:
    template <class Value> using ByKey = std::vector<std::pair<std::string, Value>>;
    template <class Value> const Value* Find(const ByKey<Value>& table, std::string_view product) const;

    std::shared_ptr<WordForms> forms_;
    std::map<std::string, std::string> names_; // a name's key -> the key the tables know
    ByKey<Density> densities_;
    ByKey<double> pieces_; // "key" or "key|unit" -> grams
    ByKey<Pack> packs_;
    ByKey<bool> byVolume_, byPiece_;
    ByKey<std::string> atHome_; // key -> the name as the table writes it
};

// The table's name as the windows build it from the data root.
std::string KitchenTableFile(const std::string& dataRoot);

} // namespace snedaria::shopping
