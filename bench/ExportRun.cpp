/*
 * Times one export of the host's scene and a raw write of the same bytes, and manages the files
 * that both go to. ExportScene connects the add-on code, fetches a model, times the export and
 * reads the size of the file it made; RawWriteSeconds then copies that file, so it needs a
 * finished export as its source. OutputTarget makes the work folder for both files and removes it
 * when destroyed. A caller clears the raw file before each raw write, because the target is opened
 * as a new file, and calls Keep after the last run, while the export is still in the folder.
 */
#include "ExportRun.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "ACAPI/HostConnection.h"
#include "FileKind.h"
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

// Owns one open file descriptor. Copying is deleted because two copies would close the same number
// twice.
class Descriptor {
public:
    // The mode 0644 takes effect when the flags create a file. If opening fails, the constructor
    // throws and the destructor does not run, so close never gets a negative value.
    Descriptor(const std::filesystem::path& path, int flags)
        : value(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (value < 0)
            throw std::runtime_error(path.string() + ": cannot open: " + std::strerror(errno));
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(value); }
    int Get() const { return value; }

private:
    int value;
};

std::runtime_error Failure(const std::filesystem::path& path, const std::string& reason) {
    return std::runtime_error(path.string() + ": " + reason);
}

// stat follows links, so a link is judged by what it points to. A path that stat cannot read
// passes as missing, and a later step reports the error if there is one.
void RefuseUnlessRegularOrMissing(const std::filesystem::path& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw Failure(target, std::string("is ") + os::FileKindOf(status.st_mode) +
                                  ", not a file to write the export to");
}

} // namespace

ExportResult ExportScene(simhost::HostLibrary& host, const std::filesystem::path& output,
                         const RunSettings& settings) {
    ACAPI::Connect(host.Functions());
    ModelerAPI::Model model;
    if (EXPGetModel(std::make_shared<Modeler::Sight>(0), &model, nullptr) != NoError)
        throw std::runtime_error("the host gives no model");
    // These outlive the export block below, because params holds pointers to them and the context
    // holds a pointer to params.
    IO::Location location(output);
    IO::Name name(output.filename().string().c_str());
    HostSaveParams params;
    params.fileLoc = &location;
    params.saveFileIOName = &name;

    ExportResult result;
    // The clock starts after the model is fetched, so connecting and fetching stay out of the
    // measured time.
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
        // Copied out here because the context ends with this block. The block closes before the
        // clock is read, so destroying the context counts as part of the export.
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
    // O_EXCL makes the opening fail if the target already exists, so truncating an old file never
    // enters the time. The pointer lets the closing be timed through reset below.
    auto out = std::make_unique<Descriptor>(target, O_WRONLY | O_CREAT | O_EXCL);
    seconds += SecondsSince(opening);
    for (;;) {
        const ssize_t got = ::read(in.Get(), chunk.get(), IO::File::BufferSize);
        if (got < 0)
            throw std::runtime_error(source.string() + ": cannot read: " + std::strerror(errno));
        if (got == 0)
            break;
        const Clock::time_point start = Clock::now();
        // write may take fewer bytes than it was given. If 40000 of 65536 bytes are taken, the
        // next pass writes the remaining 25536 from offset 40000.
        for (ssize_t done = 0; done < got;) {
            const ssize_t written =
                ::write(out->Get(), chunk.get() + done, static_cast<std::size_t>(got - done));
            if (written < 0)
                throw std::runtime_error(target.string() + ": cannot write: " + std::strerror(errno));
            done += written;
        }
        seconds += SecondsSince(start);
    }
    const Clock::time_point closing = Clock::now();
    out.reset();
    return seconds + SecondsSince(closing);
}

OutputTarget::OutputTarget(const std::filesystem::path& target) : target(target) {
    RefuseUnlessRegularOrMissing(target);
    // A bare file name has an empty parent path, so the work folder then goes into the current
    // folder.
    const std::filesystem::path parent = target.parent_path().empty() ? "." : target.parent_path();
    std::string pattern = (parent / ".kubro-export-bench-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer that ends in a
    // null character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw Failure(parent, std::string("cannot make a work folder in it: ") + std::strerror(errno));
    folder = name.data();
    // The folder lies beside the target so that Keep can rename within one file system; rename
    // cannot move a file to another one.
    exportFile = folder / target.filename();
    rawFile = folder / (target.filename().string() + ".raw");
}

OutputTarget::~OutputTarget() {
    // The error code overload reports a failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void OutputTarget::Clear(const std::filesystem::path& runFile) {
    // A missing file is no error here, so the first run can clear before anything has been
    // written.
    std::error_code ignored;
    std::filesystem::remove(runFile, ignored);
}

void OutputTarget::Keep() const {
    // A folder, FIFO or device put in the target's place since the start stays untouched.
    RefuseUnlessRegularOrMissing(target);
    // rename replaces an existing target in one step, so a reader finds either the old file or the
    // complete new one.
    if (std::rename(exportFile.c_str(), target.c_str()) != 0)
        throw Failure(target, std::string("cannot put the export in place: ") + std::strerror(errno));
}

} // namespace kubrobench
