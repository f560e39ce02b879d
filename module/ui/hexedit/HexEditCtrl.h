#pragma once

#include "framework/window/BusyFlag.h"
#include "framework/window/Gdi.h"
#include "framework/window/Window.h"
#include "objectmodel/OMData.h"
#include "ui/hexedit/HexBytes.h"
#include "ui/hexedit/HexCaret.h"
#include "ui/hexedit/HexLayout.h"
#include "ui/hexedit/HexText.h"

class KOMUserSettings;

/// Shows bytes in three columns (offset, hex digits, characters), and lets the user overwrite them and append to them.
/// It edits a copy, which goes back to the delegate on Enter and when the focus leaves; Esc drops the edits.
class KHexEditCtrl : public KWindow {
public:
    class KIDataSource {
    public:
        /// The bytes to show, or null. The control copies them.
        virtual KRef<KOMData> GetData(KHexEditCtrl& control) = 0;

    protected:
        ~KIDataSource() = default;
    };

    class KIDelegate {
    public:
        /// The user is about to change a byte of the control's copy.
        virtual void OnEdit() {}
        /// The user has committed changes. The data is a new object with all bytes, which the delegate may keep.
        virtual void OnDataChanged(KHexEditCtrl& control, KOMData& data) = 0;
        /// Sees every key first. False swallows it.
        virtual bool OnKeyDown(KHexEditCtrl&, UINT /*key*/) { return true; }
        /// The caret or the selection may have changed. What the delegate does from here is not reported to it again.
        virtual void OnCaretChanged(KHexEditCtrl&) {}
        /// Asked for each byte that is typed or pasted at the end.
        virtual bool CanAppend(KHexEditCtrl&, uint32_t /*newLength*/) { return true; }

    protected:
        ~KIDelegate() = default;
    };

    KHexEditCtrl();

    bool Create(HWND parent, const KRect& rect, UINT id);

    /// These two refuse null.
    bool SetDataSource(KIDataSource* dataSource);
    bool SetDelegate(KIDelegate* delegate);

    /// Fetches the bytes again and drops the edits. False without a data source.
    bool ReloadData();
    uint32_t GetDataSize() const { return mBytes.Size(); }
    /// Bytes from this index on are painted in warning colours. It starts as 0.
    void SetSizeLimit(uint32_t limit) { mSizeLimit = limit; }
    void SetPasteMode(PasteMode mode) { mPasteMode = mode; }

    /// 0 fits the lines to the window's width.
    void SetBytesPerLine(uint32_t count);
    uint32_t GetBytesPerLine() const { return mLayout.BytesPerLine(); }
    KSize GetCharSize() const { return {mLayout.CellWidth(), mLayout.CellHeight()}; }

    /// The caret, and so the selection's end, may stand one past the last byte.
    std::optional<uint32_t> GetCaretIndex() const { return mCaret.Index(); }
    /// The first bit of the hex digit or the character under the caret.
    std::optional<uint32_t> GetCaretBitOffset() const { return mCaret.BitOffset(); }
    std::optional<KHexRange> GetSelection() const { return mCaret.Selection(); }
    /// The first bits of the selection's two ends.
    std::optional<KHexRange> GetSelectionBits() const { return mCaret.SelectionBits(); }
    /// Highlights a range in both columns, or none when the first byte doesn't exist. While the control has the focus
    /// the selection is the user's, and these two do nothing.
    void SetSelection(uint32_t first, uint32_t last);
    void ClearSelection() { SetSelection(GetDataSize(), GetDataSize()); }

    HexColumn GetActiveColumn() const { return mCaret.Column(); }
    /// The hex or the character column.
    void SetActiveColumn(HexColumn column);

    virtual void SaveSettings(KOMUserSettings& settings) const;
    virtual void LoadSettings(const KOMUserSettings& settings);

protected:
    LRESULT OnMessage(const KMessage& message) override;

private:
    // The owner may do anything from a callback, so whatever ends in one comes last in its caller, or runs under
    // Survives. That is all of these but OnPaint, Copy and the ones that update or scroll.

    LRESULT OnCreate(const KMessage& message);
    void OnPaint();
    void OnSize();
    void OnScroll(int bar, const KMessage& request);
    void OnMouseWheel(int delta, KPoint screenPoint);

    void UpdateLines();
    void UpdateScrollBars();
    void UpdateSystemCaret();
    void ScrollCaretIntoView();
    /// Shows the present state, and tells the delegate of a caret that is in sight.
    void PlaceCaret();
    /// The same after scrolling to the caret.
    void ShowCaretMove();
    /// The same after the bytes, their number per line or the window's size have changed.
    void ShowNewLines();
    void NotifyCaretChanged();
    void Commit();

    // HexEditInput.cpp
    void OnSetFocus();
    void OnKillFocus();
    void OnLButtonDown(KPoint point, bool extend);
    LRESULT OnKeyDown(const KMessage& message);
    LRESULT OnChar(const KMessage& message);
    void HandleKey(UINT key);
    void HandleShortcut(UINT key);
    void HandleHomeOrEnd(UINT key);
    void ScrollPage(int direction);
    void Backspace();
    void TypeAndShow(const KHexInput& input);
    bool Type(uint8_t value, bool isDigit);
    bool AppendAtCaret();
    bool WriteAtCaret(BytePart part, uint8_t value);
    bool IsCaretOnByte() const;
    KHexGrid Grid() const { return {GetDataSize(), GetBytesPerLine()}; }

    // HexEditClipboard.cpp
    void Copy() const;
    void Paste();

    KHexBytes mBytes;
    KHexCaret mCaret;
    KHexLayout mLayout;
    uint32_t mFixedBytesPerLine = 0;
    uint32_t mSizeLimit = 0;
    PasteMode mPasteMode = PasteMode::Hex;

    KIDataSource* mDataSource = nullptr;
    KIDelegate* mDelegate = nullptr;

    KFont mFont;
    bool mFocused = false;
    bool mCaretShown = false;
    KBusyFlag mUpdatingScrollBars;
    KBusyFlag mNotifyingCaret;
};
