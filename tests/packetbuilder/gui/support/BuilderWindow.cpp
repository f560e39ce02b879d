#include "tests/packetbuilder/gui/support/BuilderWindow.h"

#include "tests/support/LinkedModule.h"

#include <stdexcept>

namespace {

template <class Control>
Control& ControlOf(HWND window)
{
    auto* control = dynamic_cast<Control*>(KWindow::FromHandle(window));
    if (!control)
        throw std::runtime_error("no such control");
    return *control;
}

std::vector<std::string> LinesOf(KOMOutlineView& view)
{
    std::vector<std::string> lines;
    const std::string text = view.GetOutlineText();
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        start = text.find_first_not_of('#', start);
        end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

KPoint PointInCell(KOMOutlineView& view, int row, KOMColumn* column)
{
    view.EnsureVisible(row);
    return view.GetCellRect(row, column).Center();
}

} // namespace

KBuilderWindow::KBuilderWindow(HostEdition edition, NHost::KChannelId channel) : mHost(LinkedModule(), {edition})
{
    Open({channel, {KPacketBuilder::kProgramId}});
}

KBuilderWindow::~KBuilderWindow()
{
    mHost.Stop();
    mHost.Setup().Clear();
}

void KBuilderWindow::Open(const NHost::KBlockRecord& block)
{
    mHost.Setup().Load({{}, {block}});
    mView = mHost.Block().CreateView(mWindow);
    PumpMessages();
}

bool KBuilderWindow::TakeModified()
{
    const bool modified = mHost.Setup().IsModified();
    mHost.Setup().SetModified(false);
    return modified;
}

KOMInspectorView& KBuilderWindow::Info() const
{
    return ControlOf<KOMInspectorView>(mView.Item(KOMInspectorView::kControlId));
}

KOMOutlineView& KBuilderWindow::List() const
{
    return ControlOf<KOMOutlineView>(ListPane().Item(IDC_FRAME_LIST));
}

KOMOutlineView& KBuilderWindow::Tree(ProtocolId layer) const
{
    const auto id = static_cast<UINT>(layer);
    return ControlOf<KOMOutlineView>(Section(id).Item(id));
}

KHexEditCtrl& KBuilderWindow::RawBytes() const
{
    return ControlOf<KHexEditCtrl>(RawPane().Item(IDC_RAW_BYTES));
}

KHexEditCtrl& KBuilderWindow::PayloadBytes() const
{
    return ControlOf<KHexEditCtrl>(Section(IDC_PAYLOAD_BYTES).Item(IDC_PAYLOAD_BYTES));
}

std::vector<std::string> KBuilderWindow::Sections() const
{
    std::vector<std::string> captions;
    for (const KOMInspectorView::KEntry& entry : Info().GetEntries()) {
        if (entry.shown)
            captions.push_back(entry.caption);
    }
    return captions;
}

void KBuilderWindow::Command(UINT id) const
{
    ListPane().PostCommand(id);
    PumpMessages();
}

void KBuilderWindow::SelectFrame(int row) const
{
    ClickRow(List(), row);
}

void KBuilderWindow::EditListCell(const char (&columnId)[5], std::string_view text) const
{
    KOMOutlineView& list = List();
    DoubleClick(list, PointInCell(list, list.GetCurrentRow(), list.GetColumnHeader().FindColumn(FourCC(columnId))));
    if (list.IsEditing())
        Enter(GetFocus(), text);
}

int KBuilderWindow::FieldRow(ProtocolId layer, std::string_view name) const
{
    const std::vector<std::string> lines = LinesOf(Tree(layer));
    const std::string start = std::string(name) + '\t';
    const auto found = std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(start); });
    if (found == lines.end())
        throw std::runtime_error("no field " + start);
    return static_cast<int>(found - lines.begin());
}

std::string KBuilderWindow::FieldLine(ProtocolId layer, std::string_view name) const
{
    return LinesOf(Tree(layer))[FieldRow(layer, name)];
}

void KBuilderWindow::SelectField(ProtocolId layer, std::string_view name) const
{
    ClickRow(Tree(layer), FieldRow(layer, name));
}

void KBuilderWindow::EditField(ProtocolId layer, std::string_view name, std::string_view text) const
{
    SelectField(layer, name);
    PressKey(VK_F2);
    if (Tree(layer).IsEditing())
        Enter(GetFocus(), text);
}

KWindowHandle KBuilderWindow::Button(ProtocolId layer, UINT index) const
{
    HWND button = nullptr;
    do
        button = FindWindowExA(Section(static_cast<UINT>(layer)), button, "Button", nullptr);
    while (button && index-- > 0);
    return button;
}

KWindowHandle KBuilderWindow::Section(UINT mainControlId) const
{
    for (const KOMInspectorView::KEntry& entry : Info().GetEntries()) {
        if (entry.window && entry.window.Item(mainControlId))
            return entry.window;
    }
    return {};
}

void ClickRow(KOMOutlineView& view, int row)
{
    Click(view, PointInCell(view, row, view.GetColumnHeader().GetColumn(0)));
}

void MoveCaret(KHexEditCtrl& editor, uint32_t index)
{
    editor.Focus();
    PressKey(VK_CONTROL, VK_HOME);
    for (uint32_t digit = 0; digit < 2 * index; ++digit)
        editor.Send(WM_KEYDOWN, VK_RIGHT);
    PumpMessages();
}

void Enter(KWindowHandle field, std::string_view text)
{
    field.Focus();
    field.Send(EM_SETSEL, 0, -1);
    field.Send(WM_CLEAR);
    Type(text);
    PressKey(VK_RETURN);
}
