// An export run on a scene of the in-process host: the test fills the scene, opens a context on a
// file in its folder, runs a section or the whole export, and reads back the bytes or the stream.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HostFixture.h"
#include "ModelerAPI/EXPGetModel.h"
#include "export/ExportContext.h"
#include "host/ExportSettings.h"

namespace testsupport {

class ExportFixture : public HostFixture {
protected:
    simhost::SceneModel& SceneModel() { return Host().GetScene().model; }
    simhost::SceneAttributes& SceneAttributes() { return Host().GetScene().attributes; }
    const simhost::ProgressWindow& Progress() { return Host().Progress(); }

    // An element of the type, its GUID made from `serial`, on layer 1 and story 0.
    simhost::SceneElement& AddElement(int32_t typeId, int serial);
    // A body of one triangle per entry of `materials`, each with three vertices of its own.
    static simhost::SceneBody Triangles(const std::vector<int32_t>& materials, double shift = 0.0);

    // A context on "out.kubro" in the test's folder (or on `target`), with the host's model of its 3D
    // window.
    std::unique_ptr<ExportContext> OpenContext(UInt8 directMode = 0,
                                               const std::filesystem::path& target = {});
    // The file's bytes; close the context (or its writer) first.
    std::vector<unsigned char> Written() const;
    // The names in the test's folder: "out.kubro", with no temporary file beside it once a run is over.
    std::set<std::string> FolderEntries() const;
    // The whole stream, read and cross-checked by the stream reader.
    nlohmann::json ReadWritten() const;
    // Exports the scene with the stored settings, changed by `adjust`, and reads the stream.
    nlohmann::json ExportStream(const std::function<void(ExportSettings&)>& adjust = {});

    // The titles of the progress phases opened, in order.
    std::vector<std::string> PhaseTitles();
    int ProgressCloses();

    ModelerAPI::Model model;
    IO::Location location;
    IO::Name fileName{"Tower.kubro"};
};

} // namespace testsupport
