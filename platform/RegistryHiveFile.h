// The hive file as one registry call holds it, from construction to
// destruction: the hive's lock, the hive as the file holds it under that
// lock, and the atomic replacement of the file.
//
// Locking. Every call takes an advisory lock (flock) on "<hive file>.lock"
// beside the hive; the hive file itself cannot carry it, since a write
// replaces it by renaming. A call that only reads takes the lock shared. A
// call that may write takes it exclusive and keeps it from reading the hive
// to replacing it, so a write always applies to the file as the last write
// left it, never to a copy read earlier: processes, threads and binaries of
// one process writing at once lose no write of either. The lock is waited
// for at most TETRAD_REGISTRY_LOCK_TIMEOUT milliseconds (default 10000); a
// call that does not get it in time reads and changes nothing and fails with
// ERROR_LOCK_VIOLATION. The lock goes with the process that holds it, so a
// writer that dies leaves no lock behind.
//
// Writing. A write puts the whole hive in "<hive file>.tmp<process id>" in
// the hive's folder, flushes it to the disk, renames it over the hive file
// and flushes the folder. A reader, even one that takes no lock, sees the
// old file or the new one, never part of either; a writer killed at any
// point leaves the hive as it was before its write or as it is after. The
// next write removes temporaries of ended processes.
//
// Damaged and unreadable files. A missing or empty file is an empty hive. A
// damaged file yields every well-formed key and value; before a write
// replaces it, it is kept beside the hive as "<hive file>.damaged-" and the
// local time. A file that is there but cannot be read reads as an empty
// hive and is never written over (ERROR_ACCESS_DENIED).
//
// The object keeps no state beyond its call, so a child forked by a
// process may use the registry at once, unless another thread of the parent
// was inside a registry call when it forked.
#pragma once

#include <string>

#include "platform/RegistryHiveText.h"
#include "platform/WinTypes.h"

class RegistryHiveFile {
public:
    enum class Access { kRead, kWrite };

    // Takes the lock for `access` and reads the hive at `path`.
    RegistryHiveFile(std::string path, Access access);
    ~RegistryHiveFile();
    RegistryHiveFile(const RegistryHiveFile&) = delete;
    RegistryHiveFile& operator=(const RegistryHiveFile&) = delete;

    // ERROR_SUCCESS once the lock is held and the hive read;
    // ERROR_LOCK_VIOLATION when the lock was not had in time;
    // ERROR_ACCESS_DENIED when there is no hive file name or the lock file
    // cannot be made. Hive() is empty unless ERROR_SUCCESS.
    LONG Status() const { return m_status; }

    RegistryHive& Hive() { return m_hive; }

    // Replaces the hive file with Hive() (a kWrite holder only):
    // ERROR_SUCCESS, or ERROR_ACCESS_DENIED when the new file could not be
    // put in place (the old one stays) or not flushed to the disk.
    LONG Save();

private:
    enum class File {
        kWhole,       // missing, empty, or read in full
        kDamaged,     // some of it was left out: set aside before a write
        kUnreadable,  // there but not readable: never written over
    };

    LONG Lock();
    void Load();

    std::string m_path;
    Access m_access;
    int m_lock = -1;
    LONG m_status;
    RegistryHive m_hive;
    File m_file = File::kWhole;
    std::string m_damagedText;  // the bytes of a damaged file
};
