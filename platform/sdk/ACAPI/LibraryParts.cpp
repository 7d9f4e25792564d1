/*
 * Looks up library parts and fetches their parameter lists through the host's library table.
 * Lookups work directly on the caller's record, which is the host's own type. A parameter list is
 * copied into a new BM handle that belongs to the caller until DisposeParameterList frees it.
 */
#include "ACAPI/LibraryParts.h"

#include <algorithm>

#include "ACAPI/HostConnection.h"
#include "BM/BM.h"

namespace ACAPI {

GSErrCode GetLibPart(API_LibPart* libPart) {
    if (libPart == nullptr)
        return KH_ERR_BADPARS;
    return HostCall<&KHHostFunctions::library, &KHLibraryFunctions::getLibPart>(libPart);
}

GSErrCode SearchLibPart(API_LibPart* libPart, bool, bool) {
    if (libPart == nullptr)
        return KH_ERR_BADPARS;
    return HostCall<&KHHostFunctions::library, &KHLibraryFunctions::searchLibPart>(libPart);
}

GSErrCode GetLibPartParams(Int32 libInd, double* a, double* b, Int32* paramCount, API_AddParType*** params) {
    if (a == nullptr || b == nullptr || paramCount == nullptr || params == nullptr)
        return KH_ERR_BADPARS;
    *params = nullptr;
    int32_t count = 0;
    // A null list with capacity 0 asks for the count only. The caller's a and b are passed in both
    // calls, so they may already be set when a later step fails.
    GSErrCode result = HostCall<&KHHostFunctions::library, &KHLibraryFunctions::getLibPartParams>(
        libInd, a, b, nullptr, 0, &count);
    if (result != NoError)
        return result;
    // A negative count becomes 0, so the allocation size can't go below zero.
    const int32_t capacity = std::max(count, 0);
    GSHandle handle =
        BMAllocateHandle(static_cast<GSSize>(capacity) * sizeof(API_AddParType), ALLOCATE_CLEAR, 0);
    if (handle == nullptr)
        return KH_ERR_MEMFULL;
    auto* records = reinterpret_cast<API_AddParType*>(*handle);
    // The host may write at most capacity records, the number the handle was sized for.
    result = HostCall<&KHHostFunctions::library, &KHLibraryFunctions::getLibPartParams>(libInd, a, b, records,
                                                                                        capacity, &count);
    if (result != NoError || count != capacity) {
        // A list that changed between the two calls is not handed out half filled.
        BMKillHandle(&handle);
        return result != NoError ? result : KH_ERR_GENERAL;
    }
    *paramCount = count;
    *params = reinterpret_cast<API_AddParType**>(handle);
    return NoError;
}

void DisposeParameterList(API_AddParType*** params) {
    if (params == nullptr)
        return;
    // BMKillHandle also sets the caller's pointer to null and accepts a list that is already null,
    // so disposing twice does no harm.
    BMKillHandle(reinterpret_cast<GSHandle*>(params));
}

} // namespace ACAPI
