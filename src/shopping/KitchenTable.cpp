#include "shopping/KitchenTable.h"

#include "core/Cp1251.h"
#include "core/FileIo.h"
#include "core/Text.h"
#include "core/TextLines.h"
#include "library/DataLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace snedaria::shopping {
namespace {

constexpr char kEmDash = '\x97';

// "160", "2,5"; nullopt for anything else.
std::optional<double> Number(std::string_view text) {
    text = TrimBlanks(text);
    std::string dotted(text);
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(dotted.data(), dotted.data() + dotted.size(), value);
    if (dotted.empty() || error != std::errc() || end != dotted.data() + dotted.size() || !(value > 0) ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A measure of the grams table: a number, or «—» for none (0).
std::optional<double> MeasureGrams(std::string_view text) {
    text = TrimBlanks(text);
    if (text.size() == 1 && text[0] == kEmDash)
        return 0.0;
    return Number(text);
}

// "Name: rest" -> {name, rest}
std::optional<std::pair<std::string_view, std::string_view>> NameAndValue(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = TrimBlanks(line.substr(0, colon));
    if (name.empty())
        return std::nullopt;
    return std::pair{name, TrimBlanks(line.substr(colon + 1))};
}

const Unit& Pieces() {
    static const Unit& pieces = *std::find_if(Units().begin(), Units().end(),
                                              [](const Unit& unit) { return unit.one == Cp<"шт.">(); });
    return pieces;
}

std::vector<std::string> LinesOf(const std::string& name) {
    if (!FileExists(name))
        return {};
    return SplitLines(ReadFileBytes(name));
}

} // namespace

KitchenTable::KitchenTable() : forms_(std::make_shared<WordForms>()) {}

std::string KitchenTableFile(const std::string& dataRoot) {
    return dataRoot + layout::kKitchenTable;
}

KitchenTable KitchenTable::Read(const std::string& dataRoot) {
    return FromLines(LinesOf(dataRoot + layout::kModernMeasures), LinesOf(KitchenTableFile(dataRoot)));
}

KitchenTable KitchenTable::FromLines(const std::vector<std::string>& measures,
                                     const std::vector<std::string>& kitchen) {
    KitchenTable table;
    // The forms come first: every key below is made with them.
    std::string section;
    for (const std::string& line : kitchen) {
        if (line.starts_with('='))
            section = line.substr(1);
        else if (section == Cp<"Формы">()) {
            std::vector<std::string> words;
            for (std::size_t i = 0; i < line.size();) {
                const std::size_t space = std::min(line.find(' ', i), line.size());
                if (space > i)
                    words.push_back(line.substr(i, space - i));
                i = space + 1;
            }
            table.forms_->Join(words);
        }
    }
    const auto key = [&table](std::string_view name) { return table.forms_->Key(name); };

    for (const std::string& line : measures) {
        const auto entry = NameAndValue(line);
        if (!entry)
            continue;
        std::string_view rest = entry->second;
        Density density;
        double* measure[] = {&density.glass, &density.tableSpoon, &density.teaSpoon};
        bool read = true;
        for (int i = 0; i < 3 && read; ++i) {
            const std::size_t slash = i < 2 ? rest.find('/') : rest.size();
            const std::optional<double> grams =
                slash == std::string_view::npos ? std::nullopt : MeasureGrams(rest.substr(0, slash));
            read = grams.has_value();
            if (read)
                *measure[i] = *grams;
            rest = slash < rest.size() ? rest.substr(slash + 1) : std::string_view();
        }
        if (read)
            table.densities_.emplace_back(key(entry->first), density);
    }

    section.clear();
    for (const std::string& line : kitchen) {
        if (line.starts_with('=')) {
            section = line.substr(1);
            continue;
        }
        const std::string_view text = TrimBlanks(line);
        if (text.empty())
            continue;
        if (section == Cp<"Имена">()) {
            // "Мука пшеничная = Мука, Мука белая": the first name stands for the others.
            const std::size_t equals = text.find('=');
            if (equals == std::string_view::npos)
                continue;
            const std::string known = key(text.substr(0, equals));
            std::string_view others = text.substr(equals + 1);
            while (!others.empty()) {
                const std::size_t comma = std::min(others.find(','), others.size());
                if (const std::string alias = key(others.substr(0, comma)); !alias.empty() && alias != known)
                    table.names_[alias] = known;
                others.remove_prefix(std::min(comma + 1, others.size()));
            }
        } else if (section == Cp<"Штука">()) {
            const auto entry = NameAndValue(text);
            const std::optional<double> grams = entry ? Number(entry->second) : std::nullopt;
            if (!grams)
                continue;
            std::string_view name = entry->first;
            std::string unit;
            if (const std::size_t open = name.find('(');
                open != std::string_view::npos && name.back() == ')') {
                unit = std::string(TrimBlanks(name.substr(open + 1, name.size() - open - 2)));
                name = TrimBlanks(name.substr(0, open));
            }
            table.pieces_.emplace_back(key(name) + (unit.empty() ? "" : "|" + unit), *grams);
        } else if (section == Cp<"Упаковка">()) {
            const auto entry = NameAndValue(text);
            if (!entry)
                continue;
            const std::string_view value = entry->second;
            const std::size_t space = value.rfind(' ');
            const std::optional<double> size =
                space == std::string_view::npos ? std::nullopt : Number(value.substr(0, space));
            const std::string_view unit =
                space == std::string_view::npos ? std::string_view() : value.substr(space + 1);
            if (size && (unit == Cp<"г">() || unit == Cp<"мл">()))
                table.packs_.emplace_back(key(entry->first),
                                          Pack{*size, unit == Cp<"г">() ? UnitKind::Mass : UnitKind::Volume});
        } else if (section == Cp<"Объём">()) {
            table.byVolume_.emplace_back(key(text), true);
        } else if (section == Cp<"Штуками">()) {
            table.byPiece_.emplace_back(key(text), true);
        } else if (section == Cp<"Есть дома">()) {
            table.atHome_.emplace_back(key(text), std::string(text));
        }
    }
    return table;
}

std::string KitchenTable::ProductKey(std::string_view product) const {
    // A name of the table stands for the whole name only: «Мука» is «Мука пшеничная», «Мука ржаная»
    // stays itself.
    std::string key = forms_->Key(product);
    if (const auto known = names_.find(key); known != names_.end())
        return known->second;
    return key;
}

template <class Value>
const Value* KitchenTable::Find(const ByKey<Value>& table, std::string_view product) const {
    const std::string key = ProductKey(product);
    const Value* found = nullptr;
    std::size_t best = 0;
    for (const auto& [name, value] : table) {
        const bool begins =
            key == name || (key.starts_with(name) && key.size() > name.size() && key[name.size()] == ' ');
        if (begins && name.size() > best) {
            best = name.size();
            found = &value;
        }
    }
    return found;
}

std::optional<KitchenTable::Density> KitchenTable::DensityOf(std::string_view product) const {
    if (const Density* d = Find(densities_, product))
        return *d;
    return std::nullopt;
}

std::optional<double> KitchenTable::PieceGrams(std::string_view product, const Unit& unit) const {
    const bool ownUnit = unit.one == Cp<"шт.">();
    const std::string key = ProductKey(product);
    for (const auto& [name, grams] : pieces_) {
        const std::size_t bar = name.find('|');
        const std::string base = name.substr(0, bar);
        const bool sameUnit = bar == std::string::npos ? ownUnit : name.substr(bar + 1) == unit.one;
        const bool begins =
            key == base || (key.starts_with(base) && key.size() > base.size() && key[base.size()] == ' ');
        if (begins && sameUnit)
            return grams;
    }
    return std::nullopt;
}

std::optional<Pack> KitchenTable::PackOf(std::string_view product) const {
    if (const Pack* p = Find(packs_, product))
        return *p;
    return std::nullopt;
}

bool KitchenTable::BoughtByVolume(std::string_view product) const {
    return Find(byVolume_, product) != nullptr;
}
bool KitchenTable::BoughtByPiece(std::string_view product) const {
    return Find(byPiece_, product) != nullptr;
}
bool KitchenTable::AtHome(std::string_view product) const {
    return Find(atHome_, product) != nullptr;
}

std::string KitchenTable::AtHomeName(std::string_view product) const {
    const std::string* name = Find(atHome_, product);
    return name ? *name : std::string();
}

std::optional<BuyingAmount> KitchenTable::ToBuyingUnit(std::string_view product, Quantity quantity,
                                                       const Unit& unit) const {
    const auto scaled = [&](UnitKind kind, double factor) {
        return BuyingAmount{kind, quantity.low * factor, quantity.high * factor};
    };
    const bool byVolume = BoughtByVolume(product);
    const bool byPiece = BoughtByPiece(product);
    switch (unit.kind) {
    case UnitKind::Mass:
        if (byPiece) {
            if (const std::optional<double> piece = PieceGrams(product, Pieces()))
                return scaled(UnitKind::Piece, unit.base / *piece);
        }
        return scaled(UnitKind::Mass, unit.base);
    case UnitKind::Volume:
        return scaled(UnitKind::Volume, unit.base);
    case UnitKind::Spoon: {
        const bool glass = unit.one == Cp<"стакан">();
        const bool tableSpoon = unit.one == Cp<"ст. ложка">();
        const double millilitres = glass        ? kGlassMillilitres
                                   : tableSpoon ? kTableSpoonMillilitres
                                                : kTeaSpoonMillilitres;
        if (byVolume)
            return scaled(UnitKind::Volume, millilitres);
        const std::optional<Density> density = DensityOf(product);
        const double grams = !density     ? 0
                             : glass      ? density->glass
                             : tableSpoon ? density->tableSpoon
                                          : density->teaSpoon;
        if (grams > 0)
            return scaled(UnitKind::Mass, grams);
        return std::nullopt;
    }
    case UnitKind::Piece:
        if (byPiece && unit.one == Cp<"шт.">())
            return scaled(UnitKind::Piece, 1);
        if (const std::optional<double> grams = PieceGrams(product, unit))
            return scaled(UnitKind::Mass, *grams);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace snedaria::shopping
