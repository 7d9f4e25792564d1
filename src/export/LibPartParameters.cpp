/*
 * Each constructor asks the host for a parameter list and records whether that succeeded; each
 * destructor gives the list back whatever the result, so a pointer from List() must not outlive
 * its object.
 */
#include "export/LibPartParameters.h"

#include "host/Generation.h"
#include "host/HostAdapter.h"

ElementParameters::ElementParameters(const API_Guid& guid) {
    read = ACAPI_GetElementExtraData(guid, Generation::ExtraDataMask(), &extra) == NoError;
}

ElementParameters::~ElementParameters() {
    ACAPI_DisposeElementExtraData(&extra);
}

LibraryPartParameters::LibraryPartParameters(Int32 libPartIndex, double* a, double* b) {
    Int32 paramCount = 0;
    read = GetLibPartParams(libPartIndex, a, b, &paramCount, &params) == NoError;
}

LibraryPartParameters::~LibraryPartParameters() {
    ACAPI::DisposeParameterList(&params);
}
