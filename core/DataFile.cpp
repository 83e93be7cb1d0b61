// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/DataFile.h"

#include "core/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace obrotki {

namespace {

bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int OpenChecked(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0)
        throw IoError(errno, path);
    return fd;
}

void CloseChecked(int fd, const std::string& path)
{
    if (::close(fd) != 0)
        throw IoError(errno, path);
}

// Closes the descriptor when an error leaves the routine before its own checked close.
class FileHandle {
public:
    FileHandle(const std::string& path, int flags) : path_(path), fd_(OpenChecked(path, flags)) {}
    FileHandle(int fd, const std::string& path) : path_(path), fd_(fd) {}
    ~FileHandle()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int Fd() const { return fd_; }
    void Close()
    {
        const int fd = fd_;
        fd_ = -1;
        CloseChecked(fd, path_);
    }

private:
    std::string path_;
    int fd_;
};

void WriteAllAt(const FileHandle& file, const std::string& path, const void* record, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(record);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = ::pwrite(file.Fd(), bytes + done, size - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw IoError(errno, path);
        if (written == 0)
            throw IoError(ENOSPC, path);
        done += static_cast<std::size_t>(written);
    }
    if (::fsync(file.Fd()) != 0)
        throw IoError(errno, path);
}

constexpr const char* kTemporarySuffix = ".new";
// A held lock is tried again after a pause that doubles from the first to the longest.
constexpr auto kFirstLockRetry = std::chrono::milliseconds(2);
constexpr auto kLongestLockRetry = std::chrono::milliseconds(250);

// The copy is named after the process that writes it, so that two copies of the game never
// write one temporary file.
std::string TemporaryNameOf(const std::string& path)
{
    return path + "." + std::to_string(::getpid()) + kTemporarySuffix;
}

// Failures that say the directory cannot take a new file: no space, no permission, a read-only
// or busy mount. Writing the record in place needs none of that.
bool IsNoRoomForACopy(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EACCES || error == EPERM || error == EROFS
        || error == EBUSY || error == EXDEV || error == EMLINK;
}

// Something left under the temporary name that is not a file to overwrite.
bool IsInTheWayOfTheCopy(int error) { return error == EISDIR || error == ELOOP; }

// Whether a directory entry is a temporary copy of the data file, "<name>.<pid>.new".
bool IsCopyOf(const std::string& entry, const std::string& dataFile)
{
    const std::string copied = FileOfTemporaryCopy(entry);
    return !copied.empty() && ::strcasecmp(copied.c_str(), dataFile.c_str()) == 0;
}

// Copies are made only under the lock, so one found by the lock's new holder was left by a copy
// of the game that ended in the middle of a change.
void RemoveCopiesLeftBehind(const std::string& dataFile)
{
    DIR* dir = ::opendir(".");
    if (!dir)
        return;
    std::vector<std::string> left;
    while (const dirent* entry = ::readdir(dir))
        if (IsCopyOf(entry->d_name, dataFile))
            left.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& copy : left)
        ::unlink(copy.c_str()); // best effort: it only takes room
}

std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// What the lock is taken on: the directory, or, where the directory cannot be read, the data
// file itself (`path`), which a save may have replaced by a rename before the lock was taken.
struct LockTarget {
    int fd = -1;
    std::optional<std::string> path;
};

LockTarget OpenLockTarget(const std::string& dataFile)
{
    if (const int fd = ::open(DirectoryOf(dataFile).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0)
        return {fd, std::nullopt};
    if (const auto path = FindDataFile(dataFile))
        return {::open(path->c_str(), O_RDONLY | O_CLOEXEC), path};
    return {};
}

// Whether the name still leads to the file that was locked.
bool StillNames(const std::string& path, int fd)
{
    struct stat named {};
    struct stat locked {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &locked) == 0 && named.st_ino == locked.st_ino &&
           named.st_dev == locked.st_dev;
}

// flock excludes open files, not threads or calls: the lock a thread holds is shared by its own
// later takes, and other threads of the process wait for it on the mutex.
struct HeldLock {
    std::recursive_timed_mutex mutex;
    int depth = 0; // takes not yet released, under the mutex
    int fd = -1;
};

HeldLock& TheHeldLock()
{
    static HeldLock held;
    return held;
}

// Takes the exclusive lock of `fd`, trying again while the deadline allows: the first tries come
// quickly, as another copy holds the lock for a moment only; the later ones ever more rarely.
void TakeFileLock(int fd, const std::string& dataFile, std::chrono::steady_clock::time_point deadline)
{
    using Duration = std::chrono::steady_clock::duration;
    Duration pause = std::chrono::duration_cast<Duration>(kFirstLockRetry);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        const auto now = std::chrono::steady_clock::now();
        if (error != EWOULDBLOCK || now >= deadline)
            throw IoError(error, dataFile);
        std::this_thread::sleep_for(std::min(pause, deadline - now));
        pause = std::min(2 * pause, std::chrono::duration_cast<Duration>(kLongestLockRetry));
    }
}

// The locked descriptor, or -1 when there is nothing to lock. A data file replaced while its
// lock was awaited is locked again under its new contents.
int LockFor(const std::string& dataFile, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const LockTarget target = OpenLockTarget(dataFile);
        if (target.fd < 0)
            return -1;
        try {
            TakeFileLock(target.fd, dataFile, deadline);
        } catch (...) {
            ::close(target.fd);
            throw;
        }
        if (!target.path || StillNames(*target.path, target.fd))
            return target.fd;
        ::close(target.fd);
    }
}

// A file that is reached through a symbolic link or has other names keeps them only when it is
// written in place.
bool IsSoleLinkOfRegularFile(const std::string& path, const struct stat& opened)
{
    struct stat named {};
    return ::lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) && named.st_nlink == 1
        && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev;
}

std::vector<char> ReadToEnd(const FileHandle& file, const std::string& path)
{
    std::vector<char> contents;
    char buffer[4096];
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(file.Fd(), buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw IoError(errno, path);
        if (got == 0)
            return contents;
        contents.insert(contents.end(), buffer, buffer + got);
        offset += got;
    }
}

void SyncDirectoryOf(const std::string& path)
{
    const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename itself has already happened
        ::close(fd);
    }
}

// Writes the whole contents under a temporary name, syncs them and renames them over the path,
// so that a crash or a failing write leaves either the old file or the new one, never a mix.
// Returns false, with errno set and nothing changed, when the directory has no room or no
// permission for the copy; any other failure raises IoError. The new file gets `keptMode`, the
// permissions of the file it replaces, or else the usual ones less the umask.
// Errors name the data file itself, which the player knows, never the temporary copy.
bool ReplaceFile(const std::string& path, const void* contents, std::size_t size, std::optional<mode_t> keptMode)
{
    const std::string temporary = TemporaryNameOf(path);
    // A symbolic link left under the temporary name is never followed: the save would write
    // into whatever file it leads to.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (IsNoRoomForACopy(errno) || IsInTheWayOfTheCopy(errno))
            return false;
        throw IoError(errno, path);
    }
    try {
        FileHandle file(fd, path); // errors name the file the player knows
        if (keptMode && ::fchmod(fd, *keptMode) != 0)
            throw IoError(errno, path);
        WriteAllAt(file, path, contents, size);
        file.Close();
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            throw IoError(errno, path);
    } catch (const IoError& error) {
        ::unlink(temporary.c_str());
        if (IsNoRoomForACopy(error.Code())) {
            errno = error.Code();
            return false;
        }
        throw;
    }
    SyncDirectoryOf(path);
    return true;
}

} // namespace

std::string FileOfTemporaryCopy(const std::string& entry)
{
    const std::string suffix = kTemporarySuffix;
    if (entry.size() <= suffix.size() || entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    const std::string copied = entry.substr(0, entry.size() - suffix.size());
    const auto dot = copied.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == copied.size())
        return {};
    const bool pid = std::all_of(copied.begin() + static_cast<std::ptrdiff_t>(dot) + 1, copied.end(),
                                 [](char c) { return c >= '0' && c <= '9'; });
    return pid ? copied.substr(0, dot) : std::string();
}

std::optional<std::string> FindDataFile(const std::string& name)
{
    if (IsRegularFile(name))
        return name;
    DIR* dir = ::opendir(".");
    if (!dir)
        return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0 && IsRegularFile(entry->d_name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::size_t ReadRecordPart(const std::string& path, Access access, void* record, std::size_t size)
{
    FileHandle file(path, access == Access::ReadOnly ? O_RDONLY : O_RDWR);
    auto* bytes = static_cast<char*>(record);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file.Fd(), bytes + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw IoError(errno, path);
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    file.Close();
    return done;
}

void ReadRecord(const std::string& path, Access access, void* record, std::size_t size)
{
    if (ReadRecordPart(path, access, record, size) < size)
        throw IoError(IoError::kEndOfFile, path);
}

void WriteRecord(const std::string& path, const void* record, std::size_t size)
{
    // Opening the file for writing first gives a read-only file, a directory or a missing file
    // the same error the player has always seen, before anything is written.
    FileHandle file(path, O_RDWR);
    struct stat info {};
    if (::fstat(file.Fd(), &info) != 0)
        throw IoError(errno, path);
    if (IsSoleLinkOfRegularFile(path, info)) {
        std::vector<char> contents = ReadToEnd(file, path);
        contents.resize(std::max(contents.size(), size));
        std::memcpy(contents.data(), record, size);
        if (ReplaceFile(path, contents.data(), contents.size(), info.st_mode & 07777)) {
            file.Close();
            return;
        }
    }
    WriteAllAt(file, path, record, size);
    file.Close();
}

void CreateRecordFile(const std::string& path, const void* record, std::size_t size)
{
    if (!ReplaceFile(path, record, size, std::nullopt))
        throw IoError(errno, path);
}

RecordLock::RecordLock(const std::string& dataFile, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    HeldLock& held = TheHeldLock();
    if (!held.mutex.try_lock_until(deadline))
        throw IoError(EWOULDBLOCK, dataFile);
    if (held.depth++ == 0) {
        try {
            held.fd = LockFor(dataFile, deadline);
        } catch (...) {
            --held.depth;
            held.mutex.unlock();
            throw;
        }
    }
    RemoveCopiesLeftBehind(dataFile);
}

RecordLock::~RecordLock()
{
    HeldLock& held = TheHeldLock();
    if (--held.depth == 0 && held.fd >= 0) {
        ::close(held.fd); // closing the last descriptor releases the lock
        held.fd = -1;
    }
    held.mutex.unlock();
}

} // namespace obrotki
