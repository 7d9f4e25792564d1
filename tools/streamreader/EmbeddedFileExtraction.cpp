#include "EmbeddedFileExtraction.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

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

private:
    int fd;
};

std::string Numbered(const std::string& name, int number) {
    const std::size_t dot = name.rfind('.');
    const std::string suffix = " (" + std::to_string(number) + ")";
    if (dot == std::string::npos || dot == 0)
        return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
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

// Creates the file in the folder, never through a link and never over a file that is there.
std::string CreateFile(int folder, const std::string& name, std::span<const unsigned char> data) {
    for (int number = 1;; ++number) {
        const std::string candidate = number == 1 ? name : Numbered(name, number);
        const Descriptor file(
            ::openat(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (file.Get() < 0 && errno == EEXIST)
            continue;
        if (file.Get() < 0 || !WriteAll(file.Get(), data))
            throw std::runtime_error("cannot write \"" + candidate + "\": " + std::strerror(errno));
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
    return safe;
}

std::vector<std::filesystem::path> ExtractEmbeddedFiles(const nlohmann::json& stream,
                                                        std::span<const unsigned char> bytes,
                                                        const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0)
        throw std::runtime_error("cannot open the folder " + folder.string() + ": " + std::strerror(errno));
    std::vector<std::filesystem::path> written;
    std::size_t index = 0;
    for (const auto& file : stream.at("textures").at("files")) {
        const auto data =
            bytes.subspan(file.at("offset").get<std::size_t>(), file.at("size").get<std::size_t>());
        written.push_back(folder / CreateFile(directory.Get(), SafeFileName(file.at("name"), index), data));
        ++index;
    }
    return written;
}

} // namespace streamreader
