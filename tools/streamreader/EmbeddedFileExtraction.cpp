#include "EmbeddedFileExtraction.h"

#include "PrintableText.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <unordered_map>

namespace streamreader {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    int Get() const { return fd; }
    // False, with errno, when the close reports an error: the data may not have been stored.
    bool Close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

// The most bytes of a name that Linux file systems take.
constexpr std::size_t MaxNameBytes = 255;
// A longer ending is no extension worth keeping when a name must be shortened.
constexpr std::size_t MaxKeptExtensionBytes = 32;

// The start of the character in which byte `at` lies (UTF-8 continuation bytes are 10xxxxxx).
std::size_t CharacterStart(const std::string& text, std::size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

// The name with `suffix` put before its extension, its base cut at a character boundary so that the
// whole fits MaxNameBytes.
std::string Fitted(const std::string& name, const std::string& suffix) {
    const std::size_t dot = name.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && dot != 0 && name.size() - dot <= MaxKeptExtensionBytes;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    std::string base = hasExtension ? name.substr(0, dot) : name;
    const std::size_t room = MaxNameBytes - suffix.size() - extension.size();
    if (base.size() > room)
        base.resize(CharacterStart(base, room));
    return base + suffix + extension;
}

bool WriteAll(int fd, std::span<const unsigned char> data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data = data.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates the file in the folder, never through a link and never over a file that is there: the
// name, or failing that "name (n).ext" from `number` on. Gives the name written, or throws with the
// system's reason; a file that could not be written whole, or whose close failed, is removed.
std::string CreateFile(int folder, const std::string& name, int& number,
                       std::span<const unsigned char> data) {
    for (;; ++number) {
        const std::string candidate = number == 1 ? name : Fitted(name, " (" + std::to_string(number) + ")");
        Descriptor file(
            ::openat(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (file.Get() < 0 && errno == EEXIST)
            continue;
        if (file.Get() < 0)
            throw std::runtime_error(std::strerror(errno));
        const bool written = WriteAll(file.Get(), data);
        if (!written || !file.Close()) {
            const int error = errno;
            std::string reason = std::string(written ? "cannot be closed: " : "") + std::strerror(error);
            if (::unlinkat(folder, candidate.c_str(), 0) != 0)
                reason += "; the part written is left as \"" + PrintableText(candidate) +
                          "\": " + std::strerror(errno);
            throw std::runtime_error(reason);
        }
        return candidate;
    }
}

} // namespace

std::string SafeFileName(const std::string& name, std::size_t index) {
    std::string safe = name;
    for (char& c : safe)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '_';
    if (safe.empty() || safe == "." || safe == "..")
        return "file_" + std::to_string(index);
    return safe.size() > MaxNameBytes ? Fitted(safe, "") : safe;
}

Extraction ExtractEmbeddedFiles(const nlohmann::json& stream, std::span<const unsigned char> bytes,
                                const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0)
        throw std::runtime_error("cannot open the folder " + folder.string() + ": " + std::strerror(errno));
    Extraction extraction;
    // The next number to try for each name, so that many files of one name take no quadratic walk.
    std::unordered_map<std::string, int> nextNumber;
    std::size_t index = 0;
    for (const auto& file : stream.at("textures").at("files")) {
        const auto data =
            bytes.subspan(file.at("offset").get<std::size_t>(), file.at("size").get<std::size_t>());
        const std::string name = SafeFileName(file.at("name"), index);
        int& number = nextNumber.try_emplace(name, 1).first->second;
        try {
            extraction.written.push_back(folder / CreateFile(directory.Get(), name, number, data));
        } catch (const std::runtime_error& error) {
            extraction.failed.push_back({name, error.what()});
        }
        ++index;
    }
    return extraction;
}

} // namespace streamreader
