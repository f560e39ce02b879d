#pragma once

#include "objectmodel/OMObject.h"

#include <memory>
#include <vector>

struct KOutlineRow;
using KOutlineRows = std::vector<std::shared_ptr<KOutlineRow>>;

/// The record of one row. It outlives a reload for as long as the same item object stands under the same parent.
struct KOutlineRow {
    KRef<KOMObject> item;
    /// 0 for the root, 1 for the top-level rows.
    int level = 0;
    bool selected = false;
    bool expanded = false;
    bool hasChildren = false;
    KOutlineRows children;
};

enum class RowOrder { None, Ascending, Descending };

/// Mirrors an outline's tree of items in row records.
class KRowTree {
public:
    /// Where the tree gets its items from. A null item stands for the root.
    class KISource {
    public:
        virtual int CountChildren(KOMObject* item) = 0;
        virtual KRef<KOMObject> FetchChild(KOMObject* parent, int index) = 0;
        virtual bool IsStoredAsExpanded(KOMObject* item) = 0;
        virtual RowOrder GetSortOrder() = 0;
        virtual KRef<KOMObject> FetchSortValue(KOMObject* item) = 0;

    protected:
        ~KISource() = default;
    };

    explicit KRowTree(KISource& source) : mSource(source) {}

    void Reload();
    /// Fetches the row's own children again; those that stay keep theirs.
    void ReloadChildren(KOutlineRow& row);
    /// Sorts the children of every row. Rows that compare equal keep their order.
    void Sort();
    void ClearSelection();

    /// The rows whose ancestors are all expanded, from top to bottom.
    KOutlineRows CollectVisibleRows() const;

private:
    void ReloadBranch(KOutlineRow& row);
    void SortBranch(KOutlineRow& row);
    void SortChildren(KOutlineRow& row);

    KISource& mSource;
    KOutlineRow mRoot{.expanded = true};
};
