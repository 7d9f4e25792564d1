// kubro-host on forged and huge input files: sizes are measured before anything is read, and memory
// that runs out ends the program with a message, never an abort.
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "AddOnFileResources.h"
#include "JsonInput.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

namespace {

// The 64-bit type matters: 100 * GiB is 107374182400, which 32 bits cannot hold.
constexpr std::uint64_t GiB = std::uint64_t{1} << 30;

// Makes `file` `size` bytes long without writing them: a sparse file.
bool Extend(const std::filesystem::path& file, std::uint64_t size) {
    // There is no O_TRUNC, so the headers that WriteForgedAddOn put at the start stay in place
    // while the file grows behind them.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // A failed open skips ftruncate. The result is also false where the file system refuses the
    // size, which the caller takes as a reason to skip, not to fail.
    const bool done = descriptor >= 0 && ::ftruncate(descriptor, static_cast<off_t>(size)) == 0;
    if (descriptor >= 0)
        ::close(descriptor);
    return done;
}

// A small ELF file of two sections, the section names and kh_resources, whose headers claim the
// sizes given; the rest of the file is made by Extend.
void WriteForgedAddOn(const std::filesystem::path& file, std::uint64_t namesSize,
                      std::uint64_t resourcesSize) {
    // Byte 0 is the empty name, ".shstrtab" begins at 1 and its NUL is byte 10, so the resource
    // section's name begins at 11. The sh_name values below are these offsets and must change with
    // this text.
    const char names[] = "\0.shstrtab\0" KH_RESOURCE_SECTION;
    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    // The section headers begin at byte 256. Three of 64 bytes end at 448, within the 512 bytes
    // written.
    header.e_shoff = 256;
    header.e_shentsize = sizeof(Elf64_Shdr);
    // The count includes section 0, which ELF reserves as the null section; it stays all zero.
    header.e_shnum = 3;
    header.e_shstrndx = 1;
    Elf64_Shdr sections[3]{};
    sections[1].sh_name = 1;
    sections[1].sh_type = SHT_STRTAB;
    sections[1].sh_offset = 128;
    // Only a claim: the bytes really written for the names are the few in the array above. A huge
    // value here tests the name table's own bound.
    sections[1].sh_size = namesSize;
    sections[2].sh_name = 11;
    sections[2].sh_type = SHT_PROGBITS;
    // The resource section starts exactly where the written bytes end, so its content is whatever
    // Extend adds. With a claim of 100 GiB, a file of 100 GiB + 512 bytes just holds it and only
    // the bound can refuse it, while a file of 4096 bytes is overrun.
    sections[2].sh_offset = 512;
    sections[2].sh_size = resourcesSize;
    // The layout is the ELF header at 0, the names at 128 and the section headers at 256. The
    // names must stay within 128 bytes, or the headers copied after them would overwrite their
    // end.
    std::string bytes(512, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + 128, names, sizeof names);
    std::memcpy(bytes.data() + 256, sections, sizeof sections);
    testsupport::WriteText(file, bytes);
}

// GoogleTest makes a new fixture object for each test, so each one starts with an empty folder and
// no preference file.
class HostileInputSizesTest : public ::testing::Test {
protected:
    // Only the first argument is looked at, so a caller with its own preference file must put
    // --prefs first, and the list must not be empty.
    testsupport::ProgramResult Host(const std::vector<std::string>& arguments) {
        std::vector<std::string> all{testsupport::BuiltProgram("simhost/kubro-host")};
        if (arguments.front() != "--prefs")
            all.insert(all.end(), {"--prefs", Path("prefs.json")});
        all.insert(all.end(), arguments.begin(), arguments.end());
        return testsupport::RunProgram(all);
    }
    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }

    testsupport::TemporaryFolder folder;
};

// Each row makes one input file, by forged headers or by length alone, and checks that the message
// gives the size and the bound it broke. The files are sparse, so their sizes cost hardly any disk
// space.
TEST_F(HostileInputSizesTest, ASizeBeyondTheFileOrTheBoundIsRefusedBeforeItIsRead) {
    // The bounds come from the host's own constants, so the expected messages follow a change of
    // them. The 100 GiB and 3 GiB of the rows are fixed and must stay above the bounds.
    const std::string bound = std::to_string(simhost::MaxSectionBytes);
    const std::string limit = std::to_string(simhost::MaxJsonFileBytes);
    const struct {
        const char* what;
        std::uint64_t namesSize, resourcesSize; // of a forged add-on; 0: none
        std::uint64_t fileSize;
        std::vector<std::string> arguments; // FILE: the file made
        int status;
        std::string message;
    } cases[] = {
        {"resource section of 100 GiB",
         32,
         100 * GiB,
         100 * GiB + 512,
         {"--addon", "FILE", "describe"},
         1,
         "FILE: the resource section has 107374182400 bytes, more than the " + bound +
             " that the host reads"},
        {"resource section past the end",
         32,
         100 * GiB,
         4096,
         {"--addon", "FILE", "describe"},
         1,
         "FILE: the resource section (107374182400 bytes from byte 512) runs past the end of the file (4096 "
         "bytes)"},
        {"section names of 100 GiB",
         100 * GiB,
         12,
         100 * GiB + 128,
         {"--addon", "FILE", "describe"},
         1,
         "FILE: the section name table has 107374182400 bytes, more than the " + bound},
        {"answer file past the limit",
         0,
         0,
         simhost::MaxJsonFileBytes + 1,
         {"--answers", "FILE", "settings"},
         64,
         "FILE: too large: " + std::to_string(simhost::MaxJsonFileBytes + 1) + " bytes, more than the " +
             limit + " bytes that the host reads\n"},
        {"preference file of 3 GiB",
         0,
         0,
         3 * GiB,
         {"--prefs", "FILE", "--accept", "settings"},
         1,
         "the preference file FILE: too large: 3221225472 bytes, more than the " + limit +
             " bytes that the host reads\n"},
        // Read whole: its zero bytes are no JSON.
        {"answer file at the limit",
         0,
         0,
         simhost::MaxJsonFileBytes,
         {"--answers", "FILE", "settings"},
         64,
         "FILE: not JSON at byte 1"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        const std::string file = Path("input");
        // Extend keeps what a file already holds. Without the removal, the answer file rows would
        // begin with the ELF header of the forged add-on before them instead of zero bytes.
        std::filesystem::remove(file);
        // Rows with sizes of 0 get no headers: Extend creates the file, and it reads as zeros
        // throughout.
        if (testCase.resourcesSize > 0)
            WriteForgedAddOn(file, testCase.namesSize, testCase.resourcesSize);
        // The skip leaves the whole test, so the rows after this one do not run either.
        if (!Extend(file, testCase.fileSize))
            GTEST_SKIP() << "the file system takes no sparse file of " << testCase.fileSize << " bytes";
        std::vector<std::string> arguments = testCase.arguments;
        // Only an argument that is exactly FILE is replaced, so options and commands pass through
        // unchanged.
        for (std::string& argument : arguments)
            if (argument == "FILE")
                argument = file;
        const testsupport::ProgramResult run = Host(arguments);
        EXPECT_EQ(run.exitStatus, testCase.status) << run.output;
        std::string message = testCase.message;
        // Replaces the first FILE only; each expected message holds it once.
        message.replace(message.find("FILE"), 4, file);
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
        EXPECT_EQ(std::filesystem::file_size(file), testCase.fileSize); // nothing written over it
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool UnderSanitizer = true;
#else
constexpr bool UnderSanitizer = false;
#endif

// Both readers, for answers and for scenes, must turn a failed allocation into their own message.
// The status alone would not tell this from other failures, so the text is checked too.
TEST_F(HostileInputSizesTest, MemoryThatRunsOutEndsTheProgramWithAMessage) {
    if (UnderSanitizer)
        GTEST_SKIP() << "a sanitizer's own memory does not fit under a small address space limit";
    // Well within the size limit, but a value for each two bytes: far more memory than the limit leaves.
    std::string many;
    // The list comes to 3,000,001 empty objects in 9,000,002 bytes. An address space of
    // 200,000,000 bytes leaves less than 67 bytes for each, before the program itself is counted.
    for (int value = 0; value < 3'000'000; ++value)
        many += "{},";
    // The last object has no comma after it, so the text is valid JSON and a syntax error cannot
    // end the reading before memory does.
    many += "{}";
    testsupport::WriteText(Path("answers.json"), R"({"answers": [)" + many + "]}");
    testsupport::WriteText(Path("scene.json"), R"({"elements": [)" + many + "]}");
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--answers", Path("answers.json"), "settings"},
         "kubro-host: not enough memory while reading the answer file " + Path("answers.json") + "\n"},
        {{"--scene", Path("scene.json"), "describe"},
         "kubro-host: " + Path("scene.json") + ": there is not enough memory to load it\n"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.arguments.front());
        // prlimit sets the limit on itself and then becomes kubro-host, so this test process keeps
        // its own. It has to stand first in the command, which is why the fixture's Host is not
        // used.
        std::vector<std::string> arguments = {"/usr/bin/prlimit", "--as=200000000",
                                              testsupport::BuiltProgram("simhost/kubro-host"), "--prefs",
                                              Path("prefs.json")};
        arguments.insert(arguments.end(), testCase.arguments.begin(), testCase.arguments.end());
        const testsupport::ProgramResult run = testsupport::RunProgram(arguments);
        // The status is 1 for the answer file too, although a fault in such a file's content ends
        // with 64: running out of memory is not the input's error.
        EXPECT_EQ(run.exitStatus, 1) << run.output;
        EXPECT_NE(run.output.find(testCase.message), std::string::npos) << run.output;
    }
}

} // namespace
