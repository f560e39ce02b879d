#include "packetbuilder/gui/PacketBuilderView.h"

#include "framework/window/Resources.h"
#include "plugin/host/HostAccess.h"
#include "plugin/host/OnlineHelpManager.h"
#include "resources/BuilderViewIds.h"
#include "ui/support/Dpi.h"

namespace {

constexpr UINT kControlId = 102;
constexpr uint32_t kKeyRect = FourCC("rect");

/// The indexes under kKeyRect of the client rectangle's edges.
enum RectEdge : uint32_t { kTop, kBottom, kLeft, kRight };

constexpr KSize kListSize(250, 150);
constexpr KSize kListMinimum(250, 125);
constexpr KSize kTitledPaneSize(150, 100);
constexpr KSize kInfoMinimum(150, 5);
constexpr KSize kRawMinimum(400, 58);

} // namespace

KPacketBuilderView::KPacketBuilderView(KIBuilderBlock& block) : mBlock(block)
{
    mRawWindow.SetSelectionSource(&mInfoView);
    mInfoView.SetSelectionSource(&mRawWindow);
}

bool KPacketBuilderView::Create(HWND parent)
{
    const auto edge = [&](RectEdge index) { return mSettingsTable.GetInt(kControlId, kKeyRect, 0, index); };
    const KRect saved(edge(kLeft), edge(kTop), edge(kRight), edge(kBottom));
    const KRect rect = saved.IsEmpty() ? KWindowHandle(parent).ClientRect() : saved;
    return KOMSplitView::Create("", WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, parent, kControlId, Stacking::TopToBottom);
}

void KPacketBuilderView::SaveState()
{
    if (!Exists())
        return;
    const KRect client = ClientRect();
    mSettingsTable.SetInt(ControlId(), kKeyRect, client.top, kTop);
    mSettingsTable.SetInt(ControlId(), kKeyRect, client.bottom, kBottom);
    mSettingsTable.SetInt(ControlId(), kKeyRect, client.left, kLeft);
    mSettingsTable.SetInt(ControlId(), kKeyRect, client.right, kRight);
    SaveSettings(mSettingsTable);
}

void KPacketBuilderView::LoadSettings(const KOMUserSettings& settings)
{
    KOMSplitView::LoadSettings(settings);
    // Only now has the list chosen the frame, whose rows and lines the state of the other two panes is about.
    OnCurrentFrameChanged();
    mInfoView.LoadSettings(settings);
    mRawWindow.LoadSettings(settings);
}

void KPacketBuilderView::Notify(ViewCommand command)
{
    if (command == ViewCommand::Refresh && mRefreshDue)
        return;
    if (command == ViewCommand::Refresh || command == ViewCommand::Reevaluate)
        mRefreshDue = true;
    PostCommand(command);
}

void KPacketBuilderView::OnFrameEdited()
{
    mReevaluationDue = true;
    Notify(ViewCommand::Reevaluate);
    MarkConfigurationModified();
}

void KPacketBuilderView::FinishEdits()
{
    mInfoView.EndFieldEdits();
    // The hex editors and the length fields commit when they lose the focus.
    if (IsChild(mInfoView, GetFocus()) || IsChild(mRawWindow, GetFocus()))
        mFrameList.FocusList();
    if (mReevaluationDue)
        Reevaluate();
}

void KPacketBuilderView::SetCurrentFrame(KOMObject* object)
{
    if (auto* frame = dynamic_cast<KFrameData*>(object); frame || !object)
        mCurrentFrame = frame;
    Notify(ViewCommand::CurrentFrameChanged);
}

void KPacketBuilderView::ForgetFrame(const KFrameData& frame)
{
    FinishEdits();
    if (&frame == mCurrentFrame)
        mCurrentFrame = nullptr;
    if (&frame == mBlock.GetEngine().GetFrame())
        HandOut(nullptr);
}

void KPacketBuilderView::TakeFocusFrom(HWND window)
{
    if (const HWND focus = GetFocus(); focus == window || IsChild(window, focus))
        mFrameList.FocusList();
}

void KPacketBuilderView::Refresh(bool reevaluate)
{
    mRefreshDue = false;
    if (reevaluate)
        Reevaluate();
    mFrameList.ReloadList();
    mInfoView.Refresh();
    mRawWindow.Refresh();
    if (mCurrentFrame)
        mCurrentFrame->ClearModified();
}

LRESULT KPacketBuilderView::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_CREATE: OnCreate(); return 0;
    case WM_DESTROY: OnDestroy(); break;
    case WM_HELP: ShowHelp(mBlock.GetSettings().busProtocol); break;
    case WM_SIZE: SetWindowPos(*this, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); break;
    case WM_SETFOCUS: mFrameList.FocusList(); return 0;
    }
    return KOMSplitView::OnMessage(message);
}

bool KPacketBuilderView::OnCommand(const KCommand& command)
{
    switch (const auto id = static_cast<ViewCommand>(command.id)) {
    case ViewCommand::Refresh: Refresh(false); return true;
    case ViewCommand::Reevaluate: Refresh(true); return true;
    case ViewCommand::CurrentFrameChanged: OnCurrentFrameChanged(); return true;
    case ViewCommand::ConfigurationChanged: OnConfigurationChanged(); return true;
    case ViewCommand::MeasurementStarted: mBlock.UpdateConfiguration(); [[fallthrough]];
    case ViewCommand::MeasurementStopped: mFrameList.PostCommand(id); return true;
    default: return false;
    }
}

void KPacketBuilderView::OnCreate()
{
    AddPanes();
    mFrameList.SelectFirstFrame();
    Refresh(true);
    LoadSettings(mSettingsTable);
}

void KPacketBuilderView::AddPanes()
{
    if (mFrameList.Create(*this))
        AddPane(mFrameList, Scale(kListSize), Scale(kListMinimum), {.reserve = true});
    if (mInfoView.Create(ClientRect(), *this))
        AddTitledPane(mInfoView, kInfoMinimum, IDS_PACKET_INFORMATION);
    if (mRawWindow.Create(*this))
        AddTitledPane(mRawWindow, kRawMinimum, IDS_RAW_FRAME);
}

void KPacketBuilderView::AddTitledPane(HWND window, KSize minimumSize, UINT titleId)
{
    const int pane =
        AddPane(window, Scale(kTitledPaneSize), Scale(minimumSize), {.button = true, .title = true, .frame = true});
    SetPaneTitle(pane, LoadText(titleId));
}

void KPacketBuilderView::OnDestroy()
{
    FinishEdits();
    SaveState();
    mCurrentFrame = nullptr;
    HandOut(nullptr);
}

void KPacketBuilderView::ShowHelp(BusProtocol bus)
{
    if (bus == BusProtocol::Ethernet)
        ShowHostHelp(HelpTopic::PacketBuilder);
    else if (bus == BusProtocol::Wlan)
        KOnlineHelpManager::Instance().ShowHelp(HelpContext::WlanPacketBuilder);
}

void KPacketBuilderView::OnCurrentFrameChanged()
{
    FinishEdits();
    HandOut(mCurrentFrame);
    Refresh(false);
}

void KPacketBuilderView::OnConfigurationChanged()
{
    Refresh(true);
    mBlock.ReevaluateFrames();
}

void KPacketBuilderView::Reevaluate()
{
    mReevaluationDue = false;
    mBlock.GetEngine().Recalculate();
    mInfoView.SaveFrameState();
}

void KPacketBuilderView::HandOut(KFrameData* frame)
{
    mBlock.GetEngine().Parse(frame);
    mInfoView.SetFrameSettings(frame);
    mRawWindow.SetFrame(frame);
}
