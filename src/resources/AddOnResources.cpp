/*
 * Serves the add-on's string lists and dialogs through one stateless module object, which picks
 * each resource by its number.
 */
#include "resources/AddOnResources.h"

#include "RS/RS.h"
#include "host/Generation.h"
#include "resources/ResourceIds.h"

namespace Resources {

namespace {

class AddOnModule : public RS::ResourceModule {
public:
    // The qualification is needed: a bare StringList would call this method again without end.
    std::vector<std::string> StringList(Int32 number) const override { return Resources::StringList(number); }

    std::optional<RS::DialogDefinition> Dialog(Int32 number) const override {
        switch (number) {
        case SettingsDialogId:
            return SettingsDialog();
        case UpdateDialogId:
            return UpdateDialog();
        case FinishNoticeId:
            return FinishNotice();
        case DirectNoticeId:
            return DirectNotice();
        default:
            return std::nullopt;
        }
    }
};

// Static lifetime, because RegisterOwnModule hands out its address.
const AddOnModule module;

} // namespace

const RS::ResourceModule& Module() {
    return module;
}

void RegisterOwnModule() {
    RS::SetOwnModule(&module);
}

RS::Rect ButtonRect(Int16 x, Int16 y, Int16 width, Int16 height) {
    // For y 100 and height 20 this gives 98 and 24, so the bottom edge moves down by 2. The casts
    // are needed because Int16 arithmetic yields int, which braces refuse to narrow.
    if (Generation::OlderDialogLayout())
        return {x, static_cast<Int16>(y - 2), width, static_cast<Int16>(height + 4)};
    return {x, y, width, height};
}

} // namespace Resources
