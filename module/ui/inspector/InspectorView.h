#pragma once

#include "framework/window/BusyFlag.h"
#include "ui/inspector/Inspector.h"
#include "ui/inspector/ScrollOffset.h"
#include "ui/view/View.h"

#include <vector>

class KDC;

/// A scrolling list of sections, each a caption above the window of an inspector. A click on a caption collapses or
/// expands its section. The inspectors stay their creators', and must live until the view's window is destroyed.
class KOMInspectorView : public KOMView {
public:
    /// A section.
    struct KEntry {
        KIInspector* inspector;
        bool shown = false;
        KWindowHandle window;
        /// With the caption, as of the last layout.
        KRect rect;
        bool expanded = true;
        std::string caption;
    };

    static constexpr UINT kControlId = 1005;
    /// Post this for a layout with updates.
    static constexpr UINT kLayoutMessage = WM_USER + 1;

    KOMInspectorView();

    bool Create(const KRect& rect, HWND parent);

    /// Appends a section that isn't shown yet. Refuses null.
    bool AddInspector(KIInspector* inspector);
    void ShowInspector(KIInspector* inspector);
    void HideInspector(KIInspector* inspector);
    const std::vector<KEntry>& GetEntries() const { return mEntries; }
    bool IsRowExpanded(int section) const override;

    /// With `update` the inspectors of the open sections refresh their content first. Asked for from inside a layout,
    /// it follows that one.
    void RecalcLayout(bool update);
    /// Scrolls to a rectangle that is given in the coordinates of the inspector's window.
    void EnsureVisible(KIInspector* inspector, const KRect& rect);

    void SaveSettings(KOMUserSettings& settings) override;
    /// Lay the view out afterwards.
    void LoadSettings(const KOMUserSettings& settings) override;

    /// The focused child is asked first, then the windows of the shown sections.
    bool RouteCommand(const KCommand& command) override;

protected:
    LRESULT OnMessage(const KMessage& message) override;

private:
    /// One for each section; nothing for those that aren't open, or have no extent.
    using KExtents = std::vector<std::optional<KInspectorExtent>>;

    /// Visits the sections for as long as the view lives, and tells whether it does. A visit may add sections.
    template <class Visit>
    bool ForEachSection(Visit&& visit)
    {
        for (size_t i = 0; i < mEntries.size(); ++i) {
            if (!Survives([&] { visit(i); }))
                return false;
        }
        return true;
    }

    void OnDestroy();
    void OnPaint();
    void PaintCaption(const KDC& dc, const KEntry& entry) const;
    void OnLButtonDown(KPoint point);
    void OnScroll(int bar, const KMessage& request);
    void MakeWindow(size_t section);
    void ShowSection(size_t section);
    std::optional<size_t> FindSection(const KIInspector* inspector) const;

    // InspectorViewLayout.cpp
    bool UpdateOpenSections();
    std::optional<KExtents> Measure();
    int HeightOf(size_t section, const KExtents& extents) const;
    void FitScrollBars(const KExtents& extents);
    void PlaceSections(const KExtents& extents);

    std::vector<KEntry> mEntries;
    KScrollOffset mHorizontal;
    KScrollOffset mVertical;
    COLORREF mCaptionTextColor;
    COLORREF mCaptionColor;
    int mCaptionHeight;

    KBusyFlag mRoutingCommand;
    KBusyFlag mLayingOut;
    bool mLayoutWanted = false;
    bool mUpdateWanted = false;
};
