// A stream file mapped read-only into memory, so that reading it takes no copy: the pages that have
// been read can be let go of, and a stream of any size is read in bounded memory.
#pragma once

#include <filesystem>
#include <span>

class MappedStream {
public:
    // Opens and maps a regular file. Throws std::runtime_error with the reason (a folder, a device,
    // a FIFO, the system's error text) before reading anything else.
    explicit MappedStream(const std::filesystem::path& file);
    MappedStream(const MappedStream&) = delete;
    MappedStream& operator=(const MappedStream&) = delete;
    ~MappedStream();

    std::span<const unsigned char> Bytes() const { return {data, size}; }
    // Lets go of the memory of the bytes before `offset`; they are read from the file again when needed.
    void Release(std::size_t offset);

private:
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t released = 0; // the bytes let go of, from the start
};
