#pragma once

#include "framework/window/ScrollBar.h"
#include "tests/ui/outline/support/SampleOutline.h"
#include "tests/ui/support/Input.h"
#include "tests/ui/support/TestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

/// A focused outline of 400 pixels by ten rows, at 96 dpi, with these rows:
///
///     0 a   1 #a1   2 #a2   3 ##a2x   4 b   5 c
class KOutlineFixture : public testing::Test {
protected:
    using View = KOMOutlineView;
    using Mode = View::ExpandMode;
    using Sample = KSampleOutline;

    static constexpr UINT kViewId = 7;
    static constexpr UINT kHeaderId = 8;
    // An x inside each column.
    static constexpr int kNameX = 80;
    static constexpr int kValueX = 150;
    static constexpr int kModeX = 230;
    static constexpr int kCycleBoxX = 268;
    static constexpr int kSendX = 350;

    KOutlineFixture()
    {
        KSampleItem& a = root.Add("a", "3");
        a.Add("a1", "y");
        a.Add("a2", "x").Add("a2x");
        root.Add("b", "1");
        root.Add("c", "2");

        sample.Create({.parent = parent, .rect = {0, 0, 400, 18 + 10 * 16}, .id = kViewId}, kHeaderId);
        view.LoadExpandGlyphs();
        view.ReloadData();
        view.Focus();
        PumpMessages();
        sample.listener = [this](const std::string& event) { return Hear(event); };
    }

    ~KOutlineFixture() override { sample.listener = {}; }

    /// Makes it a flat list of rows named by their numbers.
    void FillList(int count)
    {
        root.children.clear();
        for (int row = 0; row < count; ++row)
            root.Add(std::to_string(row));
        view.ReloadData();
    }

    /// The events since the last call that begin with one of the words.
    std::string Heard(std::initializer_list<const char*> words)
    {
        std::string text;
        for (const std::string& event : std::exchange(mEvents, {})) {
            if (std::ranges::any_of(words, [&](const char* word) { return event.starts_with(word); }))
                text += (text.empty() ? "" : "; ") + event;
        }
        return text;
    }

    /// The names of the rows, with a '*' after those that are selected.
    std::string Rows() const
    {
        std::string text;
        for (int row = 0; row < view.GetRowCount(); ++row) {
            const auto* item = static_cast<KSampleItem*>(view.GetRowObject(row));
            text += (row ? " " : "") + (item ? item->name : "-") + (view.IsRowSelected(row) ? "*" : "");
        }
        return text;
    }

    KSampleItem& Item(int row) const { return *static_cast<KSampleItem*>(view.GetRowObject(row)); }
    /// In the middle of the nth row on the screen.
    static KPoint At(int x, int line) { return {x, 18 + line * 16 + 8}; }
    int FirstRow() const { return KScrollBar(view, SB_VERT).Position(); }
    int ScrolledX() const { return KScrollBar(view, SB_HORZ).Position(); }

    /// Lets the owner act in, and answer, the events that begin with the words.
    std::map<std::string, std::function<bool()>> on;

    KTestWindow parent;
    Sample sample;
    View& view = sample.view;
    KOMColumnHeader& header = view.GetColumnHeader();
    KSampleItem& root = sample.root;

private:
    bool Hear(const std::string& event)
    {
        mEvents.push_back(event);
        for (const auto& [words, answer] : on) {
            if (event.starts_with(words))
                return answer();
        }
        return true;
    }

    std::vector<std::string> mEvents;
};

inline bool Refuse()
{
    return false;
}
