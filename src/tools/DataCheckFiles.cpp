// Reading and reporting the files of the check, and the checks of pictures and other media.
#include "controls/GifDecoder.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Paths.h"
#include "core/TextLines.h"
#include "tools/DataCheckParts.h"

#include <algorithm>
#include <fstream>

namespace snedaria::tools::check {
namespace {

bool HasMagic(const std::string& head, FileKind kind) {
    switch (kind) {
    case FileKind::Bmp:
        return head.compare(0, 2, "BM") == 0;
    case FileKind::Wav:
        return head.size() >= 12 && head.compare(0, 4, "RIFF") == 0 && head.compare(8, 4, "WAVE") == 0;
    case FileKind::Midi:
        return head.compare(0, 4, "MThd") == 0;
    case FileKind::Font:
        return head.compare(0, 4, std::string("\0\1\0\0", 4)) == 0 || head.compare(0, 4, "true") == 0 ||
               head.compare(0, 4, "OTTO") == 0;
    }
    return false;
}

const char* KindName(FileKind kind) {
    switch (kind) {
    case FileKind::Bmp:
        return "a BMP picture";
    case FileKind::Wav:
        return "a WAV sound";
    case FileKind::Midi:
        return "a MIDI tune";
    case FileKind::Font:
        return "a TrueType font";
    }
    return "";
}

// True when the bytes hold at least one multi-byte UTF-8 sequence and are valid UTF-8 throughout:
// a file saved as UTF-8 by mistake. Russian CP1251 text is practically never valid UTF-8.
std::optional<std::size_t> FirstUtf8Sequence(const std::string& bytes) {
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const int follow = b < 0x80             ? 0
                           : (b & 0xE0) == 0xC0 ? 1
                           : (b & 0xF0) == 0xE0 ? 2
                           : (b & 0xF8) == 0xF0 ? 3
                                                : -1;
        if (follow < 0 || (follow == 1 && b < 0xC2))
            return std::nullopt;
        if (follow > 0 && i + follow >= bytes.size())
            return std::nullopt;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return std::nullopt;
        if (follow > 0 && !first)
            first = i;
        i += static_cast<std::size_t>(follow) + 1;
    }
    return first;
}

} // namespace

std::string U8(const std::string& cp1251) {
    return Cp1251ToUtf8(cp1251);
}
std::string Quoted(const std::string& cp1251) {
    return "\"" + U8(cp1251) + "\"";
}

void Checker::AddAt(const std::string& name, int line, std::string text) {
    problems_.push_back({Display(name), line, std::move(text)});
}

// A problem with a file that `ref` names: reported where it is named, or at the file itself.
void Checker::AddFor(const std::string& name, const Ref& ref, const std::string& text) {
    if (ref.file.empty())
        AddAt(name, 0, text);
    else
        AddAt(ref.file, ref.line, Display(name) + ": " + text);
}

// Reports a missing file; true when it exists.
bool Checker::Present(const std::string& name, const Ref& ref, const std::string& why) {
    if (FileExists(name)) {
        seen_.insert(Display(name));
        return true;
    }
    AddFor(name, ref, why.empty() ? std::string("missing") : "missing: " + why);
    reportedMissing_.insert(Display(name));
    return false;
}

// Text files: every one is read once, and its raw bytes are looked at before the line reader hides
// what it cuts (long lines) and what it leaves in (lone LFs).
const std::vector<std::string>* Checker::Text(const std::string& name) {
    const std::string key = Display(name);
    if (auto it = texts_.find(key); it != texts_.end())
        return it->second ? &*it->second : nullptr;
    std::optional<std::vector<std::string>> lines;
    if (FileExists(name)) {
        seen_.insert(key);
        try {
            std::string bytes = ReadFileBytes(name);
            ScanBytes(name, bytes);
            lines = SplitLines(std::move(bytes));
        } catch (const IoError& e) {
            AddAt(name, 0, std::string("cannot be read: ") + e.what());
            readErrors_[key] = e.what();
        }
    }
    auto& stored = texts_[key] = std::move(lines);
    return stored ? &*stored : nullptr;
}

// A file the program cannot do without: its lines, or a report that it is missing (a file that
// is there and cannot be read is reported by Text).
const std::vector<std::string>* Checker::Required(const std::string& name, const std::string& why) {
    const auto* lines = Text(name);
    if (!lines && !FileExists(name)) {
        AddAt(name, 0, "missing: " + why);
        reportedMissing_.insert(Display(name));
    }
    return lines;
}

void Checker::ScanBytes(const std::string& name, const std::string& bytes) {
    const std::size_t end = std::min(bytes.find('\x1a'), bytes.size());
    int line = 1;
    std::size_t length = 0, loneLf = 0, badColumn = 0;
    auto finish = [&] {
        if (length > kMaxLineLength)
            AddAt(name, line,
                  "line of " + std::to_string(length) + " characters: the program keeps the first " +
                      std::to_string(kMaxLineLength));
        if (loneLf > 0)
            AddAt(name, line,
                  std::to_string(loneLf) + (loneLf == 1 ? " lone LF character" : " lone LF characters") +
                      ": the program ends lines only at CR, so it reads this as one line; save the "
                      "file with CR LF line ends");
        if (badColumn > 0)
            AddAt(name, line,
                  "byte 0x98 at column " + std::to_string(badColumn) + " is not a CP1251 character");
    };
    for (std::size_t i = 0; i < end; ++i) {
        if (bytes[i] == '\r') {
            finish();
            ++line;
            length = loneLf = badColumn = 0;
            if (i + 1 < end && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        ++length;
        if (bytes[i] == '\n')
            ++loneLf;
        else if (badColumn == 0 && !IsCp1251Text(std::string_view(&bytes[i], 1)))
            badColumn = length;
    }
    if (length > 0)
        finish();
    if (end < bytes.size() && bytes.find_first_not_of('\x1a', end) != std::string::npos)
        AddAt(name, line,
              "Ctrl-Z ends the file here: the " + std::to_string(bytes.size() - end - 1) +
                  " bytes after it are never read");
    if (auto at = FirstUtf8Sequence(bytes.substr(0, end))) {
        const int utf8Line = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + *at, '\r'));
        AddAt(name, utf8Line, "the file is UTF-8; the program reads CP1251, so its letters come out garbled");
    }
}

// A name from a data line that leads outside the data folder: the program refuses to open it.
bool Checker::Inside(const std::string& relative, const std::string& file, int line) {
    if (StaysInside(relative))
        return true;
    AddAt(file, line,
          Quoted(relative) + " leads outside the data folder (an absolute name, a drive or too many ..): "
                             "the program refuses to open it");
    return false;
}

void Checker::CheckPicture(const std::string& name, const Ref& ref, const std::string& why) {
    const std::string key = Display(name);
    if (!Present(name, ref, why))
        return;
    auto [it, fresh] = decoded_.emplace(key, std::string());
    if (fresh) {
        try {
            TGif decoder;
            decoder.LoadFromFile(name);
        } catch (const AppError& e) { // the decoder's EGifException among them
            it->second = e.what();
        }
    }
    if (!it->second.empty())
        AddFor(name, ref,
               "the picture decoder refuses it (\"" + it->second + "\"), so nothing is shown; " +
                   "\"snedaria-data fix-gif IN OUT\" rewrites it as the decoder reads it");
}

void Checker::CheckMedia(const std::string& name, const Ref& ref, FileKind kind, const std::string& why) {
    if (!Present(name, ref, why))
        return;
    // A FIFO or a device under the name would hang the read below, as it would hang the program.
    try {
        CheckedInputPath(name, kind == FileKind::Font  ? kMaxFontBytes
                               : kind == FileKind::Bmp ? kMaxPictureBytes
                                                       : kMaxSoundBytes);
    } catch (const IoError& e) {
        AddFor(name, ref, std::string("cannot be used: ") + e.what() + " (" + U8(e.About()) + ")");
        return;
    }
    std::ifstream in(ResolvePath(name), std::ios::binary);
    std::string head(12, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    if (!HasMagic(head, kind))
        AddFor(name, ref, std::string("is not ") + KindName(kind));
}

} // namespace snedaria::tools::check
