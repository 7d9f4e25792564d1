// Fails chosen file calls on the files of one folder, for tests of failures that no file system here
// gives on demand. Linked into the tests and preloaded into the programs that they run
// (tests/support/IoFaults.h); it reads these variables when it loads, and again at KubroIoFaultsReload:
//   KUBRO_FAULT_FOLDER      the folder whose files the faults touch; without it, none
//   KUBRO_FAULT_NO_TMPFILE  1: an unnamed temporary file (O_TMPFILE) in the folder is refused, as on NFS
//   KUBRO_FAULT_CLOSE       an errno: the close of a file of the folder open for writing fails with it
//                           (the descriptor is closed all the same, as Linux does)
//   KUBRO_FAULT_UNLINK      an errno: the removal of a file of the folder fails with it
//   KUBRO_FAULT_SIGNALS     signal numbers, comma-separated: raised in turn at the first write into a
//                           file of the folder
// Every call goes to the system directly, through syscall(2), so that nothing here allocates.
#undef _FORTIFY_SOURCE
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct Faults {
    char folder[PATH_MAX] = {};
    bool noTmpfile = false;
    int closeError = 0;
    int unlinkError = 0;
    int signals[8] = {};
    int signalCount = 0;
};

Faults faults;
std::atomic<bool> signalsArmed{false};

int Number(const char* name) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoi(text) : 0;
}

void Load() {
    faults = Faults{};
    const char* folder = std::getenv("KUBRO_FAULT_FOLDER");
    if (folder == nullptr || ::realpath(folder, faults.folder) == nullptr) {
        faults.folder[0] = '\0';
        signalsArmed = false;
        return;
    }
    faults.noTmpfile = Number("KUBRO_FAULT_NO_TMPFILE") != 0;
    faults.closeError = Number("KUBRO_FAULT_CLOSE");
    faults.unlinkError = Number("KUBRO_FAULT_UNLINK");
    if (const char* signals = std::getenv("KUBRO_FAULT_SIGNALS"))
        for (char* end = nullptr; *signals != '\0' && faults.signalCount < 8; signals = end) {
            faults.signals[faults.signalCount++] = static_cast<int>(std::strtol(signals, &end, 10));
            if (*end != ',')
                break;
            ++end;
        }
    signalsArmed = faults.signalCount > 0;
}

__attribute__((constructor)) void LoadAtStart() {
    Load();
}

bool IsTheFolder(const char* path) {
    char resolved[PATH_MAX];
    return faults.folder[0] != '\0' && ::realpath(path, resolved) != nullptr &&
           std::strcmp(resolved, faults.folder) == 0;
}

// `path` made absolute, against the folder `at` when it is relative.
bool Absolute(int at, const char* path, char (&full)[PATH_MAX]) {
    if (path[0] == '/')
        return std::snprintf(full, sizeof full, "%s", path) < static_cast<int>(sizeof full);
    char base[PATH_MAX];
    if (at == AT_FDCWD) {
        if (::getcwd(base, sizeof base) == nullptr)
            return false;
    } else {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", at);
        const ssize_t length = ::readlink(link, base, sizeof base - 1);
        if (length < 0)
            return false;
        base[length] = '\0';
    }
    return std::snprintf(full, sizeof full, "%s/%s", base, path) < static_cast<int>(sizeof full);
}

// The file `path` lies in the faults' folder.
bool InTheFolder(int at, const char* path) {
    char full[PATH_MAX];
    if (!Absolute(at, path, full))
        return false;
    char* slash = std::strrchr(full, '/');
    *slash = '\0';
    return IsTheFolder(full[0] != '\0' ? full : "/");
}

// The descriptor's file lies in the faults' folder (an unnamed file shows there as "#N (deleted)").
bool DescriptorInTheFolder(int descriptor) {
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0 || path[0] != '/')
        return false;
    path[length] = '\0';
    char* slash = std::strrchr(path, '/');
    *slash = '\0';
    return IsTheFolder(path[0] != '\0' ? path : "/");
}

int Fail(int error) {
    errno = error;
    return -1;
}

int OpenAt(int at, const char* path, int flags, mode_t mode) {
    char full[PATH_MAX];
    if (faults.noTmpfile && (flags & O_TMPFILE) == O_TMPFILE && Absolute(at, path, full) && IsTheFolder(full))
        return Fail(EOPNOTSUPP);
    return static_cast<int>(::syscall(SYS_openat, at, path, flags, mode));
}

mode_t ModeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

void RaiseAtFirstWrite(int descriptor) {
    if (!signalsArmed.load(std::memory_order_relaxed) || !DescriptorInTheFolder(descriptor))
        return;
    if (!signalsArmed.exchange(false))
        return;
    for (int i = 0; i < faults.signalCount; ++i)
        ::raise(faults.signals[i]);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void KubroIoFaultsReload() {
    Load();
}

__attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenAt(AT_FDCWD, path, flags, mode);
}

__attribute__((visibility("default"))) int openat(int at, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenAt(at, path, flags, mode);
}

// The checked forms that _FORTIFY_SOURCE calls.
__attribute__((visibility("default"))) int __open_2(const char* path, int flags) {
    return OpenAt(AT_FDCWD, path, flags, 0);
}
__attribute__((visibility("default"))) int __openat_2(int at, const char* path, int flags) {
    return OpenAt(at, path, flags, 0);
}

// Off_t is 64 bits wide: the 64-bit forms are the same calls.
__attribute__((visibility("default"), alias("open"))) int open64(const char* path, int flags, ...);
__attribute__((visibility("default"), alias("openat"))) int openat64(int at, const char* path, int flags,
                                                                     ...);
__attribute__((visibility("default"), alias("__open_2"))) int __open64_2(const char* path, int flags);
__attribute__((visibility("default"), alias("__openat_2"))) int __openat64_2(int at, const char* path,
                                                                             int flags);

__attribute__((visibility("default"))) int close(int descriptor) {
    const bool fails = faults.closeError != 0 && (::fcntl(descriptor, F_GETFL) & O_ACCMODE) != O_RDONLY &&
                       DescriptorInTheFolder(descriptor);
    const int result = static_cast<int>(::syscall(SYS_close, descriptor));
    return fails && result == 0 ? Fail(faults.closeError) : result;
}

__attribute__((visibility("default"))) int unlinkat(int at, const char* path, int flags) {
    if (faults.unlinkError != 0 && InTheFolder(at, path))
        return Fail(faults.unlinkError);
    return static_cast<int>(::syscall(SYS_unlinkat, at, path, flags));
}

__attribute__((visibility("default"))) int unlink(const char* path) {
    return unlinkat(AT_FDCWD, path, 0);
}

__attribute__((visibility("default"))) ssize_t write(int descriptor, const void* data, size_t size) {
    RaiseAtFirstWrite(descriptor);
    return ::syscall(SYS_write, descriptor, data, size);
}

__attribute__((visibility("default"))) ssize_t pwrite(int descriptor, const void* data, size_t size,
                                                      off_t offset) {
    RaiseAtFirstWrite(descriptor);
    return ::syscall(SYS_pwrite64, descriptor, data, size, offset);
}

__attribute__((visibility("default"), alias("pwrite"))) ssize_t pwrite64(int descriptor, const void* data,
                                                                         size_t size, off_t offset);

} // extern "C"
