// The personal cookbook over any User.db: listing, showing a record, adding one and deleting one.
// A record added is listed afterwards, and deleting it takes exactly one title away.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "core/TextLines.h"
#include "userbook/UserBook.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    const auto parts = fuzzing::Parts(fuzzing::Bytes(data, size), 3);
    const std::string title = LineReader::FromBytes(parts[0]).ReadLine();
    const auto& folder = fuzzing::Folder::Get();
    const std::string book = folder.Write("work/User.db", parts[2]);
    LoadUserBook(book);
    UserBookRecord(book, title);
    // Titles the cookbook window refuses never reach the file.
    if (IsBlank(title) || title == "####" ||
        title.find_first_of(std::string("\r\n\x1a", 3)) != std::string::npos)
        return 0;
    try {
        SaveUserBookRecord(book, "Temp.$$$", title, SplitLines(parts[1]));
    } catch (const AppError&) {
        return 0; // refused by the book's own rules
    }
    // A book whose last record is not closed takes the new title into that record's text: one that
    // does not end with "####", or ends with a "####" that the reader takes for a title (the line
    // after a separator is a title, whatever it holds).
    const auto old = SplitLines(parts[2]);
    bool closed = false;
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (old[i] != "####")
            continue;
        closed = i + 1 == old.size();
        ++i; // the title
    }
    if (!closed)
        return 0;
    const auto saved = LoadUserBook(book);
    fuzzing::Expect(std::find(saved.begin(), saved.end(), title) != saved.end());
    fuzzing::Expect(DeleteUserBookRecord(book, title));
    return 0;
}
