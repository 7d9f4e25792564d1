// The add-on identifier record: every generation's deliverable carries the maker's, kubro-host prints
// it, and refuses a file whose record is missing or of another size, as a host would.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "AddOnFileResources.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"
#include "resources/MakerContact.h"

namespace {

// Reads the identifier record from the built add-ons of generations 21 to 29, then has kubro-host
// load altered files and checks its exit status and message. ChangedDeliverable patches record
// headers in a byte copy of generation 29's add-on, which keeps the file's length, while
// WithIdentifierOfSize builds a file for a record that would not fit there. Each altered file goes
// into a temporary folder and is passed with --addon.
std::filesystem::path Deliverable(int generation) {
    return testsupport::BuiltProgram("src/KUBRO_export_ac" + std::to_string(generation) + "_x64.so");
}

TEST(AddOnIdentifierTest, EveryGenerationsDeliverableCarriesTheMakersRecord) {
    for (int generation = 21; generation <= 29; ++generation) {
        SCOPED_TRACE(generation);
        const KHAddOnIdentifier identifier = simhost::ReadAddOnIdentifier(Deliverable(generation));
        EXPECT_EQ(identifier.makerId, Resources::MakerId);
        EXPECT_EQ(identifier.addOnId, Resources::AddOnId);
        EXPECT_EQ(identifier.reserved, 0u);
    }
    // The loop reads the records in this process; this run checks the same values in what
    // kubro-host prints for one generation.
    const testsupport::ProgramResult run = testsupport::RunProgram(
        {testsupport::BuiltProgram("simhost/kubro-host"), "--generation", "26", "describe"});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("identifier record (MDID 32500): maker " + std::to_string(Resources::MakerId) +
                              ", add-on " + std::to_string(Resources::AddOnId) + ", reserved 0\n"),
              std::string::npos)
        << run.output;
}

// The deliverable of generation 29, and copies of it with each of its identifier record's headers
// changed (the record's section, and the debugging information that describes it).
class ChangedDeliverable {
public:
    ChangedDeliverable() : original(testsupport::ReadBytes(Deliverable(29))) {
        const auto* pattern = reinterpret_cast<const unsigned char*>(&record);
        // Each search resumes just behind the last match. A match guarantees that many bytes, so
        // the step cannot go past the end.
        for (auto at = original.begin();
             (at = std::search(at, original.end(), pattern, pattern + sizeof record)) != original.end();
             at += sizeof record)
            headers.push_back(static_cast<std::size_t>(at - original.begin()));
        // With no header found, With would return the add-on unchanged and its cases would test
        // nothing. ASSERT_* returns from its function and cannot be used in a constructor.
        EXPECT_FALSE(headers.empty());
    }

    // Each call starts from the original bytes and header, so changes do not add up between cases.
    // Only headers are rewritten: with size set to 8, the record's contents stay as long as
    // before.
    std::vector<unsigned char> With(const std::function<void(KHResourceHeader&)>& change) const {
        std::vector<unsigned char> bytes = original;
        KHResourceHeader header = record;
        change(header);
        // An offset in the file need not be aligned for the header type, hence memcpy.
        for (const std::size_t at : headers)
            std::memcpy(&bytes[at], &header, sizeof header);
        return bytes;
    }
    std::vector<unsigned char> Truncated() const {
        return {original.begin(), original.begin() + static_cast<std::ptrdiff_t>(original.size() / 2)};
    }

private:
    // Both the byte pattern that the constructor searches for and the header that With hands to
    // `change`.
    const KHResourceHeader record{KH_IDENTIFIER_TYPE, KH_IDENTIFIER_NUMBER, KH_IDENTIFIER_SIZE};
    std::vector<unsigned char> original;
    // Offsets rather than iterators, since With applies them to a copy of the bytes.
    std::vector<std::size_t> headers;
};

// A program without resources given a resource section that holds one identifier record of `size`
// bytes: the deliverable's own section has no room for a larger one.
std::vector<unsigned char> WithIdentifierOfSize(const std::filesystem::path& folder, std::uint32_t size) {
    const KHResourceHeader header{KH_IDENTIFIER_TYPE, KH_IDENTIFIER_NUMBER, size};
    // The section is exactly the header and `size` zero bytes, so the record ends where its
    // section does and only its size is unusual.
    std::string section(sizeof header + size, '\0');
    std::memcpy(section.data(), &header, sizeof header);
    const std::filesystem::path contents = folder / "section", program = folder / "larger record";
    testsupport::WriteText(contents, section);
    const testsupport::ProgramResult added = testsupport::RunProgram(
        {KUBRO_OBJCOPY, "--add-section", std::string(KH_RESOURCE_SECTION) + "=" + contents.string(),
         testsupport::BuiltProgram("tests/kubro-c4d-standin"), program.string()});
    EXPECT_EQ(added.exitStatus, 0) << added.output;
    return testsupport::ReadBytes(program);
}

TEST(AddOnIdentifierTest, AFileWithoutAWholeRecordOfTheHostsSizeIsRefused) {
    testsupport::TemporaryFolder folder;
    const ChangedDeliverable deliverable;
    // A changed type or number means that no record is found, a changed size that one is found but
    // does not fit. Size 1000 must be reported as running past the section, not as "1000 bytes,
    // not 12", so the bounds count before the size.
    const struct {
        std::string name;
        std::vector<unsigned char> bytes;
        std::string message;
    } cases[] = {
        {"another type", deliverable.With([](KHResourceHeader& header) { header.type = 0x4D444958; }),
         "it carries no add-on identifier record (MDID 32500)"},
        {"another number", deliverable.With([](KHResourceHeader& header) { header.number = 32501; }),
         "it carries no add-on identifier record (MDID 32500)"},
        {"8 bytes", deliverable.With([](KHResourceHeader& header) { header.size = 8; }),
         "its add-on identifier record (MDID 32500) has 8 bytes, not 12"},
        {"16 bytes", WithIdentifierOfSize(folder.Path(), 16),
         "its add-on identifier record (MDID 32500) has 16 bytes, not 12"},
        {"past its section", deliverable.With([](KHResourceHeader& header) { header.size = 1000; }),
         "a resource record runs past the end of its section"},
        {"truncated", deliverable.Truncated(), "runs past the end of the file"},
        {"no resource section", testsupport::ReadBytes(testsupport::BuiltProgram("tests/kubro-c4d-standin")),
         "it carries no add-on identifier record (MDID 32500)"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::filesystem::path addOn = folder.Path() / (testCase.name + ".so");
        // The stream is a temporary that is closed at the end of this statement, so the whole file
        // is written before kubro-host opens it.
        std::ofstream(addOn, std::ios::binary)
            .write(reinterpret_cast<const char*>(testCase.bytes.data()),
                   static_cast<std::streamsize>(testCase.bytes.size()));
        const testsupport::ProgramResult run = testsupport::RunProgram(
            {testsupport::BuiltProgram("simhost/kubro-host"), "--addon", addOn.string(), "describe"});
        EXPECT_EQ(run.exitStatus, 1) << run.output;
        EXPECT_NE(run.output.find("cannot load the add-on: " + addOn.string() + ": "), std::string::npos)
            << run.output;
        // Checked apart from the prefix because some messages, such as the truncated file's, are
        // only the end of the reason.
        EXPECT_NE(run.output.find(testCase.message), std::string::npos) << run.output;
    }
}

} // namespace
