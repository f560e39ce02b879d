/*
 * Shows the recorded frames in a list view that holds no text itself. The network reports frames
 * to mRing; Refresh then moves mFirst and mEnd up to the ring's range and repaints, and the list
 * asks for its cells through OnReflectedNotify. Row r stands for frame mFirst + r, so when old
 * frames drop out, the selection and the view have to shift with them.
 */
#include "host/app/gui/TraceList.h"

#include "host/app/gui/Screen.h"
#include "host/app/gui/TraceDrag.h"
#include "host/app/session/FrameColumns.h"

namespace NHost {
namespace {

// The ring sets its slots aside at once: at 1600 bytes a frame, that is 16 million bytes.
constexpr size_t kCapacity = 10'000;

struct KColumn {
    const char* title;
    int width;
    int alignment;
    std::string KFrameColumns::*text;
};

constexpr KColumn kColumns[] = {
    {"Time", 90, LVCFMT_LEFT, &KFrameColumns::time},
    {"Channel", 64, LVCFMT_LEFT, &KFrameColumns::channel},
    {"Direction", 64, LVCFMT_LEFT, &KFrameColumns::direction},
    {"Source", 200, LVCFMT_LEFT, &KFrameColumns::source},
    {"Destination", 200, LVCFMT_LEFT, &KFrameColumns::destination},
    {"Protocol", 130, LVCFMT_LEFT, &KFrameColumns::protocol},
    {"Length", 64, LVCFMT_RIGHT, &KFrameColumns::length},
};

} // namespace

KTraceList::KTraceList(KNetwork& network) : mNetwork(network), mRing(kCapacity)
{
    mNetwork.AddObserver(mRing);
}

KTraceList::~KTraceList()
{
    mNetwork.RemoveObserver(mRing);
    // Done here, because from the base class's destructor the window's notices would no longer
    // reach this class.
    Destroy();
}

void KTraceList::Create(HWND parent, UINT id)
{
    KWindow::Create({.parent = parent,
                     .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | LVS_REPORT |
                              LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                     .exStyle = WS_EX_CLIENTEDGE,
                     .id = id});
    // Makes the list ask with LVN_GETDISPINFOA, the one request that OnReflectedNotify answers.
    Send(LVM_SETUNICODEFORMAT, FALSE);
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    int index = 0;
    for (const KColumn& column : kColumns) {
        const LVCOLUMNA description{.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT,
                                    .fmt = column.alignment,
                                    .cx = Scaled(column.width),
                                    .pszText = const_cast<char*>(column.title)};
        Send(LVM_INSERTCOLUMNA, index++, &description);
    }
}

void KTraceList::Refresh(const std::function<void()>& otherWork)
{
    if (mEnd == mRing.End())
        return;
    // Asked before the row count changes, since new rows would push the end out of view.
    const bool follows = ShowsLastRow() && Send(LVM_GETSELECTEDCOUNT) == 0;
    // If a full ring takes 250 more frames, its first number rises by 250 and so many rows are
    // dropped. The limit covers the case that all rows have been replaced.
    const auto droppedRows = static_cast<int>(std::min<uint64_t>(mRing.First() - mFirst, kCapacity));
    mFirst = mRing.First();
    mEnd = mRing.End();

    // Themed scroll bars and headers are slow to draw under Wine, so neither is touched without need.
    const auto rows = static_cast<int>(mEnd - mFirst);
    mOtherWork = &otherWork;
    // Once the ring is full, the count stays at 10,000 and this is skipped.
    if (rows != Send(LVM_GETITEMCOUNT))
        Send(LVM_SETITEMCOUNT, rows, LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
    if (follows)
        Send(LVM_ENSUREVISIBLE, rows - 1);
    else if (droppedRows > 0)
        KeepViewOnItsFrames(droppedRows);
    // With dropped rows, the same row stands for another frame and has to be painted again.
    if (droppedRows > 0)
        Invalidate(RowsArea(), false);
    // At once, before the ring moves on under the rows.
    Update();
    mOtherWork = nullptr;
}

void KTraceList::KeepViewOnItsFrames(int droppedRows)
{
    const auto select = [this](int row, UINT state) {
        const LVITEMA change{.state = state, .stateMask = LVIS_SELECTED};
        Send(LVM_SETITEMSTATE, row, &change);
    };
    constexpr int kAllRows = -1;
    // Read before the selection is cleared. With 250 dropped rows, row 300 is selected again as
    // row 50, while row 100 is gone.
    const std::vector<int> selected = SelectedRows();
    select(kAllRows, 0);
    for (const int row : selected) {
        if (row >= droppedRows)
            select(row - droppedRows, LVIS_SELECTED);
    }

    // LVM_GETITEMRECT takes the kind of rectangle from the left field, before it fills in the
    // result.
    KRect firstRow(LVIR_BOUNDS, 0, 0, 0);
    Send(LVM_GETITEMRECT, 0, &firstRow);
    // The distance is in pixels, and a negative one scrolls up: 10 dropped rows of 17 pixels make
    // -170.
    Send(LVM_SCROLL, 0, -droppedRows * firstRow.Height());
}

void KTraceList::Clear()
{
    mRing.Clear();
    mFirst = mEnd = 0;
    Send(LVM_DELETEALLITEMS);
}

void KTraceList::DragSelection() const
{
    std::vector<std::string> texts;
    for (const int row : SelectedRows()) {
        if (const auto* entry = mRing.Find(mFirst + row))
            texts.push_back(TraceText(entry->frame));
    }
    // Without a selection no drag begins, and the data-exchange library isn't loaded.
    if (!texts.empty())
        DragTraceTexts(texts);
}

bool KTraceList::OnReflectedNotify(const NMHDR& notice)
{
    if (notice.code != LVN_GETDISPINFOA)
        return false;
    if (mOtherWork)
        (*mOtherWork)();
    const LVITEMA& cell = reinterpret_cast<const NMLVDISPINFOA&>(notice).item;
    // Cuts the text to the list's buffer, with its final null.
    if (cell.mask & LVIF_TEXT)
        lstrcpynA(cell.pszText, CellText(cell.iItem, cell.iSubItem).c_str(), cell.cchTextMax);
    return true;
}

std::string KTraceList::CellText(int row, int column) const
{
    const auto* entry = mRing.Find(mFirst + row);
    // If the other work records frames during painting, a row's frame may be overwritten by now.
    // Its cells are then empty.
    if (!entry || static_cast<size_t>(column) >= std::size(kColumns))
        return {};
    KFrameColumns texts(entry->frame);
    // The kept bytes may be cut short. A frame of 9000 bytes has 1600 of them here but still shows
    // 9000.
    texts.length = std::to_string(entry->wholeLength);
    return texts.*kColumns[column].text;
}

std::vector<int> KTraceList::SelectedRows() const
{
    std::vector<int> rows;
    // Each search begins after the given row, so -1 includes row 0. The list answers -1 when there
    // are no more.
    for (int row = -1; (row = static_cast<int>(Send(LVM_GETNEXTITEM, row, LVNI_SELECTED))) >= 0;)
        rows.push_back(row);
    return rows;
}

KRect KTraceList::RowsArea() const
{
    KRect area = ClientRect();
    area.top = KWindowHandle(reinterpret_cast<HWND>(Send(LVM_GETHEADER))).Bounds().bottom;
    return area;
}

bool KTraceList::ShowsLastRow() const
{
    // With row 80 on top and 20 to a page, a list of 100 is at its end. So is one that fits on a
    // page.
    return Send(LVM_GETTOPINDEX) + Send(LVM_GETCOUNTPERPAGE) >= Send(LVM_GETITEMCOUNT);
}

} // namespace NHost
