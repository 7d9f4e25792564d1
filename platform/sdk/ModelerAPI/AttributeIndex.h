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
    // `variant` selects among the attribute's variants; -2 is the model's own.
    explicit AttributeIndex(IndexType type, Int32 index = 0, Int32 variant = -2)
        : type(type), index(index), variant(variant) {}

    // False when the attribute that the index was asked for does not exist (a material without texture).
    bool IsValid() const { return type != UndefinedIndex; }
    IndexType GetType() const { return type; }
    Int32 GetIndex() const { return index; }
    Int32 GetVariant() const { return variant; }

private:
    IndexType type = UndefinedIndex;
    Int32 index = 0;
    Int32 variant = -2;
};

} // namespace ModelerAPI
