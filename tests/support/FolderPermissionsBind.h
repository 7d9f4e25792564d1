// For the time of a scope, the calling thread gives up the capabilities by which root reads and
// enters any folder, so that a folder's permissions bind it as they bind any other user (for a user
// without them nothing changes). They are taken back from the permitted set when the scope ends.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

class FolderPermissionsBind {
public:
    FolderPermissionsBind() {
        if (::syscall(SYS_capget, &header, before) != 0)
            return;
        __user_cap_data_struct bound[_LINUX_CAPABILITY_U32S_3];
        for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
            bound[i] = before[i];
        bound[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        bound[CAP_TO_INDEX(CAP_DAC_READ_SEARCH)].effective &= ~CAP_TO_MASK(CAP_DAC_READ_SEARCH);
        given = ::syscall(SYS_capset, &header, bound) == 0;
    }
    FolderPermissionsBind(const FolderPermissionsBind&) = delete;
    FolderPermissionsBind& operator=(const FolderPermissionsBind&) = delete;
    ~FolderPermissionsBind() {
        if (given)
            ::syscall(SYS_capset, &header, before);
    }

    // False when the capabilities could not be given up.
    bool Given() const { return given; }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before[_LINUX_CAPABILITY_U32S_3]{};
    bool given = false;
};

} // namespace testsupport
