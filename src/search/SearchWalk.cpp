#include "search/SearchWalk.h"

#include "core/Cp1251.h"
#include "core/FileIo.h"
#include "core/TextLines.h"
#include "library/RecipeFiles.h"

#include <algorithm>
#include <cstring>

namespace snedaria {

const std::array<const char*, 61> kIngredientNames = {
    "Ананас",    "Айва",       "Абрикос",   "Алыча",     "Арбуз",    "Дыня",     "Вишня",     "Ирга",
    "Слива",     "Персик",     "Яблоко",    "Груша",     "Лимон",    "Апельсин", "Мандарин",  "Крыжовник",
    "Смородина", "Малина",     "Клубника",  "Земляника", "Нектарин", "Облепиха", "Картошка",  "Овес",
    "Пшеница",   "Мука",       "Свекла",    "Репа",      "Помидоры", "Огурцы",   "Баклажаны", "Кабачки",
    "Капуста",   "Морковь",    "Лук",       "Чеснок",    "Петрушка", "Укроп",    "Щавель",    "Свинина",
    "Говядина",  "Телятина",   "Баранина",  "Птица",     "Яйца",     "Курица",   "Индейка",   "Рыба",
    "Креветки",  "Криль",      "Дичь",      "Масло",     "Сало",     "Вино",     "Ликер",     "Водка",
    "Пиво",      "Шампанское", "Мороженое", "Чай",       "Кофе",
};

namespace {

constexpr std::string_view kStart = kStartLine;
constexpr std::string_view kStop = kStopLine;
constexpr std::size_t npos = std::string_view::npos;

// The next offset at or after `from` where a line equal to `line` begins.
std::size_t FindLine(std::string_view text, std::size_t from, std::string_view line) {
    while (from < text.size()) {
        const void* hit = ::memmem(text.data() + from, text.size() - from, line.data(), line.size());
        if (!hit)
            return npos;
        std::size_t pos = static_cast<const char*>(hit) - text.data();
        if (IsLineAt(text, pos, line))
            return pos;
        from = pos + 1;
    }
    return npos;
}

// Whether `needle` (folded) occurs in one of the lines of text[from, from + folded.size()), whose
// folded bytes `folded` holds. A match must lie inside one line as the reader returns it.
bool OccursInLines(std::string_view text, std::size_t from, std::string_view folded,
                   std::string_view needle) {
    if (needle.empty() || needle.size() > kMaxLineLength || needle.find('\r') != npos)
        return false;
    std::size_t at = 0;
    while (at < folded.size()) {
        const void* hit = ::memmem(folded.data() + at, folded.size() - at, needle.data(), needle.size());
        if (!hit)
            return false;
        std::size_t rel = static_cast<const char*>(hit) - folded.data();
        std::size_t pos = from + rel;
        if (IsInLine(text, pos, needle.size()))
            return true;
        if (text[pos] == '\n' && pos > 0 && text[pos - 1] == '\r') {
            at = rel + 1; // the LF after a CR belongs to no line; the line itself starts next
        } else {
            // Beyond the first 255 characters: nothing later in this line counts either.
            std::size_t cr = folded.find('\r', rel);
            if (cr == npos)
                return false;
            at = cr + 1;
        }
    }
    return false;
}

// Whether a word of the lines of text[from, from + folded.size()) (folded in `folded`) begins with
// one of the key's stems and with none of its excluded stems. Like a needle, a stem must lie inside
// one line as the reader returns it.
bool HoldsIngredient(std::string_view text, std::size_t from, std::string_view folded,
                     const IngredientKey& key) {
    auto excluded = [&](std::size_t rel) {
        for (const std::string& other : key.excluded)
            if (folded.substr(rel, other.size()) == other && IsInLine(text, from + rel, other.size()))
                return true;
        return false;
    };
    for (const std::string& stem : key.stems) {
        if (stem.empty() || stem.size() > kMaxLineLength)
            continue;
        std::size_t at = 0;
        while (at < folded.size()) {
            const void* hit = ::memmem(folded.data() + at, folded.size() - at, stem.data(), stem.size());
            if (!hit)
                break;
            const std::size_t rel = static_cast<const char*>(hit) - folded.data();
            const std::size_t pos = from + rel;
            at = rel + 1;
            if (pos > 0 && IsWordByte(static_cast<unsigned char>(text[pos - 1])))
                continue; // inside a word: "ОВЕС" is not in "ДОВЕСТИ"
            if (IsInLine(text, pos, stem.size()) && !excluded(rel))
                return true;
        }
    }
    return false;
}

// One database's records, handed to `onRecord(title, from, to)` with the bytes of the lines that
// belong to the record: from the title up to the end of the stop line, or to the end of the text.
template <class OnRecord> void WalkRecords(LineReader& reader, const WalkTick& tick, OnRecord&& onRecord) {
    std::string_view text = reader.Text();
    while (!reader.Eof()) {
        if (reader.ReadLineView() != kStart) {
            if (tick)
                tick();
            continue;
        }
        std::size_t from = reader.Position();
        std::string_view title = reader.ReadLineView();
        std::size_t stop = FindLine(text, from, kStop);
        std::size_t to = stop == npos ? text.size() : stop + kStop.size();
        onRecord(title, from, to);
        reader.Seek(stop == npos ? text.size() : stop);
        reader.ReadLineView(); // the stop line
        if (tick)
            tick();
    }
}

// Folds a record's bytes into a buffer kept from one record to the next.
class FoldBuffer {
public:
    std::string_view Fold(std::string_view bytes) {
        if (buffer_.size() < bytes.size())
            buffer_.resize(bytes.size());
        FoldCyrillic(bytes, buffer_.data());
        return std::string_view(buffer_.data(), bytes.size());
    }

private:
    std::string buffer_;
};

std::string DatabaseName(const std::string& dataRoot, const std::string& name) {
    return dataRoot + "db\\" + name;
}

} // namespace

std::vector<std::string> SearchDatabases() {
    std::vector<std::string> names;
    for (std::string_view name : kSearchBaseList) {
        if (name.empty())
            break;
        names.emplace_back(name);
    }
    return names;
}

std::string IngredientSearchKey(const std::string& listItem) {
    static const std::string kWhole[] = {Cp("Лук"), Cp("Чай"), Cp("Кофе")};
    std::string key = listItem;
    if (!key.empty() && key != kWhole[0] && key != kWhole[1] && key != kWhole[2])
        key.pop_back();
    return SearchCase(key);
}

std::string SearchCase(std::string_view cp1251) {
    std::string out = UpperCaseCyrillic(cp1251);
    std::replace(out.begin(), out.end(), '\xA8', '\xC5');
    return out;
}

void FoldCyrillic(std::string_view text, char* out) {
    // SearchCase's rule, written without branches so that the compiler folds many bytes at a time:
    // а..я (0xE0..0xFF) lose 0x20, ё (0xB8) and Ё (0xA8) become Е (0xC5).
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto* to = reinterpret_cast<unsigned char*>(out);
    for (std::size_t i = 0, n = text.size(); i < n; ++i) {
        unsigned char c = in[i];
        unsigned char upper = static_cast<unsigned char>(c - (c >= 0xE0 ? 0x20 : 0));
        to[i] = (c | 0x10) == 0xB8 ? 0xC5 : upper;
    }
}

int ContentsProgress(int item, int count) {
    return count <= 0 ? 0 : 10 * ((10 * item) / count);
}

std::vector<std::string> SearchContents(const std::vector<std::string>& itemTexts, const std::string& text,
                                        const std::function<void(int percent)>& progress) {
    const std::string needle = SearchCase(text);
    const int count = static_cast<int>(itemTexts.size());
    std::vector<std::string> found;
    for (int i = 1; i <= count; ++i) {
        if (progress)
            progress(ContentsProgress(i, count));
        const std::string& item = itemTexts[i - 1];
        if (!needle.empty() && SearchCase(item).find(needle) != std::string::npos)
            found.push_back(item);
    }
    return found;
}

void FullTextInDatabase(std::string bytes, const std::string& text, std::vector<std::string>& found,
                        const WalkTick& tick) {
    const std::string needle = SearchCase(text);
    LineReader reader = LineReader::FromBytes(std::move(bytes));
    FoldBuffer fold;
    WalkRecords(reader, tick, [&](std::string_view title, std::size_t from, std::size_t to) {
        std::string_view bytesOfRecord = reader.Text().substr(from, to - from);
        if (!needle.empty() && OccursInLines(reader.Text(), from, fold.Fold(bytesOfRecord), needle))
            found.emplace_back(title);
    });
}

void IngredientsInDatabase(std::string bytes, const std::vector<IngredientKey>& keys,
                           std::vector<std::string>& found, const WalkTick& tick) {
    LineReader reader = LineReader::FromBytes(std::move(bytes));
    FoldBuffer fold;
    WalkRecords(reader, tick, [&](std::string_view title, std::size_t from, std::size_t to) {
        if (keys.empty()) {
            found.emplace_back(title); // nothing to look for: the title line already satisfies it
            return;
        }
        std::string_view folded = fold.Fold(reader.Text().substr(from, to - from));
        for (const IngredientKey& key : keys)
            if (!HoldsIngredient(reader.Text(), from, folded, key))
                return;
        found.emplace_back(title);
    });
}

std::vector<std::string> SearchFullText(const std::string& dataRoot, const std::string& text,
                                        const WalkTick& tick) {
    std::vector<std::string> found;
    for (const std::string& name : SearchDatabases())
        FullTextInDatabase(ReadFileBytes(DatabaseName(dataRoot, name)), text, found, tick);
    return found;
}

std::vector<std::string> SearchIngredients(const std::string& dataRoot, const std::vector<std::string>& items,
                                           const WalkTick& tick) {
    std::vector<IngredientKey> keys;
    if (!items.empty()) {
        const auto table = ReadIngredientTable(dataRoot);
        for (const std::string& item : items)
            keys.push_back(KeyOfIngredient(FormsOfIngredient(table, item)));
    }
    std::vector<std::string> found;
    for (const std::string& name : SearchDatabases())
        IngredientsInDatabase(ReadFileBytes(DatabaseName(dataRoot, name)), keys, found, tick);
    return found;
}

void PicturesInDatabase(std::string bytes, std::vector<std::string>& found) {
    LineReader reader = LineReader::FromBytes(std::move(bytes));
    std::string_view text = reader.Text();
    for (std::size_t start = FindLine(text, 0, kStart); start != npos;
         start = FindLine(text, reader.Position(), kStart)) {
        reader.Seek(start);
        reader.ReadLineView();
        std::string title(reader.ReadLineView());
        reader.ReadLineView(); // the picture
        std::string_view mark = reader.ReadLineView();
        if (!mark.empty() && mark != " ")
            found.push_back(std::move(title));
    }
}

std::vector<std::string> SearchPictures(const std::string& dataRoot) {
    std::vector<std::string> found;
    for (const std::string& name : SearchDatabases())
        PicturesInDatabase(ReadFileBytes(DatabaseName(dataRoot, name)), found);
    return found;
}

std::vector<std::string> SearchFolders(const std::string& dataRoot) {
    std::vector<std::string> found = {Cp("Клубничный пир"), Cp("Рецепты для микроволновой печи"),
                                      Cp("Деликатесы из яиц"), Cp("ПИЦЦА")};
    LineReader reader(dataRoot + "list.lst");
    while (!reader.Eof()) {
        std::string name = reader.ReadLine();
        reader.ReadLine(); // the article file
        reader.ReadLine(); // the picture
        if (!IsBlank(name))
            found.push_back(std::move(name));
    }
    return found;
}

} // namespace snedaria
