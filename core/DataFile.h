// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file layer: fixed-size records read and written at the start of a file in the working
// directory, and the lock that makes each change of a record one step for every running copy of
// the game. Every step is checked and a failure raises IoError.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace obrotki {

// The name under which a data file exists in the working directory, compared without regard
// to letter case (the files come from a case-insensitive file system). The exact name wins
// when several match; directories do not count.
std::optional<std::string> FindDataFile(const std::string& name);

enum class Access { ReadOnly, ReadWrite };

// Reads `size` bytes from the start of an existing file. A short file raises
// IoError(kEndOfFile) after the bytes that did arrive were stored in `record`.
void ReadRecord(const std::string& path, Access access, void* record, std::size_t size);

// Reads at most `size` bytes from the start of an existing file and returns how many it held:
// fewer than `size` for a short file, whose bytes fill the start of `record`.
std::size_t ReadRecordPart(const std::string& path, Access access, void* record, std::size_t size);

// Writes `size` bytes over the start of an existing file, keeping whatever follows them. The
// new contents replace the file through a synced copy, so a crash or a failing write never
// leaves a mix of the old and new record. Where the directory has no room or no permission for
// the copy, the record is written in place, as a full disk must not stop a game being saved.
void WriteRecord(const std::string& path, const void* record, std::size_t size);

// Creates the file with the record in it, or replaces the file of that name; the record is
// written under a temporary name first, so the real name never holds a half-written file.
void CreateRecordFile(const std::string& path, const void* record, std::size_t size);

// The file that `entry`, a name in the same directory, is the temporary copy of while that file
// is replaced ("<name>.<pid>.new", named after the process that writes it); empty for a name
// that is no such copy. A copy outlives its change only when its writer ended in the middle.
std::string FileOfTemporaryCopy(const std::string& entry);
// Another copy of the game holds the lock for the few milliseconds of one change; one that holds
// it for seconds is stuck, and the change fails as a save that cannot write.
inline constexpr std::chrono::milliseconds kRecordLockWait{2000};

// An exclusive advisory lock (flock) on the directory that holds a data file, held for one
// change of a record: the read of the file as it is now, the temporary copy and the rename.
// Several copies of the game started in one directory, under one account or several, thus
// change the files one after the other, and no file of the lock's own is left beside them. The
// data file cannot carry the lock itself, as a save replaces it by a rename. The kernel drops
// the lock when its holder ends, however it ends, so a killed copy never blocks the others.
// The lock is the directory's, not one file's: a change of "Stat.dat" and one of "Statx.dat"
// take turns too. A thread that holds it may take it again (a change within a change: the
// records of one game lie in one directory, and the lock first taken stands for both); other
// threads of the process wait as other processes do.
class RecordLock {
public:
    // Takes the lock of the directory of `dataFile`, waiting at most `wait`, else raises
    // IoError(EWOULDBLOCK) naming the data file. A directory that cannot be opened for reading
    // has the data file itself locked instead, and when that is missing too nothing is.
    explicit RecordLock(const std::string& dataFile, std::chrono::milliseconds wait = kRecordLockWait);
    ~RecordLock();
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;
};

} // namespace obrotki
