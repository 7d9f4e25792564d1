#include "frame/Save3DHandler.h"

#include <memory>

#include "ACAPI/ApiErrors.h"
#include "ModelerAPI/EXPGetModel.h"
#include "export/ExportContext.h"
#include "export/SaveAsRun.h"
#include "frame/ProjectFileName.h"
#include "host/Cancel.h"

GSErrCode Save3DHandler(const HostSaveParams* saveParams) {
    ModelerAPI::Model model;
    const std::unique_ptr<Modeler::IAttributeReader> reader(Modeler::NewAttributeReader());
    // What a 3D Save As saves: the host's 3D window.
    const Modeler::SightPtr sight = std::make_shared<Modeler::Sight>(0);
    EXPGetModel(sight, &model, reader.get());
    IO::Name projectName;
    GetProjectFileName(&projectName);
    GSErrCode result = NoError;
    // An unfinished run leaves the target as it was (the writer replaces it only with a whole stream),
    // so a failure deletes nothing.
    try {
        ExportContext context(&model, saveParams, 0, projectName);
        ExportWithSettingsDialog(context);
    } catch (const WRL::Cancel&) {
        result = APIERR_CANCEL;
    } catch (...) {
        result = APIERR_GENERAL;
    }
    return result;
}
