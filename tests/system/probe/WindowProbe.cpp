// The eyes and hands of the system tests among the windows of their Wine session. It reads one command a line, a word
// and its numbers, and answers each with one line of JSON.

#include "framework/window/WindowHandle.h"

#include <winternl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

namespace {

using Numbers = std::array<int64_t, 5>;

constexpr const char* kNothing = "null";

KWindowHandle ToWindow(int64_t number)
{
    return reinterpret_cast<HWND>(number);
}

std::string Json(HWND window)
{
    return std::to_string(reinterpret_cast<intptr_t>(window));
}

std::string Json(const KRect& rect)
{
    std::ostringstream json;
    json << '[' << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom << ']';
    return json.str();
}

std::string Json(std::wstring_view text)
{
    std::string json = "\"";
    for (const wchar_t character : text) {
        char escaped[sizeof "\\uFFFF"];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", character);
        json += escaped;
    }
    return json + '"';
}

/// The visible windows in a parent, the topmost first, each with those in it. Reading them sends no message.
std::string DescribeChildren(HWND parent)
{
    std::string json;
    for (KWindowHandle window = GetTopWindow(parent); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (!(window.Style() & WS_VISIBLE))
            continue;
        std::array<wchar_t, 256> windowClass{};
        std::array<wchar_t, 256> name{};
        GetClassNameW(window, windowClass.data(), windowClass.size());
        InternalGetWindowText(window, name.data(), name.size());
        json += (json.empty() ? "[" : ",[") + Json(window) + ',' + std::to_string(window.ControlId()) + ',' +
                Json(windowClass.data()) + ',' + Json(name.data()) + ',' + std::to_string(window.Style()) + ',' +
                Json(window.WindowRect()) + ',' + Json(window.ToScreen(window.ClientRect())) + ',' +
                DescribeChildren(window) + ']';
    }
    return '[' + json + ']';
}

GUITHREADINFO ForegroundThread()
{
    GUITHREADINFO thread{sizeof thread};
    GetGUIThreadInfo(0, &thread);
    return thread;
}

/// A modal dialog is active from the start, but shows itself only when everything else is done.
bool IsDialogComing()
{
    const KWindowHandle active = ForegroundThread().hwndActive;
    return active.Exists() && !active.IsVisible();
}

/// settle WINDOW MILLISECONDS: whether the window's thread ran out of work in that time. A thread paints only when no
/// input and no posted message is left, so a pixel that waits to be painted marks the end of its queue.
std::string Settle(const Numbers& numbers)
{
    const KWindowHandle window = ToWindow(numbers[0]);
    const auto patience = static_cast<UINT>(numbers[1]);
    const ULONGLONG deadline = GetTickCount64() + patience;
    window.Invalidate({0, 0, 1, 1}, false);
    while (GetUpdateRect(window, nullptr, FALSE) || IsDialogComing()) {
        if (GetTickCount64() > deadline)
            return "false";
        Sleep(1);
    }
    if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, patience, nullptr))
        return "false";
    // The windows inside would be painted next, unless new input came first.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return "true";
}

/// text WINDOW: what the window itself answers when it is asked for its text.
std::string Text(const Numbers& numbers)
{
    constexpr size_t kRoom = 1 << 18;
    std::wstring text(kRoom, L'\0');
    SendMessageW(ToWindow(numbers[0]), WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return Json(text.c_str());
}

/// input: the active window, the one that holds the mouse, and that of an open menu.
std::string InputState(const Numbers&)
{
    const GUITHREADINFO thread = ForegroundThread();
    return '[' + Json(thread.hwndActive) + ',' + Json(thread.hwndCapture) + ',' + Json(thread.hwndMenuOwner) + ']';
}

/// send WINDOW MESSAGE WPARAM LPARAM: the window's answer.
std::string Send(const Numbers& numbers)
{
    return std::to_string(ToWindow(numbers[0]).Send(numbers[1], numbers[2], numbers[3]));
}

/// post WINDOW MESSAGE WPARAM LPARAM
std::string Post(const Numbers& numbers)
{
    ToWindow(numbers[0]).Post(numbers[1], numbers[2], numbers[3]);
    return kNothing;
}

/// resize WINDOW WIDTH HEIGHT
std::string Resize(const Numbers& numbers)
{
    SetWindowPos(ToWindow(numbers[0]), nullptr, 0, 0, static_cast<int>(numbers[1]), static_cast<int>(numbers[2]),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
    return kNothing;
}

/// mouse X Y FLAGS WHEEL TIME: one event at that place on the screen, with its MOUSEEVENTF_ flags.
std::string Mouse(const Numbers& numbers)
{
    const auto absolute = [](int64_t pixel, int metric) {
        constexpr int64_t kRange = 0x10000;
        const int64_t pixels = GetSystemMetrics(metric);
        return static_cast<LONG>((pixel * kRange + pixels - 1) / pixels);
    };
    INPUT input{.type = INPUT_MOUSE};
    input.mi = {.dx = absolute(numbers[0], SM_CXSCREEN),
                .dy = absolute(numbers[1], SM_CYSCREEN),
                .mouseData = static_cast<DWORD>(numbers[3]),
                .dwFlags = static_cast<DWORD>(numbers[2]) | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                .time = static_cast<DWORD>(numbers[4])};
    SendInput(1, &input, sizeof input);
    return kNothing;
}

/// keys KEY...: presses the virtual keys in this order, and releases them in the opposite one.
std::string Keys(const Numbers& keys)
{
    const auto strike = [](int64_t key, DWORD flags) {
        if (key >= VK_PRIOR && key <= VK_DELETE)
            flags |= KEYEVENTF_EXTENDEDKEY; // Not their twins on the number pad.
        if (key)
            keybd_event(static_cast<BYTE>(key), static_cast<BYTE>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)), flags, 0);
    };
    for (const int64_t key : keys)
        strike(key, 0);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        strike(*key, KEYEVENTF_KEYUP);
    return kNothing;
}

/// type CHARACTER: the keys for an ASCII character.
std::string Type(const Numbers& numbers)
{
    const SHORT key = VkKeyScanA(static_cast<char>(numbers[0]));
    return Keys({HIBYTE(key) & 1 ? VK_SHIFT : 0, LOBYTE(key)});
}

std::string Windows(const Numbers&)
{
    return DescribeChildren(GetDesktopWindow());
}

DWORD ProcessOf(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

/// The windows of a process, hidden and message-only ones too.
int CountWindows(DWORD process)
{
    int count = 0;
    const WNDENUMPROC countOne = [](HWND, LPARAM total) -> BOOL { return ++*reinterpret_cast<int*>(total); };
    std::vector<HWND> tops;
    const WNDENUMPROC collect = [](HWND window, LPARAM found) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        return TRUE;
    };
    EnumWindows(collect, reinterpret_cast<LPARAM>(&tops));
    for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));)
        tops.push_back(window);
    for (HWND window : tops) {
        if (ProcessOf(window) != process)
            continue;
        ++count;
        EnumChildWindows(window, countOne, reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

/// GetGuiResources answers 0 under Wine. There, as on Windows, the process's table of GDI handles lies in its own
/// memory at a place that its environment block gives, with an entry for every possible handle, and an entry in use
/// has a type.
int CountGdiObjects(HANDLE process)
{
    if (const DWORD count = GetGuiResources(process, GR_GDIOBJECTS))
        return static_cast<int>(count);
    struct Entry {
        UINT64 object;
        UINT32 owner;
        UINT16 unique;
        UINT8 type;
        UINT8 flags;
        UINT64 user;
    };
    static_assert(sizeof(Entry) == 24);
    constexpr size_t kTablePlace = 0xF8;
    constexpr size_t kEntries = 0x10000;

    PROCESS_BASIC_INFORMATION basic{};
    UINT64 table = 0;
    if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0 ||
        !ReadProcessMemory(process, reinterpret_cast<const char*>(basic.PebBaseAddress) + kTablePlace, &table,
                           sizeof table, nullptr) ||
        !table)
        return -1;
    std::vector<Entry> entries(kEntries);
    if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(), kEntries * sizeof(Entry),
                           nullptr))
        return -1;
    return static_cast<int>(std::ranges::count_if(entries, [](const Entry& entry) { return entry.type != 0; }));
}

/// GetProcessHandleCount answers 0 under Wine, but the system's list of all handles is whole.
int CountHandles(HANDLE process, DWORD id)
{
    if (DWORD count = 0; GetProcessHandleCount(process, &count) && count)
        return static_cast<int>(count);
    struct Entry {
        ULONG process;
        UCHAR type;
        UCHAR flags;
        USHORT value;
        void* object;
        ACCESS_MASK access;
    };
    constexpr auto kHandleList = static_cast<SYSTEM_INFORMATION_CLASS>(16);
    constexpr auto kTooSmall = static_cast<NTSTATUS>(0xC0000004);
    std::vector<ULONG_PTR> list(1 << 14);
    NTSTATUS status = 0;
    const auto bytes = [&] { return static_cast<ULONG>(list.size() * sizeof list[0]); };
    while ((status = NtQuerySystemInformation(kHandleList, list.data(), bytes(), nullptr)) == kTooSmall)
        list.resize(list.size() * 2);
    if (status != 0)
        return -1;
    const auto count = static_cast<ULONG>(list[0]);
    const auto* entries = reinterpret_cast<const Entry*>(&list[1]);
    return static_cast<int>(
        std::count_if(entries, entries + count, [id](const Entry& entry) { return entry.process == id; }));
}

/// resources WINDOW: what the window's process holds, as {"gdi": N, "user": N, "handles": N}. Where the system doesn't
/// count USER objects, they are its windows; -1 is a count that cannot be had.
std::string Resources(const Numbers& numbers)
{
    const DWORD id = ProcessOf(ToWindow(numbers[0]));
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
    if (!process)
        return kNothing;
    const int gdi = CountGdiObjects(process);
    const DWORD user = GetGuiResources(process, GR_USEROBJECTS);
    const int handles = CountHandles(process, id);
    CloseHandle(process);
    return "{\"gdi\":" + std::to_string(gdi) +
           ",\"user\":" + std::to_string(user ? static_cast<int>(user) : CountWindows(id)) +
           ",\"handles\":" + std::to_string(handles) + '}';
}

} // namespace

int main()
{
    const std::map<std::string, std::string (*)(const Numbers&)> commands = {
        {"windows", Windows}, {"settle", Settle}, {"text", Text},          {"input", InputState},
        {"send", Send},       {"post", Post},     {"resize", Resize},      {"mouse", Mouse},
        {"keys", Keys},       {"type", Type},     {"resources", Resources}};
    SetProcessDPIAware();
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command;
        Numbers numbers{};
        words >> command;
        for (int64_t& number : numbers)
            words >> number;
        std::cout << commands.at(command)(numbers) << std::endl;
    }
}
