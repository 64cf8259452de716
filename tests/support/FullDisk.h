#pragma once
// Disks that fill up in the middle of a write, for the tests of what a failed write tells the user:
// a small tmpfs mounted over a folder (root only, where mounting is allowed), and a limit on the
// size of the files this process writes (RLIMIT_FSIZE, with SIGXFSZ ignored so that the write
// fails with EFBIG instead of ending the process).
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/resource.h>

namespace testing_support {

// A tmpfs of `bytes` over `folder` while alive; Mounted() is false where this process may not mount.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
        std::filesystem::create_directories(folder);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        mounted_ = ::mount("snedaria-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    // Writes a file until the disk takes no more byte.
    void Fill() const {
        std::ofstream out(folder_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), block.size()))
            ;
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

// No file of this process grows past `bytes` while alive.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = old_;
        limit.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Set() const { return set_; }

private:
    struct rlimit old_ {};
    void (*oldHandler_)(int) = SIG_DFL;
    bool set_ = false;
};

// The ways a folder's disk gives out under a print, each lasting while what `make` returns lives;
// `make` gives nothing where the way cannot be made here (no tmpfs can be mounted).
struct DiskThatFills {
    const char* name;
    std::function<std::shared_ptr<void>(const std::filesystem::path& folder)> make;
};
inline std::vector<DiskThatFills> DisksThatFill() {
    auto disk = [](const std::filesystem::path& folder, std::size_t bytes,
                   bool fill) -> std::shared_ptr<void> {
        auto made = std::make_shared<SmallDisk>(folder, bytes);
        if (!made->Mounted())
            return nullptr;
        if (fill)
            made->Fill();
        return made;
    };
    return {
        {"a full disk: the file stays at 0 bytes",
         [disk](const std::filesystem::path& folder) { return disk(folder, 64 * 1024, true); }},
        {"a disk that fills up: a torn file",
         [disk](const std::filesystem::path& folder) { return disk(folder, 8 * 1024, false); }},
        {"a file size limit of 4 KB: a torn file",
         [](const std::filesystem::path&) -> std::shared_ptr<void> {
             auto limit = std::make_shared<FileSizeLimit>(4 * 1024);
             return limit->Set() ? limit : nullptr;
         }},
    };
}

// What the user was told when a press printed into `folder` on each disk of DisksThatFill that can
// be made here (`answers` is the test's MessageAnswerer), and the PDF files left in the folder.
struct ToldOnDisk {
    std::string disk;
    std::vector<std::string> texts;
    std::vector<std::filesystem::path> pdfsLeft;
};
template <class Answers>
std::vector<ToldOnDisk> PrintOnDisksThatFill(const std::filesystem::path& folder, Answers& answers,
                                             const std::function<void()>& press) {
    std::vector<ToldOnDisk> told;
    for (const auto& disk : DisksThatFill()) {
        const auto failing = disk.make(folder);
        if (!failing) {
            std::cout << "skipped " << disk.name << ": it cannot be made here\n";
            continue;
        }
        answers.Clear();
        press();
        ToldOnDisk seen{disk.name, answers.Texts(), {}};
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".pdf")
                seen.pdfsLeft.push_back(entry.path());
        told.push_back(std::move(seen));
    }
    return told;
}

} // namespace testing_support
