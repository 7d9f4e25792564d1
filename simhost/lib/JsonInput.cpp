#include "JsonInput.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "JsonValueBuilder.h"
#include "Printable.h"

namespace simhost {

namespace {

using nlohmann::json;

std::string SystemReason(int error) {
    return std::string("cannot be read: ") + std::strerror(error);
}

std::string PointerToken(std::string token) {
    for (std::size_t at = 0; (at = token.find_first_of("~/", at)) != std::string::npos; at += 2)
        token.replace(at, 1, token[at] == '~' ? "~0" : "~1");
    return token;
}

// Walks the text once: where it stops being JSON, and the pointer of the first value too deep.
class Probe final : public json::json_sax_t {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(json::number_integer_t) override { return Value(); }
    bool number_unsigned(json::number_unsigned_t) override { return Value(); }
    bool number_float(json::number_float_t, const std::string&) override { return Value(); }
    bool string(std::string&) override { return Value(); }
    bool binary(json::binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Enter(false); }
    bool key(std::string& name) override {
        frames.back().key = name;
        return true;
    }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(true); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        errorByte = position;
        errorText = error.what();
        return false;
    }

    std::optional<std::size_t> errorByte;
    std::string errorText;
    std::vector<std::string> tooDeep;

private:
    struct Frame {
        bool array = false;
        std::size_t next = 0; // an array's next index
        std::string key;      // an object's current key
    };

    bool Value() {
        if (!frames.empty() && frames.back().array)
            ++frames.back().next;
        return true;
    }
    bool Enter(bool array) {
        // Each value that starts at the bound heads a part too deep; deeper ones lie inside it.
        if (frames.size() == MaxJsonDepth) {
            std::string pointer;
            for (const Frame& frame : frames)
                pointer += "/" + (frame.array ? std::to_string(frame.next) : PointerToken(frame.key));
            tooDeep.push_back(std::move(pointer));
        }
        frames.push_back({array, 0, {}});
        return true;
    }
    bool Leave() {
        frames.pop_back();
        return Value();
    }

    std::vector<Frame> frames;
};

// nlohmann's reason without its exception prefix and its own place: "syntax error while parsing ...".
std::string Reason(const std::string& what) {
    const std::size_t place = what.find("parse error");
    const std::size_t colon = place == std::string::npos ? place : what.find(": ", place);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

} // namespace

int OpenRegularFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return -1;
        throw FileReadError(SystemReason(errno));
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        throw FileReadError(SystemReason(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw FileReadError("not a regular file");
    }
    return descriptor;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file) {
    int descriptor = -1;
    try {
        descriptor = OpenRegularFile(file);
    } catch (const FileReadError& error) {
        throw JsonInputError(file.string() + ": " + error.what());
    }
    if (descriptor < 0)
        return std::nullopt;
    const auto tooLarge = [&file](const std::string& size) {
        return JsonInputError(file.string() + ": too large: " + size + ", more than the " +
                              std::to_string(MaxJsonFileBytes) + " bytes that the host reads");
    };
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && static_cast<std::uint64_t>(status.st_size) > MaxJsonFileBytes) {
        ::close(descriptor);
        throw tooLarge(std::to_string(status.st_size) + " bytes");
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size));
    int error = 0;
    char buffer[65536];
    while (text.size() <= MaxJsonFileBytes) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    if (error != 0)
        throw JsonInputError(file.string() + ": " + SystemReason(error));
    if (text.size() > MaxJsonFileBytes) // it grew while it was read
        throw tooLarge("at least " + std::to_string(text.size()) + " bytes");
    return text;
}

ParsedJson ParseJson(std::string_view text, const std::string& source) {
    Probe probe;
    if (!json::sax_parse(text, &probe) || probe.errorByte)
        throw JsonInputError(source + ": not JSON at byte " + std::to_string(probe.errorByte.value_or(0)) +
                             ": " + Printable(Reason(probe.errorText)));
    // The parser takes a NUL byte for the end of the text, so that whatever follows one would be lost.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw JsonInputError(source + ": not JSON at byte " + std::to_string(nul + 1) +
                             ": a NUL byte after the JSON value");
    ParsedJson parsed;
    if (!probe.tooDeep.empty())
        parsed.tooDeep = probe.tooDeep.front();
    parsed.allTooDeep = std::move(probe.tooDeep);
    // The probe found every fault: the text is JSON.
    parsed.value = BuildJsonValue(text, MaxJsonDepth);
    return parsed;
}

} // namespace simhost
