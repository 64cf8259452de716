#pragma once
// The personal cookbook's file User.db in the working folder, an article file of the user's own:
//     ####                 the first line
//     Мой пирог            a record's title
//                          a line of one space
//     text lines...        the record's text, empty lines included
//     ####                 closing the record
// A book without records is the single line "####". The line right after a separator is a title,
// whatever it holds.
//
// Every change writes the whole new file next to the old one and renames it over it in one step, so
// that a failure or a crash at any moment leaves the old book or the new one, never a part. A change
// reads the book afresh under the lock of core/UserFileUpdate.h, so a record another copy of the
// program saved meanwhile stays; the window's FileView says when its list must be read again.
#include "core/UserFileUpdate.h"

#include <optional>
#include <string>
#include <vector>

namespace snedaria {

// WorkDir + "User.db".
std::string UserBookName(const std::string& workDir);

// The titles to list: the line after every separator, unless it is empty or a single space. A book
// that does not exist yet is created as "####" and has no titles. IoError when it exists and cannot
// be read, or cannot be created.
std::vector<std::string> LoadUserBook(const std::string& bookName, FileView* view = nullptr);

// The titles the book lists now, as LoadUserBook finds them, or nothing when there is no book (it is
// not created: this only reads, for a list that follows changes made by others).
std::optional<std::vector<std::string>> UserBookTitles(const std::string& bookName, FileView* view);

// The lines after the first title line of the book equal to `title` (a line right after a separator,
// or the first line), up to the next separator or the end of the file: the record's single-space
// line and its text. A text line that reads as the title is not a record's start. Empty when the
// title is not found.
std::vector<std::string> UserBookRecord(const std::string& bookName, const std::string& title);

// A control character (CR, LF, Ctrl-Z, the tab and every other code below the space) in a title or a
// text line would split the record or end the book when it is read again: each becomes a space.
std::string WithoutControlCharacters(std::string line);

// Why a record cannot be saved as it stands, in the words the user is shown; nothing when it can.
// A title of blanks only is no title; a title or a text line that reads "####" would be taken for
// the separator that ends a record.
std::optional<std::string> RecordProblem(const std::string& title, const std::vector<std::string>& lines);

// Appends a record: the title, a single space, the editor's lines and a separator. A last record
// that lacks its closing separator (a crash, a hand edit) is closed first, so that the new record is
// found at the next start. The editor's lines
// take their way through the file `editorFile` ("Temp.$$$"), so they obey the line rules of every
// text file (a line is cut after 255 characters); an empty editor stores one empty line. A second
// record with a title already present is added, never replaced.
void SaveUserBookRecord(const std::string& bookName, const std::string& editorFile, const std::string& title,
                        const std::vector<std::string>& editorLines, FileView* view = nullptr);

// Leaves out the first record whose title line equals `title`: the title, its single-space line, its
// text and the separator closing it (or the rest of the file when none follows). Only title lines are
// compared. Returns false, and leaves the book as it was, when no record carries the title.
bool DeleteUserBookRecord(const std::string& bookName, const std::string& title, FileView* view = nullptr);

} // namespace snedaria
