#include "frame/SendCommand.h"

#include <memory>

#include "ACAPI/ApiErrors.h"
#include "ACAPI/Database.h"
#include "IO/Folder.h"
#include "ModelerAPI/EXPGetModel.h"
#include "RS/RS.h"
#include "c4d/C4DExecutablePath.h"
#include "export/ExportContext.h"
#include "export/SendRun.h"
#include "frame/ProjectFileName.h"
#include "host/Cancel.h"
#include "host/HostAdapter.h"
#include "resources/ResourceIds.h"

namespace {

constexpr Int32 SendSaveMethod = 0x50001;
constexpr UInt8 DirectMode = 1;

// The 3D window current, switching to it when another is; the host's code on a failure.
GSErrCode Show3DWindow() {
    API_WindowInfo window{};
    if (const GSErrCode err = GetCurrentWindow(&window); err != NoError) {
        PrintApiError("Kubro_export:: Cannot get current window\n", err);
        return err;
    }
    if (window.typeID == APIWind_3DModelID)
        return NoError;
    ReportDebug("Kubro_export:: Switch to 3D\n");
    API_WindowInfo threeD{};
    threeD.typeID = APIWind_3DModelID;
    if (const GSErrCode err = ChangeWindow(&threeD); err != NoError) {
        PrintApiError("Kubro_export:: Cannot switch to the 3D\n", err);
        return err;
    }
    return NoError;
}

// The folder for send exports in the host's temporary folder, made when missing; false when there is
// no temporary folder or the folder cannot be made.
bool OpenExportFolder(IO::Location& folder) {
    GS::UniString folderName;
    RSGetIndString(&folderName, Resources::MiscTextsList, Resources::TempFolderNameItem);
    API_SpecFolderID temporary = API_TemporaryFolderInLocalProfile;
    if (GetSpecialFolder(&temporary, &folder) != NoError || folder.IsEmpty())
        return false;
    folder.AppendToLocal(IO::Name(folderName));
    return IO::Folder(folder, IO::Folder::Create).GetStatus() == NoError;
}

} // namespace

GSErrCode SendModelToCinema4D() {
    if (const GSErrCode err = Show3DWindow(); err != NoError)
        return err;
    Int64 previousSight = 0;
    if (const GSErrCode err = ACAPI_SelectSight(0, &previousSight); err != NoError) {
        PrintApiError("Kubro_export:: Cannot get 3D sight\n", err);
        return err;
    }
    const Modeler::SightPtr sight = std::make_shared<Modeler::Sight>(0);
    ModelerAPI::Model model;
    const std::unique_ptr<Modeler::IAttributeReader> reader(Modeler::NewAttributeReader());
    EXPGetModel(sight, &model, reader.get());

    IO::Location location;
    if (!OpenExportFolder(location))
        return APIERR_GENERAL;
    IO::Name fileName;
    GetProjectFileName(&fileName);
    const IO::Name projectName = fileName;
    if (fileName.HasExtension())
        fileName.DeleteExtension();
    fileName.AppendExtension("Kubro");
    location.AppendToLocal(fileName);

    HostSaveParams saveParams;
    saveParams.method = SendSaveMethod;
    saveParams.fileLoc = &location;
    saveParams.saveFileIOName = &fileName;
    GSErrCode result = NoError;
    // An unfinished run leaves the file as it was (the writer replaces it only with a whole stream):
    // a cancelled send keeps the previous export, and a failure deletes nothing.
    try {
        ExportContext context(&model, &saveParams, DirectMode, projectName);
        SendToCinema4D(context);
    } catch (const WRL::Cancel&) {
        result = APIERR_CANCEL;
    } catch (...) {
        result = APIERR_GENERAL;
    }
    return result;
}

GSErrCode ForgetCinema4DPath() {
    return C4DExecutablePath::RemovePreferences() ? NoError : APIERR_GENERAL;
}
