#include "core/TextLines.h"

#include "core/Errors.h"
#include "core/FileIo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace snedaria;

namespace {

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, FollowsTheLineRules) {
    EXPECT_EQ(SplitLines(GetParam().bytes), GetParam().lines);
}

const std::string k255(255, 'x');

INSTANTIATE_TEST_SUITE_P(
    Rules, SplitLinesTest,
    ::testing::Values(
        SplitCase{"Empty", "", {}}, SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        SplitCase{"CrAlone", "a\rb\r", {"a", "b"}}, SplitCase{"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
        SplitCase{"LoneLfIsPartOfTheLine", "a\nb\r\nc", {"a\nb", "c"}},
        SplitCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}}, SplitCase{"LfCr", "a\n\rb", {"a\n", "b"}},
        SplitCase{"EmptyLines", "\r\n\r\nx\r\n", {"", "", "x"}},
        SplitCase{"CtrlZEndsTheFile", "a\r\nb\x1a\r\nc\r\n", {"a", "b"}},
        SplitCase{"CtrlZAtStart",
                  "\x1a"
                  "abc",
                  {}},
        SplitCase{"Cut255", std::string(300, 'x') + "\r\nnext", {k255, "next"}},
        SplitCase{"Exactly255", k255 + "\r\n", {k255}},
        SplitCase{
            "CutDoesNotSwallowNextLine", std::string(256, 'y') + "\r" + "z", {std::string(255, 'y'), "z"}},
        SplitCase{"LongLineThenLfOfTheNextLine", std::string(300, 'x') + "\r\n\nq", {k255, "\nq"}},
        SplitCase{"CtrlZInTheDroppedPartOfALongLine", std::string(300, 'x') + "\x1a\r\nq", {k255}},
        SplitCase{"Cp1251BytesKept", "\xcf\xe8\xf6\xf6\xe0\r\n", {"\xcf\xe8\xf6\xf6\xe0"}}),
    [](const auto& info) { return info.param.name; });

// The same texts handed out in pieces, with the pieces' chunks ending at every byte in turn: each
// piece holds whole lines, so reading every piece by itself gives the lines of the whole text.
TEST_P(SplitLinesTest, PiecesOfWholeLinesAtEveryChunkSize) {
    const std::string& bytes = GetParam().bytes;
    for (std::size_t chunk = 1; chunk <= bytes.size() + 1; ++chunk) {
        LineChunks chunks = LineChunks::OfBytes(bytes, chunk);
        std::vector<std::string> lines;
        for (std::string_view piece = chunks.Next(); !piece.empty(); piece = chunks.Next()) {
            ASSERT_LE(piece.size(), chunk + kMaxLineLength + 1) << "chunk " << chunk;
            for (std::size_t pos = 0; pos < piece.size();)
                lines.emplace_back(LineAt(piece, pos));
        }
        EXPECT_EQ(lines, GetParam().lines) << "chunk " << chunk;
    }
}

// The walk at every chunk size gives the reader's lines and, for each, where the reader found it
// and where it went on.
TEST_P(SplitLinesTest, WalkGivesTheReadersLinesAndOffsetsAtEveryChunkSize) {
    const std::string& bytes = GetParam().bytes;
    struct Line {
        std::string text;
        std::uint64_t at, next;
        bool operator==(const Line&) const = default;
    };
    std::vector<Line> expected;
    LineReader reader = LineReader::FromBytes(bytes);
    while (!reader.Eof()) {
        const std::uint64_t at = reader.Position();
        std::string text = reader.ReadLine();
        expected.push_back({std::move(text), at, reader.Position()});
    }
    for (std::size_t chunk = 1; chunk <= bytes.size() + 1; ++chunk) {
        std::size_t given = 0;
        std::vector<Line> lines;
        const std::uint64_t end = WalkLines(
            [&](char* to, std::size_t size) {
                const std::size_t n = std::min(size, bytes.size() - given);
                std::copy_n(bytes.data() + given, n, to);
                given += n;
                return n;
            },
            [&](std::string_view line, std::uint64_t at, std::uint64_t next) {
                lines.push_back({std::string(line), at, next});
                return true;
            },
            chunk);
        EXPECT_EQ(lines, expected) << "chunk " << chunk;
        EXPECT_EQ(end, reader.Text().size()) << "chunk " << chunk;
    }
}

TEST(WalkLinesTest, EndsWhereTheVisitSaysAndReadsNoFurtherChunk) {
    const std::string bytes = "one\r\ntwo\r\nthree\r\n";
    int reads = 0;
    std::vector<std::string> seen;
    const std::uint64_t end = WalkLines(
        [&](char* to, std::size_t size) {
            ++reads;
            const std::size_t n = std::min(size, bytes.size());
            std::copy_n(bytes.data(), n, to);
            return reads == 1 ? n : 0;
        },
        [&](std::string_view line, std::uint64_t, std::uint64_t) {
            seen.emplace_back(line);
            return line != "two";
        });
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(end, 10u);
    EXPECT_EQ(reads, 1);
}

TEST(LineChunksTest, ALongLineIsHeldByItsFirstCharactersOnly) {
    // A line of a megabyte, then its CR LF, in chunks of 64 bytes: no piece grows with the line.
    const std::string bytes = "a\r\n" + std::string(1 << 20, 'y') + "\r\nz\r\n";
    LineChunks chunks = LineChunks::OfBytes(bytes, 64);
    std::vector<std::string> lines;
    std::size_t longest = 0;
    for (std::string_view piece = chunks.Next(); !piece.empty(); piece = chunks.Next()) {
        longest = std::max(longest, piece.size());
        for (std::size_t pos = 0; pos < piece.size();)
            lines.emplace_back(LineAt(piece, pos));
    }
    EXPECT_LE(longest, 64 + kMaxLineLength + 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", std::string(255, 'y'), "z"}));
}

TEST(LineChunksTest, MissingFileIsFileNotFound) {
    try {
        LineChunks::OfFile("no-such-file.txt");
        FAIL() << "opened a missing file";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

TEST(LineReaderTest, ReadingPastTheEndGivesEmptyLines) {
    auto reader = LineReader::FromBytes("only\r\n");
    EXPECT_FALSE(reader.Eof());
    EXPECT_EQ(reader.ReadLine(), "only");
    EXPECT_TRUE(reader.Eof());
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_TRUE(reader.Eof());
}

TEST(LineWriterTest, EndsEveryLineWithCrLfAndRoundTrips) {
    // The binary's own home (tests/test_main.cpp), removed with it.
    std::string name = (std::filesystem::path(std::getenv("HOME")) / "lines.txt").string();
    {
        LineWriter writer(name);
        writer.WriteLine("first");
        writer.WriteLine("");
        writer.WriteLine("\xc0\xe1\xe2");
        writer.Close();
    }
    EXPECT_EQ(ReadFileBytes(name), "first\r\n\r\n\xc0\xe1\xe2\r\n");
    EXPECT_EQ(ReadAllLines(name), (std::vector<std::string>{"first", "", "\xc0\xe1\xe2"}));
}

TEST(LineReaderTest, MissingFileIsFileNotFound) {
    try {
        LineReader reader("no-such-file.txt");
        FAIL() << "opened a missing file";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

TEST(LineWriterTest, MissingFolderIsPathNotFound) {
    try {
        LineWriter writer("no-such-folder\\x.txt");
        FAIL() << "created a file in a missing folder";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "Path not found");
    }
}

// The helpers for searches over a whole text must place lines where ReadLine does.
struct InLineCase {
    const char* name;
    std::string text;
    std::size_t pos, length;
    bool inLine;
};
void PrintTo(const InLineCase& c, std::ostream* os) {
    *os << c.name;
}

class IsInLineTest : public ::testing::TestWithParam<InLineCase> {};

TEST_P(IsInLineTest, AgreesWithTheLinesRead) {
    const auto& c = GetParam();
    EXPECT_EQ(IsInLine(c.text, c.pos, c.length), c.inLine);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IsInLineTest,
    ::testing::Values(InLineCase{"FirstLine", "abc\r\n", 1, 2, true},
                      InLineCase{"AfterCrLf", "a\r\nbc", 3, 2, true},
                      InLineCase{"SkippedLf", "a\r\nbc", 2, 2, false},
                      InLineCase{"LoneLfBelongsToTheLine", "a\nbc", 1, 2, true},
                      InLineCase{"LfAfterCrLfBelongsToTheNextLine", "a\r\n\nb", 3, 2, true},
                      InLineCase{"EndsAtCharacter255", std::string(252, 'x') + "abc", 252, 3, true},
                      InLineCase{"EndsAtCharacter256", std::string(253, 'x') + "abc", 253, 3, false},
                      InLineCase{"EndsAt255AfterCrLf", "q\r\n" + std::string(252, 'x') + "abc", 255, 3, true},
                      InLineCase{"EndsAt256AfterCrLf", "q\r\n" + std::string(253, 'x') + "abc", 256, 3,
                                 false},
                      InLineCase{"EndsAt255AfterCr", "q\r" + std::string(252, 'x') + "abc", 254, 3, true},
                      InLineCase{"EndsAt256AfterCr", "q\r" + std::string(253, 'x') + "abc", 255, 3, false}),
    [](const auto& info) { return info.param.name; });

TEST(IsLineAtTest, WholeLinesOnly) {
    const std::string text = "END\r\n END\r\nEND \r\nxEND\r\n\nEND\rEND";
    std::vector<std::size_t> at;
    for (std::size_t pos = 0; pos < text.size(); ++pos)
        if (IsLineAt(text, pos, "END"))
            at.push_back(pos);
    // The first and the one after a lone CR; not with blanks, not after the LF that begins a line.
    EXPECT_EQ(at, (std::vector<std::size_t>{0, 28}));
}

TEST(LineReaderTest, ViewsAndSeekReadTheSameLines) {
    auto reader = LineReader::FromBytes("one\r\ntwo\rthree\x1a"
                                        "after");
    EXPECT_EQ(reader.Text(), "one\r\ntwo\rthree");
    EXPECT_EQ(reader.ReadLineView(), "one");
    const std::size_t second = reader.Position();
    EXPECT_EQ(reader.ReadLineView(), "two");
    EXPECT_EQ(reader.ReadLine(), "three");
    EXPECT_TRUE(reader.Eof());
    reader.Seek(second);
    EXPECT_EQ(reader.ReadLine(), "two");
}

} // namespace
