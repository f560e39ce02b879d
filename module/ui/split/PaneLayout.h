#pragma once

#include <cstddef>
#include <optional>
#include <vector>

/// What a pane of a split view is like: `{.button = true, .title = true, .frame = true}`.
struct KPaneOptions {
    /// The caption has a button that collapses and expands the pane.
    bool button = false;
    /// The caption shows the title.
    bool title = false;
    /// The pane always has its minimum size, and its bar can't be dragged.
    bool fixed = false;
    /// The caption shows the window's small icon.
    bool icon = false;
    /// The pane keeps its size while an ordinary pane is expanded, and takes the space when none is.
    bool reserve = false;
    /// The caption has a 3-D frame.
    bool frame = false;

    bool HasCaption() const { return button || title; }
    bool IsOrdinary() const { return !fixed && !reserve; }
};

/// A stretch of pixels along the direction in which the panes are stacked.
struct KPaneSpan {
    int start = 0;
    int length = 0;

    int End() const { return start + length; }
    bool operator==(const KPaneSpan&) const = default;
};

/// Shares the length of a split view among its panes and their bars.
class KPaneLayout {
public:
    struct KPane {
        KPaneOptions options;
        int minimum = 0;
        int size = 0;
        /// The pane's share of the space of all panes that aren't fixed.
        float ratio = 0;
        bool expanded = true;
        /// Where the last arrangement put the caption or plain bar, and the window while it was expanded.
        KPaneSpan bar;
        KPaneSpan window;
    };

    /// The part of a pane that is saved.
    struct KState {
        bool expanded;
        int size;
        int ratioPerMille;
    };

    KPaneLayout(int captionSize, int barSize) : mCaptionSize(captionSize), mBarSize(barSize) {}

    const std::vector<KPane>& Panes() const { return mPanes; }

    /// Replaces the pane at the position, or appends one when the position is the number of panes.
    void SetPane(size_t position, KPaneOptions options, int size, int minimum);
    void Clear() { mPanes.clear(); }

    /// Gives the panes their sizes and places in a view of this length.
    void Arrange(int length);
    void SetExpanded(size_t pane, bool expanded);

    bool CanDragBar(size_t pane) const { return pane > 0 && !mPanes[pane].options.fixed; }
    /// Moves the bar before the pane with the mouse, as far as the neighbours' minimum sizes allow. A bar that the
    /// mouse has left behind by more than `reach` waits until the mouse comes back.
    void DragBar(size_t pane, int from, int to, int reach);

    KState State(size_t pane) const;
    /// Takes any values; they show at the next arrangement.
    void Restore(size_t pane, const KState& state);

private:
    int BarSize(size_t pane) const;
    int Space() const;
    bool AnyOrdinaryExpanded() const;
    std::optional<size_t> FindResizable(size_t start, int step) const;

    void ComputeSizes();
    void EnforceMinimums();
    void Place();
    void ComputeRatios();

    int mCaptionSize;
    int mBarSize;
    int mLength = 0;
    std::vector<KPane> mPanes;
};
