/*
 * Finds one typed and numbered record in a named section of a 64-bit little-endian ELF file,
 * working on the file's bytes alone. The search narrows in steps: the ELF header locates the
 * section header table, the name table picks out the section, and its contents are walked record
 * by record. Offsets and sizes found in the file are measured against its length or the buffer
 * before use. A file of another format, or one without the section, gives nullopt, while
 * contradictory structure throws FileResourceError. The identifier lookup builds on this and
 * treats a missing record as an error too.
 */
#include "AddOnFileResources.h"

#include "JsonInput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <elf.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace simhost {

namespace {

// Opened as the host's own input files are, so that a FIFO or device is refused at once.
class FileReader {
public:
    // Leaves either an open descriptor with a known size or an exception, so the other methods
    // need not test for a half-open reader.
    explicit FileReader(const std::filesystem::path& file) {
        try {
            descriptor = OpenRegularFile(file);
        } catch (const FileReadError& error) {
            // Rethrown as this module's own error, so that callers have one exception type to
            // catch for an unreadable file.
            throw FileResourceError(error.what());
        }
        struct stat status {};
        if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
            // The destructor does not run for an object whose constructor throws, so the
            // descriptor has to be closed by hand here.
            Close();
            throw FileResourceError("it cannot be read");
        }
        size = static_cast<std::uint64_t>(status.st_size);
    }
    ~FileReader() { Close(); }
    // The object owns its descriptor; a copy would close the same number a second time.
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    std::uint64_t Size() const { return size; }

    // A range that runs past the end of the file is damage.
    void CheckRange(std::uint64_t offset, std::uint64_t count, const std::string& what) const {
        // Compared by subtraction because offset + count could wrap around. With a size of 100,
        // offset 90 and count 20 fail, since 20 > 10; the first test keeps size - offset from
        // going below zero.
        if (offset > size || count > size - offset)
            throw FileResourceError(what + " (" + std::to_string(count) + " bytes from byte " +
                                    std::to_string(offset) + ") runs past the end of the file (" +
                                    std::to_string(size) + " bytes)");
    }

    // `count` bytes from `offset`.
    std::vector<std::uint8_t> Read(std::uint64_t offset, std::uint64_t count, const std::string& what) {
        CheckRange(offset, count, what);
        // Allocated only after the range check, so a damaged count larger than the file never
        // reaches the allocator.
        std::vector<std::uint8_t> bytes(count);
        std::uint64_t done = 0;
        // pread may deliver fewer bytes than asked for, so the loop continues from what has
        // arrived and repeats a call that a signal interrupted.
        while (done < count) {
            const ssize_t got =
                ::pread(descriptor, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            // Zero means that the file has become shorter since its size was taken; without this
            // exit the loop would never end.
            if (got <= 0)
                throw FileResourceError("it cannot be read");
            done += static_cast<std::uint64_t>(got);
        }
        return bytes;
    }

private:
    void Close() {
        if (descriptor >= 0)
            ::close(descriptor);
        descriptor = -1;
    }

    int descriptor = -1;
    std::uint64_t size = 0;
};

// ReadAddOnIdentifier compares the record's length with the constant and then copies a whole
// struct, which is only right while the two sizes agree.
static_assert(sizeof(KHAddOnIdentifier) == KH_IDENTIFIER_SIZE);

// Copies the value out, as the offset need not suit the alignment of Value. Nothing is checked
// here: the caller must know that sizeof(Value) bytes follow the offset.
template <typename Value> Value At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    Value value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// A section's bytes, measured against the file and the bound before a byte is read.
std::vector<std::uint8_t> ReadSection(FileReader& file, const Elf64_Shdr& section, const std::string& what) {
    // The range comes first, so a size beyond the end of the file is reported as damage and not as
    // a section that is too large.
    file.CheckRange(section.sh_offset, section.sh_size, what);
    if (section.sh_size > MaxSectionBytes)
        throw FileResourceError(what + " has " + std::to_string(section.sh_size) + " bytes, more than the " +
                                std::to_string(MaxSectionBytes) + " that the host reads");
    return file.Read(section.sh_offset, section.sh_size, what);
}

// The contents of the section named `wanted`; none when the file has no such section.
std::optional<std::vector<std::uint8_t>> SectionContents(FileReader& file, std::string_view wanted) {
    // Too short for an ELF header means another kind of file, which is an absent resource and not
    // an error.
    if (file.Size() < sizeof(Elf64_Ehdr))
        return std::nullopt;
    const auto header = At<Elf64_Ehdr>(file.Read(0, sizeof(Elf64_Ehdr), "the file header"), 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_shnum == 0)
        return std::nullopt;
    // The table is indexed below in steps of sizeof(Elf64_Shdr), so another entry size would
    // misread every header after the first; the name table's index must also lie inside the table.
    if (header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum)
        throw FileResourceError("its section headers are damaged");
    // The section count is a 16-bit field, so this table stays below 4 MiB (65535 headers of 64
    // bytes) without a bound of its own.
    const auto table = file.Read(header.e_shoff, std::uint64_t{header.e_shnum} * sizeof(Elf64_Shdr),
                                 "the section header table");
    const auto section = [&table](std::size_t index) {
        return At<Elf64_Shdr>(table, index * sizeof(Elf64_Shdr));
    };
    const Elf64_Shdr namesSection = section(header.e_shstrndx);
    const auto names = ReadSection(file, namesSection, "the section name table");
    for (std::size_t index = 0; index < header.e_shnum; ++index) {
        const Elf64_Shdr candidate = section(index);
        // A SHT_NOBITS section occupies no bytes in the file, so its offset and size describe
        // nothing to read. A name offset outside the table only rules out that section.
        if (candidate.sh_name >= names.size() || candidate.sh_type == SHT_NOBITS)
            continue;
        const auto* name = reinterpret_cast<const char*>(names.data() + candidate.sh_name);
        // The length is limited to the rest of the table because the last name may lack its
        // terminating zero. The first section with the name wins.
        if (std::string_view(name, strnlen(name, names.size() - candidate.sh_name)) == wanted)
            return ReadSection(file, candidate, "the resource section");
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadFileResource(const std::filesystem::path& path,
                                                          std::uint32_t type, std::int32_t number) {
    FileReader file(path);
    const auto contents = SectionContents(file, KH_RESOURCE_SECTION);
    if (!contents)
        return std::nullopt;
    const std::vector<std::uint8_t>& records = *contents;
    std::size_t position = 0;
    // position never passes records.size(), so the unsigned subtraction cannot wrap. One to three
    // bytes left at the end are ignored.
    while (records.size() - position >= sizeof(std::uint32_t)) {
        if (At<std::uint32_t>(records, position) == 0) { // padding between two records
            position += sizeof(std::uint32_t);
            continue;
        }
        if (records.size() - position < sizeof(KHResourceHeader))
            throw FileResourceError("a resource record runs past the end of its section");
        const auto header = At<KHResourceHeader>(records, position);
        // From here position is at the record's data, which is padded to a multiple of four: a
        // size of 5 moves it on by (5 + 3) / 4 * 4 = 8 to the next record.
        position += sizeof(KHResourceHeader);
        if (header.size > records.size() - position)
            throw FileResourceError("a resource record runs past the end of its section");
        // The first match is returned with its exact size, without padding; damage in later
        // records then goes unnoticed.
        if (header.type == type && header.number == number)
            return std::vector<std::uint8_t>(records.begin() + static_cast<std::ptrdiff_t>(position),
                                             records.begin() +
                                                 static_cast<std::ptrdiff_t>(position + header.size));
        // The last record's padding may be left out.
        position = std::min(records.size(), position + (std::size_t{header.size} + 3) / 4 * 4);
    }
    return std::nullopt;
}

KHAddOnIdentifier ReadAddOnIdentifier(const std::filesystem::path& file) {
    const auto data = ReadFileResource(file, KH_IDENTIFIER_TYPE, KH_IDENTIFIER_NUMBER);
    const std::string record = "add-on identifier record (MDID " + std::to_string(KH_IDENTIFIER_NUMBER) + ")";
    if (!data)
        throw FileResourceError("it carries no " + record);
    // A longer record is refused as well as a shorter one, so the copy below neither reads past
    // the data nor drops part of it.
    if (data->size() != KH_IDENTIFIER_SIZE)
        throw FileResourceError("its " + record + " has " + std::to_string(data->size()) + " bytes, not " +
                                std::to_string(KH_IDENTIFIER_SIZE));
    return At<KHAddOnIdentifier>(*data, 0);
}

} // namespace simhost
