#include "DataFile.h"

#include "Errors.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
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

} // namespace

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

void ReadRecord(const std::string& path, Access access, void* record, std::size_t size)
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
            throw IoError(IoError::kEndOfFile, path);
        done += static_cast<std::size_t>(got);
    }
    file.Close();
}

void WriteRecord(const std::string& path, const void* record, std::size_t size)
{
    FileHandle file(path, O_RDWR);
    WriteAllAt(file, path, record, size);
    file.Close();
}

void CreateRecordFile(const std::string& path, const void* record, std::size_t size)
{
    // The record is written under a temporary name and moved into place, so a crash never
    // leaves an empty or half-written file under the real name.
    const std::string temporary = path + ".new";
    {
        FileHandle file(temporary, O_RDWR | O_CREAT | O_TRUNC);
        try {
            WriteAllAt(file, temporary, record, size);
            file.Close();
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw IoError(error, path);
    }
}

} // namespace obrotki
