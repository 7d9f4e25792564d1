/*
 * Builds extra parameters whose type, array flag and value field agree, and turns an item's
 * indices into its place in the value vector. The two array factories share one template, which
 * stores the dimensions that ItemPosition later reads. No factory compares the dimensions with the
 * number of items, so the lookup tests its result against the count it is given.
 */
#include "scene/SceneTextures.h"

namespace simhost {

// The type is left at its default, KH_EXTRA_NUMBER.
SceneExtraParameter SceneExtraParameter::Number(std::string name, double value) {
    SceneExtraParameter parameter;
    parameter.name = std::move(name);
    parameter.number = value;
    return parameter;
}

SceneExtraParameter SceneExtraParameter::Text(std::string name, std::string value) {
    SceneExtraParameter parameter;
    parameter.name = std::move(name);
    parameter.type = KH_EXTRA_TEXT;
    parameter.text = std::move(value);
    return parameter;
}

namespace {

template <typename Item>
SceneExtraParameter Array(std::string name, int32_t type, int32_t dim1, int32_t dim2, std::vector<Item> items,
                          std::vector<Item> SceneExtraParameter::*member) {
    SceneExtraParameter parameter;
    parameter.name = std::move(name);
    parameter.type = type;
    parameter.isArray = true;
    parameter.dim1 = dim1;
    parameter.dim2 = dim2;
    // The member pointer picks `numbers` or `texts`; the other vector stays empty.
    parameter.*member = std::move(items);
    return parameter;
}

} // namespace

SceneExtraParameter SceneExtraParameter::NumberArray(std::string name, int32_t dim1, int32_t dim2,
                                                     std::vector<double> items) {
    return Array(std::move(name), KH_EXTRA_NUMBER_ARRAY, dim1, dim2, std::move(items),
                 &SceneExtraParameter::numbers);
}

SceneExtraParameter SceneExtraParameter::TextArray(std::string name, int32_t dim1, int32_t dim2,
                                                   std::vector<std::string> items) {
    return Array(std::move(name), KH_EXTRA_TEXT_ARRAY, dim1, dim2, std::move(items),
                 &SceneExtraParameter::texts);
}

long SceneExtraParameter::ItemPosition(int32_t i, int32_t j, std::size_t itemCount) const {
    // Rows count from 1; j must be 0 when dim2 is 0, and runs from 1 to dim2 otherwise.
    if (!isArray || i < 1 || i > dim1 || dim2 < 0)
        return -1;
    long position = 0;
    if (dim2 == 0) {
        if (j != 0)
            return -1;
        position = i - 1;
    } else {
        if (j < 1 || j > dim2)
            return -1;
        // With dim2 = 3, item (2, 3) is at 1 * 3 + 2 = 5; a vector of five items has no such place
        // and gives -1.
        position = static_cast<long>(i - 1) * dim2 + (j - 1);
    }
    return static_cast<std::size_t>(position) < itemCount ? position : -1;
}

} // namespace simhost
