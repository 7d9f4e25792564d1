#include "ExportRun.h"

#include <chrono>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "ACAPI/HostConnection.h"
#include "IO/File.h"
#include "ModelerAPI/EXPGetModel.h"
#include "export/ExportContext.h"
#include "export/ExportModel.h"
#include "host/ExportSettings.h"

namespace kubrobench {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : value(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (value < 0)
            throw std::runtime_error("cannot open " + path.string());
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(value); }
    int Get() const { return value; }

private:
    int value;
};

} // namespace

ExportResult ExportScene(kubrohost::HostLibrary& host, const std::filesystem::path& output,
                         const RunSettings& settings) {
    ACAPI::Connect(host.Functions());
    ModelerAPI::Model model;
    if (EXPGetModel(std::make_shared<Modeler::Sight>(0), &model, nullptr) != NoError)
        throw std::runtime_error("the host gives no model");
    IO::Location location(output);
    IO::Name name(output.filename().string().c_str());
    HostSaveParams params;
    params.fileLoc = &location;
    params.saveFileIOName = &name;

    ExportResult result;
    const Clock::time_point start = Clock::now();
    {
        ExportContext context(&model, &params, 0, IO::Name("Benchmark"));
        context.settings->materialsType = settings.materialsType;
        context.settings->exportTextures = settings.exportTextures;
        context.settings->exportScale = settings.exportScale;
        context.settings->useOffsetCoords = settings.useOffsetCoords;
        context.settings->originalTextures = settings.originalTextures;
        context.settings->textureQuality = settings.textureQuality;
        context.settings->exportLights = settings.exportLights;
        context.settings->exportCameras = settings.exportCameras;
        context.settings->exportCurrentCamera = settings.exportCurrentCamera;
        ExportModel(context);
        result.polygons = context.statistics.Poly;
    }
    result.seconds = SecondsSince(start);
    result.bytes = static_cast<std::size_t>(std::filesystem::file_size(output));
    ACAPI::Disconnect();
    return result;
}

double RawWriteSeconds(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::unique_ptr<char[]> chunk(new char[IO::File::BufferSize]);
    const Descriptor in(source, O_RDONLY);
    double seconds = 0.0;
    const Clock::time_point opening = Clock::now();
    auto out = std::make_unique<Descriptor>(target, O_WRONLY | O_CREAT | O_EXCL);
    seconds += SecondsSince(opening);
    for (;;) {
        const ssize_t got = ::read(in.Get(), chunk.get(), IO::File::BufferSize);
        if (got < 0)
            throw std::runtime_error("cannot read " + source.string());
        if (got == 0)
            break;
        const Clock::time_point start = Clock::now();
        for (ssize_t done = 0; done < got;) {
            const ssize_t written =
                ::write(out->Get(), chunk.get() + done, static_cast<std::size_t>(got - done));
            if (written < 0)
                throw std::runtime_error("cannot write " + target.string());
            done += written;
        }
        seconds += SecondsSince(start);
    }
    const Clock::time_point closing = Clock::now();
    out.reset();
    return seconds + SecondsSince(closing);
}

} // namespace kubrobench
