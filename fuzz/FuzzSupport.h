#pragma once
// What the fuzz targets share: the input as bytes, split into the files of a small data folder, and
// a folder of their own to write those files into, so that the readers under test meet real files
// as the program does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace fuzzing {

namespace fs = std::filesystem;

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input cut at NUL bytes into at most `count` parts; missing parts are empty. The data's text
// files never hold a NUL, so a seed made of real files joined with NULs stays readable.
inline std::vector<std::string> Parts(const std::string& bytes, std::size_t count) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() + 1 < count) {
        const std::size_t nul = bytes.find('\0', start);
        if (nul == std::string::npos)
            break;
        parts.push_back(bytes.substr(start, nul - start));
        start = nul + 1;
    }
    parts.push_back(start <= bytes.size() ? bytes.substr(start) : std::string());
    parts.resize(count);
    return parts;
}

// A folder of the process's own under the temporary folder. The user's folders (drive letters,
// scratch files) are pointed into it too, so no input reaches a file outside it.
class Folder {
public:
    static Folder& Get() {
        static Folder folder;
        return folder;
    }
    const fs::path& Root() const { return root_; }
    // The name of the file as the readers take it: an absolute path with "/".
    std::string Name(const std::string& relative) const { return (root_ / relative).string(); }
    // The folder as a DataRoot: ending in "/".
    std::string DataRoot() const { return root_.string() + "/"; }

    std::string Write(const std::string& relative, const std::string& bytes) const {
        const fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

private:
    Folder() {
        std::string tmpl = (fs::temp_directory_path() / "snedaria-fuzz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data()))
            std::abort();
        root_ = tmpl;
        fs::create_directories(root_ / "run");
        fs::permissions(root_ / "run", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
    }
    // Runs when the process ends normally, after the last input. (A handler given to atexit here
    // would run only after this object is gone, and find no folder to remove.)
    ~Folder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    fs::path root_;
};

// A broken expectation of a target: a fault like any the sanitizers find.
inline void Expect(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace fuzzing
