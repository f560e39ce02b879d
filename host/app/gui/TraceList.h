#pragma once

#include "framework/window/Window.h"
#include "host/app/gui/TraceRing.h"
#include "host/core/network/Network.h"

#include <commctrl.h>

#include <functional>

namespace NHost {

/// The trace: a virtual list over the ring of the latest frames. It follows the newest frame while it is scrolled to
/// its end and nothing is selected.
class KTraceList final : public KWindow {
public:
    explicit KTraceList(KNetwork& network);
    ~KTraceList() override;

    void Create(HWND parent, UINT id);
    /// Catches up with the ring. Painting takes longer than a short cycle, so it does other work before each cell.
    void Refresh(const std::function<void()>& otherWork = [] {});
    void Clear();

    uint64_t FrameCount() const { return mRing.End(); }
    /// Raises a KHostError when the drag can't begin.
    void DragSelection() const;

private:
    const char* WindowClass() const override { return WC_LISTVIEWA; }
    bool OnReflectedNotify(const NMHDR& notice) override;

    std::string CellText(int row, int column) const;
    std::vector<int> SelectedRows() const;
    bool ShowsLastRow() const;
    KRect RowsArea() const;
    void KeepViewOnItsFrames(int droppedRows);

    KNetwork& mNetwork;
    KTraceRing mRing;
    /// The numbers of the frames that the rows stand for.
    uint64_t mFirst = 0;
    uint64_t mEnd = 0;
    /// Null except inside Refresh.
    const std::function<void()>* mOtherWork = nullptr;
};

} // namespace NHost
