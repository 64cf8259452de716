#pragma once
// Whole-file helpers over ResolvePath, raising IoError with the standard texts.
#include <string>
#include <vector>

namespace snedaria {

// All bytes of the named file (a name as the windows build it, see Paths.h).
std::string ReadFileBytes(const std::string& name);

// Creates or truncates the named file and writes the bytes.
void WriteFileBytes(const std::string& name, const std::string& bytes);

// Erases the named file; a missing file is an IoError.
void EraseFile(const std::string& name);

bool FileExists(const std::string& name);

// Replaces a user file safely: the whole new content goes into a temporary file in the same folder,
// is flushed to disk, and is renamed over the old file in one step. A failure leaves the old file as
// it was and raises IoError.
void RewriteFileSafely(const std::string& name, const std::string& bytes);

} // namespace snedaria
