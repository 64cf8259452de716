#include "core/ScratchFile.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace snedaria {
namespace {

IoError FolderError(const fs::path& dir, int err) {
    IoError e = IoError::FromErrno(err, true);
    return IoError(e.kind(), e.what(), AboutFile(dir));
}

// Makes `dir` as a folder of the user's alone, or checks that it is one: a real folder (no link),
// owned by the user, that nobody else may enter.
void MakePrivateFolder(const fs::path& dir) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        throw FolderError(dir, errno);
    struct stat info;
    if (::lstat(dir.c_str(), &info) != 0)
        throw FolderError(dir, errno);
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        throw IoError(IoError::Kind::AccessDenied, "File access denied",
                      AboutFile(dir) + Cp<": это не личная папка пользователя">());
    if ((info.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0)
        throw FolderError(dir, errno);
}

std::string LastPart(const std::string& name) {
    const auto cut = name.find_last_of("\\/");
    std::string part = cut == std::string::npos ? name : name.substr(cut + 1);
    return part.empty() ? std::string("temp.###") : part;
}

} // namespace

fs::path ScratchFolder() {
    fs::path dir;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info;
    if (runtime && *runtime == '/' && ::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == ::geteuid()) {
        dir = fs::path(runtime) / "snedaria";
    } else {
        std::error_code ec;
        fs::create_directories(DriveRoot(), ec);
        dir = DriveRoot() / "scratch";
    }
    MakePrivateFolder(dir);
    static bool cleaned = false;
    if (!cleaned) {
        cleaned = true;
        // Scratch files of runs that ended without erasing them (each live one is locked by its run).
        RemoveUnheldFiles(dir, [](const std::string&) { return true; });
    }
    return dir;
}

int ScratchFile::Create(const std::string& name) {
    const fs::path dir = ScratchFolder();
    // The purpose in the name, as the file system gives it (the data's names are CP1251).
    std::string tmpl = (dir / (Cp1251ToUtf8(LastPart(name)) + ".XXXXXX")).string();
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0)
        throw FolderError(dir, errno);
    path_ = tmpl;
    lockFd_ = ::dup(fd);
    if (lockFd_ >= 0)
        ::flock(lockFd_, LOCK_EX);
    return fd;
}

ScratchFile::ScratchFile(const std::string& name) : writer_(Create(name), path_) {}

ScratchFile::~ScratchFile() {
    if (!path_.empty())
        ::unlink(path_.c_str());
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

void ScratchFile::WriteLines(const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        writer_.WriteLine(line);
}

std::vector<std::string> ScratchFile::LoadAndErase() {
    writer_.Close();
    std::vector<std::string> lines = SplitLines(ReadPathBytes(path_));
    ::unlink(path_.c_str());
    path_.clear();
    return lines;
}

void ScratchFile::Erase() {
    writer_.Close();
    ::unlink(path_.c_str());
    path_.clear();
}

std::vector<std::string> ThroughScratchFile(const std::string& name, const std::vector<std::string>& lines) {
    ScratchFile scratch(name);
    scratch.WriteLines(lines);
    return scratch.LoadAndErase();
}

} // namespace snedaria
