// kubro-texture-bench: exports a model of many large textures with the JPEG path and sets the time
// against libjpeg-turbo's own encoders on the same pixels at the same quality, in the same run:
// cjpeg once per picture (as a program, reading a PPM file) and tjbench's in-memory compression rate
// at the export's own settings (4-byte pixels, 4:2:0, its default DCT, a buffer made once), beside
// the raw write of the stream's bytes that the export also pays for.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <stdexcept>
#include <vector>

#include <CLI/CLI.hpp>

#include "ExportRun.h"
#include "RunProgram.h"
#include "StandardStreams.h"
#include "TemporaryFolder.h"
#include "TestGeneration.h"
#include "TextureModel.h"

namespace {

using Clock = std::chrono::steady_clock;

void WritePpm(const simhost::SceneTexture& texture, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << texture.pixelWidth << " " << texture.pixelHeight << "\n255\n";
    for (std::size_t at = 0; at < texture.argb.size(); at += 4)
        out.write(reinterpret_cast<const char*>(texture.argb.data() + at + 1), 3);
}

// tjbench's compression rate of the picture, in pixels a second; 0 when it gives none.
double TjbenchPixelsPerSecond(const std::filesystem::path& ppm, int quality) {
    const auto run = testsupport::RunProgram({"/usr/bin/tjbench", ppm.string(), std::to_string(quality),
                                              "-xrgb", "-subsamp", "420", "-benchtime", "0.3", "-warmup",
                                              "0.1", "-componly", "-nowrite", "-quiet"});
    // The result row: format, subsampling, quality, width, height, then the compression rate.
    const std::regex row(R"(XRGB\s+\(TD\)\s+4:2:0\s+\d+\s+\d+\s+\d+\s+([0-9.]+))");
    std::smatch match;
    if (run.exitStatus != 0 || !std::regex_search(run.output, match, row))
        return 0.0;
    return std::stod(match[1]) * 1e6;
}

// The time that tjbench's rates give for compressing every picture once; 0 when it gives none.
double TjbenchSeconds(const std::vector<std::filesystem::path>& pictures, double pixelsEach, int quality) {
    double seconds = 0.0;
    for (const auto& picture : pictures) {
        const double rate = TjbenchPixelsPerSecond(picture, quality);
        if (rate <= 0.0)
            return 0.0;
        seconds += pixelsEach / rate;
    }
    return seconds;
}

// Runs cjpeg once per picture; the time of all, and the bytes of JPEG they gave.
std::pair<double, std::uintmax_t> CjpegSeconds(const std::vector<std::filesystem::path>& pictures,
                                               int quality) {
    std::uintmax_t bytes = 0;
    const Clock::time_point start = Clock::now();
    for (const auto& picture : pictures) {
        const auto jpeg = std::filesystem::path(picture).replace_extension(".jpg");
        const auto encoded = testsupport::RunProgram({"/usr/bin/cjpeg", "-quality", std::to_string(quality),
                                                      "-outfile", jpeg.string(), picture.string()});
        if (encoded.exitStatus != 0)
            throw std::runtime_error("cjpeg failed: " + encoded.output);
        bytes += std::filesystem::file_size(jpeg);
    }
    return {std::chrono::duration<double>(Clock::now() - start).count(), bytes};
}

// The whole run, to its exit status.
int Run(int argc, char** argv) {
    CLI::App app{
        "Exports a model of large textures with the JPEG path and compares the time with libjpeg-turbo's "
        "own encoders on the same pixels."};
    kubrobench::TextureModelSize size;
    int quality = 90;
    int repeat = 3;
    std::string output;
    app.add_option("--textures", size.textures, "textures of the model")->check(CLI::PositiveNumber);
    app.add_option("--side", size.side, "width and height of each texture in pixels")
        ->check(CLI::Range(1, 8192));
    app.add_option("--quality", quality, "JPEG quality")->check(CLI::Range(1, 100));
    app.add_option("--repeat", repeat, "runs of each; the best counts")->check(CLI::PositiveNumber);
    app.add_option("--output", output, "the export file")->required();
    bool exportOnly = false;
    app.add_flag("--export-only", exportOnly, "run the exports alone, to profile them");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 64;
    }
    testsupport::SetGeneration(29);
    std::optional<kubrobench::OutputTarget> target;
    try {
        target.emplace(output);
    } catch (const std::exception& error) {
        std::cerr << "kubro-texture-bench: " << error.what() << "\n";
        return 1;
    }
    simhost::HostLibrary host;
    host.GetScene() = kubrobench::TextureScene(size);

    kubrobench::RunSettings settings;
    settings.materialsType = 2;
    settings.exportTextures = true;
    settings.originalTextures = false;
    settings.textureQuality = quality;
    testsupport::TemporaryFolder folder;
    std::vector<std::filesystem::path> pictures;
    for (const simhost::SceneTexture& texture : host.GetScene().model.textures) {
        if (exportOnly)
            break;
        pictures.push_back(folder.Path() / (std::to_string(pictures.size()) + ".ppm"));
        WritePpm(texture, pictures.back());
    }
    const double pixels = static_cast<double>(size.textures) * size.side * size.side;

    // They run in turns, so that a busy machine weighs on each alike; the best run of each counts.
    // Each export and raw write makes a new file, so that neither pays for removing the last one.
    double exported = 0.0, raw = 0.0, cjpeg = 0.0, tjbench = 0.0;
    std::size_t streamBytes = 0;
    std::uintmax_t cjpegBytes = 0;
    try {
        for (int run = 0; run < repeat; ++run) {
            kubrobench::OutputTarget::Clear(target->Export());
            const kubrobench::ExportResult result = kubrobench::ExportScene(host, target->Export(), settings);
            exported = run == 0 ? result.seconds : std::min(exported, result.seconds);
            streamBytes = result.bytes;
            if (exportOnly)
                continue;
            kubrobench::OutputTarget::Clear(target->RawCopy());
            const double rawRun = kubrobench::RawWriteSeconds(target->Export(), target->RawCopy());
            raw = run == 0 ? rawRun : std::min(raw, rawRun);
            const auto [cjpegRun, bytes] = CjpegSeconds(pictures, quality);
            cjpeg = run == 0 ? cjpegRun : std::min(cjpeg, cjpegRun);
            cjpegBytes = bytes;
            const double tjbenchRun = TjbenchSeconds(pictures, pixels / size.textures, quality);
            tjbench = run == 0 ? tjbenchRun : std::min(tjbench, tjbenchRun);
        }
        target->Keep();
    } catch (const std::exception& error) {
        std::cerr << "kubro-texture-bench: " << error.what() << "\n";
        return 1;
    }

    std::printf("model:        %d textures of %d x %d pixels, quality %d\n", size.textures, size.side,
                size.side, quality);
    std::printf("export:       %.3f s (%.1f Mpixels/s), stream %.1f MiB\n", exported, pixels / exported / 1e6,
                static_cast<double>(streamBytes) / (1024.0 * 1024.0));
    if (exportOnly)
        return 0;
    std::printf("raw write:    %.3f s of the stream's bytes\n", raw);
    std::printf("cjpeg:        %.3f s for the same pixels, %.1f MiB of JPEG: export / cjpeg = %.2f\n", cjpeg,
                static_cast<double>(cjpegBytes) / (1024.0 * 1024.0), exported / cjpeg);
    if (tjbench > 0.0)
        std::printf(
            "tjbench:      %.3f s at its compression rates (%.1f Mpixels/s): export / tjbench = %.2f, "
            "export / (tjbench + raw write) = %.2f\n",
            tjbench, pixels / tjbench / 1e6, exported / tjbench, exported / (tjbench + raw));
    else
        std::printf("tjbench:      gave no compression rate\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return os::CheckedStandardOutput("kubro-texture-bench", Run(argc, argv));
}
