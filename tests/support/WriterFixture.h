// A writer on a file in a temporary folder, for checking the bytes it writes.
#pragma once

#include <filesystem>
#include <memory>

#include "HostFixture.h"
#include "ModelerAPI/Model.h"
#include "host/ExportSettings.h"
#include "writer/ExportWriter.h"

namespace testsupport {

class WriterFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        settings = std::make_unique<ExportSettings>(0, IO::Name());
    }

    // A writer on `name` in the test's folder; destroy it to close the file.
    std::unique_ptr<ExportWriter> OpenWriter(const char* name = "out.kubro") {
        location = IO::Location(Folder() / name);
        fileName = IO::Name(name);
        HostSaveParams params;
        params.fileLoc = &location;
        params.saveFileIOName = &fileName;
        return std::make_unique<ExportWriter>(params, settings.get(), &model);
    }

    std::vector<unsigned char> Written(const char* name = "out.kubro") const {
        return ReadBytes(Folder() / name);
    }

    ModelerAPI::Model model;
    std::unique_ptr<ExportSettings> settings;
    IO::Location location;
    IO::Name fileName;
};

} // namespace testsupport
