// An add-on's resources as data: its numbered string lists and dialog definitions. The add-on
// registers its module once; the resource calls read from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GS/Types.h"

namespace RS {

enum class ItemKind {
    Button,
    GroupBox,
    StaticText,
    PopUp,
    CheckBox,
    RadioButton,
    Slider,
    IntegerEdit,
    RealEdit,
    Icon,
};

struct Rect {
    Int16 x = 0;
    Int16 y = 0;
    Int16 width = 0;
    Int16 height = 0;
    bool operator==(const Rect&) const = default;
};

// One item of a dialog; the fields that its kind does not use stay at their defaults.
struct DialogItem {
    ItemKind kind = ItemKind::StaticText;
    Rect rect{};
    std::string text{};                 // label, button text or static text
    std::string tooltip{};              // empty: none
    std::vector<std::string> entries{}; // pop-up entries, values 1, 2, ... in this order
    Int32 radioGroup = 0;
    Int32 minimum = 0; // slider values
    Int32 maximum = 0;
    std::string rangeMinimum{}; // edit ranges, as the resource writes them
    std::string rangeMaximum{};
    Int32 icon = 0;
    Int32 style = 0;
};

struct DialogDefinition {
    Int32 number = 0;
    std::string helpName{};
    std::string title{};
    Rect rect{};
    std::vector<DialogItem> items{}; // item 1 first
};

class ResourceModule {
public:
    virtual ~ResourceModule() = default;
    // The items of a string list, item 1 first; empty when the module has no such list.
    virtual std::vector<std::string> StringList(Int32 number) const = 0;
    virtual std::optional<DialogDefinition> Dialog(Int32 number) const = 0;
};

} // namespace RS

using GSResModule = const RS::ResourceModule*;
