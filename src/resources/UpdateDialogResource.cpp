// Dialog 32550: a newer version is available.
#include "resources/AddOnResources.h"
#include "resources/MakerContact.h"
#include "resources/ResourceIds.h"

namespace Resources {

// The labels stand at x 90 and their values at x 190, in rows 20 apart that share a y: "Latest
// Version:" and its value are both at 50. Moving a label means moving its value too.
RS::DialogDefinition UpdateDialog() {
    using RS::ItemKind;
    // Shortens the plain text items, which have no tooltip; the changelog value needs one and is
    // therefore written out in full.
    const auto text = [](std::string value, RS::Rect rect) {
        return RS::DialogItem{.kind = ItemKind::StaticText, .rect = rect, .text = std::move(value)};
    };
    // One copy serves as both the text and the tooltip of the changelog row, so the two agree.
    const std::string site = MakerSite();
    return {
        UpdateDialogId,
        "DLG_DIALOG_UPDATE",
        "Kubro Exporter",
        {0, 0, 350, 160},
        {
            {.kind = ItemKind::Button, .rect = ButtonRect(188, 123, 100, 22), .text = "Download"},
            {.kind = ItemKind::Button, .rect = ButtonRect(88, 123, 80, 22), .text = "Close"},
            {.kind = ItemKind::Icon, .rect = {26, 16, 32, 32}, .icon = 1},
            text("New Version available for Kubro Exporter Addon", {90, 10, 250, 18}),
            text("Your Version:", {90, 30, 80, 18}),
            text("Latest Version:", {90, 50, 80, 18}),
            text("Last Modified:", {90, 70, 80, 18}),
            text("Changelog:", {90, 90, 80, 18}),
            text("xx", {190, 30, 60, 18}),
            text("xx", {190, 50, 60, 18}),
            text("xx", {190, 70, 100, 18}),
            {.kind = ItemKind::StaticText, .rect = {190, 90, 150, 18}, .text = site, .tooltip = site},
        },
    };
}

} // namespace Resources
