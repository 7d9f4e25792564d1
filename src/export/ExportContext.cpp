/*
 * Builds and frees the objects that one export run owns. The constructor checks its pointers,
 * copies the save parameters and then creates the settings, the string tables, the Cinema 4D path
 * and, last, the writer, which is handed the settings and the model. Release serves both a failed
 * construction and the destructor.
 */
#include "export/ExportContext.h"

#include "GS/Exceptions.h"
#include "GS/MemoryManager.h"
#include "c4d/C4DExecutablePath.h"
#include "host/ErrorCodes.h"
#include "host/ExportSettings.h"
#include "host/ResourceStrings.h"
#include "resources/AddOnResources.h"
#include "writer/ExportWriter.h"

ExportContext::ExportContext(ModelerAPI::Model* model, const HostSaveParams* givenSaveParams,
                             UInt8 directMode, const IO::Name& projectName)
    : model(model) {
    if (model == nullptr || givenSaveParams == nullptr)
        throw GS::NullPointerException(nullptr, nullptr, 0, ErrorCodes::NullPointer);
    saveParams = *givenSaveParams;
    try {
        settings = GS::NewObject<ExportSettings>(directMode, projectName);
        Resources::RegisterOwnModule();
        strings = GS::NewObject<ResourceStrings>();
        c4dPath = GS::NewObject<C4DExecutablePath>();
        try {
            writer = GS::NewObject<ExportWriter>(saveParams, settings, model);
        } catch (...) {
            throw GS::OutOfMemoryException(nullptr, nullptr, 0, ErrorCodes::OutOfMemory);
        }
    } catch (...) {
        // The destructor does not run for a constructor that throws, so whatever was built so far
        // is freed here before the exception goes on.
        Release();
        throw;
    }
}

ExportContext::~ExportContext() {
    Release();
}

void ExportContext::Release() noexcept {
    // The writer was given the settings when it was made, so it goes before them.
    GS::DeleteObject(writer);
    writer = nullptr;
    GS::DeleteObject(strings);
    strings = nullptr;
    GS::DeleteObject(settings);
    settings = nullptr;
    GS::DeleteObject(c4dPath);
    c4dPath = nullptr;
    textureNames.Clear();
}
