#include "userbook/UserBook.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/ScratchFile.h"
#include "core/Text.h"
#include "core/TextLines.h"
#include "library/ArticleFiles.h"
#include "library/DataLayout.h"
#include "printing/PrintDocument.h"

namespace snedaria {
namespace {

// Whether the book's last line closes its last record: a separator that is not itself a title line.
bool EndsClosed(const std::vector<std::string>& lines) {
    bool titleNext = false, closed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool isTitle = titleNext || (i == 0 && lines[i] != kSeparator);
        closed = !isTitle && lines[i] == kSeparator;
        titleNext = closed;
    }
    return closed;
}

} // namespace

std::string UserBookName(const std::string& workDir) {
    return workDir + layout::kCookbookFile;
}

namespace {

std::vector<std::string> TitlesOf(std::string bytes) {
    std::vector<std::string> titles;
    LineReader book = LineReader::FromBytes(std::move(bytes));
    while (!book.Eof()) {
        if (book.ReadLine() != kSeparator)
            continue;
        std::string title = book.ReadLine();
        if (!IsBlank(title))
            titles.push_back(title);
    }
    return titles;
}

} // namespace

std::vector<std::string> LoadUserBook(const std::string& bookName, FileView* view) {
    // The book is loaded at start: saves that a killed run left unfinished are cleared away.
    RemoveStaleTemporaries(bookName);
    if (auto bytes = ReadUserFile(bookName, view))
        return TitlesOf(std::move(*bytes));
    // Only a book that is not there is made anew; one that is there but cannot be read is the
    // user's and is left alone (ReadUserFile raised). Another copy of the program starting at the
    // same moment may have made it first.
    std::vector<std::string> titles;
    UpdateUserFile(
        bookName, MissingFile::IsNoFile,
        [&](const std::optional<std::string>& bytes) -> std::optional<std::string> {
            if (bytes) {
                titles = TitlesOf(*bytes);
                return std::nullopt;
            }
            titles.clear();
            return JoinLines({kSeparator});
        },
        view);
    return titles;
}

std::optional<std::vector<std::string>> UserBookTitles(const std::string& bookName, FileView* view) {
    if (auto bytes = ReadUserFile(bookName, view))
        return TitlesOf(std::move(*bytes));
    return std::nullopt;
}

std::vector<std::string> UserBookRecord(const std::string& bookName, const std::string& title) {
    LineReader book(bookName);
    std::vector<std::string> lines;
    if (!SkipPastRecordTitle(book, title, kSeparator, true))
        return lines;
    while (!book.Eof()) {
        std::string line = book.ReadLine();
        if (line == kSeparator)
            break;
        lines.push_back(line);
    }
    return lines;
}

std::string WithoutControlCharacters(std::string line) {
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return line;
}

std::optional<std::string> RecordProblem(const std::string& title, const std::vector<std::string>& lines) {
    if (IsBlank(title, BlankRule::OnlySpaces))
        return Cp<"Нет Названия рецепта!">();
    if (title == kSeparator)
        return Cp<"Название \"####\" нельзя: такой строкой в книге кончается рецепт.">();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == kSeparator)
            return Utf8ToCp1251("Строка " + std::to_string(i + 1) +
                                " текста - \"####\": такой строкой в книге кончается рецепт. Измените её.");
    return std::nullopt;
}

void SaveUserBookRecord(const std::string& bookName, const std::string& editorFile, const std::string& title,
                        const std::vector<std::string>& editorLines, FileView* view) {
    std::vector<std::string> text = ThroughScratchFile(editorFile, editorLines);
    if (text.empty())
        text.push_back("");
    UpdateUserFile(
        bookName, MissingFile::IsAnError,
        [&](const std::optional<std::string>& bytes) -> std::optional<std::string> {
            std::vector<std::string> lines = SplitLines(*bytes);
            if (lines.empty())
                lines.push_back("");
            if (!EndsClosed(lines))
                lines.push_back(kSeparator);
            lines.push_back(title);
            lines.push_back(" ");
            lines.insert(lines.end(), text.begin(), text.end());
            lines.push_back(kSeparator);
            return JoinLines(lines);
        },
        view);
}

bool DeleteUserBookRecord(const std::string& bookName, const std::string& title, FileView* view) {
    bool removed = false;
    UpdateUserFile(
        bookName, MissingFile::IsAnError,
        [&](const std::optional<std::string>& bytes) -> std::optional<std::string> {
            std::vector<std::string> kept;
            bool skipping = false, afterSeparator = false;
            removed = false;
            LineReader book = LineReader::FromBytes(*bytes);
            while (!book.Eof()) {
                std::string line = book.ReadLine();
                bool isTitle = afterSeparator;
                // A title line is never itself a separator, even when it reads "####".
                afterSeparator = !isTitle && line == kSeparator;
                if (skipping) {
                    // The separator closing the record goes with it; the line after it is still a title.
                    if (afterSeparator)
                        skipping = false;
                    continue;
                }
                if (isTitle && !removed && line == title) {
                    removed = skipping = true;
                    continue;
                }
                kept.push_back(line);
            }
            if (!removed)
                return std::nullopt;
            return JoinLines(kept);
        },
        view);
    return removed;
}

} // namespace snedaria
