// Decoding speed of TGif against giflib's DGifSlurp, both from the same GIF bytes in memory, on a
// 2049 x 2048 picture of 256-colour noise (the widest rows the decoder takes, codes at 12 bits all
// the way) and a 640 x 480 photo-like picture (smooth shading with grain, long LZW strings). The
// pictures are made and encoded by giflib at start; nothing big is kept in the repository. After the
// runs the ratio of our time to giflib's (medians of the repetitions) is printed for each picture:
// below 1 is faster. On a busy machine, mix the runs so that both sides see the same load:
//   gif_bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
#include "controls/GifDecoder.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width;
    int height;
    std::vector<GifByteType> pixels; // palette indices, rows from the top
    std::string gif;                 // the picture as giflib encodes it: GIF87a, one global table
};

int WriteToString(GifFileType* gif, const GifByteType* bytes, int n) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), n);
    return n;
}

std::string Encode(int width, int height, const std::vector<GifByteType>& pixels,
                   const std::vector<GifColorType>& colours) {
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToString, &error);
    if (!gif)
        std::abort();
    gif->SWidth = width;
    gif->SHeight = height;
    gif->SColorResolution = 8;
    gif->SBackGroundColor = 0;
    gif->SColorMap = GifMakeMapObject(256, colours.data());
    SavedImage* image = GifMakeSavedImage(gif, nullptr);
    image->ImageDesc = {0, 0, width, height, false, nullptr};
    image->RasterBits = static_cast<GifByteType*>(std::malloc(pixels.size()));
    std::memcpy(image->RasterBits, pixels.data(), pixels.size());
    // EGifSpew writes the whole file, closes it and frees the picture.
    if (EGifSpew(gif) != GIF_OK)
        std::abort();
    return out;
}

Picture Noise() {
    Picture p{2049, 2048, {}, {}};
    std::mt19937 random(2049);
    p.pixels.resize(static_cast<std::size_t>(p.width) * p.height);
    for (GifByteType& px : p.pixels)
        px = static_cast<GifByteType>(random() & 0xFF);
    std::vector<GifColorType> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i),
                      static_cast<GifByteType>(i * 7)};
    p.gif = Encode(p.width, p.height, p.pixels, colours);
    return p;
}

Picture Photo() {
    // A sky-to-ground ramp of 256 colours, shaded by a few soft waves, with a little grain: the runs
    // and repeated strings that a dithered-free photograph reduced to 256 colours gives the encoder.
    Picture p{640, 480, {}, {}};
    std::mt19937 random(640);
    std::uniform_int_distribution<int> grain(-2, 2);
    p.pixels.resize(static_cast<std::size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const double shade = 128 + 60 * std::sin(x / 53.0) * std::cos(y / 37.0) +
                                 40 * std::sin((x + 2 * y) / 97.0) + 0.1 * (y - 240);
            const int value = static_cast<int>(shade) + (random() % 8 == 0 ? grain(random) : 0);
            p.pixels[static_cast<std::size_t>(y) * p.width + x] =
                static_cast<GifByteType>(std::clamp(value, 0, 255));
        }
    std::vector<GifColorType> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = {static_cast<GifByteType>(i / 2 + 60), static_cast<GifByteType>(i),
                      static_cast<GifByteType>(255 - i / 3)};
    p.gif = Encode(p.width, p.height, p.pixels, colours);
    return p;
}

const Picture& NoisePicture() {
    static const Picture p = Noise();
    return p;
}

const Picture& PhotoPicture() {
    static const Picture p = Photo();
    return p;
}

struct Reader {
    const std::string* bytes;
    std::size_t at;
};

int ReadFromString(GifFileType* gif, GifByteType* into, int n) {
    auto* r = static_cast<Reader*>(gif->UserData);
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n), r->bytes->size() - r->at);
    std::memcpy(into, r->bytes->data() + r->at, count);
    r->at += count;
    return static_cast<int>(count);
}

// giflib's pixels of the first image; empty when it cannot read the file.
std::vector<GifByteType> GiflibPixels(const std::string& bytes) {
    Reader reader{&bytes, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFromString, &error);
    std::vector<GifByteType> pixels;
    if (gif && DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
        const SavedImage& image = gif->SavedImages[0];
        pixels.assign(image.RasterBits, image.RasterBits + static_cast<std::size_t>(image.ImageDesc.Width) *
                                                               image.ImageDesc.Height);
    }
    if (gif)
        DGifCloseFile(gif, &error);
    return pixels;
}

// Our pixels from the BMP file image, rows turned back to run from the top.
std::vector<GifByteType> OurPixels(const std::string& bmp, int width, int height) {
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    std::vector<GifByteType> pixels;
    for (int y = 0; y < height; ++y) {
        const char* row = bmp.data() + TGif::kPixelOffset + (height - 1 - y) * stride;
        pixels.insert(pixels.end(), row, row + width);
    }
    return pixels;
}

// Both decoders must read the picture back as it was made, or the timings compare nothing.
void CheckPicture(const char* name, const Picture& p) {
    TGif decoder;
    if (OurPixels(decoder.Decode(p.gif), p.width, p.height) != p.pixels || GiflibPixels(p.gif) != p.pixels) {
        std::fprintf(stderr, "%s: a decoder does not give the encoded pixels back\n", name);
        std::exit(1);
    }
}

void Ours(benchmark::State& state, const Picture& (*picture)()) {
    const Picture& p = picture();
    TGif decoder;
    for (auto _ : state)
        benchmark::DoNotOptimize(decoder.Decode(p.gif).data());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * p.gif.size());
}

void Giflib(benchmark::State& state, const Picture& (*picture)()) {
    const Picture& p = picture();
    for (auto _ : state) {
        Reader reader{&p.gif, 0};
        int error = 0;
        GifFileType* gif = DGifOpen(&reader, ReadFromString, &error);
        if (!gif || DGifSlurp(gif) != GIF_OK) {
            state.SkipWithError("giflib cannot read the picture");
            break;
        }
        benchmark::DoNotOptimize(gif->SavedImages[0].RasterBits);
        DGifCloseFile(gif, &error);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * p.gif.size());
}

BENCHMARK_CAPTURE(Ours, noise_2049x2048, NoisePicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Giflib, noise_2049x2048, NoisePicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, photo_640x480, PhotoPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Giflib, photo_640x480, PhotoPicture)->Unit(benchmark::kMillisecond);

// The console report, keeping each run's time per iteration for the ratios; with repetitions the
// median of the repetitions counts.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }

    // The median time of the named benchmark, or 0 when it did not run.
    double Median(const std::string& name) const {
        const auto found = times_.find(name);
        if (found == times_.end() || found->second.empty())
            return 0;
        std::vector<double> t = found->second;
        std::sort(t.begin(), t.end());
        return t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CheckPicture("noise", NoisePicture());
    CheckPicture("photo", PhotoPicture());
    std::printf("noise picture: %zu bytes of GIF, photo picture: %zu bytes\n", NoisePicture().gif.size(),
                PhotoPicture().gif.size());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* picture : {"noise_2049x2048", "photo_640x480"}) {
        const double ours = reporter.Median(std::string("Ours/") + picture);
        const double giflib = reporter.Median(std::string("Giflib/") + picture);
        if (ours > 0 && giflib > 0)
            std::printf("%s: ours/giflib = %.2f\n", picture, ours / giflib);
    }
    benchmark::Shutdown();
    return 0;
}
