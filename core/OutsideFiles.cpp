// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/OutsideFiles.h"

#include "core/DataFile.h"
#include "core/Errors.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <thread>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace obrotki {

namespace {

// How often a held lock is tried again while the wait lasts.
constexpr auto kLockRetry = std::chrono::milliseconds(2);

// A free function, since the text must be ready before the exception's base class is constructed.
std::string RefusalText(FileRefused::Reason reason, const std::string& path, std::size_t limit)
{
    if (reason == FileRefused::Reason::NotRegular)
        return path + " is not a regular file";
    return path + " is larger than " + std::to_string(limit) + " bytes";
}

// Closes the descriptor on every way out of ReadBoundedFile, throws included. It cannot be copied,
// as two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

FileRefused::FileRefused(Reason reason, const std::string& path, std::size_t limit)
    : std::runtime_error(RefusalText(reason, path, limit)), reason_(reason)
{
}

std::string ReadBoundedFile(const std::string& path, std::size_t limit, Links links)
{
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const Descriptor file(::open(path.c_str(), flags));
    if (file.Fd() < 0)
        throw IoError(errno, path);
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the file read even if
    // the path is replaced in between.
    if (::fstat(file.Fd(), &info) != 0)
        throw IoError(errno, path);
    if (!S_ISREG(info.st_mode))
        throw FileRefused(FileRefused::Reason::NotRegular, path, limit);
    if (static_cast<std::size_t>(info.st_size) > limit)
        throw FileRefused(FileRefused::Reason::TooLarge, path, limit);
    // The file may grow while it is read: one byte past the bound is enough to tell.
    std::string contents(limit + 1, '\0');
    std::size_t done = 0;
    // A read may return fewer bytes than asked for, hence the loop. With a limit of 10 the buffer
    // has 11 bytes: a file of 10 ends with a read of 0 and passes, while one that grew to 15 fills
    // all 11 and is refused below.
    while (done < contents.size()) {
        const ssize_t got = ::read(file.Fd(), contents.data() + done, contents.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw IoError(errno, path);
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    if (done > limit)
        throw FileRefused(FileRefused::Reason::TooLarge, path, limit);
    // Cuts off the zero bytes that no read filled.
    contents.resize(done);
    return contents;
}

bool MayReplace(const std::string& path)
{
    struct stat named {};
    // lstat looks at a link itself, so a link to nowhere counts as present here and then fails the
    // stat below. An error other than ENOENT gives false.
    if (::lstat(path.c_str(), &named) != 0)
        return errno == ENOENT;
    struct stat target {};
    return ::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode);
}

namespace {

// The process that a temporary copy of `file` is named after ("<file>.<pid>.new"), or 0 for an
// entry that is no such copy.
pid_t WriterOfCopy(const std::string& entry, const std::string& file)
{
    if (FileOfTemporaryCopy(entry) != file)
        return 0;
    // For the file "a.ini" and the entry "a.ini.123.new", first and last enclose "123".
    const char* first = entry.data() + file.size() + 1;
    const char* last = entry.data() + entry.rfind('.');
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(first, last, pid);
    // The number must fill the whole part, so "12a" is rejected. It must also be positive, because
    // kill takes 0 and negative numbers for groups of processes.
    return error == std::errc() && end == last && pid > 0 ? pid : 0;
}

// Signal 0 only asks whether the process exists. EPERM means that it does, under another user, so
// only ESRCH counts as ended; a number since reused by a new process keeps the copy.
bool HasEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

void RemoveCopiesOfEndedWriters(const std::string& path)
{
    const auto slash = path.rfind('/');
    // The folder keeps its slash so that names can be appended directly; a bare file name gives an
    // empty folder, opened as ".".
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string file = path.substr(folder.size());
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    // Names are gathered first and removed after the folder is closed, so it does not change while
    // it is being read.
    std::vector<std::string> left;
    while (const dirent* entry = ::readdir(dir))
        if (const pid_t writer = WriterOfCopy(entry->d_name, file); writer != 0 && HasEnded(writer))
            left.push_back(folder + entry->d_name);
    ::closedir(dir);
    for (const std::string& copy : left)
        ::unlink(copy.c_str()); // best effort: it only takes room
}

} // namespace

void ReplaceOutsideFile(const std::string& path, const void* contents, std::size_t size)
{
    RemoveCopiesOfEndedWriters(path);
    CreateRecordFile(path, contents, size);
}

FolderLock::FolderLock(const std::string& folder, std::chrono::milliseconds wait)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (fd_ < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Tried without blocking, since a blocking flock could outlast the deadline. The first try
    // comes before any look at the clock, so a wait of zero still takes a free lock.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        // The descriptor is closed here because the destructor does not run when a constructor
        // throws; the error was saved earlier, as close may change errno.
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd_);
            fd_ = -1;
            throw IoError(error, folder);
        }
        std::this_thread::sleep_for(kLockRetry);
    }
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_); // closing the descriptor releases the lock
}

} // namespace obrotki
