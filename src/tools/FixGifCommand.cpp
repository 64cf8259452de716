// snedaria-data fix-gif IN OUT: any GIF rewritten as the picture control reads it (GifFirstFrame.h
// says how the first frame becomes one opaque picture, GifEncoder.h what is written).
#include "controls/GifDecoder.h"
#include "controls/GifEncoder.h"
#include "controls/GifFirstFrame.h"
#include "tools/Commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace snedaria::tools {
namespace {

int FixGifCommand(const std::vector<std::string>& args) {
    if (args.size() != 2)
        return kExitUsage;
    const std::string& in = args[0];
    const std::string& out = args[1];

    std::ifstream file(in, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot read: %s\n", in.c_str(), std::strerror(errno));
        return kExitFailed;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    std::string fixed;
    try {
        const IndexedPicture picture = ReadFirstFrame(bytes);
        if (picture.width > TGif::kMaxWidth) {
            std::fprintf(stderr, "%s: %d pixels wide; the picture control shows at most %d\n", in.c_str(),
                         picture.width, TGif::kMaxWidth);
            return kExitFailed;
        }
        fixed = EncodeGif87a(picture);
    } catch (const GifReadError& e) {
        std::fprintf(stderr, "%s: %s\n", in.c_str(), e.what());
        return kExitFailed;
    }
    // What is written must be what the control shows: read it back with the control's decoder.
    try {
        TGif().Decode(fixed);
    } catch (const EGifException& e) {
        std::fprintf(stderr, "%s: the rewritten picture is refused (\"%s\")\n", in.c_str(), e.what());
        return kExitFailed;
    }

    std::ofstream to(out, std::ios::binary | std::ios::trunc);
    to.write(fixed.data(), static_cast<std::streamsize>(fixed.size()));
    to.close();
    if (!to) {
        std::fprintf(stderr, "%s: cannot write: %s\n", out.c_str(), std::strerror(errno));
        return kExitFailed;
    }
    return kExitOk;
}

const RegisterCommand kFixGif{{"fix-gif", "IN.gif OUT.gif",
                               "rewrite any GIF as the picture control reads it: its first frame as one "
                               "GIF87a image with a global colour table and no extension",
                               FixGifCommand}};

} // namespace
} // namespace snedaria::tools
