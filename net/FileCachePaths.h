// Where the file cache keeps the files of URLs. Avatar item pictures (URLs
// under the avatar item base address) go to the avatar directory, in one of
// 64 bucket directories chosen by a hash of the file name; every other URL
// goes to the general directory under a name made of the URL itself.
//
// The original layout separates directories with '\'; here every separator
// of a file path is '/'. The characters of a URL kept in a file name are
// mapped as before ('/' 'C', ':' 'A', '\' 'B', '_' 'T').
#pragma once

#include <cstddef>
#include <string>

class FileCachePaths {
public:
    // The portal's address of avatar item pictures, ending in '/'.
    static constexpr const char* kDefaultAvatarItemBase = "http://file.tamarin.example/avatar/item/";

    // Directories as given; each is empty or ends in '/'.
    FileCachePaths(std::string avatarDirectory, std::string generalDirectory);
    // The directories of this installation: the install root of the current
    // user's registry followed by "Avatar/" (empty without a root, so that
    // buckets are relative to the current directory), and the directory of
    // the running program followed by "cachefiles/".
    static FileCachePaths ForInstallation();
    static std::string ReadInstallRoot();
    static std::string ProgramDirectory();

    const std::string& AvatarDirectory() const { return m_avatarDirectory; }
    const std::string& GeneralDirectory() const { return m_generalDirectory; }
    const std::string& AvatarItemBase() const { return m_avatarItemBase; }
    void SetAvatarItemBase(std::string base) { m_avatarItemBase = std::move(base); }

    // The local path of `url` for a buffer of `bufferSize` characters (the
    // result has at most bufferSize - 1), creating its directory; empty when
    // the URL has no local path.
    std::string LocalPath(const char* url, std::size_t bufferSize) const;
    // The bucket (0 to 63) of an avatar picture's file name.
    static int AvatarBucket(const std::string& fileName);
    // Creates the directory and its missing parents; true when it exists.
    static bool MakeDirectories(const std::string& directory);

private:
    std::string AvatarPath(const std::string& url, std::size_t bufferSize) const;
    std::string GeneralPath(const std::string& url, std::size_t bufferSize) const;

    std::string m_avatarDirectory;
    std::string m_generalDirectory;
    std::string m_avatarItemBase = kDefaultAvatarItemBase;
};
