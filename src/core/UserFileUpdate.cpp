#include "core/UserFileUpdate.h"

#include "core/Cp1251.h"
#include "core/Errors.h"

#include <atomic>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace snedaria {
namespace {

std::atomic<long long> patienceMs{3000};

// Each try that finds the file changed under it reads it again; a file that changes under every
// one of these is being written without pause by something else.
constexpr int kTries = 20;

std::string Duration(std::chrono::milliseconds ms) {
    if (ms.count() % 1000 == 0)
        return std::to_string(ms.count() / 1000) + Cp<" с">();
    return std::to_string(ms.count()) + Cp<" мс">();
}

IoError Busy(const fs::path& target) {
    return IoError(
        IoError::Kind::Other, "Lock violation",
        AboutFile(target) + Cp<": файл сохраняет другая запущенная Снедария, и он занят дольше ">() +
            Duration(UserFileLockPatience()) + Cp<". Изменение не сохранено; повторите его чуть позже.">());
}

// The advisory lock beside a user file, held from the reading to the rename. Where the file system
// has no locks (some network and synced folders), the change goes on without one: the stamp check
// still keeps a change made meanwhile.
class LockBeside {
public:
    explicit LockBeside(const fs::path& target) {
        const fs::path lock = LockFileOf(target);
        // O_NOFOLLOW: a link planted under the lock's name makes no file elsewhere.
        fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
        if (fd_ < 0)
            return; // a folder that cannot take it: the rewrite itself reports what is wrong
        const auto deadline = std::chrono::steady_clock::now() + UserFileLockPatience();
        auto pause = std::chrono::milliseconds(1);
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK) {
                // No locks here (ENOLCK, EOPNOTSUPP...): go on without.
                Release();
                return;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                Release();
                throw Busy(target);
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
        }
    }
    ~LockBeside() { Release(); }
    LockBeside(const LockBeside&) = delete;
    LockBeside& operator=(const LockBeside&) = delete;

private:
    // Closing lets the lock go; the file stays for the next change.
    void Release() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

// The bytes at `target` and the stamp of what was read, nothing when there is no file; a file
// changed during the reading is read again.
std::optional<std::string> ReadTarget(const fs::path& target, MissingFile missing, FileStamp& stamp) {
    for (int attempt = 0;; ++attempt) {
        const FileStamp before = StampOf(target);
        std::optional<std::string> bytes;
        try {
            bytes = ReadPathBytes(target);
        } catch (const IoError& e) {
            const bool notThere =
                e.kind() == IoError::Kind::FileNotFound || e.kind() == IoError::Kind::PathNotFound;
            if (!notThere || missing == MissingFile::IsAnError)
                throw;
        }
        stamp = StampOf(target);
        if ((stamp == before && stamp.exists == bytes.has_value()) || attempt + 1 == kTries)
            return bytes;
    }
}

} // namespace

void SetUserFileLockPatience(std::chrono::milliseconds patience) {
    patienceMs = patience.count();
}

std::chrono::milliseconds UserFileLockPatience() {
    return std::chrono::milliseconds(patienceMs.load());
}

fs::path LockFileOf(const fs::path& target) {
    fs::path lock = target;
    lock += ".lock";
    return lock;
}

void UpdateUserFile(const std::string& name, MissingFile missing, const UserFileChange& change,
                    FileView* view) {
    const fs::path target = UserFileTarget(name);
    LockBeside lock(target);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        FileStamp read;
        const std::optional<std::string> bytes = ReadTarget(target, missing, read);
        const std::optional<std::string> changed = change(bytes);
        if (!changed) {
            if (view) {
                view->outdated = read != view->shown;
                view->shown = read;
            }
            return;
        }
        FileStamp written;
        // The rewrite follows the name to the same target, which the lock keeps for us: another
        // copy of the program renames over it only under the lock.
        if (RewriteFileSafely(
                name, *changed, [&] { return StampOf(target) == read; }, &written)) {
            if (view) {
                view->outdated = read != view->shown;
                view->shown = written;
            }
            return;
        }
    }
    throw IoError(IoError::Kind::WriteFault, "Disk write error",
                  AboutFile(target) +
                      Cp<": файл всё время меняет другая программа; изменение не сохранено">());
}

std::optional<std::string> ReadUserFile(const std::string& name, FileView* view) {
    FileStamp read;
    std::optional<std::string> bytes = ReadTarget(UserFileTarget(name), MissingFile::IsNoFile, read);
    if (view) {
        view->outdated = read != view->shown;
        view->shown = read;
    }
    return bytes;
}

} // namespace snedaria
