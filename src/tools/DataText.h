#pragma once
// How snedaria-data writes what it did not write itself: the titles, lines and file names of a data
// folder, and the error texts that name its files. A data folder may come from anybody, and a
// control character in a title (an escape sequence) would reach the terminal and could set its
// title, its colours or worse; so every such text is written through Printable, with each control
// character shown as an escape.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace snedaria::tools {

// UTF-8 text with every control character shown as an escape: C0 and DEL as "\x1b", the C1
// controls (U+0080 to U+009F, which CP1251 text never gives, since its bytes there are letters and
// signs) as "\u009b", and a byte that is no part of valid UTF-8 as "\x9b". Everything else,
// backslashes included, stays as it is.
std::string Printable(std::string_view utf8);

// CP1251 data text, converted and made printable.
std::string PrintableCp(std::string_view cp1251);

// Writes the UTF-8 text made printable and a line end.
void PutLine(std::FILE* to, std::string_view utf8);

// The failure as the windows' error box shows it (ErrorMessage, core/Errors.h: an I/O error's
// standard text, then the file it names on a line of its own), written to standard error after
// "snedaria-data COMMAND: ", each of the two lines made printable.
void PutError(std::string_view command, const std::exception& e);

} // namespace snedaria::tools
