#include "core/FileIo.h"

#include "core/Errors.h"
#include "core/Paths.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace snedaria {
namespace {

// ENOENT for a name whose folder is missing is "Path not found", not "File not found".
IoError ErrorFor(int err, const fs::path& path, bool writing) {
    if (err == ENOENT) {
        std::error_code ec;
        fs::path parent = path.parent_path();
        if (!parent.empty() && !fs::is_directory(parent, ec))
            return IoError(IoError::Kind::PathNotFound, "Path not found");
    }
    return IoError::FromErrno(err, writing);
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

} // namespace

std::string ReadFileBytes(const std::string& name) {
    fs::path path = ResolvePath(name);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw ErrorFor(errno, path, false);
    std::string bytes;
    // One allocation for the whole file: the search reads databases of many megabytes.
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int err = errno;
            ::close(fd);
            throw err == EISDIR ? IoError::FromErrno(err)
                                : IoError(IoError::Kind::ReadFault, "Disk read error");
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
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

void RewriteFileSafely(const std::string& name, const std::string& bytes) {
    fs::path path = ResolvePath(name);
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::string tmpl = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        throw ErrorFor(errno, path, true);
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
    ::fchmod(fd, 0644);
    if (::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        throw ErrorFor(err, path, true);
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        throw ErrorFor(err, path, true);
    }
    // The rename itself must reach the disk too, or a crash could bring back the old name.
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

} // namespace snedaria
