#include "WithoutThreads.h"

#include <cerrno>
#include <cstddef>
#include <exception>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <thread>

namespace testsupport {

namespace {

#if defined(__x86_64__)
constexpr unsigned int ThisArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned int ThisArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "the seccomp filter needs this architecture's audit number"
#endif

// clone3 passes its flags in memory that a filter cannot read: it is refused as missing, and the C
// library falls back to clone, whose flags are its first argument.
bool RefuseThreadStarts() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ThisArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

} // namespace

int ResultWithoutThreadStarts(const std::function<int()>& work) {
    int result = 0;
    std::exception_ptr failure;
    // No fork: a child of a process whose other threads hold locks (the allocator's, a server's) can
    // wait on them for ever. The filter binds the thread that sets it, and ends with it.
    std::thread worker([&] {
        try {
            if (!RefuseThreadStarts())
                throw std::runtime_error("without threads: the system refused the seccomp filter");
            result = work();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
    return result;
}

} // namespace testsupport
