#pragma once

#include "framework/window/Controls.h"
#include "host/core/HostedBlock.h"

#include <memory>

namespace NHost {

/// A tab for each block. The pages, which hold the blocks' own windows, are siblings of the tab control that lie on
/// top of it, so that the dialog manager reaches the controls inside.
class KBlockTabs final : public KTabCtrl {
public:
    KBlockTabs();
    ~KBlockTabs() override;

    void Create(HWND parent, UINT id);
    void Place(const KRect& bounds);

    /// Creates the block's window, and shows it.
    void Add(KHostedBlock& block);
    void Remove(const KHostedBlock& block);
    void UpdateCaptions() const;

    /// Null when there are no blocks.
    KHostedBlock* CurrentBlock() const;
    /// The index wraps around at both ends.
    void Select(int index);

private:
    class KPage;

    bool OnReflectedNotify(const NMHDR& notice) override;
    void ArrangePages() const;
    KRect PageBounds() const;

    std::vector<std::unique_ptr<KPage>> mPages;
    /// Takes the tabs' place while there are none.
    KStaticCtrl mHint;
};

} // namespace NHost
