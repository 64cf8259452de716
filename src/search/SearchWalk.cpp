#include "search/SearchWalk.h"

#include "core/Cp1251.h"
#include "core/FileIo.h"
#include "core/TextLines.h"
#include "library/RecipeFiles.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// Folding and comparing many bytes at a time: SSE2 on every x86-64, AVX2 where the processor has it.
// A needle is looked for by its first and last byte in each block of positions, and only the
// positions where both agree are compared in full (folded on the fly, never copied).
constexpr unsigned char FoldByte(unsigned char c) {
    return (c | 0x10) == 0xB8 ? 0xC5 : static_cast<unsigned char>(c >= 0xE0 ? c - 0x20 : c);
}

struct FoldTable {
    unsigned char at[256];
    constexpr FoldTable() : at() {
        for (int c = 0; c < 256; ++c)
            at[c] = FoldByte(static_cast<unsigned char>(c));
    }
};
constexpr FoldTable kFold;

bool EqualFolded(const unsigned char* text, const unsigned char* folded, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (kFold.at[text[i]] != folded[i])
            return false;
    return true;
}

std::size_t FindFoldedFrom(const unsigned char* text, std::size_t n, std::string_view needle, std::size_t i) {
    const auto* folded = reinterpret_cast<const unsigned char*>(needle.data());
    const std::size_t m = needle.size();
    for (; i + m <= n; ++i)
        if (kFold.at[text[i]] == folded[0] && EqualFolded(text + i + 1, folded + 1, m - 1))
            return i;
    return npos;
}

#if defined(__x86_64__)
// The fold of 16 (or 32) bytes: а..я (c & 0xE0 == 0xE0) lose 0x20, ё and Ё (c | 0x10 == 0xB8) become Е.
inline __m128i Fold16(__m128i c) {
    const __m128i small = _mm_set1_epi8(static_cast<char>(0xE0));
    const __m128i isSmall = _mm_cmpeq_epi8(_mm_and_si128(c, small), small);
    const __m128i upper = _mm_sub_epi8(c, _mm_and_si128(isSmall, _mm_set1_epi8(0x20)));
    const __m128i isYo =
        _mm_cmpeq_epi8(_mm_or_si128(c, _mm_set1_epi8(0x10)), _mm_set1_epi8(static_cast<char>(0xB8)));
    return _mm_or_si128(_mm_andnot_si128(isYo, upper),
                        _mm_and_si128(isYo, _mm_set1_epi8(static_cast<char>(0xC5))));
}

std::size_t FindFoldedSse2(const unsigned char* text, std::size_t n, std::string_view needle) {
    const auto* folded = reinterpret_cast<const unsigned char*>(needle.data());
    const std::size_t m = needle.size();
    const __m128i first = _mm_set1_epi8(static_cast<char>(folded[0]));
    const __m128i last = _mm_set1_epi8(static_cast<char>(folded[m - 1]));
    auto block = [&](std::size_t i) {
        const __m128i a = Fold16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i)));
        const __m128i b = Fold16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + m - 1)));
        unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        for (; mask != 0; mask &= mask - 1) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
            if (m <= 2 || EqualFolded(text + at + 1, folded + 1, m - 2))
                return at;
        }
        return npos;
    };
    if (n < m - 1 + 16)
        return FindFoldedFrom(text, n, needle, 0);
    std::size_t i = 0;
    for (; i + m - 1 + 16 <= n; i += 16)
        if (std::size_t at = block(i); at != npos)
            return at;
    // The last positions in one more block that overlaps the one before; those were no match.
    return i < n - m + 1 ? block(n - m + 1 - 16) : npos;
}

__attribute__((target("avx2"))) inline __m256i Fold32(__m256i c) {
    const __m256i small = _mm256_set1_epi8(static_cast<char>(0xE0));
    const __m256i isSmall = _mm256_cmpeq_epi8(_mm256_and_si256(c, small), small);
    const __m256i upper = _mm256_sub_epi8(c, _mm256_and_si256(isSmall, _mm256_set1_epi8(0x20)));
    const __m256i isYo = _mm256_cmpeq_epi8(_mm256_or_si256(c, _mm256_set1_epi8(0x10)),
                                           _mm256_set1_epi8(static_cast<char>(0xB8)));
    return _mm256_blendv_epi8(upper, _mm256_set1_epi8(static_cast<char>(0xC5)), isYo);
}

__attribute__((target("avx2"))) std::size_t FindFoldedAvx2(const unsigned char* text, std::size_t n,
                                                           std::string_view needle) {
    const auto* folded = reinterpret_cast<const unsigned char*>(needle.data());
    const std::size_t m = needle.size();
    if (n < m - 1 + 32)
        return FindFoldedSse2(text, n, needle);
    const __m256i first = _mm256_set1_epi8(static_cast<char>(folded[0]));
    const __m256i last = _mm256_set1_epi8(static_cast<char>(folded[m - 1]));
    auto block = [&](std::size_t i) __attribute__((target("avx2"))) {
        const __m256i a = Fold32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i)));
        const __m256i b = Fold32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i + m - 1)));
        unsigned mask = static_cast<unsigned>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, last))));
        for (; mask != 0; mask &= mask - 1) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
            if (m <= 2 || EqualFolded(text + at + 1, folded + 1, m - 2))
                return at;
        }
        return npos;
    };
    std::size_t i = 0;
    for (; i + m - 1 + 32 <= n; i += 32)
        if (std::size_t at = block(i); at != npos)
            return at;
    return i < n - m + 1 ? block(n - m + 1 - 32) : npos;
}

#endif

std::size_t FindFoldedPlain(const unsigned char* text, std::size_t n, std::string_view needle) {
    return FindFoldedFrom(text, n, needle, 0);
}

using FindFn = std::size_t (*)(const unsigned char*, std::size_t, std::string_view);

FindFn FindOfWidth(int bytes) {
#if defined(__x86_64__)
    __builtin_cpu_init(); // this may run before main, before the library has looked at the processor
    if (bytes >= 32 && __builtin_cpu_supports("avx2"))
        return FindFoldedAvx2;
    if (bytes >= 16)
        return FindFoldedSse2;
#endif
    (void)bytes;
    return FindFoldedPlain;
}

FindFn kFindFolded = FindOfWidth(32);

// The first offset at or after `from`, and before `to`, where `needle` (folded, not empty) matches
// the folded text.
std::size_t FindFolded(std::string_view text, std::size_t from, std::size_t to, std::string_view needle) {
    if (to - from < needle.size())
        return npos;
    const auto* base = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t hit = kFindFolded(base + from, to - from, needle);
    return hit == npos ? npos : from + hit;
}

// The next offset at or after `from` where a line equal to `line` begins. The marker lines begin
// with "@", which recipes hardly ever hold, so looking for that byte alone is quickest.
std::size_t FindLine(std::string_view text, std::size_t from, std::string_view line) {
    while (from < text.size()) {
        const void* hit = std::memchr(text.data() + from, line[0], text.size() - from);
        if (!hit)
            return npos;
        const std::size_t pos = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        if (IsLineAt(text, pos, line))
            return pos;
        from = pos + 1;
    }
    return npos;
}

// Whether `needle` (folded) occurs in one of the lines of text[from, to). A match must lie inside one
// line as the reader returns it.
bool OccursInLines(std::string_view text, std::size_t from, std::size_t to, std::string_view needle) {
    if (needle.empty() || needle.size() > kMaxLineLength || needle.find('\r') != npos)
        return false;
    for (std::size_t pos = FindFolded(text, from, to, needle); pos != npos;
         pos = FindFolded(text, pos + 1, to, needle))
        if (IsInLine(text, pos, needle.size()))
            return true;
    return false;
}

// Whether a word of the lines of text[from, to) begins with one of the key's stems and with none of
// its excluded stems. Like a needle, a stem must lie inside one line as the reader returns it.
bool HoldsIngredient(std::string_view text, std::size_t from, std::size_t to, const IngredientKey& key) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    auto excluded = [&](std::size_t pos) {
        for (const std::string& other : key.excluded)
            if (pos + other.size() <= to &&
                EqualFolded(bytes + pos, reinterpret_cast<const unsigned char*>(other.data()),
                            other.size()) &&
                IsInLine(text, pos, other.size()))
                return true;
        return false;
    };
    for (const std::string& stem : key.stems) {
        if (stem.empty() || stem.size() > kMaxLineLength)
            continue;
        for (std::size_t pos = FindFolded(text, from, to, stem); pos != npos;
             pos = FindFolded(text, pos + 1, to, stem)) {
            if (pos > 0 && IsWordByte(bytes[pos - 1]))
                continue; // inside a word: "ОВЕС" is not in "ДОВЕСТИ"
            if (IsInLine(text, pos, stem.size()) && !excluded(pos))
                return true;
        }
    }
    return false;
}

// One database's records, piece by piece: `record.Begin()` at each start line, `record.Test(piece,
// from, to)` with the bytes of the record's lines in each piece (from the title up to the end of the
// stop line, or to the end of the text) until `record.Found()`, and the title into `found` when the
// record ends found.
template <class Record>
void WalkRecords(LineChunks& database, const WalkTick& tick, Record& record,
                 std::vector<std::string>& found) {
    enum class At { Outside, Title, Inside } at = At::Outside;
    std::string title;
    for (std::string_view piece = database.Next(); !piece.empty(); piece = database.Next()) {
        std::size_t pos = 0;
        while (pos < piece.size()) {
            if (at == At::Outside) {
                if (LineAt(piece, pos) == kStart) {
                    at = At::Title;
                    record.Begin();
                } else if (tick) {
                    tick();
                }
                continue;
            }
            if (at == At::Title) {
                std::size_t next = pos;
                title = LineAt(piece, next); // and tested with the record's other lines
                at = At::Inside;
            }
            const std::size_t stop = FindLine(piece, pos, kStop);
            const std::size_t to = stop == npos ? piece.size() : stop + kStop.size();
            if (!record.Found())
                record.Test(piece, pos, to);
            if (stop == npos)
                break;
            pos = stop;
            LineAt(piece, pos); // the stop line
            if (record.Found())
                found.push_back(title);
            at = At::Outside;
            if (tick)
                tick();
        }
    }
    if (at != At::Outside) { // the last record runs to the end of the file
        if (at == At::Title)
            title.clear(); // a start line at the very end: its title reads as an empty line
        if (record.Found())
            found.push_back(title);
        if (tick)
            tick();
    }
}

class FullTextRecord {
public:
    explicit FullTextRecord(const std::string& text) : needle_(SearchCase(text)) {}
    void Begin() { found_ = false; }
    void Test(std::string_view piece, std::size_t from, std::size_t to) {
        found_ = OccursInLines(piece, from, to, needle_);
    }
    bool Found() const { return found_; }

private:
    std::string needle_;
    bool found_ = false;
};

// Every key must be held by some line of the record; with no key, the title line already does.
class IngredientRecord {
public:
    explicit IngredientRecord(const std::vector<IngredientKey>& keys) : keys_(keys), held_(keys.size()) {}
    void Begin() {
        std::fill(held_.begin(), held_.end(), false);
        left_ = keys_.size();
    }
    void Test(std::string_view piece, std::size_t from, std::size_t to) {
        for (std::size_t k = 0; k < keys_.size(); ++k)
            if (!held_[k] && HoldsIngredient(piece, from, to, keys_[k])) {
                held_[k] = true;
                --left_;
            }
    }
    bool Found() const { return left_ == 0; }

private:
    const std::vector<IngredientKey>& keys_;
    std::vector<bool> held_;
    std::size_t left_ = 0;
};

std::string DatabaseName(const std::string& dataRoot, const std::string& name) {
    return dataRoot + layout::kDatabaseFolder + name;
}

// The databases a walk reads, in the order of the list. One that the data layout marks optional
// (the three the list gained after its first five) is passed over when the folder does not have
// it, so a folder made before them is searched as it always was; a missing one of the first five
// fails the search as any missing file does.
std::vector<std::string> WalkedDatabases(const std::string& dataRoot) {
    std::vector<std::string> files;
    for (const std::string& name : SearchDatabases()) {
        std::string file = DatabaseName(dataRoot, name);
        if (layout::IsOptional(layout::kDatabaseFolder + name) && FileMissing(file))
            continue;
        files.push_back(std::move(file));
    }
    return files;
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
    static const std::string kWhole[] = {Cp<"Лук">(), Cp<"Чай">(), Cp<"Кофе">()};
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
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto* to = reinterpret_cast<unsigned char*>(out);
    std::size_t i = 0;
#if defined(__x86_64__)
    for (; i + 16 <= text.size(); i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         Fold16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i))));
#endif
    for (; i < text.size(); ++i)
        to[i] = kFold.at[in[i]];
}

int UseSearchVectorWidth(int bytes) {
    kFindFolded = FindOfWidth(bytes);
#if defined(__x86_64__)
    if (kFindFolded == FindFoldedAvx2)
        return 32;
    if (kFindFolded == FindFoldedSse2)
        return 16;
#endif
    return 1;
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

void FullTextInDatabase(LineChunks database, const std::string& text, std::vector<std::string>& found,
                        const WalkTick& tick) {
    FullTextRecord record(text);
    WalkRecords(database, tick, record, found);
}

void FullTextInDatabase(std::string bytes, const std::string& text, std::vector<std::string>& found,
                        const WalkTick& tick) {
    FullTextInDatabase(LineChunks::OfBytes(std::move(bytes)), text, found, tick);
}

void IngredientsInDatabase(LineChunks database, const std::vector<IngredientKey>& keys,
                           std::vector<std::string>& found, const WalkTick& tick) {
    IngredientRecord record(keys);
    WalkRecords(database, tick, record, found);
}

void IngredientsInDatabase(std::string bytes, const std::vector<IngredientKey>& keys,
                           std::vector<std::string>& found, const WalkTick& tick) {
    IngredientsInDatabase(LineChunks::OfBytes(std::move(bytes)), keys, found, tick);
}

std::vector<std::string> SearchFullText(const std::string& dataRoot, const std::string& text,
                                        const WalkTick& tick) {
    std::vector<std::string> found;
    for (const std::string& file : WalkedDatabases(dataRoot))
        FullTextInDatabase(LineChunks::OfFile(file), text, found, tick);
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
    for (const std::string& file : WalkedDatabases(dataRoot))
        IngredientsInDatabase(LineChunks::OfFile(file), keys, found, tick);
    return found;
}

void PicturesInDatabase(LineChunks database, std::vector<std::string>& found) {
    int header = 0; // lines still to read after a start line: the title, the picture, the mark
    std::string title;
    for (std::string_view piece = database.Next(); !piece.empty(); piece = database.Next()) {
        std::size_t pos = 0;
        while (pos < piece.size()) {
            if (header == 0) {
                const std::size_t start = FindLine(piece, pos, kStart);
                if (start == npos)
                    break;
                pos = start;
                LineAt(piece, pos);
                header = 3;
                continue;
            }
            std::string_view line = LineAt(piece, pos);
            if (header == 3)
                title = line;
            else if (header == 1 && !line.empty() && line != " ")
                found.push_back(title);
            --header;
        }
    }
    // A header cut by the end of the file has an empty mark.
}

void PicturesInDatabase(std::string bytes, std::vector<std::string>& found) {
    PicturesInDatabase(LineChunks::OfBytes(std::move(bytes)), found);
}

std::vector<std::string> SearchPictures(const std::string& dataRoot) {
    std::vector<std::string> found;
    for (const std::string& file : WalkedDatabases(dataRoot))
        PicturesInDatabase(LineChunks::OfFile(file), found);
    return found;
}

std::vector<std::string> SearchFolders(const std::string& dataRoot) {
    std::vector<std::string> found = {
        Utf8ToCp1251(layout::kFixedCollections[0].entry), Utf8ToCp1251(layout::kFixedCollections[1].entry),
        Utf8ToCp1251(layout::kFixedCollections[3].entry), Utf8ToCp1251(layout::kFixedCollections[2].entry)};
    LineReader reader(dataRoot + layout::kCollectionsList);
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
