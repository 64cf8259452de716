#include "core/Paths.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace snedaria {
namespace {

// "Temp.####" -> "Temp.###": the old file system kept three characters of an extension.
std::string CutExtension(std::string component) {
    if (component == "." || component == "..")
        return component;
    auto dot = component.rfind('.');
    if (dot != std::string::npos && dot > 0 && component.size() - dot - 1 > 3)
        component.resize(dot + 4);
    return component;
}

// The existing entry of `dir` that is `wanted` without regard to ASCII case, or `wanted` itself.
std::string MatchComponent(const fs::path& dir, const std::string& wanted) {
    std::error_code ec;
    fs::path listed = dir.empty() ? fs::path(".") : dir;
    if (fs::exists(listed / wanted, ec))
        return wanted;
    std::vector<std::string> matches;
    for (fs::directory_iterator it(listed, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (EqualsIgnoringLatinCase(entry, wanted))
            matches.push_back(entry);
    }
    if (matches.empty())
        return wanted;
    return *std::min_element(matches.begin(), matches.end());
}

// The non-empty components of a name whose separator is "/".
std::vector<std::string> Components(const std::string& text) {
    std::vector<std::string> components;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t slash = text.find('/', start);
        if (slash == std::string::npos)
            slash = text.size();
        if (slash > start)
            components.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    return components;
}

// Appends the components of `text` to `result` as the data names them: each extension cut to three
// characters, each component matched without regard to case as long as the ones before it exist;
// once one is missing, the rest keep their spelling.
void AppendDataNamed(fs::path& result, const std::string& text) {
    bool matching = true;
    for (std::string component : Components(text)) {
        component = CutExtension(component);
        if (matching) {
            component = MatchComponent(result, component);
            std::error_code ec;
            matching = fs::exists((result.empty() ? fs::path(".") : result) / component, ec);
        }
        result /= component;
    }
}

} // namespace

fs::path UserHome() {
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    int result;
    while ((result = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (std::size_t{1} << 20))
        buffer.resize(buffer.size() * 2);
    if (result == 0 && found && found->pw_dir && found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

fs::path DriveRoot() {
    // Only an absolute XDG_DATA_HOME counts, as the XDG base directories say; a relative one, like a
    // missing home, would put the user's files into the current folder, the data folder.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg == '/')
        base = xdg;
    else if (fs::path home = UserHome(); !home.empty())
        base = home / ".local" / "share";
    else
        base = fs::path(kNoHome) / ".local" / "share";
    return base / "snedaria";
}

fs::path ResolvePath(const std::string& name) {
    const std::string text = Cp1251ToUtf8(name);

    // Where the data's own naming starts: after a drive letter, whose folder is the user's; after the
    // folder of an absolute name of this machine ("/home/ivan.petrov/my.recipes/" + "db\Base.Dba"),
    // which is a folder the user, the installation or the system gave and is taken as written: the
    // part up to the last "/" before the first "\"; from the start of any other name.
    fs::path result;
    std::size_t start = 0;
    if (text.size() >= 2 && text[1] == ':' && IsLatinLetter(text[0])) {
        const char letter = LowerCaseLatin(text[0]);
        result = DriveRoot() / (std::string("drive_") + letter);
        start = 2;
    } else if (!text.empty() && text[0] == '/') {
        const std::size_t backslash = text.find('\\');
        const std::size_t folderEnd = text.rfind('/', backslash);
        result = "/";
        for (const std::string& component : Components(text.substr(0, folderEnd)))
            result /= component;
        start = folderEnd + 1;
    } else if (!text.empty() && text[0] == '\\') {
        result = "/";
    }

    std::string rest = text.substr(start);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    AppendDataNamed(result, rest);
    return result;
}

std::string DisplayPath(const std::string& name) {
    return ResolvePath(name).string();
}

bool StaysInside(const std::string& relative) {
    std::string text = relative;
    std::replace(text.begin(), text.end(), '\\', '/');
    if (!text.empty() && text[0] == '/')
        return false;
    if (text.size() >= 2 && text[1] == ':')
        return false; // a drive, whatever the letter
    int depth = 0;
    for (const std::string& component : Components(text)) {
        if (component == "..") {
            if (--depth < 0)
                return false;
        } else if (component != ".") {
            ++depth;
        }
    }
    return true;
}

std::string DataFileName(const std::string& dataRoot, const std::string& relative,
                         const std::string& listedIn) {
    if (!StaysInside(relative))
        throw DataNameError(Cp<"Имя файла \"">() + relative + Cp<"\" в ">() +
                            AboutFile(ResolvePath(listedIn)) +
                            Cp<"\nведёт за пределы папки данных; такой файл не открывается">());
    return dataRoot + relative;
}

} // namespace snedaria
