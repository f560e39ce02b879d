#include "host/app/session/Console.h"

#include "host/core/config/HostError.h"
#include "host/core/system/Text.h"

#include <algorithm>

namespace NHost {
namespace {

bool Write(DWORD stream, std::string_view text)
{
    HANDLE handle = GetStdHandle(stream);
    DWORD written = 0;
    if (DWORD mode = 0; GetFileType(handle) == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode)) {
        const std::wstring wide = ToWide(text);
        return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    }
    for (; !text.empty(); text.remove_prefix(written)) {
        if (!WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
            return false;
    }
    return true;
}

} // namespace

bool Print(std::string_view text)
{
    if (Write(STD_OUTPUT_HANDLE, text))
        return true;
    const DWORD error = GetLastError();
    if (error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED)
        return false;
    throw KHostError("standard output", "cannot write: " + SystemErrorText(error));
}

void PrintProblem(std::string_view problem)
{
    // A path or an argument may hold line breaks.
    std::string line(problem);
    std::replace_if(
        line.begin(), line.end(), [](unsigned char character) { return character < ' '; }, ' ');
    Write(STD_ERROR_HANDLE, "lumbra-host: " + line + '\n');
}

} // namespace NHost
