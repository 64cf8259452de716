#include "userbook/UserBook.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/ScratchFile.h"
#include "core/TextLines.h"
#include "library/ArticleFiles.h"

namespace snedaria {
namespace {

bool IsBlankTitle(const std::string& line) {
    return line.empty() || line == " ";
}

} // namespace

std::string UserBookName(const std::string& workDir) {
    return workDir + "User.db";
}

std::vector<std::string> LoadUserBook(const std::string& bookName) {
    // The book is loaded at start: saves that a killed run left unfinished are cleared away.
    RemoveStaleTemporaries(bookName);
    std::string bytes;
    try {
        bytes = ReadFileBytes(bookName);
    } catch (const IoError& e) {
        // Only a book that is not there is made anew; one that is there but cannot be read is the
        // user's and is left alone.
        if (e.kind() != IoError::Kind::FileNotFound)
            throw;
        RewriteFileSafely(bookName, JoinLines({kSeparator}));
        return {};
    }
    std::vector<std::string> titles;
    LineReader book = LineReader::FromBytes(std::move(bytes));
    while (!book.Eof()) {
        if (book.ReadLine() != kSeparator)
            continue;
        std::string title = book.ReadLine();
        if (!IsBlankTitle(title))
            titles.push_back(title);
    }
    return titles;
}

std::vector<std::string> UserBookRecord(const std::string& bookName, const std::string& title) {
    LineReader book(bookName);
    std::vector<std::string> lines;
    while (!book.Eof())
        if (book.ReadLine() == title)
            break;
    while (!book.Eof()) {
        std::string line = book.ReadLine();
        if (line == kSeparator)
            break;
        lines.push_back(line);
    }
    return lines;
}

void SaveUserBookRecord(const std::string& bookName, const std::string& editorFile, const std::string& title,
                        const std::vector<std::string>& editorLines) {
    std::vector<std::string> lines = ReadAllLines(bookName);
    if (lines.empty())
        lines.push_back("");
    std::vector<std::string> text = ThroughScratchFile(editorFile, editorLines);
    if (text.empty())
        text.push_back("");
    lines.push_back(title);
    lines.push_back(" ");
    lines.insert(lines.end(), text.begin(), text.end());
    lines.push_back(kSeparator);
    RewriteFileSafely(bookName, JoinLines(lines));
}

bool DeleteUserBookRecord(const std::string& bookName, const std::string& title) {
    std::vector<std::string> kept;
    bool removed = false, skipping = false, afterSeparator = false;
    LineReader book(bookName);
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
        return false;
    RewriteFileSafely(bookName, JoinLines(kept));
    return true;
}

} // namespace snedaria
