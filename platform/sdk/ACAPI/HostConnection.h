// The add-on's side of the host's function table.
#pragma once

#include <cstddef>

#include "HostFunctions.h"

namespace ACAPI {

// Set once the host has handed over its table; cleared when the host lets go of the add-on.
void Connect(const KHHostFunctions* functions);
void Disconnect();
const KHHostFunctions* HostFunctions();

// Whether the host filled `member` of `table`: tables only grow at their end, and `size` says how
// much of one a host of another build filled, so a member past it is not there to be read.
template <typename Table, typename Member> bool HostFilled(const Table* table, Member Table::*member) {
    const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(table->*member)) -
                                                 reinterpret_cast<const char*>(table));
    return offset + sizeof(table->*member) <= table->size;
}

// Calls one host function of one of the host's tables. A call that the host does not offer
// answers KH_ERR_NOTSUPPORTED.
template <auto TableMember, auto FunctionMember, typename... Args> KHErr HostCall(Args... args) {
    const KHHostFunctions* functions = HostFunctions();
    if (functions == nullptr || !HostFilled(functions, TableMember))
        return KH_ERR_NOTSUPPORTED;
    const auto* table = functions->*TableMember;
    if (table == nullptr || !HostFilled(table, FunctionMember) || table->*FunctionMember == nullptr)
        return KH_ERR_NOTSUPPORTED;
    return (table->*FunctionMember)(functions->host, args...);
}

} // namespace ACAPI
