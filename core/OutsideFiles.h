// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files at places the player names or may have changed by hand (a set file, the settings file,
// an export's target): read only when they are regular files no longer than a bound, replaced
// only where no link leads to anything but a regular file; and the lock that makes each change
// of a folder of the player's files one step for every running copy of the game.

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace obrotki {

// A file that was not read: no regular file (a directory, a FIFO, a device), or longer than the
// bound its reader gave.
class FileRefused : public std::runtime_error {
public:
    enum class Reason { NotRegular, TooLarge };
    FileRefused(Reason reason, const std::string& path, std::size_t limit);
    Reason Why() const { return reason_; }

private:
    Reason reason_;
};

enum class Links { Follow, Refuse };

// The whole file at `path`, a regular file of at most `limit` bytes. It is opened without
// waiting and checked before a byte is read, so a FIFO or a device neither blocks nor floods the
// game. Links::Refuse refuses a symbolic link as the last part of the path (ELOOP). Other
// failures raise IoError.
std::string ReadBoundedFile(const std::string& path, std::size_t limit, Links links = Links::Follow);

// Whether a file may be created or replaced at `path`: nothing is there yet (not even a link),
// or what is there is a regular file, reached directly or through links that end at one. A
// link to a device, a FIFO, a directory or nowhere is never written through.
bool MayReplace(const std::string& path);

// Creates or replaces the file at `path` as CreateRecordFile does, through a synced temporary
// copy and a rename, so that the file holds its old bytes or its new ones, never a mix. First it
// takes away the copies of the same file ("<name>.<pid>.new") that writers killed in the middle
// of a replace left beside it: those whose process has ended. No lock guards a file outside the
// game's folder, so the copy of a writer still running stays.
void ReplaceOutsideFile(const std::string& path, const void* contents, std::size_t size);

// An exclusive advisory lock (flock) on a folder itself, held for one change of a file in it and
// the tidying of copies left by a copy of the game that ended in the middle of one. Waiting is
// bounded by `wait`, then IoError(EWOULDBLOCK) names the folder. A folder that cannot be opened
// is not locked: the change then fails or succeeds on its own.
class FolderLock {
public:
    FolderLock(const std::string& folder, std::chrono::milliseconds wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace obrotki
