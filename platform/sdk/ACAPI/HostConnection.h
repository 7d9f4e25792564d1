// The add-on's side of the host's function table.
#pragma once

#include "HostFunctions.h"

namespace ACAPI {

// Set once the host has handed over its table; cleared when the host lets go of the add-on.
void Connect(const KHHostFunctions* functions);
void Disconnect();
const KHHostFunctions* HostFunctions();

// Calls one host function of one of the host's tables. A call that the host does not offer
// answers KH_ERR_NOTSUPPORTED.
template <auto TableMember, auto FunctionMember, typename... Args> KHErr HostCall(Args... args) {
    const KHHostFunctions* functions = HostFunctions();
    if (functions == nullptr)
        return KH_ERR_NOTSUPPORTED;
    const auto* table = functions->*TableMember;
    if (table == nullptr || table->*FunctionMember == nullptr)
        return KH_ERR_NOTSUPPORTED;
    return (table->*FunctionMember)(functions->host, args...);
}

} // namespace ACAPI
