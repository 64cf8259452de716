#include "shopping/ShoppingList.h"

#include "core/Cp1251.h"
#include "shopping/KitchenTable.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace snedaria::shopping {
namespace {

// One line's share of a product, already scaled to the servings wanted.
struct Part {
    const Unit* unit;
    Quantity quantity;
    std::optional<Quantity> equivalent; // grams or millilitres
    const Unit* equivalentUnit;
    std::string note;
    int request;
    std::optional<BuyingAmount> buying; // in the unit the product is bought in, when the tables tell
};

struct Product {
    std::string name; // as first written
    int kind;
    std::vector<Part> parts;
};

// A row of a section before it is sorted: its sort key and the requests it comes from.
struct PendingRow {
    std::string key;
    int order;
    ListRow row;
    std::vector<int> requests;
};

std::string Capitalised(std::string name) {
    if (!name.empty())
        name[0] = UpperCaseCyrillic(name.substr(0, 1))[0];
    return name;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Splits "Соль, перец чёрный" into its products.
std::vector<std::string> CommaSeparated(const std::string& products) {
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from <= products.size()) {
        std::size_t comma = products.find(',', from);
        if (comma == std::string::npos)
            comma = products.size();
        std::string name = Trimmed(products.substr(from, comma - from));
        if (!name.empty())
            names.push_back(Capitalised(name));
        from = comma + 1;
    }
    return names;
}

std::string Range(double low, double high) {
    std::string text = FormatNumber(low);
    if (FormatNumber(high) != text)
        text += '\x96' + FormatNumber(high);
    return text;
}

// A mass or volume in grams or millilitres, rounded and written in the larger unit from 1000 up.
void WriteBase(double low, double high, bool mass, std::string& amount, std::string& unit) {
    const UnitKind kind = mass ? UnitKind::Mass : UnitKind::Volume;
    low = RoundForBuying(low, kind);
    high = RoundForBuying(high, kind);
    const Unit& small = mass ? Grams() : Millilitres();
    const Unit& large = Units()[mass ? 1 : 3];
    if (low >= large.base) {
        amount = Range(low / large.base, high / large.base);
        unit = large.one;
    } else {
        amount = Range(low, high);
        unit = small.one;
    }
}

void AddRequest(std::vector<int>& requests, int request) {
    if (std::find(requests.begin(), requests.end(), request) == requests.end())
        requests.push_back(request);
}

// The rows of one product: its parts grouped by the unit they can be summed in.
const Unit& Pieces() {
    static const Unit& pieces = *std::find_if(Units().begin(), Units().end(),
                                              [](const Unit& unit) { return unit.one == Cp<"шт.">(); });
    return pieces;
}

// "2 ст. ложки", "1,5 стакана": a part as the recipe measures it, for the row's detail.
std::string AsWritten(const Part& part) {
    return Range(part.quantity.low, part.quantity.high) + " " + UnitForm(*part.unit, part.quantity.high);
}

// "300 г", "1 л": a pack's size.
std::string PackSize(const Pack& pack) {
    std::string amount, unit;
    const bool mass = pack.kind == UnitKind::Mass;
    const Unit& large = Units()[mass ? 1 : 3];
    if (pack.size >= large.base)
        return FormatNumber(pack.size / large.base) + " " + large.one;
    return FormatNumber(pack.size) + " " + (mass ? Grams() : Millilitres()).one;
}

std::vector<PendingRow> ProductRows(const Product& product, const KitchenTable& kitchen, int& order) {
    // The group of a part: the unit it is bought in when the tables tell, else mass, volume, or its
    // own unit.
    auto groupOf = [](const Part& part) -> const Unit* {
        const UnitKind kind = part.buying ? part.buying->kind : part.unit->kind;
        if (kind == UnitKind::Mass)
            return &Grams();
        if (kind == UnitKind::Volume)
            return &Millilitres();
        if (part.buying)
            return &Pieces();
        return part.unit;
    };
    std::vector<const Unit*> groups;
    std::map<const Unit*, std::vector<const Part*>> members;
    for (const Part& part : product.parts) {
        const Unit* g = groupOf(part);
        if (!members.count(g))
            groups.push_back(g);
        members[g].push_back(&part);
    }
    // Glasses and pieces that all give their weight join the product's weight, if it has one.
    std::map<const Unit*, const Unit*> joins; // group -> the mass or volume group it is summed in
    for (const Unit* g : groups) {
        if (g == &Grams() || g == &Millilitres())
            continue;
        const auto& parts = members[g];
        const Unit* target = parts.front()->equivalentUnit;
        bool all = target != nullptr;
        for (const Part* p : parts)
            all = all && !p->buying && p->equivalent && p->equivalentUnit == target;
        if (all && members.count(target))
            joins[g] = target;
    }

    std::vector<PendingRow> rows;
    for (const Unit* g : groups) {
        if (joins.count(g))
            continue;
        std::vector<const Part*> parts = members[g];
        for (const auto& [from, to] : joins)
            if (to == g)
                parts.insert(parts.end(), members[from].begin(), members[from].end());
        PendingRow pending{ProductKey(product.name), order++, {}, {}};
        ListRow& row = pending.row;
        row.product = product.name;
        std::vector<std::string> notes;
        double low = 0, high = 0, eqLow = 0, eqHigh = 0;
        bool allEquivalent = true, converted = false;
        const Unit* eqUnit = parts.front()->equivalentUnit;
        for (const Part* p : parts) {
            AddRequest(pending.requests, p->request);
            if (!p->note.empty() && std::find(notes.begin(), notes.end(), p->note) == notes.end())
                notes.push_back(p->note);
            row.detail += (row.detail.empty() ? "" : " + ") + AsWritten(*p);
            if (p->buying) {
                converted = converted || p->unit->kind != p->buying->kind;
                low += p->buying->low;
                high += p->buying->high;
            } else if (groupOf(*p) == g) {
                low += p->quantity.low * p->unit->base;
                high += p->quantity.high * p->unit->base;
            } else {
                low += p->equivalent->low;
                high += p->equivalent->high;
            }
            allEquivalent = allEquivalent && p->equivalent && p->equivalentUnit == eqUnit;
            if (p->equivalent) {
                eqLow += p->equivalent->low;
                eqHigh += p->equivalent->high;
            }
        }
        const std::optional<Pack> pack = kitchen.PackOf(product.name);
        if ((g == &Grams() || g == &Millilitres()) && pack &&
            (pack->kind == UnitKind::Mass) == (g == &Grams())) {
            // Bought in whole packs, enough for the most the recipes may want.
            const double packs = std::max(1.0, std::ceil(high / pack->size - 1e-9));
            row.amount = FormatNumber(packs);
            row.unit = Cp<"уп. ">() + PackSize(*pack);
            std::string amount, unit;
            WriteBase(low, high, g == &Grams(), amount, unit);
            row.also = Cp<"(нужно ">() + amount + " " + unit + ")";
        } else if (g == &Grams() || g == &Millilitres()) {
            WriteBase(low, high, g == &Grams(), row.amount, row.unit);
        } else {
            low = RoundForBuying(low, g->kind);
            high = std::max(low, RoundForBuying(high, g->kind));
            row.amount = Range(low, high);
            row.unit = UnitForm(*g, high);
            if (allEquivalent) {
                std::string amount, unit;
                WriteBase(eqLow, eqHigh, eqUnit == &Grams(), amount, unit);
                row.also = "(" + amount + " " + unit + ")";
            }
        }
        for (const std::string& note : notes)
            row.also += (row.also.empty() ? "" : " ") + note;
        // The amounts as written are worth showing where they were turned into another unit.
        if (!converted)
            row.detail.clear();
        rows.push_back(std::move(pending));
    }
    return rows;
}

} // namespace

double RoundForBuying(double amount, UnitKind kind) {
    if (amount <= 0)
        return 0;
    // Buying never falls short of the recipes: every amount goes up to its step.
    switch (kind) {
    case UnitKind::Piece:
        return std::max(1.0, std::ceil(amount - 1e-6));
    case UnitKind::Spoon:
        return std::max(0.5, std::ceil(amount * 2 - 1e-6) / 2);
    case UnitKind::Mass:
    case UnitKind::Volume:
        break;
    }
    const double step = amount <= 20 ? 1 : amount <= 200 ? 10 : amount <= 1000 ? 50 : 100;
    return std::max(step, std::ceil(amount / step - 1e-6) * step);
}

std::optional<Servings> OwnServings(const std::vector<std::string>& body) {
    return ReadRecipeIngredients(body).servings;
}

ShoppingList MakeShoppingList(const std::vector<RecipeRequest>& requests, const ProductKinds& kinds) {
    return MakeShoppingList(requests, kinds, KitchenTable::FromLines({}, {}));
}

ShoppingList MakeShoppingList(const std::vector<RecipeRequest>& requests, const ProductKinds& kinds,
                              const KitchenTable& kitchen) {
    ShoppingList list;
    std::vector<PendingRow> atHomeRows;
    std::vector<Product> products;
    std::map<std::string, std::size_t> productIndex;
    std::vector<PendingRow> phraseRows, keptRows, tasteRows;
    std::vector<int> phraseKinds;
    std::map<std::string, std::size_t> phraseIndex, tasteIndex;
    static const std::string kToTaste = Cp<"по вкусу">();
    int order = 0;

    for (int r = 0; r < static_cast<int>(requests.size()); ++r) {
        const RecipeRequest& request = requests[r];
        if (!request.found) {
            list.recipes.push_back(request.title + Cp<" — рецепт не найден">());
            continue;
        }
        const RecipeIngredients recipe = ReadRecipeIngredients(request.body);
        double factor = 1;
        if (recipe.servings) {
            const double wanted = request.servings.value_or(recipe.servings->count);
            factor = wanted / recipe.servings->count;
            list.recipes.push_back(request.title + Cp<" — ">() + ServingsPhrase(*recipe.servings, wanted));
        } else {
            list.recipes.push_back(request.title + Cp<" — количества как в рецепте">());
        }
        for (const ReadLine& line : recipe.lines) {
            if (line.kind == LineKind::Kept) {
                PendingRow pending{ProductKey(line.text), order++, {}, {r}};
                pending.row.product = line.text;
                keptRows.push_back(std::move(pending));
                continue;
            }
            if (line.kind != LineKind::Ingredient)
                continue;
            const Ingredient& in = line.ingredient;
            if (!in.quantity) {
                // A phrase for several products ("Соль, перец — по вкусу") is said of each of them.
                for (const std::string& name : CommaSeparated(in.product)) {
                    const bool toTaste = in.phrase == kToTaste;
                    const std::string key = ProductKey(name) + (toTaste ? "" : "\x01" + in.phrase);
                    auto& index = toTaste ? tasteIndex : phraseIndex;
                    auto& rows = toTaste ? tasteRows : phraseRows;
                    auto [at, added] = index.emplace(key, rows.size());
                    if (added) {
                        PendingRow pending{key, order++, {}, {}};
                        pending.row.product = name;
                        if (!toTaste)
                            pending.row.amount = in.phrase;
                        rows.push_back(std::move(pending));
                        if (!toTaste)
                            phraseKinds.push_back(kinds.KindOf(name));
                    }
                    AddRequest(rows[at->second].requests, r);
                }
                continue;
            }
            const std::string key = kitchen.ProductKey(in.product);
            auto [at, added] = productIndex.emplace(key, products.size());
            if (added)
                products.push_back({in.product, kinds.KindOf(in.product), {}});
            const Quantity scaled{in.quantity->low * factor, in.quantity->high * factor};
            Part part{in.unit, scaled, std::nullopt, in.equivalentUnit, in.note, r, std::nullopt};
            if (in.equivalent)
                part.equivalent = Quantity{in.equivalent->low * factor, in.equivalent->high * factor};
            // A glass that gives its own weight ("1 стакан (130 г)") is bought by that weight, which
            // knows the product better than the table ("Рис отварной" is no raw rice); a piece that
            // gives its weight is still bought as pieces, with the weight beside them.
            if (part.equivalent && part.equivalentUnit && in.unit->kind == UnitKind::Spoon)
                part.buying =
                    BuyingAmount{part.equivalentUnit->kind, part.equivalent->low, part.equivalent->high};
            else
                part.buying = kitchen.ToBuyingUnit(in.product, scaled, *in.unit);
            products[at->second].parts.push_back(part);
        }
    }

    // Sections: the kinds of the table, then "Прочее" for products of no kind.
    const int other = static_cast<int>(kinds.Names().size());
    std::vector<std::vector<PendingRow>> byKind(other + 1);
    // What every kitchen has is named once at the end, whatever the recipes want of it.
    std::map<std::string, std::size_t> atHomeIndex;
    const auto atHome = [&](const std::string& product, const std::vector<int>& from) {
        // Named as the table names it: «Вода холодная» and «Вода» are one thing to look for.
        const std::string name = kitchen.AtHomeName(product);
        const std::string key = kitchen.ProductKey(name);
        auto [at, added] = atHomeIndex.emplace(key, atHomeRows.size());
        if (added) {
            PendingRow pending{key, order++, {}, {}};
            pending.row.product = name;
            atHomeRows.push_back(std::move(pending));
        }
        for (int r : from)
            AddRequest(atHomeRows[at->second].requests, r);
    };
    for (const Product& product : products) {
        for (PendingRow& row : ProductRows(product, kitchen, order)) {
            if (kitchen.AtHome(product.name))
                atHome(product.name, row.requests);
            else
                byKind[product.kind < 0 ? other : product.kind].push_back(std::move(row));
        }
    }
    std::erase_if(tasteRows, [&](const PendingRow& row) {
        if (!kitchen.AtHome(row.row.product))
            return false;
        atHome(row.row.product, row.requests);
        return true;
    });
    for (std::size_t i = 0; i < phraseRows.size(); ++i)
        byKind[phraseKinds[i] < 0 ? other : phraseKinds[i]].push_back(std::move(phraseRows[i]));

    auto addSection = [&](const std::string& name, std::vector<PendingRow>& rows, bool sorted) {
        if (rows.empty())
            return;
        if (sorted)
            std::stable_sort(rows.begin(), rows.end(), [](const PendingRow& a, const PendingRow& b) {
                return a.key != b.key ? a.key < b.key : a.order < b.order;
            });
        ListSection section{name, {}};
        for (PendingRow& pending : rows) {
            std::sort(pending.requests.begin(), pending.requests.end());
            for (int r : pending.requests)
                if (std::find(pending.row.recipes.begin(), pending.row.recipes.end(), requests[r].title) ==
                    pending.row.recipes.end())
                    pending.row.recipes.push_back(requests[r].title);
            section.rows.push_back(std::move(pending.row));
        }
        list.sections.push_back(std::move(section));
    };
    for (int k = 0; k < other; ++k)
        addSection(kinds.Names()[k], byKind[k], true);
    addSection(Cp<"Прочее">(), byKind[other], true);
    addSection(Cp<"Как в рецепте">(), keptRows, false);
    addSection(Cp<"По вкусу">(), tasteRows, true);
    addSection(Cp<"Есть дома?">(), atHomeRows, true);
    return list;
}

std::string RowText(const ListRow& row) {
    std::string text = row.product;
    if (!row.amount.empty())
        text += Cp<" — ">() + row.amount + (row.unit.empty() ? "" : " " + row.unit);
    if (!row.also.empty())
        text += " " + row.also;
    return text;
}

std::vector<std::string> ListText(const ShoppingList& list) {
    std::vector<std::string> lines{Cp<"Список покупок">()};
    lines.insert(lines.end(), list.recipes.begin(), list.recipes.end());
    for (const ListSection& section : list.sections) {
        lines.push_back("");
        lines.push_back(section.name);
        for (const ListRow& row : section.rows) {
            std::string line = "  " + RowText(row);
            if (!row.detail.empty())
                line += " [" + row.detail + "]";
            if (!row.recipes.empty()) {
                line += " (";
                for (std::size_t i = 0; i < row.recipes.size(); ++i)
                    line += (i ? ", " : "") + row.recipes[i];
                line += ")";
            }
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace snedaria::shopping
