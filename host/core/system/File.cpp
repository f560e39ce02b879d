#include "host/core/system/File.h"

#include "host/core/config/HostError.h"
#include "host/core/system/Text.h"

namespace NHost {
namespace {

constexpr DWORD kLongestPath = 32768;
constexpr size_t kMegabyte = 1 << 20;
constexpr size_t kLargestFile = 256 * kMegabyte;

[[noreturn]] void RaiseLastError(const std::string& name, const char* what)
{
    const DWORD error = GetLastError();
    throw KHostError(name, what + (": " + SystemErrorText(error)));
}

/// Empty when the file can't be opened.
KHandle Open(const std::string& path, DWORD access, DWORD disposition)
{
    HANDLE file = CreateFileW(ToWide(path).c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    return KHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

} // namespace

KOutputFile::KOutputFile(const std::string& path, const std::string& name)
    : mName(name.empty() ? path : name), mFile(Open(path, GENERIC_WRITE, CREATE_ALWAYS))
{
    if (!mFile)
        RaiseLastError(mName, "cannot write");
}

void KOutputFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(mFile.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
            RaiseLastError(mName, "cannot write");
        bytes.remove_prefix(written);
    }
}

void KOutputFile::Commit()
{
    if (!FlushFileBuffers(mFile.get()))
        RaiseLastError(mName, "cannot write");
}

std::string ProgramFolder()
{
    std::wstring program(kLongestPath, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), kLongestPath));
    return ToUtf8(program.substr(0, program.rfind(L'\\') + 1));
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesW(ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadWholeFile(const std::string& path)
{
    const KHandle file = Open(path, GENERIC_READ, OPEN_EXISTING);
    if (!file)
        RaiseLastError(path, "cannot read");

    std::string content;
    std::string chunk(kMegabyte, '\0');
    while (content.size() <= kLargestFile) {
        DWORD count = 0;
        if (!ReadFile(file.get(), chunk.data(), kMegabyte, &count, nullptr) && GetLastError() != ERROR_BROKEN_PIPE)
            RaiseLastError(path, "cannot read");
        if (count == 0)
            return content;
        content.append(chunk, 0, count);
    }
    throw KHostError(path, "cannot read: larger than " + std::to_string(kLargestFile / kMegabyte) + " MB");
}

void ReplaceWholeFile(const std::string& path, std::string_view content)
{
    // Process ids repeat from one Wine server to the next, so the time helps to keep two writers apart.
    const std::string temporary = path + '.' + std::to_string(GetCurrentProcessId() ^ GetTickCount()) + ".tmp";
    try {
        {
            KOutputFile file(temporary, path);
            file.Write(content);
            file.Commit();
        }
        if (!MoveFileExW(ToWide(temporary).c_str(), ToWide(path).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            RaiseLastError(path, "cannot write");
    } catch (...) {
        DeleteFileW(ToWide(temporary).c_str());
        throw;
    }
}

} // namespace NHost
