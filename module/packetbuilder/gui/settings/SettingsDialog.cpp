#include "packetbuilder/gui/settings/SettingsDialog.h"

#include "objectmodel/NumberParsing.h"
#include "packetbuilder/settings/AdapterTexts.h"
#include "plugin/host/HostAccess.h"
#include "plugin/host/OnlineHelpManager.h"
#include "resources/SettingsDialogIds.h"
#include "ui/support/Dpi.h"

#include <algorithm>

using NCommon::NIP::KIPv6Address;

struct KSettingsDialog::KSideFacts {
    UINT selectionId;
    UINT macIdId;
    UINT portId;
    UINT ipAddressId;
    UINT ipv6AddressId;
    const char* macIdCtrlName;

    MacIdSelection selection;
    KOMMacId KPacketBuilderSettings::*macId;
    KOMNumber KPacketBuilderSettings::*port;
    KOMIPAddressField KPacketBuilderSettings::*ipAddress;
    KIPv6Address KPacketBuilderSettings::*ipv6Address;

    static const KSideFacts kSource;
    static const KSideFacts kDestination;
};

const KSettingsDialog::KSideFacts KSettingsDialog::KSideFacts::kSource = {
    .selectionId = IDC_SOURCE_SELECTION,
    .macIdId = IDC_SOURCE_MAC_ID,
    .portId = IDC_SOURCE_PORT,
    .ipAddressId = IDC_SOURCE_IPV4,
    .ipv6AddressId = IDC_SOURCE_IPV6,
    .macIdCtrlName = "mDefSrcMacIdEditCtrl",
    .selection = MacIdSelection::Source,
    .macId = &KPacketBuilderSettings::sourceMacId,
    .port = &KPacketBuilderSettings::sourcePort,
    .ipAddress = &KPacketBuilderSettings::sourceIPAddress,
    .ipv6Address = &KPacketBuilderSettings::sourceIPv6Address,
};

const KSettingsDialog::KSideFacts KSettingsDialog::KSideFacts::kDestination = {
    .selectionId = IDC_DESTINATION_SELECTION,
    .macIdId = IDC_DESTINATION_MAC_ID,
    .portId = IDC_DESTINATION_PORT,
    .ipAddressId = IDC_DESTINATION_IPV4,
    .ipv6AddressId = IDC_DESTINATION_IPV6,
    .macIdCtrlName = "mDefDestMacIdEditCtrl",
    .selection = MacIdSelection::Destination,
    .macId = &KPacketBuilderSettings::destinationMacId,
    .port = &KPacketBuilderSettings::destinationPort,
    .ipAddress = &KPacketBuilderSettings::destinationIPAddress,
    .ipv6Address = &KPacketBuilderSettings::destinationIPv6Address,
};

namespace {

constexpr int kMacIdCtrlMargin = 4;
constexpr uint64_t kMaxPort = 65535;

/// An address as its control has it: a number whose most significant byte is the address's first.
template <size_t Size>
uint64_t ToNumber(const std::array<uint8_t, Size>& bytes)
{
    uint64_t number = 0;
    for (const uint8_t byte : bytes)
        number = number << 8 | byte;
    return number;
}

/// False when the address has that value already.
template <class Address>
bool Assign(Address& address, uint64_t number)
{
    if (number == ToNumber(address.GetBytes()))
        return false;
    typename Address::Bytes bytes;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, number >>= 8)
        *byte = static_cast<uint8_t>(number);
    address.SetBytes(bytes);
    return true;
}

void ShowMacId(KMACAddressCtrl& control, const KOMMacId& macId)
{
    control.EnableChangeNotify(false);
    control.SetAddress(ToNumber(macId.GetBytes()));
    control.EnableChangeNotify(true);
}

void PlaceBetween(const KWindow& control, const KWindow& above, const KWindow& below)
{
    const KRect list = above.Bounds();
    const int margin = ScaleY(kMacIdCtrlMargin);
    control.Move({list.left, list.bottom + margin, list.right, below.Bounds().top - margin});
}

/// Moves the edges of a window up by so many pixels.
void Raise(KWindowHandle window, int top, int bottom)
{
    const KRect bounds = window.Bounds();
    window.Move({bounds.left, bounds.top - top, bounds.right, bounds.bottom - bottom});
}

} // namespace

KSettingsDialog::KSettingsDialog(KPacketBuilderSettings& settings)
    : KDialog(IDD_SETTINGS), mSettings(settings), mSource{KSideFacts::kSource}, mDestination{KSideFacts::kDestination}
{
}

LRESULT KSettingsDialog::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_CREATE: CreateMacIdCtrls(); break;
    case WM_HELP: ShowHelp(); break;
    case WM_DESTROY: mInitialized = false; break;
    // Not passed on: to the dialog manager, this number is the order to change the default button.
    case KMACAddressCtrl::kChangedMessage: OnMacIdEdited(message.wParam); return 0;
    default: break;
    }
    return KDialog::OnMessage(message);
}

bool KSettingsDialog::OnCommand(const KCommand& command)
{
    if (command.id == IDC_SETTINGS_HELP && command.code == BN_CLICKED) {
        ShowHelp();
        return true;
    }
    for (KSide* side : {&mSource, &mDestination}) {
        if (command.id == side->facts.selectionId && command.code == CBN_SELCHANGE)
            OnSelectionChanged(*side);
        else if (command.code == EN_KILLFOCUS && mInitialized)
            TakeField(*side, command.id);
    }
    return KDialog::OnCommand(command);
}

void KSettingsDialog::CreateMacIdCtrls()
{
    for (KSide* side : {&mSource, &mDestination}) {
        side->macIdCtrl.Create({.parent = *this,
                                .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                .id = side->facts.macIdId,
                                .text = side->facts.macIdCtrlName});
        side->macIdCtrl.CreateFields();
    }
}

void KSettingsDialog::DoDataExchange(KDataExchange& exchange)
{
    for (KSide* side : {&mSource, &mDestination}) {
        exchange.Control(side->facts.selectionId, side->selectionList);
        exchange.Control(side->facts.portId, side->portEdit);
        exchange.Control(side->facts.ipAddressId, side->ipAddressCtrl);
        exchange.Control(side->facts.ipv6AddressId, side->ipv6AddressEdit);
    }
}

void KSettingsDialog::OnInitDialog()
{
    KDialog::OnInitDialog();
    Load(mSource);
    Load(mDestination);
    PlaceBetween(mSource.macIdCtrl, mSource.selectionList, mDestination.selectionList);
    PlaceBetween(mDestination.macIdCtrl, mDestination.selectionList, mSource.portEdit);
    if (mSettings.busProtocol == BusProtocol::Wlan)
        HideInternetRows();
    SetTabOrder();
    mInitialized = true;
}

void KSettingsDialog::Load(KSide& side)
{
    const KStringBuffer& selection = mSettings.selections[side.facts.selection];
    side.selection = selection.IsEmpty() ? AdapterTexts().manual : selection;
    side.macId = mSettings.*side.facts.macId;
    side.port = mSettings.*side.facts.port;
    side.ipAddress = mSettings.*side.facts.ipAddress;
    side.ipv6Address = mSettings.*side.facts.ipv6Address;

    ShowMacId(side.macIdCtrl, side.macId);
    side.portEdit.SetText(side.port.ToText().c_str());
    side.ipAddressCtrl.SetAddress(static_cast<uint32_t>(ToNumber(side.ipAddress.GetBytes())));
    side.ipv6AddressEdit.SetText(side.ipv6Address.GetText().c_str());

    for (const KAdapterDescription* adapter : mSettings.adapters)
        side.selectionList.Add(adapter->GetName().c_str());
    side.selectionList.Select(side.selectionList.Find(side.selection.c_str()));
    OnSelectionChanged(side);
}

void KSettingsDialog::Store(const KSide& side)
{
    mSettings.selections[side.facts.selection] = side.selection;
    mSettings.*side.facts.macId = side.macId;
    mSettings.*side.facts.port = side.port;
    mSettings.*side.facts.ipAddress = side.ipAddress;
    mSettings.*side.facts.ipv6Address = side.ipv6Address;
}

void KSettingsDialog::HideInternetRows()
{
    for (const UINT id :
         {IDC_SOURCE_IPV4, IDC_DESTINATION_IPV4, IDC_SOURCE_IPV6, IDC_DESTINATION_IPV6, IDC_SOURCE_IPV4_LABEL,
          IDC_DESTINATION_IPV4_LABEL, IDC_SOURCE_IPV6_LABEL, IDC_DESTINATION_IPV6_LABEL})
        Item(id).Show(false);

    const int height = mDestination.ipv6AddressEdit.Bounds().bottom - mSource.ipAddressCtrl.Bounds().top;
    for (const UINT id : {IDOK, IDCANCEL, IDC_SETTINGS_HELP})
        Raise(Item(id), height, height);
    Raise(Item(IDC_SETTINGS_GROUP), 0, height);
    Raise(*this, 0, height);
}

void KSettingsDialog::SetTabOrder() const
{
    // The template has the other controls in their order.
    for (const KSide* side : {&mSource, &mDestination})
        SetWindowPos(side->macIdCtrl, side->selectionList, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void KSettingsDialog::OnSelectionChanged(KSide& side)
{
    MarkModified();
    const int index = side.selectionList.Selection();
    if (index < 0)
        return;
    side.selection = side.selectionList.ItemText(index);
    if (side.selection == AdapterTexts().manual)
        return;
    if (const KAdapterDescription* adapter = mSettings.FindAdapter(side.selection))
        ShowMacId(side.macIdCtrl, adapter->GetMacId());
}

void KSettingsDialog::OnMacIdEdited(WPARAM control)
{
    for (KSide* side : {&mSource, &mDestination}) {
        if (control != reinterpret_cast<WPARAM>(&side->macIdCtrl))
            continue;
        const int manual = side->selectionList.Find(AdapterTexts().manual.c_str());
        if (manual >= 0 && side->selectionList.Selection() >= 0) {
            side->selectionList.Select(manual);
            side->selection = AdapterTexts().manual;
        }
    }
}

void KSettingsDialog::TakeField(KSide& side, UINT id) const
{
    if (id == side.facts.macIdId)
        TakeMacId(side);
    else if (id == side.facts.portId)
        TakePort(side);
    else if (id == side.facts.ipAddressId)
        TakeIPAddress(side);
    else if (id == side.facts.ipv6AddressId)
        TakeIPv6Address(side);
}

void KSettingsDialog::TakeMacId(KSide& side) const
{
    if (Assign(side.macId, side.macIdCtrl.GetAddress(ToNumber(side.macId.GetBytes()))))
        MarkModified();
}

void KSettingsDialog::TakePort(KSide& side) const
{
    const std::string text = side.portEdit.Text();
    if (text == side.port.ToText().View())
        return;
    // Read with 64 bits, so that a long row of digits is too great instead of wrapping around. A sign gives 0.
    const auto port = static_cast<int32_t>(std::min(ParseUInt64(text.c_str()), kMaxPort));
    if (port != side.port.GetInt())
        MarkModified();
    side.port.SetInt(port);
    side.portEdit.SetText(side.port.ToText().c_str());
}

void KSettingsDialog::TakeIPAddress(KSide& side) const
{
    if (Assign(side.ipAddress, side.ipAddressCtrl.Address()))
        MarkModified();
}

void KSettingsDialog::TakeIPv6Address(KSide& side) const
{
    const std::string text = side.ipv6AddressEdit.Text();
    if (text == side.ipv6Address.GetText().View())
        return;
    if (KIPv6Address::IsValidText(text.c_str())) {
        const KIPv6Address entered(text.c_str());
        if (entered.GetBytes() != side.ipv6Address.GetBytes()) {
            side.ipv6Address = entered;
            MarkModified();
        }
    }
    side.ipv6AddressEdit.SetText(side.ipv6Address.GetText().c_str());
}

void KSettingsDialog::OnOK()
{
    for (KSide* side : {&mSource, &mDestination}) {
        TakeMacId(*side);
        TakeIPAddress(*side);
        TakePort(*side);
        TakeIPv6Address(*side);
        Store(*side);
    }
    EndModal(IDOK);
}

void KSettingsDialog::MarkModified() const
{
    if (mInitialized)
        MarkConfigurationModified();
}

void KSettingsDialog::ShowHelp() const
{
    if (mSettings.busProtocol == BusProtocol::Ethernet)
        ShowHostHelp(HelpTopic::PacketBuilderConfiguration);
    else if (mSettings.busProtocol == BusProtocol::Wlan)
        KOnlineHelpManager::Instance().ShowHelp(HelpContext::WlanPacketBuilderConfiguration);
}
