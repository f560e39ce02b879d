#pragma once

#include "framework/window/BusyFlag.h"
#include "ui/cells/ColumnHeader.h"
#include "ui/outline/DragDrop.h"
#include "ui/outline/OutlineGeometry.h"

/// The tree with columns behind every list of the module. It holds no data of its own: a data source supplies the items
/// and the values of their cells, and ReloadData fetches them anew. Rows are numbered as they are listed, from 0.
///
/// From inside any callback the owner may reload, select, edit, remove the columns or destroy the window; only the view
/// object itself has to stay. For tips on cut-off texts call `view.Attach(view)` once the window exists.
class KOMOutlineView : public KOMView, public KIDropTarget, public KInPlaceToolTipParent, private KRowTree::KISource {
public:
    class KIDataSource {
    public:
        /// A null item stands for the root.
        virtual int GetChildCount(KOMOutlineView& view, KOMObject* item) = 0;
        /// Null makes an empty row. A row stays selected and expanded for as long as it gets the same object.
        virtual KRef<KOMObject> GetChild(KOMOutlineView& view, KOMObject* parent, int index) = 0;
        /// The value that the item shows in the column, or null. This is also the place to set the cell's colours,
        /// images, formatter and editor for the row. The cell is null when only the value is wanted; the item never is.
        virtual KRef<KOMObject> GetCell(KOMOutlineView& view, KOMObject* item, KOMColumn& column, KOMCell* cell) = 0;
        /// With `get` the view asks for the item's stored state, which comes preset to expanded. Without it the view
        /// tells the new state, and changing that refuses an ExpandMode::Expand.
        virtual void ExpandState(KOMOutlineView&, KOMObject* /*item*/, bool& /*expanded*/, bool /*get*/) {}
        /// May also choose the cell's editor.
        virtual bool CanEditItem(KOMOutlineView&, KOMObject* /*item*/) { return true; }

    protected:
        ~KIDataSource() = default;
    };

    /// Points are in the view's client coordinates.
    class KIDelegate {
    public:
        /// While the rows are listed anew: once there are none, and again after each one.
        virtual void OnRowsChanged(KOMOutlineView&) {}
        /// After every selection operation, whether or not it changed anything.
        virtual void OnSelectionChanged(KOMOutlineView&) {}
        /// Also for the context-menu key.
        virtual void OnRButtonUp(KOMOutlineView&, KPoint) {}
        /// False keeps the key from the view.
        virtual bool OnKeyDown(KOMOutlineView&, UINT /*key*/) { return true; }
        /// Before an editable cell opens its editor.
        virtual void OnDoubleClick(KOMOutlineView&, int /*row*/, KOMColumn&) {}
        /// Only with kHover.
        virtual void OnMouseMove(KOMOutlineView&, KOMObject* /*item*/, const KRect& /*rowRect*/, KPoint) {}
        /// Before a left click selects.
        virtual bool CanSelectItem(KOMOutlineView&, KOMObject* /*item*/) { return true; }
        virtual void OnSetFocus(KOMOutlineView&) {}
        virtual void OnKillFocus(KOMOutlineView&) {}
        virtual void OnEnable(KOMOutlineView&, bool /*enabled*/) {}

    protected:
        ~KIDelegate() = default;
    };

    enum class MarkColor { Black, Red };

    /// Moves rows that are dragged. Without an override every row may go everywhere.
    class KIDropDelegate {
    public:
        /// Answers the drag kind for the drag source.
        virtual int BeginDrag(KOMOutlineView&, KOMColumn& /*pressedColumn*/, KOMObject* /*item*/) { return 1; }
        /// The drag source has answered; the drag itself is yet to come.
        virtual void EndDrag(KOMOutlineView&, KOMObject* /*item*/, int /*effect*/) {}
        virtual bool CanDrop(KOMOutlineView&, KOMObject*, KDropPlace, int /*effect*/, MarkColor&) { return true; }
        virtual int Drop(KOMOutlineView& view, KOMObject* object, KDropPlace place, int effect) = 0;

    protected:
        ~KIDropDelegate() = default;
    };

    enum StyleBit : uint32_t {
        kNoFocusRect = 1,
        kNoHighlight = 2,
        /// A click on a row that is selected already opens the editor.
        kClickToEdit = 4,
        kHover = 8,
        /// There is a focus column, which clicks and the Left and Right keys move.
        kColumnNavigation = 16,
        kMultipleSelection = 32,
    };

    enum class ExpandMode { Collapse, Expand, Toggle };

    /// Answers the address of the view's KIDropTarget.
    static constexpr UINT kGetDropTargetMessage = WM_APP + 10;

    KOMOutlineView();
    ~KOMOutlineView() override;

    /// The header saves its state under its own control id; with 0 that is the view's.
    bool Create(KCreateParams params, UINT headerId = 0);

    void SetDataSource(KIDataSource* source) { mDataSource = source; }
    void SetDelegate(KIDelegate* delegate) { mDelegate = delegate; }
    /// Rows can be dragged when both are set.
    void SetDropDelegate(KIDropDelegate* delegate) { mDropDelegate = delegate; }
    void SetDragSource(KIDragDrop* source) { mDragSource = source; }

    // Looks

    KOMColumnHeader& GetColumnHeader() { return mHeader; }
    void SetStyle(uint32_t style) { mStyle = style; }
    /// 0 for no header.
    void SetHeaderHeight(int height);
    int GetRowHeight() const { return mMetrics.rowHeight; }
    /// Makes the outline a flat list. To be called before glyphs are loaded.
    void RemoveIndent() { mMetrics.indent = 0; }
    /// A plus and a minus.
    bool LoadExpandGlyphs();
    /// The icons of an Ethernet frame and a WLAN frame, each followed by its crossed-out form.
    bool LoadColorExpandGlyphs();
    const KImageList* GetImageList() const override { return &mGlyphs; }

    // Rows

    void ReloadData();
    /// Fetches the row's own children again.
    void ReloadRow(int row);
    void Refresh() override;
    /// False for a bad row, and for one that is in that state already.
    bool ExpandRow(int row, ExpandMode mode);
    bool IsRowExpanded(int row) const override { return mRows.IsExpanded(row); }

    int GetRowCount() const { return mRows.Count(); }
    KOMObject* GetRowObject(int row) const { return mRows.GetItem(row); }
    int FindRow(const KOMObject* item) const { return mRows.Find(item); }
    int GetRowLevel(int row) const { return mRows.GetLevel(row); }
    int GetParentRow(int row) const { return mRows.FindParent(row); }
    bool IsAncestorRow(int ancestor, int row) const { return mRows.IsAncestor(ancestor, row); }
    int FindRowAtLevel(int row, int level) const { return mRows.FindAtLevel(row, level); }

    // Selection

    /// The last row becomes the current one; answers whether there is one. A range with a bad row selects nothing.
    bool SelectRange(int first, int last, bool extend, bool scroll);
    bool SelectRow(int row, bool extend, bool scroll) { return SelectRange(row, row, extend, scroll); }
    bool SelectObject(const KOMObject* item, bool scroll) { return SelectRow(FindRow(item), false, scroll); }
    /// Doesn't tell the delegate.
    void ClearSelection();
    bool IsRowSelected(int row) const { return mRows.IsSelected(row); }
    /// The item of the first selected row.
    KOMObject* GetSelectedObject() const { return mRows.GetItem(mRows.FindFirstSelected()); }
    int GetCurrentRow() const { return mRows.GetCurrent(); }
    /// Ignored without kColumnNavigation.
    void SetFocusColumn(KOMColumn* column);
    KOMColumn* GetFocusColumn() const { return mFocusColumn.lock().get(); }

    // Places, in client coordinates

    void EnsureVisible(int row);
    /// kNoRow in the header, and the number of rows below the last one.
    int HitTestRow(KPoint point) const { return GetGeometry().RowAtY(point.y); }
    KOMColumn* HitTestColumn(KPoint point) const { return mHeader.ColumnAtX(GetGeometry().ToContent(point).x); }
    /// Over the whole width; nothing for a bad row.
    std::optional<KRect> GetRowRect(int row) const;
    /// Without a column: the row from its indentation on.
    KRect GetCellRect(int row, const KOMColumn* column) const;

    // Cells

    /// The column's cell, set up for the row and left attached to it; null when it isn't on the screen.
    KOMCell* GetCellAt(int row, KOMColumn* column);
    /// Opens the cell's editor. kNoRow stands for the current row, and null for the first column.
    virtual bool EditCell(int row, KOMColumn* column, uint8_t startCharacter = 0);
    /// A line for each row: a '#' for each level below the top, then the texts of all columns with tabs between them.
    std::string GetOutlineText();

    void SaveSettings(KOMUserSettings& settings) override;
    void LoadSettings(const KOMUserSettings& settings) override;

    int DragEnter(KOMObject*) override { return 0; }
    void DragLeave(KOMObject* object) override;
    bool DragOver(KOMObject* object, KPoint point, int effect) override;
    int Drop(KOMObject* object, KPoint point, int effect) override;

    bool RouteCommand(const KCommand& command) override { return RouteToParentFirst(command); }

protected:
    LRESULT OnMessage(const KMessage& message) override;
    /// Draws on top of everything else.
    virtual void PaintExtras(const KDC&) {}

    void ShowToolTip(bool show, HWND window, KPoint screenPoint) override;
    KIInPlaceToolTipChild* GetInPlaceChild(KPoint point) override;

private:
    using KColumnPtr = std::shared_ptr<KOMColumn>;

    static constexpr UINT_PTR kDragTimer = 0;
    static constexpr UINT kSlowDragPeriod = 1000;

    /// The cell on which the left button is down.
    struct KPress {
        int row = kNoRow;
        std::weak_ptr<KOMColumn> column;
        bool editOnRelease = false;
    };

    struct KDrag {
        int effect = 0;
        KDropPlace place;
        MarkColor color = MarkColor::Black;
        UINT timerPeriod = kSlowDragPeriod;
    };

    template <class Event, class... Arguments>
    void Tell(Event event, Arguments&&... arguments)
    {
        if (mDelegate)
            (mDelegate->*event)(*this, arguments...);
    }

    bool HasStyle(StyleBit style) const { return (mStyle & style) != 0; }
    /// Keeps a column alive while the owner is called; null for one that isn't in the header.
    KColumnPtr Hold(KOMColumn* column) const;

    // OutlineView.cpp
    LRESULT OnCreate();
    LRESULT OnFocusChanged(bool focused);
    bool LoadGlyphs(UINT bitmapId, int size);

    // OutlineViewRows.cpp
    int CountChildren(KOMObject* item) override;
    KRef<KOMObject> FetchChild(KOMObject* parent, int index) override;
    bool IsStoredAsExpanded(KOMObject* item) override;
    RowOrder GetSortOrder() override;
    KRef<KOMObject> FetchSortValue(KOMObject* item) override;
    void Restructure(const std::function<void()>& changeTree);
    void ListVisibleRows();
    bool ExchangeExpandState(KOMObject* item, bool expanded, bool get);
    LRESULT OnSortChanged();

    // OutlineViewScrolling.cpp
    KOutlineGeometry GetGeometry() const;
    void UpdateLayout();
    void ScrollTo(int bar, int position);
    LRESULT OnScroll(int bar, const KMessage& message);
    LRESULT OnMouseWheel(const KMessage& message);

    // OutlineViewCells.cpp
    KRef<KOMObject> FetchValue(const KRef<KOMObject>& item, KOMColumn& column, KOMCell* cell);
    /// Tells whether the data source supplied a value. Without one the cell is attached to the row's item.
    bool PrepareCell(int row, KOMColumn& column, KOMCell& cell, HDC dc);
    /// Prepares the cell for the row, lets it act, and resets it.
    void UseCell(int row, const KColumnPtr& column, HDC dc, const std::function<void(KOMCell&)>& act);
    void EditIfEditable(int row, const KColumnPtr& column);
    LRESULT OnGetText(size_t size, char* buffer);

    // OutlineViewPainting.cpp
    LRESULT OnPaint();
    void MeasureColumns();
    void Paint(const KDC& dc);
    void PaintCell(const KDC& dc, const KOutlineGeometry& geometry, int row, const KColumnList::KSpan& span);

    // OutlineViewMouse.cpp
    LRESULT OnLButtonDown(KPoint point, UINT keys);
    LRESULT OnLButtonUp(KPoint point);
    LRESULT OnLButtonDblClk(KPoint point);
    LRESULT OnRButtonDown(KPoint point);
    LRESULT OnMouseMove(KPoint point);
    LRESULT OnCaptureLost(HWND newHolder);
    bool ClickCell(int row, const KColumnPtr& column, KPoint point, bool pressed);
    void SelectByClick(int row, KOMColumn& column, UINT keys);

    // OutlineViewDragging.cpp
    void BeginRowDrag(int row, KOMColumn& column);
    LRESULT OnDragTimer();

    // OutlineViewKeyboard.cpp
    /// A repeated key is one that the keyboard repeats while it is held down.
    LRESULT OnKeyDown(UINT key, bool repeated);
    KColumnPtr GetKeyColumn() const;
    void ActivateFocusedCell(bool pressed);
    void MoveSideways(int step);
    void OpenContextMenu();

    KIDataSource* mDataSource = nullptr;
    KIDelegate* mDelegate = nullptr;
    KIDropDelegate* mDropDelegate = nullptr;
    KIDragDrop* mDragSource = nullptr;

    KOMColumnHeader mHeader{*this};
    UINT mHeaderId = 0;
    uint32_t mStyle = 0;
    KOutlineMetrics mMetrics;
    KImageList mGlyphs;

    KRowTree mTree{*this};
    KVisibleRows mRows;
    KBusyFlag mRestructuring;
    /// A callback asked for a change of the tree while one was under way.
    bool mReloadWanted = false;

    bool mHasFocus = false;
    std::weak_ptr<KOMColumn> mFocusColumn;
    KPress mPress;
    KPoint mPressPoint;
    KDrag mDrag;
};
