#include "exchange/HouseStyle.h"

#include "core/Cp1251.h"
#include "core/Text.h"
#include "core/TextLines.h"
#include "library/ArticleFiles.h"
#include "shopping/IngredientLines.h"
#include "userbook/UserBook.h"

#include <algorithm>
#include <cmath>

namespace snedaria::exchange {
namespace {

using shopping::LineKind;
using shopping::ReadIngredientLine;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Runs of spaces of a CP1251 text as one, none at either end: a character dropped on the way to the
// code page leaves no gap.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' '))
            out += c;
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t end = std::min(text.find(' ', i), text.size());
        if (end > i)
            words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        out += (out.empty() ? "" : " ") + words[i];
    return out;
}

// "порцию", "порции", "порций" after the number.
std::string PortionsWord(double count) {
    const auto n = static_cast<long long>(count);
    if (static_cast<double>(n) != count)
        return Cp<"порции">();
    if (n % 10 == 1 && n % 100 != 11)
        return Cp<"порцию">();
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return Cp<"порции">();
    return Cp<"порций">();
}

// The servings line of a yield ("4", "4 servings", "Serves 4", "12 штук", "На 1 л"), CP1251.
std::string ServingsLine(const std::string& yield) {
    static const std::string kOn = Cp<"На ">();
    std::string text = yield;
    if (!text.empty() && text.back() == ':')
        text.pop_back();
    if (StartsWith(UpperCaseCyrillic(text), UpperCaseCyrillic(kOn)))
        return kOn + text.substr(kOn.size()) + ":";
    const std::vector<std::string> words = Words(text);
    static const std::vector<std::string> kPortionWords = {
        "SERVINGS",     "SERVING",       "PORTIONS",       "PORTION",      "PERSONS",      "PEOPLE",
        "SERVES",       Cp<"ПОРЦИИ">(),  Cp<"ПОРЦИЙ">(),   Cp<"ПОРЦИЯ">(), Cp<"ПОРЦИЮ">(), Cp<"ПЕРСОНЫ">(),
        Cp<"ПЕРСОН">(), Cp<"ЧЕЛОВЕК">(), Cp<"ЧЕЛОВЕКА">(), Cp<"ПОРЦ.">()};
    std::optional<std::string> number;
    bool portions = true;
    for (const std::string& word : words) {
        const std::string upper = UpperCaseCyrillic(UpperCaseLatin(word));
        const bool isNumber =
            !word.empty() && IsDigit(word[0]) && word.find_first_not_of("0123456789,.") == std::string::npos;
        if (isNumber && !number)
            number = word;
        else if (std::find(kPortionWords.begin(), kPortionWords.end(), upper) == kPortionWords.end())
            portions = false;
    }
    if (number && portions) {
        std::string count = *number;
        std::replace(count.begin(), count.end(), '.', ',');
        double value = 0;
        try {
            std::string dotted = count;
            std::replace(dotted.begin(), dotted.end(), ',', '.');
            value = std::stod(dotted);
        } catch (const std::exception&) {
        }
        return kOn + count + " " + PortionsWord(value) + ":";
    }
    return kOn + text + ":";
}

// The yield a servings line stands for: "4 порции" of "На 4 порции:".
std::string YieldOfServingsLine(const std::string& line) {
    static const std::string kOn = Cp<"На ">();
    return line.substr(kOn.size(), line.size() - kOn.size() - 1);
}

std::string Capitalized(std::string text) {
    if (!text.empty())
        text = UpperCaseCyrillic(UpperCaseLatin(text.substr(0, 1))) + text.substr(1);
    return text;
}

// "0.5" is "0,5" in the cookbook's numbers.
std::string DecimalCommas(std::string amount) {
    for (std::size_t i = 1; i + 1 < amount.size(); ++i)
        if (amount[i] == '.' && IsDigit(amount[i - 1]) && IsDigit(amount[i + 1]))
            amount[i] = ',';
    return amount;
}

// An ingredient line in the "Продукт — количество" form, when the ingredient reader reads one of
// the usual other spellings so: "Говядина - 600 г", "Говядина: 600 г", "600 г говядины",
// "Говядина 600 г", "Соль по вкусу".
std::optional<std::string> HouseIngredient(const std::string& line) {
    static const std::string kDash = " " + Cp<"—">() + " ";
    auto reads = [](const std::string& candidate) {
        return ReadIngredientLine(candidate).kind == LineKind::Ingredient;
    };
    for (const std::string& separator :
         {std::string(" - "), " " + Cp<"–">() + " ", std::string(": "), Cp<"—">(), std::string(" -- ")}) {
        const std::size_t at = line.find(separator);
        if (at == std::string::npos || at == 0)
            continue;
        std::string product = line.substr(0, at);
        while (!product.empty() && product.back() == ' ')
            product.pop_back();
        std::string amount = line.substr(at + separator.size());
        while (!amount.empty() && amount.front() == ' ')
            amount.erase(0, 1);
        const std::string candidate = product + kDash + DecimalCommas(amount);
        if (reads(candidate))
            return candidate;
    }
    const std::vector<std::string> words = Words(line);
    const std::size_t n = words.size();
    for (std::size_t k = std::min<std::size_t>(4, n - 1); k >= 1 && n > 1; --k) {
        if (IsDigit(words[0][0])) {
            const std::string candidate =
                Capitalized(Joined(words, k, n)) + kDash + DecimalCommas(Joined(words, 0, k));
            if (reads(candidate))
                return candidate;
        }
        const std::string candidate =
            Joined(words, 0, n - k) + kDash + DecimalCommas(Joined(words, n - k, n));
        if (reads(candidate))
            return candidate;
    }
    return std::nullopt;
}

// "1. Нарежьте" and "Шаг 1: Нарежьте" are numbered by the record itself.
std::string WithoutNumber(const std::string& text) {
    std::size_t i = 0;
    if (StartsWith(text, "Шаг ") || StartsWith(text, "Step "))
        i = text.find(' ') + 1;
    const std::size_t digits = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    if (i == digits || i - digits > 3 || i >= text.size() ||
        (text[i] != '.' && text[i] != ')' && text[i] != ':'))
        return text;
    ++i;
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i < text.size() ? text.substr(i) : text;
}

struct Times {
    std::optional<int> total, active;
};

// "всего 1 ч 20 мин, активно 40 мин." of a time line, in minutes.
std::optional<Times> ReadTimeLine(const std::string& text) {
    static const std::string kTime = "Время:", kTotal = "всего", kActive = "активно", kHours = "ч",
                             kMinutes = "мин";
    if (!StartsWith(text, kTime) || text.empty() || text.back() != '.')
        return std::nullopt;
    std::string rest = text.substr(kTime.size(), text.size() - kTime.size() - 1);
    std::replace(rest.begin(), rest.end(), ',', ' ');
    Times times;
    std::optional<int>* into = nullptr;
    int value = -1;
    for (const std::string& word : Words(rest)) {
        if (word == kTotal || word == kActive) {
            into = word == kTotal ? &times.total : &times.active;
            if (into->has_value())
                return std::nullopt;
            *into = 0;
        } else if (into && !word.empty() && word.size() <= 5 &&
                   word.find_first_not_of("0123456789") == std::string::npos) {
            value = std::stoi(word);
        } else if (into && value >= 0 && (word == kHours || word == kMinutes)) {
            **into = **into + (word == kHours ? value * 60 : value);
            value = -1;
        } else {
            return std::nullopt;
        }
    }
    if (value >= 0 || (!times.total && !times.active))
        return std::nullopt;
    return times;
}

} // namespace

std::string ServingsLineOf(const std::string& yield) {
    std::vector<std::string> ignored;
    return Cp1251ToUtf8(ServingsLine(ToDataText(CollapseBlanks(yield), ignored)));
}

std::string TimeLine(const ExchangeRecipe& recipe) {
    std::optional<int> total = recipe.totalMinutes;
    if (!total && (recipe.prepMinutes || recipe.cookMinutes))
        total = recipe.prepMinutes.value_or(0) + recipe.cookMinutes.value_or(0);
    std::string line = "Время: ";
    if (total)
        line += "всего " + TimePhrase(*total);
    if (recipe.prepMinutes)
        line += std::string(total ? ", " : "") + "активно " + TimePhrase(*recipe.prepMinutes);
    return total || recipe.prepMinutes ? line + "." : std::string();
}

void AddParagraph(ExchangeRecipe& recipe, const std::string& paragraph, bool oneLine) {
    const std::string text = CollapseBlanks(paragraph);
    if (text.empty())
        return;
    if (auto times = ReadTimeLine(text)) {
        recipe.totalMinutes = times->total;
        recipe.prepMinutes = times->active;
        return;
    }
    const std::string unnumbered = WithoutNumber(text);
    if (unnumbered != text)
        recipe.steps.push_back({unnumbered, false});
    else if (oneLine && text.back() == ':')
        recipe.steps.push_back({text.substr(0, text.size() - 1), true});
    else
        recipe.steps.push_back({text, false});
}

std::vector<std::string> WrapWords(const std::string& text, std::size_t width, const std::string& first) {
    std::vector<std::string> lines;
    std::string line = first;
    bool hasWord = false;
    bool needSpace = !first.empty() && first.back() != ' ';
    const std::vector<std::string> words = Words(text);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A number and the word after it go together.
        std::string word = words[i];
        while (i + 1 < words.size() && IsDigit(word.back()) && word.size() + 1 + words[i + 1].size() <= width)
            word += " " + words[++i];
        if (hasWord && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
            needSpace = false;
        }
        if (needSpace)
            line += ' ';
        line += word;
        hasWord = needSpace = true;
        while (line.size() > kMaxLineLength) {
            lines.push_back(line.substr(0, kMaxLineLength));
            line.erase(0, kMaxLineLength);
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

RecordConversion ToUserRecord(const ExchangeRecipe& recipe) {
    RecordConversion out;
    std::vector<std::string>& changes = out.changes;
    UserRecord record;
    record.title = Squeezed(WithoutControlCharacters(ToDataText(CollapseBlanks(recipe.title), changes)));
    if (record.title.size() > kMaxLineLength) {
        std::vector<std::string> cut = WrapWords(record.title, kMaxLineLength);
        record.title = cut[0];
        changes.push_back("название укорочено до 255 знаков");
    }
    const std::string yield = Squeezed(ToDataText(CollapseBlanks(recipe.yield), changes));
    if (!yield.empty()) {
        const std::string line = WithoutControlCharacters(ServingsLine(yield));
        if (ReadIngredientLine(line).kind != LineKind::Servings)
            changes.push_back("строка порций «" + Cp1251ToUtf8(line) + "» не читается как число порций");
        record.lines.push_back(line);
    } else {
        changes.push_back("число порций не указано");
    }
    for (const std::string& ingredient : recipe.ingredients) {
        std::string line =
            Squeezed(WithoutControlCharacters(ToDataText(CollapseBlanks(ingredient), changes)));
        if (line.empty())
            continue;
        const LineKind kind = ReadIngredientLine(line).kind;
        if (kind == LineKind::Kept) {
            if (auto house = HouseIngredient(line)) {
                changes.push_back("«" + Cp1251ToUtf8(line) + "» записано как «" + Cp1251ToUtf8(*house) + "»");
                line = *house;
            } else {
                changes.push_back("«" + Cp1251ToUtf8(line) + "» оставлено как написано");
            }
        }
        for (std::string& part : WrapWords(line, kMaxLineLength))
            record.lines.push_back(std::move(part));
    }
    const std::string time = TimeLine(recipe);
    if (!recipe.steps.empty() || !time.empty())
        record.lines.push_back("  ");
    int number = 0;
    for (const Step& step : recipe.steps) {
        const std::string plain = CollapseBlanks(step.text);
        std::string text = Squeezed(
            WithoutControlCharacters(ToDataText(step.heading ? plain : WithoutNumber(plain), changes)));
        if (text.empty())
            continue;
        std::vector<std::string> lines;
        if (step.heading) {
            if (text.back() != ':')
                text += ':';
            lines = WrapWords(text, kRecipeLineWidth, "  ");
        } else {
            lines = WrapWords(text, kRecipeLineWidth, "  " + std::to_string(++number) + ".");
        }
        record.lines.insert(record.lines.end(), lines.begin(), lines.end());
    }
    if (!time.empty())
        record.lines.push_back("  " + Utf8ToCp1251(time));
    if (!recipe.pictureBytes.empty())
        changes.push_back("картинка не сохранена: запись книги хранит только текст");
    for (const std::string& note : recipe.notes)
        changes.push_back(note);
    if (auto problem = RecordProblem(record.title, record.lines)) {
        out.problem = Cp1251ToUtf8(*problem);
        return out;
    }
    out.record = std::move(record);
    return out;
}

ExchangeRecipe FromUserRecord(const std::string& title, const std::vector<std::string>& lines) {
    ExchangeRecipe recipe;
    recipe.title = Cp1251ToUtf8(title);
    std::size_t i = 0;
    while (i < lines.size() && IsBlank(lines[i]))
        ++i;
    if (i < lines.size() && ReadIngredientLine(lines[i]).kind == LineKind::Servings)
        recipe.yield = Cp1251ToUtf8(YieldOfServingsLine(lines[i++]));
    std::vector<std::string> block;
    for (; i < lines.size() && !StartsWith(lines[i], "  "); ++i)
        if (!IsBlank(lines[i]))
            block.push_back(lines[i]);
    const bool anyIngredient = std::any_of(block.begin(), block.end(), [](const std::string& line) {
        return ReadIngredientLine(line).kind != LineKind::Kept;
    });
    if (anyIngredient || i < lines.size()) {
        for (const std::string& line : block)
            recipe.ingredients.push_back(Cp1251ToUtf8(line));
    } else {
        for (const std::string& line : block)
            recipe.steps.push_back({Cp1251ToUtf8(line), false});
    }
    // The paragraphs after the ingredients, each opened by two spaces.
    while (i < lines.size()) {
        std::string text = lines[i].substr(2);
        bool oneLine = true;
        for (++i; i < lines.size() && !StartsWith(lines[i], "  "); ++i) {
            if (IsBlank(lines[i]))
                continue;
            text += " " + lines[i];
            oneLine = false;
        }
        AddParagraph(recipe, Cp1251ToUtf8(text), oneLine);
    }
    return recipe;
}

} // namespace snedaria::exchange
