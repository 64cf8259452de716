#include "exchange/Nextcloud.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"
#include "exchange/SchemaOrg.h"

#include <archive.h>
#include <archive_entry.h>

#include <locale.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace snedaria::exchange {
namespace {

constexpr const char* kRecipeFile = "recipe.json";
// The limits of a zip file's entries: a recipe.json is a few kilobytes, a picture a few megabytes.
constexpr std::size_t kMaxJsonEntry = 16 * kMiB;
constexpr std::size_t kMaxPictureEntry = kMaxPictureBytes;
constexpr std::size_t kMaxUnpacked = 512 * kMiB;
constexpr std::size_t kMaxEntries = 100000;

struct ArchiveFree {
    void operator()(archive* a) const { archive_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveFree>;

bool IsPictureName(const std::string& name) {
    return name == "full.jpg" || name == "full.png" || name == "full.gif";
}

// The recipe's own picture beside its recipe.json, which the exports of these programs keep there
// whatever recipe.json's "image" says (mostly the address the recipe came from).
void TakeFullPicture(ExchangeRecipe& recipe, const PictureSource& pictures) {
    if (!recipe.pictureBytes.empty())
        return;
    for (const char* name : {"full.jpg", "full.png", "full.gif"}) {
        std::optional<std::string> bytes = pictures(name);
        if (bytes && !PictureKind(*bytes).empty()) {
            recipe.pictureBytes = std::move(*bytes);
            std::erase_if(recipe.notes, [](const std::string& note) { return note.rfind("картин", 0) == 0; });
            return;
        }
    }
}

void ReadRecipeJson(std::string_view json, const PictureSource& pictures, const std::string& source,
                    ReadResult& into) {
    ReadResult found;
    ReadJsonLd(json, pictures, source, found);
    for (ExchangeRecipe& recipe : found.recipes) {
        TakeFullPicture(recipe, pictures);
        into.recipes.push_back(std::move(recipe));
    }
    for (ReportLine& line : found.skipped)
        into.skipped.push_back(std::move(line));
}

std::string EntryName(archive_entry* entry) {
    const char* name = archive_entry_pathname_utf8(entry);
    if (!name)
        name = archive_entry_pathname(entry);
    return name ? std::string(name) : std::string();
}

// The entry's bytes, at most `limit`; nothing when it holds more or cannot be read.
std::optional<std::string> EntryBytes(archive* a, std::size_t limit) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        if (bytes.size() + static_cast<std::size_t>(n) > limit)
            return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

la_ssize_t AppendToString(archive*, void* data, const void* buffer, size_t length) {
    static_cast<std::string*>(data)->append(static_cast<const char*>(buffer), length);
    return static_cast<la_ssize_t>(length);
}

// libarchive hands entry names over in the locale's code page, and a program that leaves its locale
// at "C" would get no name at all for a Cyrillic one: while an archive is read, this thread's
// characters are UTF-8.
class Utf8Characters {
public:
    Utf8Characters() : own_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
        if (own_)
            previous_ = uselocale(own_);
    }
    ~Utf8Characters() {
        if (own_) {
            uselocale(previous_);
            freelocale(own_);
        }
    }
    Utf8Characters(const Utf8Characters&) = delete;
    Utf8Characters& operator=(const Utf8Characters&) = delete;

private:
    locale_t own_;
    locale_t previous_ = nullptr;
};

void Check(archive* a, int status) {
    if (status < ARCHIVE_WARN)
        throw std::runtime_error(std::string("zip: ") +
                                 (archive_error_string(a) ? archive_error_string(a) : ""));
}

} // namespace

void ReadNextcloudFolder(const std::filesystem::path& folder, const std::string& source, ReadResult& into) {
    namespace fs = std::filesystem;
    auto readOne = [&into](const fs::path& dir, const std::string& where) {
        std::string json;
        try {
            json = ReadPathBytes(dir / kRecipeFile, kMaxJsonEntry);
        } catch (const IoError& e) {
            into.skipped.push_back({ReportLine::Outcome::Skipped, where, "", {e.what()}});
            return;
        }
        ReadRecipeJson(json, FolderPictures(dir), where, into);
    };
    std::error_code ec;
    if (fs::exists(folder / kRecipeFile, ec)) {
        readOne(folder, source);
        return;
    }
    std::vector<fs::path> dirs;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && fs::exists(it->path() / kRecipeFile, ec))
            dirs.push_back(it->path());
    if (ec) {
        into.skipped.push_back(
            {ReportLine::Outcome::Skipped, source, "", {"папка не читается: " + ec.message()}});
        return;
    }
    std::sort(dirs.begin(), dirs.end());
    for (const fs::path& dir : dirs)
        readOne(dir, source + "/" + dir.filename().string());
    if (dirs.empty())
        into.skipped.push_back(
            {ReportLine::Outcome::Skipped, source, "", {"в папке нет ни одного recipe.json"}});
}

void ReadNextcloudZip(std::string_view zipBytes, const std::string& source, ReadResult& into) {
    const Utf8Characters utf8;
    ArchivePtr a(archive_read_new());
    archive_read_support_format_zip(a.get());
    // Names are taken as the UTF-8 the zip files of these programs write, whatever the locale.
    archive_read_set_options(a.get(), "zip:hdrcharset=UTF-8");
    if (archive_read_open_memory(a.get(), zipBytes.data(), zipBytes.size()) != ARCHIVE_OK) {
        into.skipped.push_back({ReportLine::Outcome::Skipped, source, "", {"это не zip-архив"}});
        return;
    }
    // Folder -> its recipe.json and pictures, in memory; the folders in the archive's order.
    std::map<std::string, std::map<std::string, std::string>> folders;
    std::vector<std::string> order;
    std::size_t unpacked = 0, entries = 0;
    archive_entry* entry = nullptr;
    int status;
    while ((status = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK || status == ARCHIVE_WARN) {
        if (++entries > kMaxEntries) {
            into.skipped.push_back(
                {ReportLine::Outcome::Skipped, source, "", {"в архиве слишком много записей"}});
            break;
        }
        std::string name = EntryName(entry);
        std::replace(name.begin(), name.end(), '\\', '/');
        if (archive_entry_filetype(entry) != AE_IFREG)
            continue;
        if (name.empty() || !StaysInside(name)) {
            into.skipped.push_back(
                {ReportLine::Outcome::Skipped,
                 source + ": " + name,
                 "",
                 {name.empty() ? "имя записи архива не читается; запись не прочитана"
                               : "имя записи ведёт за пределы архива; запись не прочитана"}});
            continue;
        }
        const std::size_t slash = name.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash);
        const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
        if (file != kRecipeFile && !IsPictureName(file))
            continue;
        const std::size_t limit = file == kRecipeFile ? kMaxJsonEntry : kMaxPictureEntry;
        if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > static_cast<la_int64_t>(limit)) {
            into.skipped.push_back(
                {ReportLine::Outcome::Skipped, source + ": " + name, "", {"запись слишком велика"}});
            continue;
        }
        std::optional<std::string> bytes = EntryBytes(a.get(), std::min(limit, kMaxUnpacked - unpacked));
        if (!bytes) {
            into.skipped.push_back({ReportLine::Outcome::Skipped,
                                    source + ": " + name,
                                    "",
                                    {"запись испорчена или слишком велика"}});
            continue;
        }
        unpacked += bytes->size();
        if (!folders.contains(folder))
            order.push_back(folder);
        folders[folder][file] = std::move(*bytes);
    }
    if (status == ARCHIVE_FATAL || status == ARCHIVE_FAILED)
        into.skipped.push_back({ReportLine::Outcome::Skipped,
                                source,
                                "",
                                {std::string("архив испорчен: ") +
                                 (archive_error_string(a.get()) ? archive_error_string(a.get()) : "")}});
    bool any = false;
    for (const std::string& folder : order) {
        const auto& files = folders[folder];
        auto json = files.find(kRecipeFile);
        if (json == files.end())
            continue;
        any = true;
        const auto& inFolder = files;
        PictureSource pictures = [&inFolder](const std::string& relative) -> std::optional<std::string> {
            auto found = inFolder.find(relative);
            return found == inFolder.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
        ReadRecipeJson(json->second, pictures,
                       source + ": " + (folder.empty() ? "" : folder + "/") + kRecipeFile, into);
    }
    if (!any && status == ARCHIVE_EOF)
        into.skipped.push_back(
            {ReportLine::Outcome::Skipped, source, "", {"в архиве нет ни одного recipe.json"}});
}

std::string FolderName(const std::string& title) {
    std::string name;
    for (char c : title)
        name += static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' ||
                        c == '?' || c == '"' || c == '<' || c == '>' || c == '|'
                    ? '_'
                    : c;
    while (!name.empty() && (name.front() == '.' || name.front() == ' '))
        name.erase(0, 1);
    // A folder name of a file system holds at most 255 bytes; a long title is cut at a character.
    constexpr std::size_t kMaxName = 200;
    if (name.size() > kMaxName) {
        std::size_t cut = kMaxName;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
    return name.empty() ? "Рецепт" : name;
}

std::string WriteNextcloudZip(const std::vector<ExchangeRecipe>& recipes) {
    const Utf8Characters utf8;
    std::string out;
    ArchivePtr a(archive_write_new());
    Check(a.get(), archive_write_set_format_zip(a.get()));
    Check(a.get(), archive_write_set_options(a.get(), "zip:hdrcharset=UTF-8"));
    Check(a.get(), archive_write_open(a.get(), &out, nullptr, AppendToString, nullptr));
    std::set<std::string> used;
    auto add = [&a](const std::string& name, const std::string& bytes) {
        std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(),
                                                                       archive_entry_free);
        archive_entry_update_pathname_utf8(entry.get(), name.c_str());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes.size()));
        archive_entry_set_mtime(entry.get(), 946684800, 0); // the same archive for the same book
        Check(a.get(), archive_write_header(a.get(), entry.get()));
        if (archive_write_data(a.get(), bytes.data(), bytes.size()) != static_cast<la_ssize_t>(bytes.size()))
            Check(a.get(), ARCHIVE_FATAL);
    };
    for (const ExchangeRecipe& recipe : recipes) {
        const std::string base = FolderName(recipe.title);
        std::string folder = base;
        for (int n = 2; !used.insert(folder).second; ++n)
            folder = base + " (" + std::to_string(n) + ")";
        const std::string kind = PictureKind(recipe.pictureBytes);
        const std::string picture = kind.empty() ? "" : "full." + kind;
        add(folder + "/" + kRecipeFile, RecipeJson(recipe, picture));
        if (!picture.empty())
            add(folder + "/" + picture, recipe.pictureBytes);
    }
    Check(a.get(), archive_write_close(a.get()));
    return out;
}

} // namespace snedaria::exchange
