/*
 * Puts the host's questions to the user in modal dialogs, and hands the answers back as values. In
 * the two dialog classes DoDataExchange serves both directions: it fills the controls, and when
 * IsSaving is true it reads them. The questions for a file share AskForFile and differ only in the
 * system dialog and one flag. Callers deal in UTF-8, so text is converted on its way in and out.
 */
#include "host/app/gui/Dialogs.h"

#include "framework/com/CodePage.h"
#include "framework/window/Controls.h"
#include "framework/window/Dialog.h"
#include "host/app/gui/HostIds.h"
#include "host/core/system/Text.h"

#include <commdlg.h>

namespace NHost {
namespace {

constexpr DWORD kLongestPath = 4096;

class KChannelDialog final : public KDialog {
public:
    KChannelDialog(BusType bus, uint32_t count) : KDialog(IDD_CHANNEL), mBus(bus), mCount(count) {}

    /// Nothing until the user has confirmed one.
    std::optional<KChannelId> Channel() const { return mChannel; }

private:
    void DoDataExchange(KDataExchange& exchange) override
    {
        exchange.Control(IDC_CHANNEL, mList);
        if (exchange.IsSaving()) {
            // The entries were added from channel 1 upwards, so selection 0 stands for channel 1
            // and selection 2 for channel 3.
            mChannel = KChannelId{mBus, static_cast<uint32_t>(mList.Selection()) + 1};
            return;
        }
        for (uint32_t number = 1; number <= mCount; ++number)
            mList.Add(KChannelId{mBus, number}.Name());
        mList.Select(0);
    }

    BusType mBus;
    uint32_t mCount;
    std::optional<KChannelId> mChannel;
    KComboBoxCtrl mList;
};

class KRenameDialog final : public KDialog {
public:
    // mName is kept in the ANSI code page for the exchange with the control; Name converts it back
    // to UTF-8.
    explicit KRenameDialog(const std::string& name) : KDialog(IDD_RENAME), mName(Narrow(ToWide(name), CP_ACP)) {}

    std::string Name() const { return ToUtf8(Widen(mName, CP_ACP)); }

private:
    void DoDataExchange(KDataExchange& exchange) override
    {
        exchange.Text(IDC_NAME, mName);
        // Only the way back from the control is checked, so the dialog may open with an empty
        // name.
        if (exchange.IsSaving() && mName.empty())
            exchange.Fail(IDC_NAME);
    }

    std::string mName;
};

std::optional<std::string> AskForFile(HWND owner, const std::string& path, BOOL (*dialog)(OPENFILENAMEW*), DWORD flags)
{
    // The dialogs know neither relative paths nor forward slashes.
    std::wstring file(kLongestPath, L'\0');
    // The buffer carries the path in and the user's choice out. Without a path it stays all zeros,
    // and the dialog starts with no file name.
    if (!path.empty())
        GetFullPathNameW(ToWide(path).c_str(), kLongestPath, file.data(), nullptr);

    OPENFILENAMEW request{.lStructSize = sizeof request,
                          .hwndOwner = owner,
                          .lpstrFilter = L"Configurations (*.json)\0*.json\0All files\0*\0",
                          .lpstrFile = file.data(),
                          .nMaxFile = kLongestPath,
                          // The command line's paths are relative to the folder in which the program started.
                          .Flags = flags | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                          .lpstrDefExt = L"json"};
    // The dialogs answer FALSE for a cancel and for an error alike, and either becomes an empty
    // answer.
    if (!dialog(&request))
        return std::nullopt;
    return ToUtf8(request.lpstrFile);
}

} // namespace

std::optional<KChannelId> AskForChannel(HWND owner, BusType bus, const KChannelCounts& channels)
{
    // A count of zero is treated like one: the answer is channel 1.
    if (channels.Of(bus) <= 1)
        return KChannelId{bus, 1};
    KChannelDialog dialog(bus, channels.Of(bus));
    // The result of DoModal isn't needed, since mChannel is set only when the selection is saved.
    dialog.DoModal(owner);
    return dialog.Channel();
}

std::optional<std::string> AskForName(HWND owner, const std::string& name)
{
    KRenameDialog dialog(name);
    if (dialog.DoModal(owner) != IDOK)
        return std::nullopt;
    return dialog.Name();
}

std::optional<std::string> AskForFileToOpen(HWND owner, const std::string& path)
{
    return AskForFile(owner, path, GetOpenFileNameW, OFN_FILEMUSTEXIST);
}

std::optional<std::string> AskForFileToSave(HWND owner, const std::string& path)
{
    return AskForFile(owner, path, GetSaveFileNameW, OFN_OVERWRITEPROMPT);
}

int ShowMessage(HWND owner, const std::string& text, UINT flags)
{
    return MessageBoxW(owner, ToWide(text).c_str(), L"Lumbra", flags);
}

} // namespace NHost
