#pragma once

#include "ethernetig/gui/DescriptionCtrl.h"
#include "ethernetig/gui/EIGPropertyList.h"
#include "ethernetig/model/EIGSettings.h"
#include "ui/controls/ResizeableDialog.h"
#include "ui/split/SplitView.h"

namespace NEthernetIG::NGUI {

/// The "Configuration" tab: the tree of categories, the selected one's properties, and a description of what was
/// selected last.
class KEIGSettingsPage : public KResizeableDialog,
                         public KOMSettings,
                         public KTabStopCtrl,
                         private KOMOutlineView::KIDataSource,
                         private KOMOutlineView::KIDelegate {
public:
    explicit KEIGSettingsPage(KEIGSettings& settings);
    ~KEIGSettingsPage() override { Destroy(); }

    void UpdateMeasurementState();

    void SaveSettings(KOMUserSettings& settings) override;
    void LoadSettings(const KOMUserSettings& settings) override;

protected:
    void OnInitDialog() override;
    std::span<const KLayoutEntry> GetLayout() const override;

private:
    void CreateCategoryList(const KRect& rect);
    void CreatePropertyPanes(const KRect& rect);
    /// The root for no item.
    KEIGCategory& CategoryOf(KOMObject* item) const;
    void ShowCategory(KEIGCategory& category);
    void ShowProperty(const KEIGProperty& property);

    // The category list's data source
    int GetChildCount(KOMOutlineView&, KOMObject* item) override;
    KRef<KOMObject> GetChild(KOMOutlineView&, KOMObject* parent, int index) override;
    KRef<KOMObject> GetCell(KOMOutlineView&, KOMObject* item, KOMColumn&, KOMCell*) override;

    // The delegate of both lists
    void OnSelectionChanged(KOMOutlineView& list) override;
    void OnSetFocus(KOMOutlineView& list) override;

    KEIGSettings& mSettings;
    const KEIGCategory* mCurrentCategory = nullptr;
    const KEIGProperty* mCurrentProperty = nullptr;
    KGenericTabStopCtrl<KOMOutlineView> mCategories;
    KOMSplitView mSplit;
    KEIGPropertyList mProperties;
    KDescriptionCtrl mDescription;
};

} // namespace NEthernetIG::NGUI
