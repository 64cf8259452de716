#include "exchange/MealMaster.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "exchange/HouseStyle.h"
#include "shopping/IngredientLines.h"

#include <uchardet/uchardet.h>

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>

namespace snedaria::exchange {
namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string Convert(std::string_view bytes, const char* from) {
    iconv_t cd = iconv_open("UTF-8", from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("no conversion from ") + from);
    std::string out;
    char buffer[4096];
    char* in = const_cast<char*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        char* to = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t done = iconv(cd, &in, &left, &to, &room);
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // A byte the code page leaves unassigned: marked, and dropped with a note later.
            out += "\xEF\xBF\xBD";
            ++in;
            --left;
        }
    }
    iconv_close(cd);
    return out;
}

// The characters of the bytes 0x80..0xFF under a single-byte code page.
std::vector<char32_t> HighHalf(CodePage page) {
    std::vector<char32_t> table(128, 0);
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string utf8 = Convert(std::string(1, static_cast<char>(b)), CodePageName(page));
        std::size_t i = 0;
        table[b - 0x80] = utf8.empty() ? 0 : cp1251::NextCodePoint(utf8, i);
    }
    return table;
}

// How Russian a text reads under a code page: its letters that are the most frequent ones of Russian
// (о, е, а, и, н, т, с, р, в, л in either case) count for it, the bytes that come out as no letter at
// all (the box-drawing characters of CP866, say) against it. The wrong page shuffles the letters, also
// in a text of capitals only, where a detector trained on running text may err.
long RussianScore(std::string_view bytes, CodePage page) {
    static const std::vector<char32_t> cp1251 = HighHalf(CodePage::Cp1251), cp866 = HighHalf(CodePage::Cp866),
                                       koi8r = HighHalf(CodePage::Koi8r);
    const std::vector<char32_t>& table = page == CodePage::Cp866   ? cp866
                                         : page == CodePage::Koi8r ? koi8r
                                                                   : cp1251;
    static const std::u32string kFrequent = U"оеаинтсрвлОЕАИНТСРВЛ";
    long score = 0;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            continue;
        const char32_t c = table[b - 0x80];
        const bool letter = (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451;
        score += !letter ? -2 : kFrequent.find(c) != std::u32string::npos ? 2 : 0;
    }
    return score;
}

CodePage Detect(std::string_view bytes) {
    if (IsUtf8(bytes))
        return CodePage::Utf8;
    std::string name;
    if (uchardet_t detector = uchardet_new()) {
        if (uchardet_handle_data(detector, bytes.data(), bytes.size()) == 0) {
            uchardet_data_end(detector);
            name = uchardet_get_charset(detector);
        }
        uchardet_delete(detector);
    }
    CodePage best = CodePage::Cp1251;
    for (CodePage page : {CodePage::Cp866, CodePage::Koi8r})
        if (RussianScore(bytes, page) > RussianScore(bytes, best))
            best = page;
    // The detector's answer holds unless its letters read plainly worse than another page's.
    if (auto page = CodePageNamed(name);
        page && *page != CodePage::Utf8 && RussianScore(bytes, *page) * 10 >= RussianScore(bytes, best) * 9)
        return *page;
    return best;
}

// A line cut into characters, for the columns of the ingredient lines.
std::vector<std::string> Characters(std::string_view line) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t at = i;
        cp1251::NextCodePoint(line, i);
        out.emplace_back(line.substr(at, i - at));
    }
    return out;
}

std::string Columns(const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < std::min(to, chars.size()); ++i)
        out += chars[i];
    return out;
}

std::string Trimmed(std::string_view text) {
    return CollapseBlanks(text);
}

bool IsFrame(std::string_view line) {
    return line.substr(0, 5) == "MMMMM" || line.substr(0, 5) == "-----";
}

bool IsStart(std::string_view line) {
    const std::string upper = Upper(line);
    return IsFrame(line) &&
           (upper.find("MEAL-MASTER") != std::string::npos || upper.find("RECIPE") != std::string::npos);
}

bool IsEnd(std::string_view line) {
    const std::string t = Trimmed(line);
    return t == "MMMMM" || t == "-----";
}

// The heading of a group: "MMMMM-----ДЛЯ СОУСА-----"; empty when the line is none.
std::string GroupHeading(std::string_view line) {
    if (!IsFrame(line) || IsStart(line))
        return {};
    const std::string text(line.substr(5));
    const std::size_t from = text.find_first_not_of('-');
    if (from == std::string::npos)
        return {};
    const std::size_t to = text.find_last_not_of("-");
    return Trimmed(text.substr(from, to - from + 1));
}

// The MealMaster unit codes that the cookbook writes with a unit of its own.
const char* CookbookUnit(const std::string& code) {
    static const std::pair<const char*, const char*> kUnits[] = {
        {"g", "г"},        {"kg", "кг"},       {"ml", "мл"},       {"l", "л"},
        {"t", "ч. ложка"}, {"ts", "ч. ложка"}, {"T", "ст. ложка"}, {"tb", "ст. ложка"},
        {"ea", "шт."},     {"x", "шт."},       {"pn", "щепотка"},  {"г", "г"},
        {"кг", "кг"},      {"мл", "мл"},       {"л", "л"},         {"шт", "шт."}};
    for (const auto& [mm, unit] : kUnits)
        if (code == mm)
            return unit;
    return nullptr;
}

// "1 1/2", "1.5", "3/4" as a number.
std::optional<double> Amount(const std::string& text) {
    double total = 0;
    bool any = false;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const std::size_t end = std::min(text.find(' ', i), text.size());
        if (end == i)
            break;
        std::string word = text.substr(i, end - i);
        std::replace(word.begin(), word.end(), ',', '.');
        const std::size_t slash = word.find('/');
        try {
            std::size_t used = 0;
            if (slash != std::string::npos) {
                const double a = std::stod(word.substr(0, slash), &used);
                const double b = std::stod(word.substr(slash + 1));
                if (b == 0)
                    return std::nullopt;
                total += a / b;
            } else {
                total += std::stod(word, &used);
                if (used != word.size())
                    return std::nullopt;
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
        any = true;
        i = end;
    }
    return any ? std::optional<double>(total) : std::nullopt;
}

// An ingredient line of the columns; nothing when the line is no ingredient line.
std::optional<std::string> IngredientOfLine(std::string_view line, bool& continuation) {
    const std::vector<std::string> chars = Characters(line);
    if (chars.size() < 12)
        return std::nullopt;
    const std::string amount = Columns(chars, 0, 7), unit = Columns(chars, 8, 10),
                      text = Columns(chars, 11, chars.size());
    if (amount.find_first_not_of(" 0123456789/.,-") != std::string::npos || chars[7] != " " ||
        chars[10] != " " || text.empty() || text[0] == ' ')
        return std::nullopt;
    const std::string code = Trimmed(unit), count = Trimmed(amount), name = Trimmed(text);
    for (const std::string& c : Characters(code))
        if (c.size() == 1 && !std::isalpha(static_cast<unsigned char>(c[0])))
            return std::nullopt;
    continuation = count.empty() && code.empty() && name[0] == '-';
    if (continuation)
        return Trimmed(name.substr(1));
    const char* house = CookbookUnit(code);
    const std::optional<double> value = Amount(count);
    if (house && value && *value > 0) {
        const std::string unitText = Utf8ToCp1251(house);
        for (const shopping::Unit& known : shopping::Units())
            if (known.one == unitText)
                return name + " — " + Cp1251ToUtf8(shopping::FormatNumber(*value)) + " " +
                       Cp1251ToUtf8(shopping::UnitForm(known, *value));
    }
    return Trimmed(count + " " + code + " " + name);
}

void ReadOne(const std::vector<std::string>& lines, const std::string& source, bool ended, ReadResult& into) {
    ExchangeRecipe recipe;
    recipe.source = source;
    std::size_t i = 0;
    bool header = true;
    for (; i < lines.size() && header; ++i) {
        const std::string line = Trimmed(lines[i]);
        const std::string upper = Upper(line);
        auto value = [&](std::size_t length) { return Trimmed(line.substr(length)); };
        if (upper.rfind("TITLE:", 0) == 0)
            recipe.title = value(6);
        else if (upper.rfind("YIELD:", 0) == 0)
            recipe.yield = value(6);
        else if (upper.rfind("SERVINGS:", 0) == 0)
            recipe.yield = value(9);
        else if (upper.rfind("CATEGORIES:", 0) == 0 || line.empty())
            continue;
        else
            header = false;
    }
    if (!header)
        --i;
    // The ingredients, up to the first line that is none.
    for (; i < lines.size(); ++i) {
        if (Trimmed(lines[i]).empty())
            continue;
        if (std::string heading = GroupHeading(lines[i]); !heading.empty()) {
            recipe.ingredients.push_back(heading.back() == ':' ? heading : heading + ":");
            continue;
        }
        bool continuation = false;
        auto ingredient = IngredientOfLine(lines[i], continuation);
        if (!ingredient)
            break;
        if (continuation && !recipe.ingredients.empty())
            recipe.ingredients.back() += " " + *ingredient;
        else
            recipe.ingredients.push_back(*ingredient);
    }
    // The method: paragraphs apart by empty lines, or opened by a step's number.
    std::string paragraph;
    int paragraphLines = 0;
    auto flush = [&] {
        AddParagraph(recipe, paragraph, paragraphLines == 1);
        paragraph.clear();
        paragraphLines = 0;
    };
    for (; i < lines.size(); ++i) {
        const std::string line = Trimmed(lines[i]);
        if (std::string heading = GroupHeading(lines[i]); !heading.empty()) {
            flush();
            recipe.steps.push_back(
                {heading.back() == ':' ? heading.substr(0, heading.size() - 1) : heading, true});
            continue;
        }
        if (line.empty() || (std::isdigit(static_cast<unsigned char>(line[0])) && line.find(". ") < 4)) {
            flush();
            if (line.empty())
                continue;
        }
        paragraph += " " + line;
        ++paragraphLines;
    }
    flush();
    if (!ended)
        recipe.notes.push_back("у рецепта нет строки конца; прочитано до следующего рецепта или конца файла");
    KeepIfWhole(std::move(recipe), "Title", into);
}

} // namespace

std::optional<CodePage> CodePageNamed(std::string_view name) {
    const std::string upper = Upper(name);
    if (upper == "UTF-8" || upper == "UTF8" || upper == "ASCII")
        return CodePage::Utf8;
    if (upper == "CP1251" || upper == "WINDOWS-1251")
        return CodePage::Cp1251;
    if (upper == "CP866" || upper == "IBM866")
        return CodePage::Cp866;
    if (upper == "KOI8-R" || upper == "KOI8R")
        return CodePage::Koi8r;
    return std::nullopt;
}

const char* CodePageName(CodePage page) {
    switch (page) {
    case CodePage::Utf8:
        return "UTF-8";
    case CodePage::Cp1251:
        return "CP1251";
    case CodePage::Cp866:
        return "CP866";
    case CodePage::Koi8r:
        return "KOI8-R";
    case CodePage::Detect:
        break;
    }
    return "";
}

std::string DecodeText(std::string_view bytes, CodePage page, CodePage& used) {
    used = page == CodePage::Detect ? Detect(bytes) : page;
    if (used == CodePage::Utf8) {
        // A byte-order mark is no text.
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
            bytes.remove_prefix(3);
        return std::string(bytes);
    }
    return Convert(bytes, CodePageName(used));
}

void ReadMealMaster(std::string_view text, const std::string& source, ReadResult& into) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find('\x1a') != std::string::npos) {
            lines.push_back(line.substr(0, line.find('\x1a')));
            break;
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    const std::size_t before = into.recipes.size() + into.skipped.size();
    std::vector<std::string> body;
    bool inRecipe = false;
    int number = 0;
    auto place = [&] { return source + ", рецепт " + std::to_string(number); };
    for (const std::string& line : lines) {
        if (IsStart(line)) {
            if (inRecipe)
                ReadOne(body, place(), false, into);
            body.clear();
            inRecipe = true;
            ++number;
        } else if (inRecipe && IsEnd(line)) {
            ReadOne(body, place(), true, into);
            inRecipe = false;
        } else if (inRecipe) {
            body.push_back(line);
        }
    }
    if (inRecipe)
        ReadOne(body, place(), false, into);
    if (into.recipes.size() + into.skipped.size() == before)
        into.skipped.push_back(
            {ReportLine::Outcome::Skipped, source, "", {"в файле нет рецептов MealMaster"}});
}

std::string WriteMealMaster(const std::vector<ExchangeRecipe>& recipes) {
    std::string out;
    auto line = [&out](const std::string& text) { out += text + "\r\n"; };
    for (const ExchangeRecipe& recipe : recipes) {
        line("MMMMM----- Recipe via Meal-Master (tm) v8.05");
        line("");
        line("      Title: " + CollapseBlanks(recipe.title));
        line(" Categories: ");
        line("      Yield: " + CollapseBlanks(recipe.yield));
        line("");
        for (const std::string& ingredient : recipe.ingredients) {
            const std::string text = CollapseBlanks(ingredient);
            if (!text.empty() && text.back() == ':' && text.find(" — ") == std::string::npos)
                line("MMMMM-----------------------" + text.substr(0, text.size() - 1) +
                     "-----------------------");
            else
                line("           " + text);
        }
        line("");
        int number = 0;
        for (const Step& step : recipe.steps) {
            const std::string text = CollapseBlanks(step.text);
            const std::string first = step.heading ? "" : std::to_string(++number) + ". ";
            for (const std::string& wrapped : WrapWords(step.heading ? text + ":" : first + text, 120))
                line(wrapped);
            line("");
        }
        if (const std::string time = TimeLine(recipe); !time.empty()) {
            line(time);
            line("");
        }
        line("MMMMM");
        line("");
    }
    return out;
}

} // namespace snedaria::exchange
