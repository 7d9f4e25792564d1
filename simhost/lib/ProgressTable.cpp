// The progress calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"

namespace simhost {

namespace {

// The entries stand in the order of KHProgressFunctions. Each one checks for a fault before it
// touches the window, so a call that fails leaves no event behind.
const KHProgressFunctions table = {
    sizeof(KHProgressFunctions),
    [](KHHost* host, const char* title, int32_t phaseCount) {
        HostLibrary& library = HostLibrary::Of(host);
        if (const KHErr fault = library.Faults().Check("progress.init"))
            return fault;
        // A null title becomes an empty one, since the window takes a std::string, which can't be
        // made from null.
        library.Progress().Init(title != nullptr ? title : "", phaseCount);
        return KH_NOERROR;
    },
    [](KHHost* host, const char* title, int32_t maximum) {
        HostLibrary& library = HostLibrary::Of(host);
        if (const KHErr fault = library.Faults().Check("progress.nextPhase"))
            return fault;
        library.Progress().NextPhase(title != nullptr ? title : "", maximum);
        return KH_NOERROR;
    },
    [](KHHost* host, int32_t value) {
        HostLibrary& library = HostLibrary::Of(host);
        if (const KHErr fault = library.Faults().Check("progress.setValue"))
            return fault;
        library.Progress().SetValue(value);
        return KH_NOERROR;
    },
    [](KHHost* host, uint8_t* canceled) {
        HostLibrary& library = HostLibrary::Of(host);
        if (canceled == nullptr)
            return KH_ERR_BADPARS;
        // A poll that fails here never reaches PollCancel: it is not counted towards the poll
        // chosen with CancelAtPoll, and *canceled stays unwritten.
        if (const KHErr fault = library.Faults().Check("progress.isCanceled"))
            return fault;
        *canceled = library.Progress().PollCancel() ? 1 : 0;
        return KH_NOERROR;
    },
    [](KHHost* host) {
        HostLibrary& library = HostLibrary::Of(host);
        if (const KHErr fault = library.Faults().Check("progress.close"))
            return fault;
        // Close takes no account of whether Init came before.
        library.Progress().Close();
        return KH_NOERROR;
    },
};

} // namespace

const KHProgressFunctions* ProgressTable() {
    return &table;
}

} // namespace simhost
