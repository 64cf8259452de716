#include "core/FileIo.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace snedaria {
namespace {

// ENOENT for a name whose folder is missing is "Path not found", not "File not found".
IoError ErrorFor(int err, const fs::path& path, bool writing) {
    IoError base = IoError::FromErrno(err, writing);
    if (err == ENOENT) {
        std::error_code ec;
        fs::path parent = path.parent_path();
        if (!parent.empty() && !fs::is_directory(parent, ec))
            base = IoError(IoError::Kind::PathNotFound, "Path not found");
    }
    if (err == ELOOP)
        return IoError(base.kind(), base.what(),
                       AboutFile(path) + Cp<": ссылки на файл замыкаются в кольцо">());
    return IoError(base.kind(), base.what(), AboutFile(path));
}

IoError NotRegular(const fs::path& path) {
    return IoError(IoError::Kind::AccessDenied, "File access denied",
                   AboutFile(path) + Cp<": это не обычный файл">());
}

IoError TooLarge(const fs::path& path, std::uintmax_t limit) {
    return IoError(IoError::Kind::TooLarge, "File too large",
                   AboutFile(path) + Cp<": файл больше ">() + std::to_string(limit / kMiB) + Cp<" МБ">());
}

void WriteAll(int fd, const std::string& bytes, const fs::path& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw ErrorFor(errno, path, true);
        }
        done += static_cast<std::size_t>(n);
    }
}

// The file a name finally stands for: symbolic links are followed to their target, which may not
// exist yet. Too many links (a loop) is ELOOP, as the system would say, for the name given.
fs::path FinalTarget(const fs::path& named) {
    fs::path path = named;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::error_code ec;
        fs::path link = fs::read_symlink(path, ec);
        if (ec)
            return path;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    throw ErrorFor(ELOOP, named, true);
}

FileStamp StampOf(const struct stat& info) {
    return {true,
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

// ".User.db.tmp-XXXXXX" beside "User.db": the dot hides it, the rest says whose it is.
std::string TemporaryPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

fs::path FolderOf(const fs::path& path) {
    return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

void SyncFolder(const fs::path& dir) {
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// Removes every temporary of `target` that no process holds.
void RemoveStaleAt(const fs::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    RemoveUnheldFiles(FolderOf(target), [&](const std::string& name) {
        return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
    });
}

} // namespace

void RemoveUnheldFiles(const fs::path& dir, const std::function<bool(const std::string&)>& wanted) {
    DIR* listing = ::opendir(dir.c_str());
    if (!listing)
        return;
    const int dirFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !wanted(name))
            continue;
        int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(listing);
}

std::string AboutFile(const fs::path& path) {
    std::error_code ec;
    fs::path shown = fs::absolute(path, ec);
    return Utf8ToCp1251((ec ? path : shown.lexically_normal()).string());
}

InputFile::InputFile(const fs::path& path, std::uintmax_t limit) : path_(path), limit_(limit) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; the check below refuses it anyway.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd_ < 0)
        throw ErrorFor(errno, path, false);
    if (::fstat(fd_, &status_) != 0 || !S_ISREG(status_.st_mode)) {
        ::close(fd_);
        throw NotRegular(path);
    }
    size_ = static_cast<std::uintmax_t>(status_.st_size);
    if (size_ > limit) {
        ::close(fd_);
        throw TooLarge(path, limit);
    }
    ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

InputFile InputFile::Named(const std::string& name, std::uintmax_t limit) {
    return InputFile(ResolvePath(name), limit);
}

InputFile::InputFile(InputFile&& other) noexcept
    : path_(std::move(other.path_)), limit_(other.limit_), size_(other.size_), read_(other.read_),
      status_(other.status_), fd_(other.fd_) {
    other.fd_ = -1;
}

InputFile::~InputFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::size_t InputFile::Read(char* to, std::size_t size) {
    for (;;) {
        ssize_t n = ::read(fd_, to, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ReadFailed();
        }
        // A file that grows while it is read is held to the same limit.
        read_ += static_cast<std::uintmax_t>(n);
        if (read_ > limit_)
            throw TooLarge(path_, limit_);
        return static_cast<std::size_t>(n);
    }
}

std::size_t InputFile::ReadAt(char* to, std::size_t size, std::uintmax_t offset) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd_, to + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ReadFailed();
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

void InputFile::ReadFailed() const {
    const int err = errno;
    throw IoError(IoError::Kind::ReadFault, "Disk read error", AboutFile(path_) + ": " + std::strerror(err));
}

std::string ReadPathBytes(const fs::path& path, std::uintmax_t limit) {
    InputFile file(path, limit);
    std::string bytes;
    // One allocation for the whole file: a file that does not grow is read straight into it.
    bytes.reserve(static_cast<std::size_t>(file.Size()));
    char buffer[1 << 16];
    for (std::size_t n; (n = file.Read(buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    return bytes;
}

std::string ReadFileBytes(const std::string& name, std::uintmax_t limit) {
    return ReadPathBytes(ResolvePath(name), limit);
}

fs::path CheckedInputPath(const std::string& name, std::uintmax_t limit) {
    fs::path path = ResolvePath(name);
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        throw ErrorFor(errno, path, false);
    if (!S_ISREG(info.st_mode))
        throw NotRegular(path);
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        throw TooLarge(path, limit);
    return path;
}

void WriteFileBytes(const std::string& name, const std::string& bytes) {
    fs::path path = ResolvePath(name);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw ErrorFor(errno, path, true);
    try {
        WriteAll(fd, bytes, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        throw ErrorFor(errno, path, true);
}

void EraseFile(const std::string& name) {
    fs::path path = ResolvePath(name);
    if (::unlink(path.c_str()) != 0)
        throw ErrorFor(errno, path, true);
}

bool FileExists(const std::string& name) {
    std::error_code ec;
    return fs::is_regular_file(ResolvePath(name), ec);
}

bool FileMissing(const std::string& name) {
    std::error_code ec;
    const auto status = fs::status(ResolvePath(name), ec);
    return status.type() == fs::file_type::not_found;
}

void RemoveStaleTemporaries(const std::string& name) {
    try {
        RemoveStaleAt(FinalTarget(ResolvePath(name)));
    } catch (const IoError&) {
        // A link loop: the rewrite itself reports it.
    }
}

FileStamp StampOf(const fs::path& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return StampOf(info);
}

fs::path UserFileTarget(const std::string& name) {
    return FinalTarget(ResolvePath(name));
}

bool RewriteFileSafely(const std::string& name, const std::string& bytes,
                       const std::function<bool()>& stillCurrent, FileStamp* written) {
    const fs::path named = ResolvePath(name);
    const fs::path path = FinalTarget(named);
    const fs::path dir = FolderOf(path);
    RemoveStaleAt(path);

    struct stat old;
    const bool existed = ::stat(path.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        throw NotRegular(named);

    std::string tmpl;
    int fd = -1;
    // A cleaner of another run may take a temporary between its creation and its lock; the lock
    // then finds it unlinked, and a new one is made.
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        tmpl = (dir / (TemporaryPrefix(path) + "XXXXXX")).string();
        fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
        if (fd < 0)
            throw ErrorFor(errno, path, true);
        struct stat mine;
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &mine) != 0 || mine.st_nlink == 0) {
            ::close(fd);
            ::unlink(tmpl.c_str());
            fd = -1;
        }
    }
    if (fd < 0)
        throw IoError(IoError::Kind::WriteFault, "Disk write error", AboutFile(path));

    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        throw ErrorFor(err, path, true);
    };
    try {
        WriteAll(fd, bytes, path);
    } catch (const IoError&) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        throw;
    }
    // mkostemp made it 0600 less the umask, right for a new file; an old file keeps its mode and,
    // where the system lets us, its group.
    if (existed) {
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            fail(errno);
        if (old.st_gid != ::getegid() && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // Not a member of the group: the file becomes the user's own group, still the user's file.
        }
    }
    if (::fsync(fd) != 0)
        fail(errno);
    if (stillCurrent && !stillCurrent()) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        return false;
    }
    // The lock goes with the descriptor, after the rename, so no cleaner takes the file before it.
    if (::rename(tmpl.c_str(), path.c_str()) != 0)
        fail(errno);
    // The rename changes the file's change time: the stamp is taken after it, from the file itself,
    // whatever may have replaced the name since.
    struct stat now;
    if (written && ::fstat(fd, &now) == 0)
        *written = StampOf(now);
    ::close(fd);
    // The rename itself must reach the disk too, or a crash could bring back the old name.
    SyncFolder(dir);
    return true;
}

} // namespace snedaria
