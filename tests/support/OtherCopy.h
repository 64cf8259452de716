#pragma once
// What another program does to a user file while the cookbook runs: a second copy of the cookbook
// holds its lock, a sync tool replaces it with the file of another machine.
#include "core/UserFileUpdate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace testing_support {

// A sync tool bringing the file from another machine: the new file is written beside it and
// renamed over it.
inline void ReplaceFromOutside(const std::filesystem::path& file, const std::string& bytes) {
    const std::filesystem::path incoming = file.parent_path() / ".incoming";
    std::ofstream(incoming, std::ios::binary) << bytes;
    std::filesystem::rename(incoming, file);
}

// Another copy of the program in the middle of a change of the file, for as long as this lives or
// until Release.
class HeldByAnother {
public:
    explicit HeldByAnother(const std::filesystem::path& file)
        : fd_(::open(snedaria::LockFileOf(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldByAnother() { Release(); }
    HeldByAnother(const HeldByAnother&) = delete;
    HeldByAnother& operator=(const HeldByAnother&) = delete;
    void Release() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// How long a change waits for the other copy, for the test's length.
class LockPatience {
public:
    explicit LockPatience(std::chrono::milliseconds ms) : old_(snedaria::UserFileLockPatience()) {
        snedaria::SetUserFileLockPatience(ms);
    }
    ~LockPatience() { snedaria::SetUserFileLockPatience(old_); }
    LockPatience(const LockPatience&) = delete;
    LockPatience& operator=(const LockPatience&) = delete;

private:
    std::chrono::milliseconds old_;
};

} // namespace testing_support
