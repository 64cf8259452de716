// snedaria-data fix-gif IN OUT: any GIF rewritten as the picture control reads it (GifFirstFrame.h
// says how the first frame becomes one opaque picture, GifEncoder.h what is written).
#include "controls/GifDecoder.h"
#include "controls/GifEncoder.h"
#include "controls/GifFirstFrame.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "tools/Commands.h"
#include "tools/DataText.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace snedaria::tools {
namespace {

int FixGifCommand(const std::vector<std::string>& args) {
    if (args.size() != 2)
        return kExitUsage;
    const std::string& in = args[0];
    const std::string& out = args[1];

    // The picture comes from anybody: a regular file within the limit of a picture, refused at once
    // otherwise (a FIFO is not waited on, a device is not read).
    std::string bytes;
    try {
        bytes = ReadPathBytes(in, kMaxPictureBytes);
    } catch (const IoError& e) {
        PutError("fix-gif", e);
        return kExitFailed;
    }

    std::string fixed;
    try {
        // Wider than the control shows is refused as soon as the width is read.
        fixed = EncodeGif87a(ReadFirstFrame(bytes, TGif::kMaxWidth));
    } catch (const GifTooWideError& e) {
        PutLine(stderr, in + ": " + std::to_string(e.Width()) +
                            " pixels wide; the picture control shows at most " +
                            std::to_string(TGif::kMaxWidth));
        return kExitFailed;
    } catch (const GifReadError& e) {
        PutLine(stderr, in + ": " + e.what());
        return kExitFailed;
    }
    // What is written must be what the control shows: read it back with the control's decoder.
    try {
        TGif().Decode(fixed);
    } catch (const EGifException& e) {
        PutLine(stderr, in + ": the rewritten picture is refused (\"" + e.what() + "\")");
        return kExitFailed;
    }

    std::ofstream to(out, std::ios::binary | std::ios::trunc);
    to.write(fixed.data(), static_cast<std::streamsize>(fixed.size()));
    to.close();
    if (!to) {
        PutLine(stderr, out + ": cannot write: " + std::strerror(errno));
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
