// kubro-dump: reads an export stream, checks it and prints it as JSON or as a summary.
#include <csignal>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "EmbeddedFileExtraction.h"
#include "MappedStream.h"
#include "PrintableText.h"
#include "StandardStreams.h"
#include "StreamReader.h"

namespace {

enum class Mode { Json, Summary, Extract };

// A section as a member of the top-level object, indented one level as dump(2) would have it.
void PrintMember(std::ostream& out, const char* name, const nlohmann::json& section, bool first) {
    out << (first ? "{\n  \"" : ",\n  \"") << name << "\": ";
    // The host's C texts go out unconverted and may be no UTF-8: those bytes print as U+FFFD.
    const std::string text = section.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::size_t from = 0;
    for (std::size_t newline = text.find('\n'); newline != std::string::npos;
         newline = text.find('\n', from)) {
        out.write(text.data() + from, static_cast<std::streamsize>(newline + 1 - from)) << "  ";
        from = newline + 1;
    }
    out.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
}

// Reads the whole stream, keeping the sections that `keep` names; the pages read are let go of.
nlohmann::json ReadKept(MappedStream& stream, bool meshRecords,
                        const std::function<bool(const std::string&)>& keep,
                        const streamreader::SectionSink& also = {}) {
    nlohmann::json kept = nlohmann::json::object();
    streamreader::ReadOptions options;
    options.keepMeshRecords = meshRecords;
    options.progress = [&](std::size_t offset) { stream.Release(offset); };
    streamreader::ReadStreamSections(stream.Bytes(), options,
                                     [&](const char* name, nlohmann::json&& section) {
                                         if (also)
                                             also(name, std::move(section));
                                         else if (keep(name))
                                             kept[name] = std::move(section);
                                     });
    return kept;
}

void ReportNonFinite(const std::string& file, const nlohmann::json& stream) {
    if (!stream.contains("nonFiniteValues"))
        return;
    const auto& values = stream["nonFiniteValues"];
    for (const auto& value : values["first"])
        std::cerr << "kubro-dump: " << file << ": offset " << value["offset"].get<std::size_t>() << ": "
                  << value["what"].get<std::string>() << " is " << value["value"].get<std::string>() << "\n";
    const std::size_t more = values["count"].get<std::size_t>() - values["first"].size();
    if (more > 0)
        std::cerr << "kubro-dump: " << file << ": " << more << " more values that are no finite number\n";
}

// `shown` is the file's name as it may be printed.
int Run(const std::string& file, const std::string& shown, Mode mode, bool summary,
        const std::string& extractFolder) {
    MappedStream stream(file);
    const auto small = [](const std::string& name) {
        return name == "header" || name == "trailer" || name == "textures" || name == "nonFiniteValues";
    };
    // Checked whole before anything is printed or written, so that a damaged stream gives no half output.
    const nlohmann::json kept = ReadKept(stream, false, small);
    ReportNonFinite(shown, kept);
    if (mode == Mode::Summary) {
        std::cout << streamreader::Summary(kept);
        return 0;
    }
    if (mode == Mode::Json) {
        bool first = true;
        ReadKept(stream, true, small, [&](const char* name, nlohmann::json&& section) {
            PrintMember(std::cout, name, section, first);
            first = false;
        });
        std::cout << "\n}\n";
        return 0;
    }
    const streamreader::Extraction extraction =
        streamreader::ExtractEmbeddedFiles(kept, stream.Bytes(), extractFolder);
    for (const auto& written : extraction.written)
        std::cout << streamreader::PrintableText(written.string()) << "\n";
    for (const auto& failure : extraction.failed)
        std::cerr << "kubro-dump: " << shown << ": cannot write \""
                  << streamreader::PrintableText(failure.name) << "\": " << failure.reason << "\n";
    if (summary)
        std::cout << streamreader::Summary(kept);
    return extraction.failed.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    os::HoldClosedStandardStreams();
    CLI::App app{"Reads a Kubro export stream, checks every record and prints it."};
    std::string file;
    bool summary = false;
    std::string extractFolder;
    app.add_option("file", file, "the export stream")->required();
    app.add_flag("--summary", summary, "print a short summary instead of JSON");
    app.add_option("--extract", extractFolder,
                   "write the embedded files into this folder and print their paths instead of JSON");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return os::CheckedStandardOutput("kubro-dump", app.exit(error) == 0 ? 0 : 64);
    }
    const Mode mode = !extractFolder.empty() ? Mode::Extract : summary ? Mode::Summary : Mode::Json;
    const std::string shownFile = streamreader::PrintableText(file);
    // Past a file size limit a write fails and is reported, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    int status = 1;
    try {
        std::ios::sync_with_stdio(false);
        status = Run(file, shownFile, mode, summary, extractFolder);
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "kubro-dump: " << shownFile << ": " << streamreader::PrintableText(error.what()) << "\n";
    }
    return os::CheckedStandardOutput("kubro-dump", status);
}
