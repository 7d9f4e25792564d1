// kubro-dump: reads an export stream, checks it and prints it as JSON or as a summary.
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include <CLI/CLI.hpp>

#include "EmbeddedFileExtraction.h"
#include "StreamReader.h"

int main(int argc, char** argv) {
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
        return app.exit(error) == 0 ? 0 : 64;
    }

    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "kubro-dump: " << file << ": cannot open the file\n";
        return 1;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    try {
        const nlohmann::json stream = streamreader::ReadStream(bytes);
        if (!extractFolder.empty())
            for (const auto& written : streamreader::ExtractEmbeddedFiles(stream, bytes, extractFolder))
                std::cout << written.string() << "\n";
        if (summary)
            std::cout << streamreader::Summary(stream);
        else if (extractFolder.empty())
            std::cout << stream.dump(2) << "\n";
    } catch (const streamreader::StreamError& error) {
        std::cerr << "kubro-dump: " << file << ": " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "kubro-dump: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
