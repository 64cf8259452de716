#include "controls/GifDecoder.h"
#include "tools/Commands.h"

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
        std::ifstream file(in, std::ios::binary);
        if (!file)
            throw EGifException(EGifException::Code::FileNotFound);
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (file.bad())
            throw EGifException(EGifException::Code::FileNotFound);
        decoder.Decode(bytes);
    } catch (const EGifException& e) {
        std::fprintf(stderr, "%s: %s\n", in.c_str(), e.what());
        return kExitFailed;
    }

    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    const std::string& bitmap = decoder.Bitmap();
    file.write(bitmap.data(), static_cast<std::streamsize>(bitmap.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "%s: cannot write: %s\n", out.c_str(), std::strerror(errno));
        return kExitFailed;
    }
    return kExitOk;
}

const RegisterCommand kDecodeGif{{"decode-gif", "IN.gif OUT.bmp",
                                  "write the BMP image that the picture control shows for IN.gif",
                                  DecodeGifCommand}};

} // namespace
} // namespace snedaria::tools
