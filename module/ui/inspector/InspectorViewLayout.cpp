// Where the inspector view's sections go.

#include "ui/inspector/InspectorView.h"

#include "framework/window/MoveBatch.h"
#include "framework/window/ScrollBar.h"

namespace {

/// A scroll bar that comes or goes changes the sections' width, and with that their heights may change. This many
/// passes are enough for that, and keep an inspector that never settles from hanging the view.
constexpr int kMaxPasses = 4;

/// The line under a collapsed section's caption.
constexpr int kCaptionGap = 1;
/// A click this close to the view's bottom doesn't collapse a section.
constexpr int kBottomMargin = 2;

void ShowRange(const KScrollBar& bar, const KScrollOffset& axis)
{
    bar.SetRange(axis.IsScrollable() ? axis.Content() : 0, axis.Client());
    bar.SetPosition(-axis.Offset());
}

bool IsOpen(const KOMInspectorView::KEntry& entry)
{
    return entry.shown && entry.expanded;
}

} // namespace

void KOMInspectorView::RecalcLayout(bool update)
{
    if (!Exists())
        return;
    mLayoutWanted = true;
    mUpdateWanted = mUpdateWanted || update;
    if (mLayingOut.IsUp())
        return;

    const auto busy = mLayingOut.Raise();
    std::optional<KExtents> placed;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (std::exchange(mUpdateWanted, false) && !UpdateOpenSections())
            return;
        const auto extents = Measure();
        if (!extents)
            return;
        if (!std::exchange(mLayoutWanted, false) && extents == placed)
            break;
        if (!Survives([&] { FitScrollBars(*extents); }) || !Survives([&] { PlaceSections(*extents); }))
            return;
        placed = extents;
    }
    mUpdateWanted = false;
    Invalidate(false);
}

void KOMInspectorView::EnsureVisible(KIInspector* inspector, const KRect& rect)
{
    const auto extents = Measure();
    const auto section = extents ? FindSection(inspector) : std::nullopt;
    if (!section)
        return;

    int top = mCaptionHeight + kCaptionGap;
    for (size_t i = 0; i < *section; ++i)
        top += HeightOf(i, *extents);
    if (mVertical.Reveal(top + rect.top, top + rect.bottom))
        RecalcLayout(false);
}

/// False when the view didn't survive it.
bool KOMInspectorView::UpdateOpenSections()
{
    return ForEachSection([&](size_t i) {
        if (IsOpen(mEntries[i]))
            mEntries[i].inspector->Update(*this);
    });
}

/// Nothing when the view didn't survive it.
std::optional<KOMInspectorView::KExtents> KOMInspectorView::Measure()
{
    KExtents extents;
    const bool survived = ForEachSection([&](size_t i) {
        extents.push_back(IsOpen(mEntries[i]) ? mEntries[i].inspector->GetExtent(*this) : std::nullopt);
    });
    return survived ? std::optional(extents) : std::nullopt;
}

int KOMInspectorView::HeightOf(size_t section, const KExtents& extents) const
{
    if (const auto& extent = extents[section])
        return mCaptionHeight + std::min(extent->maximum.cy, std::max(extent->minimum.cy, extent->preferred.cy));
    return mEntries[section].shown && !mEntries[section].expanded ? mCaptionHeight + kCaptionGap : 0;
}

void KOMInspectorView::FitScrollBars(const KExtents& extents)
{
    const KRect client = ClientRect();
    KSize content(client.Width(), 0);
    for (size_t i = 0; i < extents.size(); ++i) {
        content.cy += HeightOf(i, extents);
        if (extents[i])
            content.cx = std::max(content.cx, extents[i]->minimum.cx);
    }
    mHorizontal.SetExtents(content.cx, client.Width());
    mVertical.SetExtents(content.cy, client.Height());
    ShowRange(KScrollBar(*this, SB_HORZ), mHorizontal);
    ShowRange(KScrollBar(*this, SB_VERT), mVertical);
}

void KOMInspectorView::PlaceSections(const KExtents& extents)
{
    const int left = mHorizontal.Offset();
    const int width = mHorizontal.Content();
    KMoveBatch batch;
    int top = mVertical.Offset();
    for (size_t i = 0; i < extents.size(); ++i) {
        KEntry& entry = mEntries[i];
        const int bottom = top + HeightOf(i, extents);
        const bool isOnShow = entry.window.Style() & WS_VISIBLE;
        entry.rect = {};
        if (extents[i]) {
            entry.rect = KRect(left, top, width, std::min(bottom, mVertical.Client() - kBottomMargin));
            const KRect bounds(KPoint(left, top + mCaptionHeight), KSize(width, extents[i]->preferred.cy));
            // Copied pixels could be those of a neighbour that has just moved over the window.
            if (!isOnShow || entry.window.Bounds() != bounds)
                batch.Move(entry.window, bounds, SWP_SHOWWINDOW | SWP_NOCOPYBITS);
        } else if (!IsOpen(entry)) {
            if (entry.shown)
                entry.rect = KRect(left, top, mHorizontal.Client(), top + mCaptionHeight);
            if (isOnShow)
                batch.Hide(entry.window);
        }
        top = bottom;
    }
}
