#include "engraving/InheritedDescriptors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace skerrowin::InheritedDescriptors {

namespace {

// One descriptor open at the start, with the file it stood for.
struct Inherited {
    int descriptor;
    std::uint32_t deviceMajor;
    std::uint32_t deviceMinor;
    std::uint64_t inode;
};

// Far more than any caller hands a program; descriptors beyond these are
// not noted, and a name for one of them is a failed write.
constexpr std::size_t capacity = 1024;

// Plain data, set before any constructor runs.
constinit Inherited inherited[capacity]{};
constinit std::size_t inheritedCount = 0;

// What noteAtStart runs before the sanitizers' runtimes have started:
// neither their checks nor their intercepted calls may run there.
#if defined(__clang__)
#define SKERROWIN_BEFORE_RUNTIMES __attribute__((no_sanitize("address", "undefined", "coverage")))
#else
#define SKERROWIN_BEFORE_RUNTIMES __attribute__((no_sanitize("address", "undefined")))
#endif

// The file `descriptor` stands for, through the system call itself.
SKERROWIN_BEFORE_RUNTIMES bool identify(int descriptor, Inherited& into) {
    struct statx status;  // filled by the call; a zeroing would call memset
    if (syscall(SYS_statx, descriptor, "", AT_EMPTY_PATH, STATX_INO, &status) != 0) return false;
    into = {descriptor, status.stx_dev_major, status.stx_dev_minor, status.stx_ino};
    return true;
}

SKERROWIN_BEFORE_RUNTIMES void note(int descriptor) {
    if (inheritedCount < capacity && identify(descriptor, inherited[inheritedCount])) ++inheritedCount;
}

// /proc/self/fd lists the open descriptors, read with getdents64 into a
// buffer of its own (no allocation yet); without /proc, the low numbers are
// tried one by one.
SKERROWIN_BEFORE_RUNTIMES void noteAtStart(int, char**, char**) {
    const long folder = syscall(SYS_openat, AT_FDCWD, "/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        for (int descriptor = 0; descriptor < static_cast<int>(capacity); ++descriptor) note(descriptor);
        return;
    }
    alignas(8) char entries[4096];
    for (;;) {
        const long length = syscall(SYS_getdents64, folder, entries, sizeof entries);
        if (length <= 0) break;
        for (long at = 0; at < length;) {
            // struct linux_dirent64: inode, offset, record length, type, name.
            const char* entry = entries + at;
            std::uint16_t recordLength = 0;
            __builtin_memcpy(&recordLength, entry + 16, sizeof recordLength);
            const char* name = entry + 19;
            long number = name[0] != '\0' ? 0 : -1;
            for (const char* c = name; *c != '\0' && number >= 0; ++c)
                number = *c >= '0' && *c <= '9' && number < 1'000'000'000 ? number * 10 + (*c - '0') : -1;
            if (number >= 0 && number != folder) note(static_cast<int>(number));
            at += recordLength > 0 ? recordLength : length;
        }
    }
    syscall(SYS_close, folder);
}

#undef SKERROWIN_BEFORE_RUNTIMES

// Run by the loader before the constructors of every library, Qt's and the
// C++ runtime's included: nothing has opened a descriptor of its own yet.
using LoaderStep = void (*)(int, char**, char**);
__attribute__((section(".preinit_array"), used)) LoaderStep noteInherited = &noteAtStart;

}  // namespace

bool holds(int descriptor) {
    for (std::size_t i = 0; i < inheritedCount; ++i) {
        if (inherited[i].descriptor != descriptor) continue;
        Inherited now{};
        return identify(descriptor, now) && now.deviceMajor == inherited[i].deviceMajor &&
               now.deviceMinor == inherited[i].deviceMinor && now.inode == inherited[i].inode;
    }
    return false;
}

}  // namespace skerrowin::InheritedDescriptors
