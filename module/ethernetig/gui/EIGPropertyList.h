#pragma once

#include "ethernetig/gui/TabStopCtrl.h"
#include "ethernetig/model/EIGProperty.h"
#include "ui/controls/ErrorProvider.h"
#include "ui/editors/DropListEditor.h"
#include "ui/editors/TextEditor.h"
#include "ui/outline/OutlineView.h"

namespace NEthernetIG::NGUI {

/// Properties with their values, which the user edits in place. A locked one is grey; an invalid one is marked, and
/// tells why in a tooltip. The page that holds the list is its delegate.
class KEIGPropertyList : public KGenericTabStopCtrl<KOMOutlineView>,
                         private KOMOutlineView::KIDataSource,
                         private KOMTextEditor::KIDelegate,
                         private KOMDropListEditor::KIDelegate {
public:
    KEIGPropertyList();
    ~KEIGPropertyList() override { Destroy(); }

    bool Create(const KCreateParams& params, UINT headerId, int nameWidth);
    /// Selects the first one.
    void SetProperties(std::vector<KRef<KEIGProperty>> properties);
    KEIGProperty* GetSelectedProperty() const { return static_cast<KEIGProperty*>(GetSelectedObject()); }

protected:
    LRESULT OnMessage(const KMessage& message) override;

private:
    // KIDataSource
    int GetChildCount(KOMOutlineView&, KOMObject* item) override;
    KRef<KOMObject> GetChild(KOMOutlineView&, KOMObject*, int index) override { return mProperties[index]; }
    KRef<KOMObject> GetCell(KOMOutlineView&, KOMObject* item, KOMColumn& column, KOMCell* cell) override;
    bool CanEditItem(KOMOutlineView&, KOMObject* item) override;

    // The editors' delegates
    bool CommitText(KOMTextEditor&, KOMObject* item, KOMObject*, const char* text) override;
    bool FillList(KOMDropListEditor& editor, KOMObject* item, KOMObject*) override;
    bool CommitText(KOMDropListEditor&, KOMObject* item, KOMObject*, const char* text, LRESULT) override;

    void StyleCell(KOMCell& cell, const KEIGProperty& property, bool showsValue);
    void Change(KEIGProperty& property, const char* text);

    std::vector<KRef<KEIGProperty>> mProperties;
    KOMTextEditor mTextEditor;
    KOMDropListEditor mDropListEditor;
    KErrorProvider mErrors{*this};
};

} // namespace NEthernetIG::NGUI
