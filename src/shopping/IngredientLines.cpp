/*
 * Turns the CP1251 text of an ingredient block into typed lines, and turns numbers, units and
 * servings back into words. IngredientBlock cuts the block out of the body, and ReadIngredientLine
 * tries each line as a servings line, then as a group, then as product and amount. The Take
 * functions below it work on a shared pattern: each eats its piece from the front of a view and
 * leaves the view untouched when it fails, so a caller can try another form. Units are handed
 * around as pointers into the one table behind Units(), which is built at first use and not
 * changed afterwards.
 */
#include "shopping/IngredientLines.h"

#include "core/Cp1251.h"
#include "core/Text.h"

#include <cmath>

namespace snedaria::shopping {
namespace {

// CP1251 bytes of the dashes: "—" between product and amount, "–" inside a range.
constexpr char kEmDash = '\x97';
constexpr char kEnDash = '\x96';

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// substr stops at the end of the text, so a text shorter than `start` compares unequal instead of
// being read past its end.
bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// A word ends at the end of the text, at a blank or before a closing parenthesis.
bool WordEndsAt(std::string_view text, std::size_t pos) {
    // The size test has to come first, as it guards the two reads at `pos`.
    return pos >= text.size() || text[pos] == ' ' || text[pos] == ')';
}

// The order of the first rows matters: Grams() and Millilitres() pick their units by position, 0
// and 2. New units belong after the first four rows.
std::vector<Unit> MakeUnits() {
    struct Spelling {
        const char *one, *few, *many;
        UnitKind kind;
        double base;
    };
    static const Spelling kSpellings[] = {
        {"г", "г", "г", UnitKind::Mass, 1},
        {"кг", "кг", "кг", UnitKind::Mass, 1000},
        {"мл", "мл", "мл", UnitKind::Volume, 1},
        {"л", "л", "л", UnitKind::Volume, 1000},
        {"шт.", "шт.", "шт.", UnitKind::Piece, 1},
        {"ст. ложка", "ст. ложки", "ст. ложек", UnitKind::Spoon, 1},
        {"ч. ложка", "ч. ложки", "ч. ложек", UnitKind::Spoon, 1},
        {"стакан", "стакана", "стаканов", UnitKind::Spoon, 1},
        {"зубчик", "зубчика", "зубчиков", UnitKind::Piece, 1},
        {"пучок", "пучка", "пучков", UnitKind::Piece, 1},
        {"щепотка", "щепотки", "щепоток", UnitKind::Piece, 1},
        {"ломтик", "ломтика", "ломтиков", UnitKind::Piece, 1},
        {"веточка", "веточки", "веточек", UnitKind::Piece, 1},
        {"банка", "банки", "банок", UnitKind::Piece, 1},
        {"головка", "головки", "головок", UnitKind::Piece, 1},
        {"перо", "пера", "перьев", UnitKind::Piece, 1},
        {"палочка", "палочки", "палочек", UnitKind::Piece, 1},
        {"пакетик", "пакетика", "пакетиков", UnitKind::Piece, 1},
        {"тушка", "тушки", "тушек", UnitKind::Piece, 1},
        {"стручок", "стручка", "стручков", UnitKind::Piece, 1},
        {"бутон", "бутона", "бутонов", UnitKind::Piece, 1},
        {"кочан", "кочана", "кочанов", UnitKind::Piece, 1},
        {"початок", "початка", "початков", UnitKind::Piece, 1},
        {"лист", "листа", "листов", UnitKind::Piece, 1},
        {"кусок", "куска", "кусков", UnitKind::Piece, 1},
        {"кусочек", "кусочка", "кусочков", UnitKind::Piece, 1},
        {"горсть", "горсти", "горстей", UnitKind::Piece, 1},
        {"ягода", "ягоды", "ягод", UnitKind::Piece, 1},
        {"кисть", "кисти", "кистей", UnitKind::Piece, 1},
        {"звёздочка", "звёздочки", "звёздочек", UnitKind::Piece, 1},
    };
    // The spellings are UTF-8 in the source and are converted once here, so that the reader can
    // compare them byte for byte with recipe lines.
    std::vector<Unit> units;
    for (const auto& s : kSpellings)
        units.push_back({Utf8ToCp1251(s.one), Utf8ToCp1251(s.few), Utf8ToCp1251(s.many), s.kind, s.base});
    return units;
}

// The amounts that are no number, each a line's whole amount.
const std::vector<std::string>& Phrases() {
    static const std::vector<std::string> phrases = [] {
        std::vector<std::string> p;
        for (const char* s : {"по вкусу", "на кончике ножа", "по желанию", "для жарки", "для смазывания",
                              "для посыпки", "для подачи", "к столу"})
            p.push_back(Utf8ToCp1251(s));
        return p;
    }();
    return phrases;
}

// A number at the front of `text`: "2", "0,5", "1/2". Advances `text` past it.
std::optional<double> TakeNumber(std::string_view& text) {
    // Works on an index and cuts `text` only at the end, so every refusal leaves the caller's view
    // as it was.
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    // At least one and at most six digits; a longer run is refused as a whole, not cut short.
    if (i == 0 || i > 6)
        return std::nullopt;
    double value = std::stod(std::string(text.substr(0, i)));
    // The sign belongs to the number only when a digit follows it. In "2, " the number is 2 and
    // the comma stays in `text` for the caller to judge.
    if (i + 1 < text.size() && (text[i] == ',' || text[i] == '/') && IsDigit(text[i + 1])) {
        const char sign = text[i];
        std::size_t j = i + 1;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        // More than three digits after the sign refuse the whole number, the part before the sign
        // included.
        if (j - i - 1 > 3)
            return std::nullopt;
        const std::string digits(text.substr(i + 1, j - i - 1));
        if (sign == ',') {
            // The digits are read as a whole number and scaled by their count: "1,25" gives 1 + 25
            // / 100, and "0,05" gives 0 + 5 / 100, so leading zeros keep their weight.
            value += std::stod(digits) / std::pow(10.0, static_cast<double>(digits.size()));
        } else {
            // For "1/2" the value read so far is the numerator: 1 / 2 = 0.5. A zero divisor makes
            // it no number.
            const double divisor = std::stod(digits);
            if (divisor == 0)
                return std::nullopt;
            value /= divisor;
        }
        i = j;
    }
    text.remove_prefix(i);
    return value;
}

// "600", "100–150": the number or range at the front of `text`.
std::optional<Quantity> TakeQuantity(std::string_view& text) {
    // Reads on a copy, so that a number followed by a bad range does not leave `text` half
    // consumed.
    std::string_view rest = text;
    auto low = TakeNumber(rest);
    if (!low)
        return std::nullopt;
    Quantity q{*low, *low};
    if (!rest.empty() && rest[0] == kEnDash) {
        std::string_view after = rest.substr(1);
        auto high = TakeNumber(after);
        // Once the en dash is there, a higher number must follow. "150–100", "100–100" and "100–"
        // fail altogether; they are not read as the single number before the dash.
        if (!high || *high <= *low)
            return std::nullopt;
        q.high = *high;
        rest = after;
    }
    text = rest;
    return q;
}

// The unit whose form begins `text` as a whole word, the longest form first; advances past it.
const Unit* TakeUnit(std::string_view& text, bool singularOnly = false) {
    // The whole-word test keeps "г" from matching the start of "горсть". The result points into
    // the table of Units() and so outlives the text it was read from.
    const Unit* best = nullptr;
    std::size_t bestLength = 0;
    for (const Unit& unit : Units()) {
        for (const std::string* form : {&unit.one, &unit.few, &unit.many}) {
            // With no number in front only the form for one makes sense: "щепотка" is taken,
            // "щепотки" is not.
            if (singularOnly && form != &unit.one)
                continue;
            if (form->size() > bestLength && StartsWith(text, *form) && WordEndsAt(text, form->size())) {
                best = &unit;
                bestLength = form->size();
            }
        }
    }
    if (best)
        text.remove_prefix(bestLength);
    return best;
}

// "600 г", "0,5 стакана": a quantity, a blank and a unit, the whole of `text` when `whole`.
struct Measured {
    Quantity quantity;
    const Unit* unit;
};
// What follows the unit is left in `text`. Callers check it themselves, since ReadAmount allows a
// parenthesis there and ReadEquivalent allows nothing.
std::optional<Measured> TakeMeasured(std::string_view& text) {
    std::string_view rest = text;
    auto quantity = TakeQuantity(rest);
    if (!quantity || rest.empty() || rest[0] != ' ')
        return std::nullopt;
    rest.remove_prefix(1);
    const Unit* unit = TakeUnit(rest);
    if (!unit)
        return std::nullopt;
    text = rest;
    return Measured{*quantity, unit};
}

// For these two kinds alone `base` is a factor to grams or millilitres, so an equivalent may be
// computed only from them.
bool IsMassOrVolume(const Unit* unit) {
    return unit->kind == UnitKind::Mass || unit->kind == UnitKind::Volume;
}

// The same amount in grams or millilitres: "1,5 кг" of the whole, or "по 600 г" of each piece.
bool ReadEquivalent(std::string_view text, const Quantity& count, Ingredient& out) {
    // `out` is written only on success, so ReadAmount can fall back to a note after a failed try.
    bool each = false;
    static const std::string kEach = Cp<"по ">();
    if (StartsWith(text, kEach)) {
        each = true;
        text.remove_prefix(kEach.size());
    }
    auto measured = TakeMeasured(text);
    if (!measured || !text.empty() || !IsMassOrVolume(measured->unit))
        return false;
    const Unit* base = measured->unit->kind == UnitKind::Mass ? &Grams() : &Millilitres();
    // Converts to the base unit first: "1,5 кг" becomes 1.5 * 1000 = 1500 g.
    Quantity q{measured->quantity.low * measured->unit->base, measured->quantity.high * measured->unit->base};
    if (each) {
        // Low goes with low and high with high: 2–3 pieces of 600 g each give 1200–1800 g. Without
        // "по" the amount already stands for the whole and is not multiplied.
        q.low *= count.low;
        q.high *= count.high;
    }
    out.equivalent = q;
    out.equivalentUnit = base;
    return true;
}

// The amount after the dash. False when it is none of the forms the reader knows.
bool ReadAmount(std::string_view amount, Ingredient& out) {
    // A phrase must be the entire amount. With more text after it, the line goes on to the number
    // and unit forms. When the result is false `out` may be partly filled, and the caller drops
    // it.
    for (const std::string& phrase : Phrases()) {
        if (amount == phrase) {
            out.phrase = phrase;
            return true;
        }
    }
    std::string_view rest = amount;
    if (auto measured = TakeMeasured(rest)) {
        out.quantity = measured->quantity;
        out.unit = measured->unit;
    } else {
        // "щепотка" is one pinch, "полстакана" half a glass.
        static const std::string kHalf = Cp<"пол">();
        double value = 1;
        // "полстакана" loses "пол", and "стакана" is then looked up in any of its forms. `rest`
        // moves on only if a unit was found, so other words with this beginning are still tried
        // whole below.
        if (StartsWith(rest, kHalf)) {
            std::string_view half = rest.substr(kHalf.size());
            if (!half.empty() && half[0] == '-')
                half.remove_prefix(1);
            if (const Unit* unit = TakeUnit(half)) {
                out.quantity = Quantity{0.5, 0.5};
                out.unit = unit;
                rest = half;
            }
        }
        if (!out.unit) {
            const Unit* unit = TakeUnit(rest, true);
            if (!unit)
                return false;
            out.quantity = Quantity{value, value};
            out.unit = unit;
        }
    }
    if (rest.empty())
        return true;
    static const std::string kEach = Cp<" по ">();
    // Only pieces can be weighed one by one: "2 куска по 150 г" gives 300 g. substr(1) drops the
    // blank because ReadEquivalent expects "по " at the very front.
    if (StartsWith(rest, kEach) && out.unit->kind == UnitKind::Piece)
        return ReadEquivalent(rest.substr(1), *out.quantity, out);
    // Accepts exactly one parenthesis that closes at the end of the line: the first parenthesis
    // sign after the opening one must be the last character. Nested or repeated ones fail, and the
    // line is kept as written.
    if (rest.size() >= 3 && rest[0] == ' ' && rest[1] == '(' && rest.back() == ')' &&
        rest.find_first_of("()", 2) == rest.size() - 1) {
        std::string_view inner = rest.substr(2, rest.size() - 3);
        // An amount already in grams or millilitres gets no equivalent, so in "1 л (1 кг)" the
        // parenthesis becomes a note, like one that does not read as a measure.
        if (!IsMassOrVolume(out.unit) && ReadEquivalent(inner, *out.quantity, out))
            return true;
        out.note = std::string(rest.substr(1));
        return true;
    }
    return false;
}

// The number must be followed by one blank and a word. "На 4–6 порций:" fails here, because the
// dash comes where the blank should be.
std::optional<Servings> ReadServings(std::string_view line) {
    static const std::string kOn = Cp<"На ">();
    if (!StartsWith(line, kOn) || line.size() < kOn.size() + 3 || line.back() != ':')
        return std::nullopt;
    std::string_view rest = line.substr(kOn.size(), line.size() - kOn.size() - 1);
    auto count = TakeNumber(rest);
    // Zero is refused because ServingsPhrase divides by the count.
    if (!count || *count <= 0 || rest.size() < 2 || rest[0] != ' ' || rest[1] == ' ')
        return std::nullopt;
    rest.remove_prefix(1);
    Servings s;
    s.count = *count;
    const std::size_t open = rest.rfind(" (");
    // Looks for the last " (" and only when the text ends in ")". "На 4 порции (12 шт.):" gives
    // count 4, what "порции" and makes "(12 шт.)", with the parentheses kept.
    if (open != std::string_view::npos && rest.back() == ')') {
        s.makes = std::string(rest.substr(open + 1));
        rest = rest.substr(0, open);
    }
    s.what = std::string(rest);
    return s;
}

} // namespace

// Nothing may be added to this vector later: ingredients hold pointers to its elements, which a
// reallocation would leave dangling.
const std::vector<Unit>& Units() {
    static const std::vector<Unit> units = MakeUnits();
    return units;
}

const Unit& Grams() {
    return Units()[0];
}

const Unit& Millilitres() {
    return Units()[2];
}

// The result starts as Kept with the full text, and the kind changes only once a form has been
// read completely. Each early return therefore hands the line back unchanged.
ReadLine ReadIngredientLine(std::string_view line) {
    ReadLine read{LineKind::Kept, std::string(line), {}, {}};
    if (auto servings = ReadServings(line)) {
        read.kind = LineKind::Servings;
        read.servings = *servings;
        return read;
    }
    // The blanks are part of the separator, so an em dash inside a word does not split the line.
    static const std::string kDash = std::string(" ") + kEmDash + " ";
    const std::size_t dash = line.find(kDash);
    if (dash == std::string_view::npos) {
        // "Для соуса:" opens a group; "На трехлитровую банку:" is a servings line without a number.
        static const std::string kOn = Cp<"На ">();
        if (line.size() > 1 && line.back() == ':' && !StartsWith(line, kOn) && line[0] != ' ')
            read.kind = LineKind::Group;
        return read;
    }
    std::string_view product = line.substr(0, dash);
    std::string_view amount = line.substr(dash + kDash.size());
    // A second separator leaves unclear where the amount begins, so such a line is kept. So is one
    // with a blank at either edge of the product, which would otherwise end up in its name.
    if (product.empty() || product[0] == ' ' || product.back() == ' ' ||
        amount.find(kDash) != std::string_view::npos)
        return read;
    Ingredient ingredient;
    ingredient.product = std::string(product);
    if (!ReadAmount(amount, ingredient))
        return read;
    read.kind = LineKind::Ingredient;
    read.ingredient = std::move(ingredient);
    return read;
}

std::vector<std::string> IngredientBlock(const std::vector<std::string>& body) {
    std::vector<std::string> block;
    for (const std::string& line : body) {
        // Tested before blankness, because a line of nothing but two spaces also ends the block.
        if (StartsWith(line, "  "))
            break;
        if (IsBlank(line))
            continue;
        block.push_back(line);
    }
    return block;
}

RecipeIngredients ReadRecipeIngredients(const std::vector<std::string>& body) {
    RecipeIngredients recipe;
    for (const std::string& line : IngredientBlock(body)) {
        recipe.lines.push_back(ReadIngredientLine(line));
        // Size 1 means the line just added is the first of the block. A later servings line stays
        // in `lines` with its kind but does not change the recipe's servings.
        if (recipe.lines.size() == 1 && recipe.lines[0].kind == LineKind::Servings)
            recipe.servings = recipe.lines[0].servings;
    }
    return recipe;
}

std::string FormatNumber(double value) {
    // Rounding to whole hundredths before splitting carries correctly: 2.999 becomes 300 and
    // prints "3", not "2,100". The digits below rely on a value of zero or more.
    const long long hundredths = std::llround(value * 100);
    std::string text = std::to_string(hundredths / 100);
    const long long rest = hundredths % 100;
    if (rest != 0) {
        text += ',';
        // The tens digit is written even when it is 0, so 0.05 gives "0,05"; a last digit of 0 is
        // left out, so 0.5 gives "0,5".
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0)
            text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

namespace {

enum class Form { One, Few, Many };

Form FormFor(double value) {
    const double whole = std::round(value);
    // The tolerance lets a computed value such as 2.9999999999 count as the whole number 3.
    if (std::fabs(value - whole) > 1e-9)
        return Form::Few; // "0,5 стакана", "1,5 кг"
    const long long n = static_cast<long long>(whole);
    // The last digit decides, except for 11 to 14: 21 takes One and 22 takes Few, while 11, 12 and
    // 112 take Many, as does 0.
    if (n % 10 == 1 && n % 100 != 11)
        return Form::One;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return Form::Few;
    return Form::Many;
}

// The words a servings line counts in, as they stand after "На": 1 порцию, 2 порции, 5 порций.
struct CountedWord {
    std::string one, few, many;
};
// Kept apart from the units because the case differs: after "На" it is "банку", where an amount
// has "банка".
const std::vector<CountedWord>& CountedWords() {
    static const std::vector<CountedWord> words = [] {
        static const char* kWords[][3] = {
            {"порцию", "порции", "порций"},
            {"штуку", "штуки", "штук"},
            {"банку", "банки", "банок"},
            {"кулич", "кулича", "куличей"},
            {"пирог", "пирога", "пирогов"},
            {"корж", "коржа", "коржей"},
            {"бочонок", "бочонка", "бочонков"},
            {"г", "г", "г"},
            {"кг", "кг", "кг"},
            {"мл", "мл", "мл"},
            {"л", "л", "л"},
        };
        std::vector<CountedWord> w;
        for (const auto& forms : kWords)
            w.push_back({Utf8ToCp1251(forms[0]), Utf8ToCp1251(forms[1]), Utf8ToCp1251(forms[2])});
        return w;
    }();
    return words;
}

} // namespace

const std::string& UnitForm(const Unit& unit, double value) {
    switch (FormFor(value)) {
    case Form::One:
        return unit.one;
    case Form::Few:
        return unit.few;
    case Form::Many:
        break;
    }
    return unit.many;
}

// Only the first word is inflected and the rest is carried over: "банки по 0,5 л" with 5 wanted
// gives "на 5 банок по 0,5 л". `makes` is not used, as it describes the recipe's own count.
std::string ServingsPhrase(const Servings& own, double wanted) {
    static const std::string kOn = Cp<"на ">();
    const std::size_t space = own.what.find(' ');
    const std::string first = own.what.substr(0, space);
    const std::string tail = space == std::string::npos ? std::string() : own.what.substr(space);
    for (const CountedWord& word : CountedWords()) {
        if (first != word.one && first != word.few && first != word.many)
            continue;
        const Form form = FormFor(wanted);
        const std::string& chosen = form == Form::One ? word.one : form == Form::Few ? word.few : word.many;
        return kOn + FormatNumber(wanted) + " " + chosen + tail;
    }
    // For a word outside the table the text as written is right only for the recipe's own count,
    // so that case is answered before falling back to a multiple.
    if (std::fabs(wanted - own.count) < 1e-9)
        return kOn + FormatNumber(own.count) + " " + own.what;
    // With 4 of an unknown word in the recipe and 6 wanted, the factor is 6 / 4 and the phrase
    // begins "на 1,5 x (4 ".
    return kOn + FormatNumber(wanted / own.count) + " x (" + FormatNumber(own.count) + " " + own.what + ")";
}

std::string ServingsUnit(const Servings& own) {
    const std::string first = own.what.substr(0, own.what.find(' '));
    static const std::string kPortions = Cp<"порц">(), kPieces = Cp<"штук">();
    if (StartsWith(first, kPortions))
        return Cp<" порц.">();
    if (StartsWith(first, kPieces))
        return Cp<" шт.">();
    // A byte is a letter in CP1251, so the cut cannot split one. "банки" has five letters and
    // stays whole, while "кулича" becomes "кули.".
    return " " + (first.size() <= 5 ? first : first.substr(0, 4) + ".");
}

std::string ProductKey(std::string_view name) {
    // Upper-casing has to precede the loop, which tests for the capital Ё alone.
    std::string upper = UpperCaseCyrillic(UpperCaseLatin(name));
    std::string key;
    for (char c : upper) {
        if (c == '\xA8')
            c = '\xC5'; // Ё is summed as Е
        if (c == ' ' || c == '\t') {
            // A blank is added only after a non-blank, which drops leading blanks and joins runs;
            // tabs count as blanks. At most one is left at the end, and the loop below removes it.
            if (!key.empty() && key.back() != ' ')
                key += ' ';
            continue;
        }
        key += c;
    }
    while (!key.empty() && key.back() == ' ')
        key.pop_back();
    return key;
}

} // namespace snedaria::shopping
