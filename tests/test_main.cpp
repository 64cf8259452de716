// Test entry for every test binary: headless Qt, silent audio, and a home of its own, so that no
// test touches the user's files or needs a display. Binaries that use widgets get a QApplication.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#ifdef SNEDARIA_TEST_QT
#include <QApplication>
#endif

namespace {

// The binary's home, in the temporary folder (TMPDIR), removed when the tests end, also when a
// death test's child ends with exit(). The window system's runtime folder is in it too, so Qt does
// not make one of its own in TMPDIR.
class TemporaryHome {
public:
    TemporaryHome() : owner_(getpid()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "snedaria-test-XXXXXX").string();
        if (char* home = mkdtemp(tmpl.data())) {
            path_ = home;
            setenv("HOME", home, 1);
            setenv("XDG_DATA_HOME", (path_ / ".local" / "share").c_str(), 1);
            std::error_code ec;
            if (std::filesystem::create_directory(path_ / "run", ec) &&
                chmod((path_ / "run").c_str(), 0700) == 0)
                setenv("XDG_RUNTIME_DIR", (path_ / "run").c_str(), 1);
        }
    }
    ~TemporaryHome() {
        // A forked child that exits leaves its parent's home alone.
        std::error_code ec;
        if (!path_.empty() && getpid() == owner_)
            std::filesystem::remove_all(path_, ec);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

private:
    pid_t owner_;
    std::filesystem::path path_;
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static TemporaryHome home;
    ::testing::InitGoogleTest(&argc, argv);
#ifdef SNEDARIA_TEST_QT
    QApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
