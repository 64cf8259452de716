#include "core/Paths.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Text.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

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

} // namespace

fs::path DriveRoot() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        base = ".";
    return base / "snedaria";
}

fs::path ResolvePath(const std::string& name) {
    std::string text = Cp1251ToUtf8(name);
    std::replace(text.begin(), text.end(), '\\', '/');

    fs::path result;
    std::size_t start = 0;
    if (text.size() >= 2 && text[1] == ':' && IsLatinLetter(text[0])) {
        const char letter = LowerCaseLatin(text[0]);
        result = DriveRoot() / (std::string("drive_") + letter);
        start = 2;
    } else if (!text.empty() && text[0] == '/') {
        result = "/";
    }

    // Components are matched one after the other; once one is missing, the rest keep their spelling.
    bool matching = true;
    while (start <= text.size()) {
        std::size_t slash = text.find('/', start);
        std::string component =
            text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!component.empty()) {
            component = CutExtension(component);
            if (matching) {
                std::string found = MatchComponent(result, component);
                std::error_code ec;
                matching = fs::exists((result.empty() ? fs::path(".") : result) / found, ec);
                component = found;
            }
            result /= component;
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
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
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t slash = text.find('/', start);
        const std::string component =
            text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (component == "..") {
            if (--depth < 0)
                return false;
        } else if (!component.empty() && component != ".") {
            ++depth;
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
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
