// fix-gif reads its picture as every reader of outside input does: a regular file within the limit
// of a picture, its sizes checked before anything of that size is made.
#include "controls/GifFirstFrame.h"
#include "support/DataFolder.h"
#include "support/DataTool.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using testing_support::ShellQuote;

// 35 bytes: a GIF87a screen of 65535 × 65535 with one 1 × 1 image in it.
std::string HugeScreenGif() {
    const unsigned char bytes[] = {'G', 'I', 'F', '8', '7', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0,
                                   0,   0,   0,   0,   255, 255, 255,  ',',  0,    0,    0,    0,
                                   1,   0,   1,   0,   0,   2,   2,    0x44, 0x01, 0,    ';'};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class FixGifInputTest : public ::testing::Test {
protected:
    // The tool under a limit of its address space far below what the screen would take (4 GB), and
    // a time limit, so that a reader that waits or allocates fails here rather than hangs or swaps.
    // AddressSanitizer reserves terabytes of shadow memory and cannot start under such a limit; there
    // its own allocator refuses a request of gigabytes, which ends the tool with a report.
    static testing_support::ToolRun Run(const fs::path& in, const fs::path& out) {
#if defined(__SANITIZE_ADDRESS__)
        const char* limits = "exec timeout 20 ";
#else
        const char* limits = "ulimit -v 600000; exec timeout 20 "; // "ulimit -v" counts KiB: 600 MB
#endif
        return testing_support::RunDataTool("fix-gif " + ShellQuote(in.string()) + " " +
                                                ShellQuote(out.string()),
                                            testing_support::ToolErrors::WithOutput, limits);
    }
    testing_support::DataFolder data;
};

TEST_F(FixGifInputTest, WhatIsNoRegularFileIsRefusedAtOnce) {
    const fs::path fifo = data.Root() / "pipe.gif";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path out = data.Root() / "out.gif";
    const struct {
        const char* name;
        fs::path in;
    } cases[] = {
        {"a FIFO no one writes to", fifo}, {"a device without end", "/dev/zero"}, {"a folder", data.Root()}};
    for (const auto& c : cases) {
        const auto run = Run(c.in, out);
        EXPECT_EQ(run.status, 1) << c.name << ": " << run.out; // 124 if it waited, 137 if it was killed
        EXPECT_EQ(run.out.rfind("snedaria-data fix-gif: File access denied\n" + c.in.string(), 0), 0u)
            << c.name << ": " << run.out;
        EXPECT_NE(run.out.find("это не обычный файл"), std::string::npos) << c.name << ": " << run.out;
        EXPECT_FALSE(fs::exists(out)) << c.name;
    }
}

TEST_F(FixGifInputTest, AFileLargerThanAPictureMayBeIsRefusedUnread) {
    const fs::path big = data.Root() / "big.gif";
    {
        std::ofstream file(big, std::ios::binary);
        file << HugeScreenGif();
    }
    fs::resize_file(big, 65 * (1u << 20)); // sparse: nothing of it is written
    const auto run = Run(big, data.Root() / "out.gif");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(run.out.rfind("snedaria-data fix-gif: File too large", 0), 0u) << run.out;
}

TEST_F(FixGifInputTest, AHugeScreenIsRefusedBeforeAnythingOfItsSizeIsMade) {
    const std::string gif = HugeScreenGif();
    ASSERT_EQ(gif.size(), 35u);
    data.Write("huge.gif", gif);
    const auto run = Run(data.Root() / "huge.gif", data.Root() / "out.gif");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(run.out, (data.Root() / "huge.gif").string() +
                           ": 65535 pixels wide; the picture control shows at most 2049\n");
    EXPECT_FALSE(fs::exists(data.Root() / "out.gif"));

    // The reader itself: refused at the screen's width, also when the image alone reaches past it.
    try {
        snedaria::ReadFirstFrame(gif, 2049);
        ADD_FAILURE() << "read";
    } catch (const snedaria::GifTooWideError& e) {
        EXPECT_EQ(e.Width(), 65535u);
    }
    std::string wideImage = gif;
    wideImage[6] = wideImage[7] = wideImage[8] = 1; // a screen of 257 × 1...
    wideImage[9] = 0;
    wideImage[21] = 0x10; // ...and an image at x = 4096
    EXPECT_THROW(snedaria::ReadFirstFrame(wideImage, 2049), snedaria::GifTooWideError);
}

} // namespace
