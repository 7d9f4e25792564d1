#include "export/SendRun.h"

#include <string>

#include "DB/DB.h"
#include "GS/MemoryManager.h"
#include "c4d/C4DExecutablePath.h"
#include "c4d/C4DLaunch.h"
#include "c4d/KUBRO_export_C4Dsearch.h"
#include "export/ExportContext.h"
#include "export/ExportModel.h"
#include "host/Cancel.h"
#include "host/HostAdapter.h"
#include "host/ResourceStrings.h"
#include "resources/ResourceIds.h"
#include "ui/Notices.h"
#include "writer/ExportWriter.h"

namespace {

// The location's native path; empty when it cannot be made. Paths have no length limit here.
std::string NativePath(const IO::Location* location) {
    GS::UniString text;
    if (location == nullptr || location->ToPath(&text) != NoError)
        return {};
    return text.ToCStr().Get();
}

void Alert(const ExportContext& context, const std::string& message) {
    ShowAlert(context.strings->miscTexts[Resources::AlertTitleItem].ToCStr().Get(), message.c_str());
}

} // namespace

void SendToCinema4D(ExportContext& context) {
    if (!context.c4dPath->Obtain())
        throw WRL::Cancel();
    ExportModel(context);

    const std::string exportPath = NativePath(context.saveParams.fileLoc);
    if (exportPath.empty())
        DBPrintf("Kubro_export:: Error: Cannot convert file name.\n");
    const std::string executablePath = NativePath(&context.c4dPath->location);
    if (executablePath.empty())
        DBPrintf("KUBRO_export:: Error: Cannot get Cinema 4D exe name.\n");

    GS::DeleteObject(context.writer); // ExportModel closed its file and put it in place
    context.writer = nullptr;

    // Without both paths nothing is started, so the finish notice, which says the model was sent, is not
    // shown.
    if (exportPath.empty() || executablePath.empty()) {
        Alert(context, exportPath.empty() ? "Error: Cannot convert file name."
                                          : "Error: Cannot get Cinema 4D exe name.");
        return;
    }
    if (LaunchOrActivateC4D(exportPath.c_str(), executablePath.c_str()))
        ShowFinishDialog();
    else
        Alert(context, context.strings->errorTexts[Resources::NotExecutableItem].ToCStr().Get() +
                           std::string(": ") + executablePath);
    if (!FindImporterPlugin(executablePath.c_str()))
        ShowDirectDialog();
}
