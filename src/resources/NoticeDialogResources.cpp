// Dialogs 32560 and 32570: the notices after a send to Cinema 4D.
#include "resources/AddOnResources.h"
#include "resources/ResourceIds.h"

namespace Resources {

namespace {

// Both notices: OK, an icon, the message and the check box that silences the notice.
RS::DialogDefinition Notice(Int32 number, std::string helpName, Int16 height, Int32 icon, std::string message,
                            Int16 messageHeight) {
    using RS::ItemKind;
    const auto bottom = static_cast<Int16>(height - 38);
    return {
        number,
        std::move(helpName),
        "Kubro Exporter",
        {0, 0, 350, height},
        {
            {.kind = ItemKind::Button, .rect = ButtonRect(270, bottom, 60, 20), .text = "OK"},
            {.kind = ItemKind::Icon, .rect = {30, 20, 20, 20}, .icon = icon},
            {.kind = ItemKind::StaticText, .rect = {90, 15, 240, messageHeight}, .text = std::move(message)},
            {.kind = ItemKind::CheckBox,
             .rect = {20, static_cast<Int16>(bottom + 1), 245, 18},
             .text = "Do not show this dialog next time"},
        },
    };
}

} // namespace

RS::DialogDefinition FinishNotice() {
    return Notice(FinishNoticeId, "DLG_DIALOG_FINISH", 100, 1, "Export completed. 3D model send to Cinema 4D",
                  35);
}

RS::DialogDefinition DirectNotice() {
    return Notice(DirectNoticeId, "DLG_DIALOG_DIRECT", 115, 2,
                  "Not found importer plugin. Please download Kubro importer for Cinema 4D, and install it.",
                  50);
}

} // namespace Resources
