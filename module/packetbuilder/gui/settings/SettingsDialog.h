#pragma once

#include "framework/window/Controls.h"
#include "framework/window/Dialog.h"
#include "packetbuilder/settings/PacketBuilderSettings.h"
#include "ui/controls/MACAddressCtrl.h"

/// The modal dialog in which the user edits what a packet builder gives its new frames:
/// `KSettingsDialog(settings).DoModal(owner)`. It works on copies, which reach the settings with OK.
class KSettingsDialog : public KDialog {
public:
    explicit KSettingsDialog(KPacketBuilderSettings& settings);

protected:
    LRESULT OnMessage(const KMessage& message) override;
    bool OnCommand(const KCommand& command) override;
    void OnInitDialog() override;
    void DoDataExchange(KDataExchange& exchange) override;
    void OnOK() override;

private:
    /// What tells the source's half of the dialog from the destination's.
    struct KSideFacts;

    /// The controls and the working copies of the source, or of the destination.
    struct KSide {
        const KSideFacts& facts;

        KComboBoxCtrl selectionList;
        KMACAddressCtrl macIdCtrl;
        KEditCtrl portEdit;
        KIPAddressCtrl ipAddressCtrl;
        KEditCtrl ipv6AddressEdit;

        KStringBuffer selection;
        KOMMacId macId;
        KOMNumber port;
        KOMIPAddressField ipAddress;
        NCommon::NIP::KIPv6Address ipv6Address;
    };

    void CreateMacIdCtrls();
    void Load(KSide& side);
    void Store(const KSide& side);
    void HideInternetRows();
    void SetTabOrder() const;

    void OnSelectionChanged(KSide& side);
    void OnMacIdEdited(WPARAM control);
    /// Each checks what its control holds, and makes that the working copy.
    void TakeMacId(KSide& side) const;
    void TakePort(KSide& side) const;
    void TakeIPAddress(KSide& side) const;
    void TakeIPv6Address(KSide& side) const;
    void TakeField(KSide& side, UINT id) const;

    void MarkModified() const;
    void ShowHelp() const;

    KPacketBuilderSettings& mSettings;
    KSide mSource;
    KSide mDestination;
    bool mInitialized = false;
};
