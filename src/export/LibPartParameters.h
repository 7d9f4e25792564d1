// The parameter lists that an element record reads, released on every path.
#pragma once

#include "ACAPI/Database.h"
#include "ACAPI/LibraryParts.h"

// The placed element's own parameter list, from its extra data.
class ElementParameters {
public:
    explicit ElementParameters(const API_Guid& guid);
    ElementParameters(const ElementParameters&) = delete;
    ElementParameters& operator=(const ElementParameters&) = delete;
    ~ElementParameters();

    bool IsRead() const { return read; }
    API_AddParType** List() const { return reinterpret_cast<API_AddParType**>(extra.params); }

private:
    API_ElementExtraData extra;
    bool read = false;
};

// A library part's own sizes and parameter list.
class LibraryPartParameters {
public:
    // `a` and `b` receive the part's sizes, as far as the host fills them.
    LibraryPartParameters(Int32 libPartIndex, double* a, double* b);
    LibraryPartParameters(const LibraryPartParameters&) = delete;
    LibraryPartParameters& operator=(const LibraryPartParameters&) = delete;
    ~LibraryPartParameters();

    bool IsRead() const { return read; }
    API_AddParType** List() const { return params; }

private:
    API_AddParType** params = nullptr;
    bool read = false;
};
