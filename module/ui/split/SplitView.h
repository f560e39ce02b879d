#pragma once

#include "ui/split/PaneLayout.h"
#include "ui/view/View.h"

class KDC;

/// Stacks up to five child windows, each under a caption or a plain bar. The user drags the bars, and collapses a pane
/// with its caption's button. The panes' windows stay their creators'.
class KOMSplitView : public KOMView {
public:
    enum class Stacking { LeftToRight, TopToBottom };

    static constexpr size_t kMaxPanes = 5;

    KOMSplitView();

    bool Create(const char* name, DWORD extraStyle, const KRect& rect, HWND parent, UINT id, Stacking stacking);

    /// Adds a child of this view as the last pane, or in place of the pane at the position. Answers the number of the
    /// last pane, or -1 without a window and for a sixth pane.
    int AddPane(HWND window, KSize initialSize, KSize minimumSize, KPaneOptions options, size_t position = kMaxPanes);
    size_t GetPaneCount() const { return mPanes.size(); }
    /// A pane without a title shows its window's text.
    void SetPaneTitle(size_t pane, std::string title);
    void SetPaneExpanded(size_t pane, bool expanded);
    void RecalcLayout();

    /// These include the state of every pane's window that is a KOMSettings.
    void SaveSettings(KOMUserSettings& settings) override;
    void LoadSettings(const KOMUserSettings& settings) override;

    bool RouteCommand(const KCommand& command) override { return RouteToParentFirst(command); }

protected:
    LRESULT OnMessage(const KMessage& message) override;

private:
    struct KPane {
        KWindowHandle window;
        std::string title;
    };

    struct KDrag {
        size_t pane;
        int lastPosition;
    };

    void OnDestroy();
    void OnLButtonDown(KPoint point);
    void OnMouseMove(KPoint point);
    void OnLButtonUp();
    bool ShowSizingCursor(KPoint point) const;
    KOMSettings* SettingsOf(size_t pane) const;

    bool IsVertical() const { return mStacking == Stacking::TopToBottom; }
    int Along(KSize size) const { return IsVertical() ? size.cy : size.cx; }
    int Along(KPoint point) const { return IsVertical() ? point.y : point.x; }
    /// A stretch over the view's whole breadth.
    KRect RectOf(KPaneSpan span) const;
    KRect CaptionRect(size_t pane) const { return RectOf(mLayout.Panes()[pane].bar); }
    /// Empty for a pane without a button.
    KRect ButtonRect(size_t pane) const;
    /// A square in a caption: this far from its start, and centred in its thickness.
    KRect SquareInCaption(size_t pane, int indent, int side) const;
    std::optional<size_t> CaptionAt(KPoint point) const;

    // SplitViewPainting.cpp
    void OnPaint();
    void PaintCaption(const KDC& dc, size_t pane) const;
    void PaintTitle(const KDC& dc, size_t pane, int indent) const;

    KPaneLayout mLayout;
    /// In step with the layout's panes.
    std::vector<KPane> mPanes;
    Stacking mStacking = Stacking::TopToBottom;
    int mButtonSize;
    /// For the panes to ask for.
    HFONT mFont = nullptr;
    std::optional<KDrag> mDrag;
};
