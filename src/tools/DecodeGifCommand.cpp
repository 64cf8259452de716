#include "controls/GifDecoder.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "tools/Commands.h"
#include "tools/DataText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace snedaria::tools {
namespace {

int DecodeGifCommand(const std::vector<std::string>& args) {
    if (args.size() != 2)
        return kExitUsage;
    const std::string& in = args[0];
    const std::string& out = args[1];

    // A fresh decoder, as the picture control has before its first load.
    TGif decoder;
    try {
        std::string bytes;
        try {
            bytes = snedaria::ReadPathBytes(in, snedaria::kMaxPictureBytes);
        } catch (const snedaria::IoError& e) {
            if (e.kind() != snedaria::IoError::Kind::AccessDenied &&
                e.kind() != snedaria::IoError::Kind::TooLarge)
                throw EGifException(EGifException::Code::FileNotFound);
            PutError("decode-gif", e);
            return kExitFailed;
        }
        decoder.Decode(bytes);
    } catch (const EGifException& e) {
        PutLine(stderr, in + ": " + e.what());
        return kExitFailed;
    }

    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    const std::string& bitmap = decoder.Bitmap();
    file.write(bitmap.data(), static_cast<std::streamsize>(bitmap.size()));
    file.close();
    if (!file) {
        PutLine(stderr, out + ": cannot write: " + std::strerror(errno));
        return kExitFailed;
    }
    return kExitOk;
}

const RegisterCommand kDecodeGif{{"decode-gif", "IN.gif OUT.bmp",
                                  "write the BMP image that the picture control shows for IN.gif",
                                  DecodeGifCommand}};

} // namespace
} // namespace snedaria::tools
