/*
 * Fills the host's scene, opens an export context on it and reads back what the export wrote.
 * Elements and bodies go into the scene first, OpenContext then fetches the host's model and ties
 * the context to the fixture's own members, and the readers parse the finished file. The context
 * has to be gone before the file is read, an order that ExportStream keeps by itself.
 */
#include "ExportFixture.h"

#include "StreamReader.h"
#include "TemporaryFolder.h"
#include "export/ExportModel.h"

namespace testsupport {

// The serial fills the last two GUID bytes, high byte first: 258 gives 1 and 2. Serials that
// differ by 65536 would get the same GUID. Use the returned reference before adding another
// element.
simhost::SceneElement& ExportFixture::AddElement(int32_t typeId, int serial) {
    simhost::SceneElement element;
    element.typeId = typeId;
    element.guid[0] = 0xE1;
    element.guid[14] = static_cast<uint8_t>(serial >> 8);
    element.guid[15] = static_cast<uint8_t>(serial);
    SceneModel().elements.push_back(element);
    return SceneModel().elements.back();
}

// Triangles share no vertices even though they lie in the same place: two materials give six
// vertices and two polygons. An empty list gives a body without polygons.
simhost::SceneBody ExportFixture::Triangles(const std::vector<int32_t>& materials, double shift) {
    simhost::SceneBody body;
    for (const int32_t material : materials) {
        const int32_t first = body.AddVertex(shift, 0.0, 0.0);
        body.AddVertex(shift + 1.0, 0.0, 0.0);
        body.AddVertex(shift, 1.0, 0.5);
        body.AddPolygon(material, {{first, first + 1, first + 2}});
    }
    return body;
}

std::unique_ptr<ExportContext> ExportFixture::OpenContext(UInt8 directMode,
                                                          const std::filesystem::path& target) {
    // The parameters point at the members `location` and `fileName`, and the context at `model`,
    // so a second call changes what an earlier context was given.
    location = IO::Location(target.empty() ? Folder() / "out.kubro" : target);
    HostSaveParams params;
    params.fileLoc = &location;
    params.saveFileIOName = &fileName;
    EXPGetModel(std::make_shared<Modeler::Sight>(0), &model, nullptr);
    return std::make_unique<ExportContext>(&model, &params, directMode, IO::Name("Tower.pln"));
}

std::vector<unsigned char> ExportFixture::Written() const {
    // Reads "out.kubro" whatever target the context was opened on.
    return ReadBytes(Folder() / "out.kubro");
}

std::set<std::string> ExportFixture::FolderEntries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        if (!entry.is_directory())
            names.insert(entry.path().filename().string());
    return names;
}

nlohmann::json ExportFixture::ReadWritten() const {
    return streamreader::ReadStream(Written());
}

nlohmann::json ExportFixture::ExportStream(const std::function<void(ExportSettings&)>& adjust) {
    {
        // The inner scope destroys the context before the file is read.
        auto context = OpenContext();
        // Calling an empty std::function would throw, and the default argument is empty.
        if (adjust)
            adjust(*context->settings);
        ExportModel(*context);
    }
    return ReadWritten();
}

std::vector<std::string> ExportFixture::PhaseTitles() {
    std::vector<std::string> titles;
    for (const simhost::ProgressEvent& event : Progress().Events())
        if (event.kind == simhost::ProgressEvent::Kind::Phase)
            titles.push_back(event.title);
    return titles;
}

int ExportFixture::ProgressCloses() {
    int closes = 0;
    for (const simhost::ProgressEvent& event : Progress().Events())
        closes += event.kind == simhost::ProgressEvent::Kind::Close ? 1 : 0;
    return closes;
}

} // namespace testsupport
