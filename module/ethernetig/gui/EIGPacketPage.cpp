#include "ethernetig/gui/EIGPacketPage.h"

#include "ui/support/Dpi.h"

namespace NEthernetIG::NGUI {

/// The same for all panes, so that they start with equal shares.
constexpr KSize kInitialPaneSize(100, 100);
constexpr KSize kMinimumListSize(40, 140);
constexpr KSize kMinimumPayloadSize(40, 40);
constexpr int kPropertyNameWidth = 100;

KEIGPacketPage::KEIGPacketPage(IEthernetIG& owner)
    : KTabStopCtrl(static_cast<const KWindow&>(*this)), mMessage(*this, Event::Property), mMessageList(owner),
      mHexPage(owner)
{
    mProperties.SetDelegate(this);

    SetFocusable(false);
    mMessageList.AddListTo(*this);
    AddChildCtrl(mProperties);
    mMessageList.AddButtonsTo(*this);
    AddChildCtrl(mPayloadTabs);
    mPayloadTabs.AddChildCtrl(mHexPage.GetEditor());
}

bool KEIGPacketPage::Create(KWindowHandle parent)
{
    return KOMSplitView::Create("PacketPage", WS_CLIPCHILDREN, parent.ClientRect(), parent, IDC_EIG_MESSAGE_PAGE,
                                Stacking::TopToBottom) &&
           CreateListsPane() && CreatePayloadPane();
}

bool KEIGPacketPage::CreateListsPane()
{
    if (!mListsSplit.Create("PacketViewSplit", WS_CLIPCHILDREN, ClientRect(), *this, IDC_EIG_MESSAGE_SPLIT,
                            Stacking::LeftToRight))
        return false;
    const KCreateParams properties{.parent = mListsSplit,
                                   .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP,
                                   .id = IDC_EIG_MESSAGE_PROPERTIES,
                                   .text = "PacketProperties"};
    if (!mMessageList.Create(mListsSplit) ||
        !mProperties.Create(properties, IDC_EIG_MESSAGE_PROPERTIES_HEADER, kPropertyNameWidth))
        return false;
    mMessageList.Show();

    const auto addPane = [](KOMSplitView& split, HWND window) {
        split.AddPane(window, Scale(kInitialPaneSize), Scale(kMinimumListSize), {.frame = true});
    };
    addPane(mListsSplit, mMessageList);
    addPane(mListsSplit, mProperties);
    addPane(*this, mListsSplit);
    return true;
}

bool KEIGPacketPage::CreatePayloadPane()
{
    if (!mPayloadTabs.Create(*this, IDC_EIG_PAYLOAD_TABS) || !mHexPage.Create(mPayloadTabs))
        return false;
    mPayloadTabs.AddPage(&mHexPage, LoadResourceString(IDS_EIG_TAB_RAW_DATA).c_str());
    const int pane = AddPane(mPayloadTabs, Scale(kInitialPaneSize), Scale(kMinimumPayloadSize),
                             {.button = true, .title = true, .frame = true});
    SetPaneTitle(pane, LoadResourceString(IDS_EIG_PANE_DATA).c_str());
    return true;
}

void KEIGPacketPage::SetCurrentMessage(IEIGMessage* message)
{
    mHexPage.SetMessage(message);
    mMessage.Set(message);

    std::vector<KRef<KEIGProperty>> properties;
    for (size_t index = 0; message && index < message->GetPropertyCount(); ++index)
        properties.emplace_back(message->GetPropertyAt(index));
    mProperties.SetProperties(std::move(properties));
}

void KEIGPacketPage::UpdateMeasurementState()
{
    mMessageList.Reload();
    mProperties.ReloadData();
    // A measurement that starts or stops must not cost the user the bytes being typed.
    if (!mHexPage.GetEditor().HasFocus())
        mHexPage.Refresh();
}

void KEIGPacketPage::SaveSettings(KOMUserSettings& settings)
{
    KOMSplitView::SaveSettings(settings);
    mPayloadTabs.SaveSelectedTab(settings);
    mHexPage.SaveSettings(settings);
}

void KEIGPacketPage::LoadSettings(const KOMUserSettings& settings)
{
    KOMSplitView::LoadSettings(settings);
    mPayloadTabs.LoadSelectedTab(settings);
    mHexPage.LoadSettings(settings);
}

LRESULT KEIGPacketPage::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_SETFOCUS: FocusFirst(); return 0;
    case WM_NCDESTROY: SetCurrentMessage(nullptr); break;
    }
    return KOMSplitView::OnMessage(message);
}

void KEIGPacketPage::OnSetFocus(KOMOutlineView&)
{
    mProperties.SelectRow(std::max(mProperties.GetCurrentRow(), 0), false, false);
}

} // namespace NEthernetIG::NGUI
