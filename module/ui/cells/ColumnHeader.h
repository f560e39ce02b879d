#pragma once

#include "ui/cells/ColumnList.h"
#include "ui/view/View.h"

/// The strip of titles above an outline view. It owns the view's columns, and lets the user resize, reorder, sort and
/// hide them. The view moves the window to the left as it scrolls, so the header's own x is that of the columns.
class KOMColumnHeader : public KWindow, public KColumnList, public KOMSettings {
public:
    enum StyleBit : uint32_t {
        /// The last shown column takes the width that the others leave, but at least its default width.
        kFit = 1,
        kReorder = 2,
        kColumnMenu = 4,
    };

    /// Posted to the view with a column's position and width, after its width, position or visibility changed.
    static constexpr UINT kLayoutChangedMessage = WM_USER + 1;
    /// Posted to the view after the sort column or its direction changed.
    static constexpr UINT kSortChangedMessage = WM_USER + 2;

    explicit KOMColumnHeader(KOMView& view) : mView(view) {}

    KOMView& GetOwnerView() const { return mView; }
    void SetStyle(uint32_t style) { mStyle = style; }
    uint32_t GetStyle() const { return mStyle; }
    int GetHeight() const { return ClientRect().Height(); }
    void Refresh() const { Invalidate(false); }

    /// The width is scaled to the screen. The options are those of KOMColumn; kSorted counts only for a sortable
    /// column, and only while there is no sort column.
    KOMColumn& AddColumn(KStringBuffer title, int width, uint32_t options, uint32_t id);
    void RemoveAllColumns();
    bool MoveColumn(KOMColumn* column, int position);
    /// In the view's client coordinates. A hidden column answers for the last shown one before it.
    KRect GetColumnRect(int position) const;

    /// Gives the last shown column what is left of the view's width. With the flag it only grows.
    void FitColumns(bool keepWider);
    /// Fits the columns if the style says so and the view's width isn't the one that they were fitted to.
    void FollowViewWidth();
    /// A column's width or visibility has changed.
    void OnColumnChanged(const KOMColumn& column);

    void SaveSettings(KOMUserSettings& settings) override;
    void LoadSettings(const KOMUserSettings& settings) override;

protected:
    LRESULT OnMessage(const KMessage& message) override;
    bool OnCommand(const KCommand& command) override;

private:
    static constexpr int kMinColumnWidth = 12;
    /// Far wider than any screen, and still a width that several columns together can give a window.
    static constexpr int kMaxColumnWidth = 4096;

    /// What the left button does between its press and its release. Positions are -1 for none.
    struct KTracking {
        int pressed = -1;
        int resizing = -1;
        int dropPosition = -1;
        /// From the pressed column's left edge to the press.
        int grabOffset = 0;
        int pointerX = 0;
    };

    void PostLayoutChanged(const KOMColumn& column) const;
    void LoadColumn(const KOMUserSettings& settings, KOMColumn& column, int position);

    // ColumnHeaderMouse.cpp
    LRESULT OnLButtonDown(int x);
    LRESULT OnLButtonDblClk(int x);
    LRESULT OnMouseMove(int x);
    LRESULT OnLButtonUp();
    LRESULT OnRButtonDown(KPoint point);
    LRESULT EndTracking();
    /// The resizable column whose right edge is there; null for none.
    KOMColumn* ResizableColumnAtX(int x) const;
    /// Tells whether it is to be shown there.
    bool ShowSizingCursorAt(int x) const;
    void ResizeColumn(KOMColumn& column, int x);
    void DragColumn(int x);
    void SortBy(KOMColumn& column);

    // ColumnHeaderPainting.cpp
    LRESULT OnPaint();
    void Paint(const KDC& dc) const;

    KOMView& mView;
    uint32_t mStyle = 0;
    KTracking mTracking;
    std::optional<int> mFittedWidth;
};
