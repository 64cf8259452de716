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

std::optional<fs::path> OwnRuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info;
    if (!runtime || *runtime != '/' || ::lstat(runtime, &info) != 0)
        return std::nullopt;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return std::nullopt;
    return fs::path(runtime);
}

fs::path ScratchFolder() {
    fs::path dir;
    if (const auto runtime = OwnRuntimeFolder()) {
        dir = *runtime / "snedaria";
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

PrivateFile PrivateFile::InScratchFolder(const std::string& stem, const std::string& extension) {
    const fs::path dir = ScratchFolder();
    // mkostemps creates the file exclusively, mode 0600. Another run starting now clears the folder
    // of unheld files: it may take this one between its creation and its lock, and the lock then
    // finds it unlinked, and a new one is made.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string tmpl = (dir / (stem + ".XXXXXX" + extension)).string();
        const int fd = ::mkostemps(tmpl.data(), static_cast<int>(extension.size()), O_CLOEXEC);
        if (fd < 0)
            throw FolderError(dir, errno);
        struct stat mine;
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &mine) == 0 && mine.st_nlink > 0)
            return PrivateFile(tmpl, fd);
        ::close(fd);
        ::unlink(tmpl.c_str());
    }
    throw IoError(IoError::Kind::WriteFault, "Disk write error", AboutFile(dir));
}

PrivateFile PrivateFile::FirstFree(const fs::path& folder, const std::function<std::string(int)>& name) {
    // Far more than anybody prints in one second; past it the folder is taken to be unusable.
    constexpr int kMostTries = 10000;
    int err = EEXIST;
    std::error_code ec;
    const fs::path where = fs::absolute(folder, ec); // the name the user is told
    for (int n = 1; n <= kMostTries && err == EEXIST; ++n) {
        fs::path path = (ec ? folder : where) / name(n);
        // O_EXCL refuses whatever stands under the name, a link to anywhere included.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            return PrivateFile(std::move(path), fd);
        err = errno;
        if (err != EEXIST) {
            IoError e = IoError::FromErrno(err, true);
            throw IoError(e.kind(), e.what(), AboutFile(path));
        }
    }
    throw FolderError(folder, err);
}

PrivateFile::PrivateFile(PrivateFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(other.fd_), keep_(other.keep_), written_(other.written_),
      error_(other.error_) {
    other.fd_ = -1;
    other.path_.clear();
}

PrivateFile::~PrivateFile() {
    if (!keep_ && !path_.empty())
        ::unlink(path_.c_str());
    if (fd_ >= 0)
        ::close(fd_);
}

void PrivateFile::Fail(int err) const {
    IoError e = IoError::FromErrno(err, true);
    throw IoError(e.kind(), e.what(), AboutFile(path_));
}

bool PrivateFile::Write(const char* data, std::size_t size) noexcept {
    if (error_ != 0)
        return false; // nothing after a hole: the file would look whole and be torn
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : ENOSPC;
            return false;
        }
        written_ += static_cast<std::uintmax_t>(n);
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void PrivateFile::Finish() {
    if (error_ != 0)
        Fail(error_);
    if (::fsync(fd_) != 0 && errno != EINVAL)
        Fail(errno);
    struct stat info;
    if (::fstat(fd_, &info) != 0)
        Fail(errno);
    // A file that ends short of what was written, or holds nothing, was not written.
    if (written_ == 0 || static_cast<std::uintmax_t>(info.st_size) != written_)
        Fail(EIO);
}

void PrivateFile::Close() {
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
        Fail(errno);
}

ScratchFile::ScratchFile(const std::string& name)
    // The purpose in the name, as the file system gives it (the data's names are CP1251).
    : file_(PrivateFile::InScratchFolder(Cp1251ToUtf8(LastPart(name)))), path_(file_->Path()),
      writer_(::dup(file_->Descriptor()), path_) {}

ScratchFile::~ScratchFile() = default;

void ScratchFile::WriteLines(const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        writer_.WriteLine(line);
}

std::vector<std::string> ScratchFile::LoadAndErase() {
    writer_.Close();
    std::vector<std::string> lines = SplitLines(ReadPathBytes(path_));
    file_.reset();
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
