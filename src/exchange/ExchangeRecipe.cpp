#include "exchange/ExchangeRecipe.h"

#include "core/Cp1251.h"

#include <algorithm>
#include <cstdio>

namespace snedaria::exchange {
namespace {

// The characters of recipe files that CP1251 lacks and that have a plain text of their own.
struct Replacement {
    char32_t code;
    const char* text;
};
constexpr Replacement kReplacements[] = {
    {0x00BD, "1/2"}, {0x2153, "1/3"}, {0x2154, "2/3"}, {0x00BC, "1/4"}, {0x00BE, "3/4"}, {0x2155, "1/5"},
    {0x2156, "2/5"}, {0x2157, "3/5"}, {0x2158, "4/5"}, {0x2159, "1/6"}, {0x215A, "5/6"}, {0x2150, "1/7"},
    {0x215B, "1/8"}, {0x215C, "3/8"}, {0x215D, "5/8"}, {0x215E, "7/8"}, {0x2151, "1/9"}, {0x2152, "1/10"},
    {0x2044, "/"},   {0x00D7, "x"},   {0x2212, "-"},   {0x2012, "-"},   {0x2010, "-"},   {0x2011, "-"},
    {0x2015, "—"},   {0x2009, " "},   {0x200A, " "},   {0x2002, " "},   {0x2003, " "},   {0x202F, " "},
    {0x2007, " "},   {0x2008, " "},   {0x2103, "°C"},  {0x2109, "°F"},  {0x00B9, "1"},   {0x00B2, "2"},
    {0x00B3, "3"},   {0x2032, "'"},   {0x2033, "\""},  {0x00E9, "e"},   {0x00E8, "e"},   {0x00EA, "e"},
    {0x00E0, "a"},   {0x00E2, "a"},   {0x00E4, "a"},   {0x00F6, "o"},   {0x00F4, "o"},   {0x00FC, "u"},
    {0x00FB, "u"},   {0x00E7, "c"},   {0x00EF, "i"},   {0x00EE, "i"},   {0x00F1, "n"},   {0x00DF, "ss"},
    {0x2264, "<="},  {0x2265, ">="},  {0x2248, "~"},   {0x00F7, "/"},   {0x2190, "<-"},  {0x2192, "->"},
};

// Marks that only shape the character before them, dropped without a word: variation selectors,
// joiners, the byte-order mark.
bool IsSilentMark(char32_t c) {
    return (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFEFF ||
           c == 0x2060;
}

std::string CodePointName(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

void NoteOnce(std::vector<std::string>& notes, const std::string& note) {
    if (std::find(notes.begin(), notes.end(), note) == notes.end())
        notes.push_back(note);
}

} // namespace

std::string ReportText(const ReportLine& line) {
    static const char* const kOutcome[] = {"добавлен", "изменён", "пропущен"};
    // A line without a title stands for a file, an entry of it or a recipe with no name: the why
    // says which.
    std::string text = line.title.empty() ? "пропущено" : kOutcome[static_cast<int>(line.outcome)];
    if (!line.title.empty())
        text += " «" + line.title + "»";
    if (!line.source.empty())
        text += " (" + line.source + ")";
    for (std::size_t i = 0; i < line.why.size(); ++i)
        text += (i == 0 ? ": " : "; ") + line.why[i];
    return text;
}

std::string CollapseBlanks(std::string_view text) {
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t c = cp1251::NextCodePoint(text, i);
        const bool isBlank =
            c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' || c == 0xA0;
        if (isBlank) {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out.append(text.substr(at, i - at));
    }
    return out;
}

std::optional<int> ParseIsoDuration(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.size() < 2 || (text[0] != 'P' && text[0] != 'p'))
        return std::nullopt;
    double seconds = 0;
    bool inTime = false, any = false;
    std::size_t i = 1;
    while (i < text.size()) {
        if (text[i] == 'T' || text[i] == 't') {
            if (inTime)
                return std::nullopt;
            inTime = true;
            ++i;
            continue;
        }
        double value = 0, scale = 0;
        bool digits = false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                digits = true;
                if (scale == 0)
                    value = value * 10 + (c - '0');
                else
                    value += (c - '0') * (scale /= 10);
            } else if ((c == '.' || c == ',') && scale == 0) {
                scale = 1;
            } else {
                break;
            }
            if (value > 1e7)
                return std::nullopt;
        }
        if (!digits || i == text.size())
            return std::nullopt;
        const char unit = static_cast<char>(text[i] & ~0x20);
        ++i;
        double factor = 0;
        if (!inTime && unit == 'Y')
            factor = 365 * 86400.0;
        else if (!inTime && unit == 'M')
            factor = 30 * 86400.0;
        else if (!inTime && unit == 'W')
            factor = 7 * 86400.0;
        else if (!inTime && unit == 'D')
            factor = 86400;
        else if (inTime && unit == 'H')
            factor = 3600;
        else if (inTime && unit == 'M')
            factor = 60;
        else if (inTime && unit == 'S')
            factor = 1;
        else
            return std::nullopt;
        seconds += value * factor;
        any = true;
    }
    // A year of cooking is no recipe's time; such a figure is a typing error of the page.
    if (!any || seconds > 366 * 86400.0)
        return std::nullopt;
    return static_cast<int>((seconds + 59) / 60);
}

std::string IsoDuration(int minutes) {
    std::string out = "PT";
    if (minutes >= 60)
        out += std::to_string(minutes / 60) + "H";
    if (minutes % 60 != 0 || minutes < 60)
        out += std::to_string(minutes % 60) + "M";
    return out;
}

std::string TimePhrase(int minutes) {
    std::string out;
    if (minutes >= 60)
        out = std::to_string(minutes / 60) + " ч";
    if (minutes % 60 != 0 || minutes < 60)
        out += (out.empty() ? "" : " ") + std::to_string(minutes % 60) + " мин";
    return out;
}

std::string ToDataText(std::string_view utf8, std::vector<std::string>& notes) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t at = i;
        const char32_t c = cp1251::NextCodePoint(utf8, i);
        const int byte = c == cp1251::kMalformed ? -1 : cp1251::ByteOf(c);
        if (byte >= 0) {
            out += static_cast<char>(byte);
            continue;
        }
        if (IsSilentMark(c))
            continue;
        const auto* found = std::find_if(std::begin(kReplacements), std::end(kReplacements),
                                         [c](const Replacement& r) { return r.code == c; });
        if (c == cp1251::kMalformed) {
            NoteOnce(notes, "испорченный байт текста убран");
        } else if (found != std::end(kReplacements)) {
            std::string text = found->text;
            // "1½" reads as one and a half: the fraction keeps apart from the whole number.
            const bool fraction = text.find('/') != std::string::npos && text.size() > 1;
            if (fraction && at > 0 && utf8[at - 1] >= '0' && utf8[at - 1] <= '9')
                text = " " + text;
            out += Utf8ToCp1251(text);
            NoteOnce(notes,
                     "«" + std::string(utf8.substr(at, i - at)) + "» заменён на «" + found->text + "»");
        } else {
            NoteOnce(notes, "символ " + CodePointName(c) + " убран: его нет в кодировке книги");
        }
    }
    return out;
}

void KeepIfWhole(ExchangeRecipe recipe, const char* titleField, ReadResult& into) {
    std::string problem;
    if (recipe.title.empty())
        problem = std::string("у рецепта нет названия (") + titleField + ")";
    else if (recipe.ingredients.empty() && recipe.steps.empty())
        problem = "в рецепте нет ни продуктов, ни шагов";
    if (!problem.empty()) {
        into.skipped.push_back({ReportLine::Outcome::Skipped, recipe.source, recipe.title, {problem}});
        return;
    }
    into.recipes.push_back(std::move(recipe));
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();)
        if (cp1251::NextCodePoint(bytes, i) == cp1251::kMalformed)
            return false;
    return true;
}

} // namespace snedaria::exchange
