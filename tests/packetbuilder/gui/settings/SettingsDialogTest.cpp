#include "packetbuilder/gui/settings/SettingsDialog.h"

#include "packetbuilder/settings/AdapterTexts.h"
#include "resources/SettingsDialogIds.h"
#include "tests/support/LinkedModule.h"
#include "tests/support/TestHost.h"
#include "tests/ui/support/Input.h"
#include "tests/ui/support/TestWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// Runs a script from inside the modal loop, and then clicks a button.
class KScriptedDialog : public KSettingsDialog {
public:
    using Script = std::function<void(KScriptedDialog&)>;

    KScriptedDialog(KPacketBuilderSettings& settings, Script script, UINT button)
        : KSettingsDialog(settings), mScript(std::move(script)), mButton(button)
    {
    }

    /// Tabs into the control and types over its text.
    void Enter(UINT id, std::string_view text) const
    {
        Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(id).Handle()), TRUE);
        Type(text);
    }

    void Choose(UINT id, const char* entry) const
    {
        Item(id).Send(CB_SELECTSTRING, -1, entry);
        Send(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), Item(id).Handle());
        PumpMessages();
    }

    uint64_t MacId(UINT id) const { return dynamic_cast<KMACAddressCtrl&>(*FromHandle(Item(id))).GetAddress(); }

private:
    LRESULT OnMessage(const KMessage& message) override
    {
        if (message.id == WM_INITDIALOG)
            Post(WM_APP);
        if (message.id != WM_APP)
            return KSettingsDialog::OnMessage(message);
        mScript(*this);
        return Send(WM_COMMAND, mButton);
    }

    Script mScript;
    UINT mButton;
};

class SettingsDialog : public testing::Test {
protected:
    SettingsDialog()
    {
        mSettings.AddAdapter(KOMMacId({0x02, 0, 0, 0, 0x01, 0x02}), "<Adapter Eth 2>", 2, false);
        mSettings.AddAdapter({}, AdapterTexts().manual, KAdapterDescription::kNoChannel, false);
        mSettings.sourcePort.SetInt(7);
        mSettings.sourceIPAddress.SetBytes({10, 0, 0, 1});
        mSettings.sourceIPv6Address.SetText("fe80::1");
    }

    void Run(UINT button, KScriptedDialog::Script script)
    {
        EXPECT_EQ(KScriptedDialog(mSettings, std::move(script), button).DoModal(mOwner), button);
    }

    bool IsModified() { return mHost.Setup().IsModified(); }

    KTestHost mHost{LinkedModule()};
    KTestWindow mOwner;
    KPacketBuilderSettings mSettings;
};

} // namespace

TEST_F(SettingsDialog, ShowsTheSettingsAndIsNoChangeWhenTheUserOnlyTabsThrough)
{
    mSettings.selections[MacIdSelection::Destination].Empty();
    Run(IDOK, [](KScriptedDialog& dialog) {
        EXPECT_EQ(dialog.MacId(IDC_SOURCE_MAC_ID), 0x020000000000);
        EXPECT_EQ(dialog.Item(IDC_DESTINATION_SELECTION).Text(), "<Config manual>");
        EXPECT_EQ(dialog.Item(IDC_SOURCE_PORT).Text(), "7");
        EXPECT_EQ(dialog.Item(IDC_SOURCE_IPV4).Text(), "10.0.0.1");
        EXPECT_EQ(dialog.Item(IDC_SOURCE_IPV6).Text(), "FE80:0:0:0:0:0:0:1");
        for (const UINT id : {1025, 1015, 1024, 1016, 1019, 1023, 1017, 1018, 1029, 1030, IDOK}) {
            EXPECT_TRUE(dialog.Item(id).HasFocus() || IsChild(dialog.Item(id), GetFocus())) << id;
            PressKey(VK_TAB);
        }
    });
    EXPECT_FALSE(IsModified());
}

TEST_F(SettingsDialog, ChangesTheSettingsWithOkAlone)
{
    const auto edit = [this](KScriptedDialog& dialog) {
        dialog.Enter(IDC_SOURCE_MAC_ID, "0a1B2c3d4e5f");
        dialog.Enter(IDC_DESTINATION_IPV4, "192.168.1.2");
        EXPECT_TRUE(IsModified());
        dialog.Enter(IDC_DESTINATION_IPV6, "::2");
        dialog.Enter(IDC_DESTINATION_PORT, "0x50");
    };
    Run(IDCANCEL, edit);
    EXPECT_EQ(mSettings.sourceMacId.ToText(), "02:00:00:00:00:00");
    EXPECT_EQ(mSettings.destinationPort.GetInt(), 0);

    Run(IDOK, edit);
    EXPECT_EQ(mSettings.sourceMacId.ToText(), "0A:1B:2C:3D:4E:5F");
    EXPECT_EQ(mSettings.destinationIPAddress.GetBytes(), (KOMIPAddressField::Bytes{192, 168, 1, 2}));
    EXPECT_EQ(mSettings.destinationIPv6Address.GetText(), "0:0:0:0:0:0:0:2");
    EXPECT_EQ(mSettings.destinationPort.GetInt(), 80);
    EXPECT_EQ(mSettings.sourcePort.GetInt(), 7);
}

TEST_F(SettingsDialog, CorrectsAFieldWhenItIsLeft)
{
    Run(IDCANCEL, [this](KScriptedDialog& dialog) {
        const std::tuple<UINT, const char*, const char*, bool> cases[] = {
            {IDC_SOURCE_PORT, "007", "7", false},
            {IDC_SOURCE_PORT, "65536", "65535", true},
            {IDC_SOURCE_PORT, "4294967297", "65535", false},
            {IDC_SOURCE_PORT, "-5", "0", true},
            {IDC_SOURCE_IPV6, "1::2::3", "FE80:0:0:0:0:0:0:1", false},
            {IDC_SOURCE_IPV6, "fe80::0001", "FE80:0:0:0:0:0:0:1", false},
            {IDC_SOURCE_IPV6, "ff02::1", "FF02:0:0:0:0:0:0:1", true},
        };
        for (const auto& [id, typed, shown, modified] : cases) {
            mHost.Setup().SetModified(false);
            dialog.Enter(id, typed);
            PressKey(VK_TAB);
            EXPECT_EQ(dialog.Item(id).Text(), shown) << typed;
            EXPECT_EQ(IsModified(), modified) << typed;
        }
    });
}

TEST_F(SettingsDialog, AnAdapterGivesItsAddressAndTypingMakesTheSelectionManual)
{
    Run(IDOK, [this](KScriptedDialog& dialog) {
        dialog.Choose(IDC_SOURCE_SELECTION, "<Adapter Eth 2>");
        dialog.Choose(IDC_DESTINATION_SELECTION, "<Adapter Eth 2>");
        EXPECT_TRUE(IsModified());
        EXPECT_EQ(dialog.MacId(IDC_SOURCE_MAC_ID), 0x020000000102);
        dialog.Enter(IDC_SOURCE_MAC_ID, "06");
        EXPECT_EQ(dialog.Item(IDC_SOURCE_SELECTION).Text(), "<Config manual>");
        EXPECT_EQ(LOWORD(dialog.Send(DM_GETDEFID)), IDOK);
    });
    EXPECT_EQ(mSettings.sourceMacId.ToText(), "06:00:00:00:01:02");
    EXPECT_EQ(mSettings.selections[MacIdSelection::Source], "<Config manual>");
    EXPECT_EQ(mSettings.destinationMacId.ToText(), "02:00:00:00:01:02");
    EXPECT_EQ(mSettings.selections[MacIdSelection::Destination], "<Adapter Eth 2>");
}

TEST_F(SettingsDialog, OnWlanIsShorterByTheInternetRows)
{
    int ethernetHeight = 0;
    Run(IDCANCEL, [&](KScriptedDialog& dialog) { ethernetHeight = dialog.ClientRect().Height(); });
    mSettings.busProtocol = BusProtocol::Wlan;
    Run(IDCANCEL, [&](KScriptedDialog& dialog) {
        EXPECT_FALSE(dialog.Item(IDC_SOURCE_IPV4).Style() & WS_VISIBLE);
        EXPECT_FALSE(dialog.Item(IDC_DESTINATION_IPV6_LABEL).Style() & WS_VISIBLE);
        EXPECT_LT(dialog.Item(IDC_DESTINATION_PORT).Bounds().bottom, dialog.Item(IDC_SETTINGS_GROUP).Bounds().bottom);
        EXPECT_LT(dialog.Item(IDC_SETTINGS_GROUP).Bounds().bottom, dialog.Item(IDOK).Bounds().top);
        EXPECT_LT(dialog.Item(IDOK).Bounds().bottom, dialog.ClientRect().bottom);
        EXPECT_LT(dialog.ClientRect().Height(), ethernetHeight);
    });
}

TEST_F(SettingsDialog, AsksTheHostForHelp)
{
    Run(IDCANCEL, [](KScriptedDialog& dialog) {
        Click(dialog.Item(IDC_SETTINGS_HELP));
        const HELPINFO request{sizeof request};
        dialog.Send(WM_HELP, 0, &request);
    });
    EXPECT_EQ(mHost.HelpTopics(), std::vector(2, HelpTopic::PacketBuilderConfiguration));
}
