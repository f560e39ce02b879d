/*
 * Keeps a tree of row records in step with the items of a source and flattens its expanded part
 * into a list. Reloading a row fetches its children, takes over the records of items that are
 * still there and sorts the result; a full reload repeats this downwards. Selected and expanded
 * flags live in the records and so survive with them. The records are shared, so a list collected
 * earlier still holds its rows after the tree has dropped them.
 */
#include "ui/outline/RowTree.h"

#include <algorithm>
#include <unordered_map>

namespace {

/// A missing value comes before all others.
bool ComesBefore(const KRef<KOMObject>& a, const KRef<KOMObject>& b)
{
    // Two missing values are equal, so neither comes before the other, as the sort requires.
    if (!a || !b)
        return !a && b;
    return a->Compare(b.Get()) == Ordering::Less;
}

void Deselect(KOutlineRow& row)
{
    row.selected = false;
    for (const auto& child : row.children)
        Deselect(*child);
}

void CollectVisibleChildren(const KOutlineRow& row, KOutlineRows& visible)
{
    if (!row.expanded)
        return;
    for (const auto& child : row.children) {
        visible.push_back(child);
        CollectVisibleChildren(*child, visible);
    }
}

} // namespace

void KRowTree::Reload()
{
    ReloadBranch(mRoot);
}

void KRowTree::ReloadBranch(KOutlineRow& row)
{
    ReloadChildren(row);
    // This walks the live list while the source is being asked, so the source must not change the
    // tree meanwhile; the view's Restructure puts such requests off.
    for (const auto& child : row.children) {
        if (child->hasChildren)
            ReloadBranch(*child);
    }
}

void KRowTree::ReloadChildren(KOutlineRow& row)
{
    // Asked about a row without an item, the source would answer for the root.
    if (!row.item && &row != &mRoot)
        return;

    std::unordered_map<const KOMObject*, std::shared_ptr<KOutlineRow>> known(row.children.size());
    for (const auto& child : row.children) {
        if (child->item)
            known.emplace(child->item.Get(), child);
    }

    KOutlineRows children;
    const int count = mSource.CountChildren(row.item.Get());
    for (int index = 0; index < count; ++index) {
        const KRef<KOMObject> item = mSource.FetchChild(row.item.Get(), index);
        const bool hasChildren = item && mSource.CountChildren(item.Get()) > 0;
        // Used for new records only; a kept one goes by its own flag.
        const bool expanded = hasChildren && mSource.IsStoredAsExpanded(item.Get());

        // Each old record is handed out once, so an item listed twice gets a second record instead
        // of sharing flags and children. A null item finds none, as none was entered under null.
        auto old = known.extract(item.Get());
        const auto& child =
            children.emplace_back(old ? std::move(old.mapped())
                                      : std::make_shared<KOutlineRow>(
                                            KOutlineRow{.item = item, .level = row.level + 1, .expanded = expanded}));
        child->hasChildren = hasChildren;
        // A kept record may still be marked as expanded, and its old children would then go on
        // being listed.
        if (!hasChildren)
            KOutlineRows().swap(child->children);
    }

    // Swapped, so that the tree is whole again by the time the dropped items are released.
    row.children.swap(children);
    row.hasChildren = count > 0;
    SortChildren(row);
}

void KRowTree::Sort()
{
    SortBranch(mRoot);
}

void KRowTree::SortBranch(KOutlineRow& row)
{
    SortChildren(row);
    for (const auto& child : row.children)
        SortBranch(*child);
}

void KRowTree::SortChildren(KOutlineRow& row)
{
    const RowOrder order = mSource.GetSortOrder();
    if (order == RowOrder::None || row.children.size() < 2)
        return;

    // Each value is fetched once before the sort, so no comparison calls the source.
    struct Entry {
        KRef<KOMObject> value;
        std::shared_ptr<KOutlineRow> row;
    };
    std::vector<Entry> entries;
    for (const auto& child : row.children)
        entries.push_back({child->item ? mSource.FetchSortValue(child->item.Get()) : nullptr, child});

    std::ranges::stable_sort(entries, [&](const Entry& a, const Entry& b) {
        // Descending swaps the arguments rather than negating the result, which would put equal
        // rows before each other and break the sort. Missing values come last then.
        return order == RowOrder::Ascending ? ComesBefore(a.value, b.value) : ComesBefore(b.value, a.value);
    });
    std::ranges::transform(entries, row.children.begin(), &Entry::row);
}

void KRowTree::ClearSelection()
{
    Deselect(mRoot);
}

KOutlineRows KRowTree::CollectVisibleRows() const
{
    KOutlineRows visible;
    CollectVisibleChildren(mRoot, visible);
    return visible;
}
