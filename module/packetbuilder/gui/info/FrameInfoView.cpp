#include "packetbuilder/gui/info/FrameInfoView.h"

#include "packetbuilder/gui/info/HexViewPDB.h"
#include "packetbuilder/gui/info/OutlinePDB.h"

#include <algorithm>

KFrameInfoView::KFrameInfoView(KIBuilderBlock& block, KIBuilderView& view) : mBlock(block), mView(view) {}

KFrameInfoView::~KFrameInfoView()
{
    Destroy();
}

void KFrameInfoView::SetFrameSettings(KFrameData* frame)
{
    mFrame = frame;
    if (!frame)
        return;
    for (const KEntry& entry : GetEntries())
        SectionOf(entry).LoadState(*frame);
}

void KFrameInfoView::SaveFrameState()
{
    if (!mFrame)
        return;
    for (const KEntry& entry : GetEntries())
        SectionOf(entry).SaveState(*mFrame);
}

void KFrameInfoView::Refresh()
{
    if (!mPayload)
        return;
    ShowLayers();
    // A layout updates only the open sections, and the others would never learn of this change.
    for (const KEntry& entry : GetEntries()) {
        if (entry.shown && !entry.expanded)
            entry.inspector->Update(*this);
    }
    ShowPayload();
}

void KFrameInfoView::EndFieldEdits()
{
    for (const auto& outline : mOutlines)
        outline->EndEdit();
}

void KFrameInfoView::OnRawSelectionChanged()
{
    const auto bits = mSelectionSource && mPayload ? mSelectionSource->GetBitSelection() : std::nullopt;
    if (!bits)
        return;

    const KProtocolEngine& engine = mBlock.GetEngine();
    KOutlinePDB* const target = FindOutline(engine.GetLayerAt(bits->first));
    for (const auto& outline : mOutlines) {
        if (outline.get() != target)
            outline->ClearSelection();
    }
    if (target) {
        mPayload->KillSelection();
        target->SelectFieldAt(bits->first);
    } else {
        const uint32_t start = engine.GetPayloadOffset();
        mPayload->SelectBytes(bits->first / CHAR_BIT - start, (bits->first + bits->count) / CHAR_BIT - 1 - start);
    }
}

std::optional<KFrameRange> KFrameInfoView::GetSelection() const
{
    for (const KEntry& entry : GetEntries()) {
        if (const auto selection = entry.shown ? SectionOf(entry).GetSelection() : std::nullopt)
            return selection;
    }
    return std::nullopt;
}

void KFrameInfoView::PostEdit(bool reparse)
{
    if (reparse)
        mView.OnFrameEdited();
    else
        mView.Notify(ViewCommand::Refresh);
}

void KFrameInfoView::LoadSettings(const KOMUserSettings& settings)
{
    KOMInspectorView::LoadSettings(settings);
    // The frame decides which sections are shown, whatever was saved. Only showing one anew gives it a window.
    for (const KEntry& entry : GetEntries()) {
        if (entry.shown && !entry.window)
            HideInspector(entry.inspector);
    }
    Refresh();
}

LRESULT KFrameInfoView::OnMessage(const KMessage& message)
{
    const LRESULT result = KOMInspectorView::OnMessage(message);
    if (message.id == WM_CREATE && result != -1) {
        CreateSections();
    } else if (IsHidingMessage(message)) {
        TakeFocusFrom(*this);
    } else if (message.id == WM_DESTROY) {
        mOutlinesByProtocol.clear();
        mOutlines.clear();
        mPayload.reset();
    }
    return result;
}

void KFrameInfoView::OnFocus(KPDBInspector& inspector)
{
    for (const KEntry& entry : GetEntries()) {
        if (entry.inspector != &inspector)
            SectionOf(entry).KillSelection();
    }
}

void KFrameInfoView::MoveFocus(KPDBInspector& inspector, bool forward)
{
    const std::vector<KEntry>& entries = GetEntries();
    const auto from = std::ranges::find(entries, &inspector, &KEntry::inspector) - entries.begin();
    const int step = forward ? 1 : -1;
    for (auto i = from + step; i >= 0 && i < std::ssize(entries); i += step) {
        if (entries[i].shown && entries[i].expanded) {
            inspector.KillSelection();
            return SectionOf(entries[i]).TakeFocus(forward);
        }
    }
}

void KFrameInfoView::CreateSections()
{
    KDynamicDialog::ResetControlIds();
    const KIProtocolSource& source = mBlock.GetEngine().GetProtocolSource();
    for (size_t i = 0; i < source.GetProtocolCount(); ++i) {
        KProtocol& protocol = *source.GetProtocol(i);
        KOutlinePDB& outline = *mOutlines.emplace_back(std::make_unique<KOutlinePDB>(mBlock, protocol, *this));
        mOutlinesByProtocol[protocol.GetId()] = &outline;
        AddSection(outline);
    }
    mPayload = std::make_unique<KHexViewPDB>(mBlock, *this);
    AddSection(*mPayload);
}

void KFrameInfoView::AddSection(KPDBInspector& section)
{
    section.SetFocusHandler(this);
    AddInspector(&section);
}

void KFrameInfoView::ShowLayers()
{
    // Of two layers with the same code, the inner one is shown.
    std::map<uint32_t, KOutlinePDB*> wanted;
    const KIProtocolSource& source = mBlock.GetEngine().GetProtocolSource();
    for (size_t i = 0; i < source.GetLayerCount(); ++i)
        wanted[source.GetLayer(i)->GetLayerCode()] = FindOutline(source.GetLayer(i));

    // New sections come before old ones go, or the scroll position would be cut back in between.
    for (const auto& [code, outline] : wanted) {
        if (!IsShown(*outline))
            ShowInspector(outline);
    }
    for (const auto& outline : mOutlines) {
        if (IsShown(*outline) && wanted[outline->GetLayerCode()] != outline.get())
            HideInspector(outline.get());
    }
}

/// Ends in a layout that updates the open sections.
void KFrameInfoView::ShowPayload()
{
    if (mBlock.GetEngine().GetPayloadLength() > 0)
        ShowInspector(mPayload.get());
    else
        HideInspector(mPayload.get());
}

bool KFrameInfoView::IsShown(const KPDBInspector& section) const
{
    return std::ranges::any_of(GetEntries(),
                               [&](const KEntry& entry) { return entry.inspector == &section && entry.shown; });
}

KOutlinePDB* KFrameInfoView::FindOutline(const KProtocol* layer) const
{
    const auto found = layer ? mOutlinesByProtocol.find(layer->GetId()) : mOutlinesByProtocol.end();
    return found != mOutlinesByProtocol.end() ? found->second : nullptr;
}
