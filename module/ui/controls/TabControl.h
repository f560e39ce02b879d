#pragma once

#include "framework/window/Controls.h"

#include <vector>

/// A tab control that shows one page for each tab. The pages are its child windows, and belong to the caller.
class KTabControl : public KTabCtrl {
public:
    /// Answers the new tab's index, or -1 without a page.
    int AddPage(KWindow* page, const std::string& caption);
    /// A dialog page is left only when its data can be saved.
    void SelectPage(int index);
    /// The page of the selected tab; null for none.
    KWindow* GetCurrentPage() const { return PageAt(SelectedTab()); }

protected:
    LRESULT OnMessage(const KMessage& message) override;
    void OnAttached() override;

private:
    KWindow* PageAt(int index) const;
    void FocusPage() const;
    void LayOutPage() const;

    std::vector<KWindow*> mPages;
    /// The page that is shown. After a click, the selected tab is ahead of it.
    int mCurrentPage = 0;
};
