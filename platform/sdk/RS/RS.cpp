/*
 * Looks up strings and dialogs in a resource module, by default the one registered through
 * SetOwnModule. Both string readers go through ItemText and differ in where they put the text. The
 * registered module is kept as a plain pointer, so its owner must keep it alive until another, or
 * null, replaces it.
 */
#include "RS/RS.h"

#include "CH/CH.h"

namespace RS {

namespace {
GSResModule ownModule = nullptr;
}

GSResModule OwnModule() {
    return ownModule;
}

GSResModule SetOwnModule(GSResModule module) {
    const GSResModule previous = ownModule;
    ownModule = module;
    return previous;
}

} // namespace RS

namespace {

// The item's text, none when the module lacks the list or the item.
std::optional<std::string> ItemText(Int32 list, Int32 item, GSResModule module) {
    if (module == nullptr || item < 1)
        return std::nullopt;
    std::vector<std::string> items = module->StringList(list);
    // An item equal to the size is the last one: item 3 of 3 reads position 2.
    if (static_cast<std::size_t>(item) > items.size())
        return std::nullopt;
    // The list is this function's own copy, so moving the text out leaves the module unchanged.
    return std::move(items[static_cast<std::size_t>(item) - 1]);
}

} // namespace

bool RSGetIndString(GS::UniString* text, Int32 list, Int32 item, GSResModule module) {
    if (text == nullptr)
        return false;
    const std::optional<std::string> found = ItemText(list, item, module);
    *text = found ? found->c_str() : "";
    return found.has_value();
}

bool RSGetIndString_ParamAdapter(char* text, Int32 textSize, Int32 list, Int32 item, GSResModule module) {
    // A buffer without room for the terminating NUL is refused before anything is written.
    if (text == nullptr || textSize <= 0)
        return false;
    const std::optional<std::string> found = ItemText(list, item, module);
    CHTruncate(found ? found->c_str() : "", text, textSize);
    return found.has_value();
}

std::optional<RS::DialogDefinition> RSGetDialog(Int32 number, GSResModule module) {
    if (module == nullptr)
        return std::nullopt;
    return module->Dialog(number);
}
