// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Disturbs the writes to named files, loaded into a process with LD_PRELOAD:
//   OBROTKI_FAULT_FILE  the file's name (the last part of its path), or several names
//                       separated by commas; a name may be a shell pattern ("Stat.dat.*.new")
//   OBROTKI_FAULT_MODE  enospc             every write fails with ENOSPC (a full disk)
//                       short              every write stores at most kShortWrite bytes
//                       short-then-enospc  the first write stores kShortWrite bytes, the rest fail
//                       fsync-eio          the writes succeed, fsync fails with EIO
//                       close-eio          the writes succeed, close closes the file and fails
//                                          with EIO (as a network file system reports a write
//                                          it could not store)
//                       rename-eio         renaming the file away from its name fails with EIO
//                       short-then-hang    the first write stores kShortWrite bytes, the next
//                                          never returns: the process stops in the middle of
//                                          writing the file until it is killed
// Every other file, and everything else, passes through unchanged.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fnmatch.h>
#include <limits.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Short enough to end inside the first slot of the roster, between its two progress fields.
constexpr size_t kShortWrite = 16;

using WriteAt = ssize_t (*)(int, const void*, size_t, off_t);
using Write = ssize_t (*)(int, const void*, size_t);
using Sync = int (*)(int);
using Rename = int (*)(const char*, const char*);

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

const char* Mode()
{
    const char* mode = std::getenv("OBROTKI_FAULT_MODE");
    return mode ? mode : "";
}

bool IsMode(const char* mode) { return std::strcmp(Mode(), mode) == 0; }

// Whether the last part of a path matches one of the names in OBROTKI_FAULT_FILE.
bool IsTargetName(const char* path)
{
    const char* target = std::getenv("OBROTKI_FAULT_FILE");
    if (!target)
        return false;
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    const std::string targets = target;
    for (std::size_t start = 0; start <= targets.size();) {
        const std::size_t end = std::min(targets.find(',', start), targets.size());
        if (::fnmatch(targets.substr(start, end - start).c_str(), name, 0) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

bool IsTarget(int fd)
{
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length < 0)
        return false;
    path[length] = '\0';
    return IsTargetName(path);
}

// How many bytes of a write of n bytes go through, or -1 for a write that fails with ENOSPC.
ssize_t Allowed(size_t n)
{
    static int targetedWrites = 0;
    ++targetedWrites;
    if (IsMode("short-then-hang") && targetedWrites > 1)
        for (;;)
            ::pause();
    if (IsMode("enospc") || (IsMode("short-then-enospc") && targetedWrites > 1))
        return -1;
    if (IsMode("short") || IsMode("short-then-enospc") || IsMode("short-then-hang"))
        return static_cast<ssize_t>(n < kShortWrite ? n : kShortWrite);
    return static_cast<ssize_t>(n);
}

} // namespace

extern "C" ssize_t pwrite64(int fd, const void* buffer, size_t n, off_t offset)
{
    static const WriteAt next = Next<WriteAt>("pwrite64");
    if (!IsTarget(fd))
        return next(fd, buffer, n, offset);
    const ssize_t allowed = Allowed(n);
    if (allowed < 0) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, buffer, static_cast<size_t>(allowed), offset);
}

extern "C" ssize_t pwrite(int fd, const void* buffer, size_t n, off_t offset) { return pwrite64(fd, buffer, n, offset); }

extern "C" ssize_t write(int fd, const void* buffer, size_t n)
{
    static const Write next = Next<Write>("write");
    if (!IsTarget(fd))
        return next(fd, buffer, n);
    const ssize_t allowed = Allowed(n);
    if (allowed < 0) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, buffer, static_cast<size_t>(allowed));
}

extern "C" int fsync(int fd)
{
    static const Sync next = Next<Sync>("fsync");
    if (IsMode("fsync-eio") && IsTarget(fd)) {
        errno = EIO;
        return -1;
    }
    return next(fd);
}

extern "C" int close(int fd)
{
    static const Sync next = Next<Sync>("close");
    if (!IsMode("close-eio") || !IsTarget(fd))
        return next(fd);
    next(fd);
    errno = EIO;
    return -1;
}

extern "C" int rename(const char* from, const char* to)
{
    static const Rename next = Next<Rename>("rename");
    if (IsMode("rename-eio") && IsTargetName(from)) {
        errno = EIO;
        return -1;
    }
    return next(from, to);
}
