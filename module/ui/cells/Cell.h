#pragma once

#include "framework/window/DC.h"
#include "objectmodel/OMObject.h"

class KOMCellEditor;
class KOMColumn;
class KOMView;

/// Draws one column's part of a row, and reacts to clicks on it. One cell serves all rows of its column: the view lays
/// it out, attaches it to a row, uses it and resets it again. Whatever a data source sets on it stays for the next row.
class KOMCell {
public:
    KOMCell() = default;
    KOMCell(const KOMCell&) = delete;
    KOMCell& operator=(const KOMCell&) = delete;
    virtual ~KOMCell() = default;

    /// The device context is null when the cell is not going to draw.
    void Layout(const KRect& rect, HDC dc, KOMView* view);
    /// The object is the row's item, or the value that the cell shows.
    void Attach(int row, KOMColumn* column, int level, KOMObject* object);
    /// Forgets the row and the layout. The editor stays.
    void Reset();

    virtual void Draw() = 0;
    /// A press or release of the left button, at a point that doesn't depend on the view's scroll position. True keeps
    /// the view from handling it.
    virtual bool OnClick(KPoint contentPoint, bool pressed) = 0;
    /// A press or release of the space bar.
    virtual bool OnKeyActivate(bool /*pressed*/) { return false; }
    /// A press has ended without a release that the cell could be told of.
    virtual void CancelPress() {}

    virtual void SetRect(const KRect& rect) { mRect = rect; }
    const KRect& GetRect() const { return mRect; }
    /// Where an editor goes.
    virtual KRect GetTextRect() const { return mRect; }

    void SetSelected(bool selected) { mSelected = selected; }
    void SetShowFocusRect(bool show) { mShowFocusRect = show; }
    void SetViewFocused(bool focused) { mViewFocused = focused; }
    /// The editor stays its creator's.
    void SetEditor(KOMCellEditor* editor) { mEditor = editor; }
    KOMCellEditor* GetEditor() const { return mEditor; }

    int GetRow() const { return mRow; }
    KOMColumn* GetColumn() const { return mColumn; }
    int GetLevel() const { return mLevel; }
    KOMObject* GetObject() const { return mObject.Get(); }

protected:
    virtual void OnLayout() {}

    /// The colour behind a cell that is neither selected nor marked.
    COLORREF GetPlainBackground() const;
    void DrawFocusFrame(const KRect& rect) const;

    KDC mDC;
    KOMView* mView = nullptr;
    KRect mRect;
    bool mSelected = false;
    bool mShowFocusRect = false;
    bool mViewFocused = false;

private:
    int mRow = -1;
    KOMColumn* mColumn = nullptr;
    int mLevel = -1;
    KRef<KOMObject> mObject;
    KOMCellEditor* mEditor = nullptr;
};
