// The host's 3D sight (what its 3D window shows) and its attribute reader.
#pragma once

#include <memory>

#include "GS/Types.h"

namespace Modeler {

class Sight {
public:
    explicit Sight(Int64 id = 0) : id(id) {}
    Int64 GetId() const { return id; } // 0: the host's own 3D window

private:
    Int64 id;
};

using SightPtr = std::shared_ptr<Sight>;

// Reads the host's attributes for the model; the model stand-in asks the host table instead,
// so the reader carries nothing.
class IAttributeReader {
public:
    virtual ~IAttributeReader() = default;
};

// A new attribute reader for the current model, which the caller deletes; null when the host gives none.
IAttributeReader* NewAttributeReader();

} // namespace Modeler
