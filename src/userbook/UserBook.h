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
// that a failure or a crash at any moment leaves the old book or the new one, never a part.
#include <string>
#include <vector>

namespace snedaria {

// WorkDir + "User.db".
std::string UserBookName(const std::string& workDir);

// The titles to list: the line after every separator, unless it is empty or a single space. A book
// that does not exist yet is created as "####" and has no titles. IoError when it exists and cannot
// be read, or cannot be created.
std::vector<std::string> LoadUserBook(const std::string& bookName);

// The lines after the first line of the book equal to `title`, up to the next separator or the end
// of the file: the record's single-space line and its text. Empty when the title is not found.
std::vector<std::string> UserBookRecord(const std::string& bookName, const std::string& title);

// Appends a record: the title, a single space, the editor's lines and a separator. The editor's lines
// take their way through the file `editorFile` ("Temp.$$$"), so they obey the line rules of every
// text file (a line is cut after 255 characters); an empty editor stores one empty line. A second
// record with a title already present is added, never replaced.
void SaveUserBookRecord(const std::string& bookName, const std::string& editorFile, const std::string& title,
                        const std::vector<std::string>& editorLines);

// Leaves out the first record whose title line equals `title`: the title, its single-space line, its
// text and the separator closing it (or the rest of the file when none follows). Only title lines are
// compared. Returns false, and leaves the book as it was, when no record carries the title.
bool DeleteUserBookRecord(const std::string& bookName, const std::string& title);

} // namespace snedaria
