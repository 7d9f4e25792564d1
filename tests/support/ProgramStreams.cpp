/*
 * Runs two built programs in turn: the host exports a model to a file, then the dump tool prints
 * that file as JSON, which is parsed and returned. Either step can fail the test without throwing.
 */
#include "ProgramStreams.h"

#include <gtest/gtest.h>

#include "RunProgram.h"

namespace testsupport {

nlohmann::json ExportWithEverySection(const std::string& model, int generation,
                                      const std::filesystem::path& target) {
    // The host's 3D Save As, with every section switched on in the settings dialog.
    std::vector<std::string> exportRun{BuiltProgram("simhost/kubro-host"),
                                       "--generation",
                                       std::to_string(generation),
                                       "--prefs",
                                       target.string() + ".preferences.json",
                                       "--answers",
                                       KUBRO_SOURCE_DIR "/simhost/answers/every-section.json"};
    // SampleModel is itself the option to pass, while a model file needs "--scene" before it.
    if (model == SampleModel)
        exportRun.push_back(SampleModel);
    else
        exportRun.insert(exportRun.end(), {"--scene", model});
    exportRun.insert(exportRun.end(), {"save-as", target.string()});
    const ProgramResult exported = RunProgram(exportRun);
    if (exported.exitStatus != 0) {
        ADD_FAILURE() << model << " was not exported: " << exported.output;
        return nullptr;
    }
    const ProgramResult dumped = RunProgram({BuiltProgram("tools/kubro-dump"), target.string()});
    // Parsing without exceptions gives a discarded value for bad JSON. The output includes
    // standard error, so a stray message there also spoils the parse.
    nlohmann::json stream = nlohmann::json::parse(dumped.output, nullptr, false);
    if (dumped.exitStatus != 0 || stream.is_discarded()) {
        ADD_FAILURE() << "kubro-dump did not read the stream of " << model << ": " << dumped.output;
        return nullptr;
    }
    return stream;
}

} // namespace testsupport
