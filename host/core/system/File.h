#pragma once

// Files by their UTF-8 paths. Every failure raises a KHostError that starts with the path.

#include "host/core/system/Handle.h"

#include <string>

namespace NHost {

/// A file that is written from its start.
class KOutputFile {
public:
    /// Messages call the file by its name, which is its path unless one is given.
    explicit KOutputFile(const std::string& path, const std::string& name = {});

    void Write(std::string_view bytes);
    /// Returns when the bytes are on the disk.
    void Commit();

private:
    std::string mName;
    KHandle mFile;
};

/// Ends with a backslash.
std::string ProgramFolder();

bool FileExists(const std::string& path);
std::string ReadWholeFile(const std::string& path);

/// Whatever happens, the path holds either what it held before, or all of the new content.
void ReplaceWholeFile(const std::string& path, std::string_view content);

} // namespace NHost
