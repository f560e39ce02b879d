/*
 * Declares a ready-made outline whose data, editors, cells and callbacks all sit in one object, so
 * that a test can fill a tree, steer the view and watch what it asks. Tests add items under root,
 * call Create and, if needed, AddControlColumns, and set listener to record or refuse events.
 * Callbacks turn into event texts that go through Report, and a null item in them stands for root.
 */
#pragma once

#include "objectmodel/OMCheckedValue.h"
#include "objectmodel/OMEnum.h"
#include "objectmodel/OMNumber.h"
#include "objectmodel/OMString.h"
#include "ui/cells/ButtonCell.h"
#include "ui/cells/CheckboxCell.h"
#include "ui/editors/DropListEditor.h"
#include "ui/editors/TextEditor.h"
#include "ui/outline/OutlineView.h"

struct KSampleItem : KOMObject {
    /// Appends a child and answers it.
    KSampleItem& Add(const std::string& name, const char* text = "");

    std::string name;
    /// May be null.
    KRef<KOMValue> value;
    // The initializer runs for each item, so no two items share a mode object and changing one
    // leaves the others alone. The same holds for cycle.
    KRef<KOMEnum> mode = MakeRef<KOMEnum>(std::vector<KOMEnum::Item>{{"Off", 10}, {"Once", 20}, {"Cyclic", 30}});
    KRef<KOMCheckedValue<KOMNumber>> cycle = MakeRef<KOMCheckedValue<KOMNumber>>(100);
    // Read and written by ExpandState. New items start expanded, so their children are open from
    // the start.
    bool expanded = true;
    // Set by the test; committing a text does not touch it. It turns only the Value cell to error
    // colours, while the item's other cells keep the normal ones.
    bool invalid = false;
    int image = KOMLabelCell::kNoImage;
    // Both images appear in the Name column only, as Decorate clears them for the others.
    int expandedImage = KOMLabelCell::kNoImage;
    /// A null child makes an empty row.
    std::vector<KRef<KSampleItem>> children;
};

/// An outline with an owner that plays all of its roles, over a tree of sample items.
class KSampleOutline : public KOMOutlineView::KIDataSource,
                       public KOMOutlineView::KIDelegate,
                       public KOMOutlineView::KIDropDelegate,
                       public KIDragDrop,
                       public KOMTextEditor::KIDelegate,
                       public KOMDropListEditor::KIDelegate,
                       public KOMCheckboxCell::KIDelegate,
                       public KOMButtonCell::KIDelegate {
public:
    // The identifiers have to be distinct compile-time constants, because GetCell uses them as
    // case labels.
    static constexpr uint32_t kName = FourCC("NAME");
    static constexpr uint32_t kValue = FourCC("VALU");
    static constexpr uint32_t kMode = FourCC("MODE");
    static constexpr uint32_t kCycle = FourCC("LCYC");
    static constexpr uint32_t kSend = FourCC("SEND");

    /// With the columns Name and Value, each 100 wide. Both sort and resize, and Value has the text editor.
    bool Create(const KCreateParams& params, UINT headerId = 0);
    /// Appends Mode with the drop list, Cycle with check boxes and Send with buttons, each 60 wide.
    void AddControlColumns();
    // Dereferences the search result unchecked, so the column must exist: Mode, Cycle and Send can
    // be asked for only after AddControlColumns.
    KOMColumn& Column(uint32_t id) { return *view.GetColumnHeader().FindColumn(id); }

    /// Hears of every callback, as its name and its arguments. Where the callback has a say, false refuses.
    std::function<bool(const std::string& event)> listener;

    // Stands for the invisible top of the tree: its children are the rows of the first level.
    KSampleItem root;
    // Shared by the Value and Cycle columns, so the commits of both arrive in the same CommitText.
    KOMTextEditor textEditor;
    KOMDropListEditor listEditor;
    KOMCheckboxCell checkboxCell;
    KOMButtonCell buttonCell;
    // Declared last and therefore destroyed first, while the items, editors, cells and listener
    // that it uses still exist.
    KOMOutlineView view;

private:
    using View = KOMOutlineView;

    // Without a listener everything is allowed. Callbacks that return nothing drop the answer, so
    // there a false has no effect.
    bool Report(const std::string& event) const { return !listener || listener(event); }
    // The cast is unchecked: the view must only pass back objects that came from GetChild, or null
    // for root.
    KSampleItem& ItemOrRoot(KOMObject* item) { return item ? static_cast<KSampleItem&>(*item) : root; }
    std::string NameOf(KOMObject* item) { return ItemOrRoot(item).name; }
    static void Decorate(KOMLabelCell& cell, const KSampleItem& item, uint32_t columnId);

    int GetChildCount(View&, KOMObject* item) override;
    KRef<KOMObject> GetChild(View&, KOMObject* parent, int index) override;
    KRef<KOMObject> GetCell(View&, KOMObject* item, KOMColumn& column, KOMCell* cell) override;
    void ExpandState(View&, KOMObject* item, bool& expanded, bool get) override;
    bool CanEditItem(View&, KOMObject* item) override { return Report("CanEditItem " + NameOf(item)); }

    void OnRowsChanged(View&) override { Report("Rows " + std::to_string(view.GetRowCount())); }
    void OnSelectionChanged(View&) override { Report("Selection " + std::to_string(view.GetCurrentRow())); }
    void OnRButtonUp(View&, KPoint point) override { Report(FormatText("Menu %ld,%ld", point.x, point.y).c_str()); }
    bool OnKeyDown(View&, UINT key) override { return Report("Key " + std::to_string(key)); }
    void OnDoubleClick(View&, int row, KOMColumn&) override { Report("DoubleClick " + std::to_string(row)); }
    void OnMouseMove(View&, KOMObject* item, const KRect&, KPoint) override { Report("Hover " + NameOf(item)); }
    bool CanSelectItem(View&, KOMObject* item) override { return Report("CanSelect " + NameOf(item)); }
    void OnSetFocus(View&) override { Report("Focus on"); }
    void OnKillFocus(View&) override { Report("Focus off"); }
    void OnEnable(View&, bool enabled) override { Report("Enable " + std::to_string(enabled)); }

    // The listener's answer becomes the number 1 or 0, and so it does in Drop.
    int StartDrag(View&, KOMObject* item, int, const KRect&) override { return Report("StartDrag " + NameOf(item)); }
    bool CanDrop(View&, KOMObject* item, KDropPlace place, int, View::MarkColor& color) override;
    int Drop(View&, KOMObject* item, KDropPlace place, int) override;

    bool CanEdit(KOMTextEditor&, KOMObject* item, KOMObject*) override { return Report("CanEdit " + NameOf(item)); }
    bool CommitText(KOMTextEditor&, KOMObject* item, KOMObject* value, const char* text) override;
    // Adds no entries of its own to the list; it only passes on whether the listener agrees.
    bool FillList(KOMDropListEditor&, KOMObject* item, KOMObject*) override { return Report("Fill " + NameOf(item)); }
    bool CommitText(KOMDropListEditor&, KOMObject* item, KOMObject* value, const char* text, LRESULT) override;
    bool Commit(KOMObject* item, KOMObject* value, const char* text);

    bool OnToggled(KOMCheckboxCell& cell, bool wasChecked) override;
    bool OnClicked(KOMButtonCell& cell, bool pressed) override;
};
