#include "library/SettingsUserFiles.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"
#include "core/TextLines.h"
#include "library/DataLayout.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace snedaria {
namespace {

// The folder a WorkDir line stands for, absolute; an empty line is the current folder.
fs::path FolderOf(const std::string& workDir) {
    fs::path folder = ResolvePath(workDir + layout::kCookbookFile).parent_path();
    std::error_code ec;
    folder = fs::absolute(folder.empty() ? fs::path(".") : folder, ec);
    const fs::path canonical = fs::weakly_canonical(folder, ec);
    return ec ? folder.lexically_normal() : canonical;
}

// The marker's key of a folder: a hash of its path, the same from run to run (FNV-1a, 64 bits).
std::string KeyOf(const fs::path& folder) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : folder.string()) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// A file of a folder, named as the data names it (so "user.db" there is found as User.db).
std::string InFolder(const fs::path& folder, const std::string& name) {
    return (folder / "").string() + name;
}

bool AlreadyAsked(const std::string& marker, const std::string& key) {
    if (!FileExists(marker))
        return false;
    try {
        for (const std::string& line : ReadAllLines(marker)) {
            const std::size_t space = line.find(' ');
            if (space != std::string::npos && line.compare(space + 1, key.size(), key) == 0)
                return true;
        }
    } catch (const IoError&) {
        // A marker that cannot be read asks again rather than hiding the user's files.
    }
    return false;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

IoError WriteError(int err, const fs::path& to) {
    const IoError base = IoError::FromErrno(err, true);
    return IoError(base.kind(), base.what(), AboutFile(to));
}

// Writes `bytes` as the new file `to` unless a file of that name exists by then: the whole copy is
// written and flushed beside it, then linked under the name, which fails rather than replace a file.
void CreateWithoutReplacing(const fs::path& to, const std::string& bytes) {
    std::string temp = (to.parent_path() / ("." + to.filename().string() + ".copy-XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        throw WriteError(errno, to);
    int err = 0;
    for (std::size_t done = 0; done < bytes.size() && err == 0;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n >= 0)
            done += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            err = errno;
    }
    if (err == 0 && (::fchmod(fd, 0600) != 0 || ::fsync(fd) != 0))
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::link(temp.c_str(), to.c_str()) != 0)
        err = errno;
    ::unlink(temp.c_str());
    if (err != 0)
        throw WriteError(err, to);
}

} // namespace

LeftBehindFiles FindLeftBehindFiles(const SettingsFindings& findings, const AppState& state) {
    LeftBehindFiles files;
    if (!findings.workDirReplaced)
        return files;
    files.from = FolderOf(findings.namedWorkDir);
    files.to = FolderOf(state.WorkDir);
    std::error_code ec;
    if (files.from == files.to || fs::equivalent(files.from, files.to, ec))
        return files;
    if (AlreadyAsked(InFolder(files.to, kOfferMarker), KeyOf(files.from)))
        return files;
    for (const char* name : {layout::kCookbookFile, layout::kRatingsFile}) {
        if (!fs::is_regular_file(fs::symlink_status(ResolvePath(InFolder(files.from, name)), ec)))
            continue;
        const bool inUsersFolder = fs::exists(fs::symlink_status(ResolvePath(InFolder(files.to, name)), ec));
        (inUsersFolder ? files.kept : files.copy).push_back(name);
    }
    return files;
}

std::string LeftBehindQuestion(const LeftBehindFiles& files) {
    std::string text = Cp<"Настройки папки данных хранили ваши файлы в папке\n">() + AboutFile(files.from) +
                       Cp<"\nТеперь программа хранит их в вашей папке\n">() + AboutFile(files.to);
    if (!files.kept.empty())
        text += "\n" + Joined(files.kept) +
                (files.kept.size() == 1 ? Cp<" там уже есть и не заменяется.">()
                                        : Cp<" там уже есть и не заменяются.">());
    if (!files.copy.empty())
        text += Cp<"\nСкопировать туда ">() + Joined(files.copy) + "?";
    return text;
}

void CopyLeftBehindFiles(const LeftBehindFiles& files) {
    for (const std::string& name : files.copy)
        CreateWithoutReplacing(ResolvePath(InFolder(files.to, name)),
                               ReadPathBytes(ResolvePath(InFolder(files.from, name))));
}

void RememberLeftBehindAnswer(const LeftBehindFiles& files, const bool copied) {
    // The marker is a note of the user's: one line a folder asked about, the answer, its key and
    // the folder, so a person reading it sees what was asked.
    std::vector<std::string> lines;
    const std::string marker = InFolder(files.to, kOfferMarker);
    if (FileExists(marker))
        lines = ReadAllLines(marker);
    lines.push_back(std::string(copied ? "yes " : "no ") + KeyOf(files.from) + " " + files.from.string());
    RewriteFileSafely(marker, JoinLines(lines));
}

} // namespace snedaria
