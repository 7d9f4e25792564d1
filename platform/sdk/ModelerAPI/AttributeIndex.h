// Names one attribute of the model (a material, a texture) by its kind and number.
#pragma once

#include "GS/Types.h"

namespace ModelerAPI {

class AttributeIndex {
public:
    enum IndexType : Int32 {
        UndefinedIndex = 0,
        MaterialIndex = 2,
        TextureIndex = 4,
    };

    AttributeIndex() = default;
    // The third value selects among an attribute's variants; the host has only the model's own (-2).
    explicit AttributeIndex(IndexType type, Int32 index = 0, Int32 = -2) : type(type), index(index) {}

    // False when the attribute that the index was asked for does not exist (a material without texture).
    bool IsValid() const { return type != UndefinedIndex; }
    Int32 GetIndex() const { return index; }

private:
    IndexType type = UndefinedIndex;
    Int32 index = 0;
};

} // namespace ModelerAPI
