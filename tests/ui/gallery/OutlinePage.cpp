// The outline as a tree of fields, as a list of frames to drag, and as a list with controls in its cells.

#include "tests/ui/gallery/Gallery.h"
#include "tests/ui/outline/support/SampleOutline.h"
#include "ui/support/Dpi.h"

namespace {

// Holds three sample outlines side by side, each set up in the same order: fill the root item,
// create the window with Place, choose columns and styles, then call ReloadData so that the view
// shows the result.
class KOutlinePage : public KWindow {
public:
    // Destroys the window while the outlines, whose windows are its children, still exist.
    ~KOutlinePage() override { Destroy(); }

private:
    // The outlines need this window as their parent, so they are created here and not in a
    // constructor.
    void OnAttached() override
    {
        CreateFieldTree();
        CreateFrameList();
        CreateMessageList();
    }

    LRESULT OnMessage(const KMessage& message) override
    {
        if (message.id != WM_ERASEBKGND)
            return KWindow::OnMessage(message);
        // Only the background is painted here. WS_CLIPCHILDREN, set when the page is created,
        // keeps this fill from running over the outlines.
        KDC(message.DC()).Fill(ClientRect(), GetSysColor(COLOR_BTNFACE));
        return TRUE;
    }

    // Takes unscaled units and scales them to the screen. The callers share one grid: the tree
    // ends at 10 + 300 = 310 and the frame list starts at 320, while the message list below spans
    // both, as 10 + 570 and 320 + 260 are each 580.
    void Place(KSampleOutline& sample, int x, int y, int width, int height)
    {
        sample.Create({.parent = *this,
                       .rect = {KPoint(ScaleX(x), ScaleY(y)), KSize(ScaleX(width), ScaleY(height))},
                       .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                       .exStyle = WS_EX_CLIENTEDGE});
        sample.view.Attach(sample.view);
    }

    void CreateFieldTree()
    {
        mFields.root.Add("Version", "4");
        KSampleItem& flags = mFields.root.Add("Flags", "0x2");
        flags.Add("Don't Fragment", "1");
        flags.Add("More Fragments", "0");
        mFields.root.Add("Checksum", "0xBEEF").invalid = true;
        mFields.root.Add("Source", "fe80:0000:0000:0000:0202:b3ff:fe1e:8329");
        KSampleItem& options = mFields.root.Add("Options");
        // Add returns the new item, so the chained call nests Length below Router Alert, which
        // itself is below Options. This gives the tree a third level.
        options.Add("Router Alert", "0").Add("Length", "4");
        options.expanded = false;

        Place(mFields, 10, 10, 300, 190);
        mFields.view.LoadExpandGlyphs();
        mFields.view.SetStyle(KOMOutlineView::kNoFocusRect | KOMOutlineView::kClickToEdit);
        mFields.view.GetColumnHeader().SetStyle(KOMColumnHeader::kFit);
        mFields.Column(KSampleOutline::kName).SetWidth(ScaleX(140), true);
        mFields.Column(KSampleOutline::kValue).GetLabelCell()->SetFont(false, "Courier New");
        mFields.view.ReloadData();
    }

    void CreateFrameList()
    {
        // The images repeat in a cycle of four, so Packet 05 gets image 1. Two digits keep all the
        // names equally long.
        for (int number = 0; number < 40; ++number)
            mFrames.root.Add(FormatText("Packet %02d", number).c_str(), "02:00:00:00:00:01").image = number % 4;

        Place(mFrames, 320, 10, 260, 190);
        mFrames.view.RemoveIndent();
        mFrames.view.LoadColorExpandGlyphs();
        mFrames.view.SetStyle(KOMOutlineView::kMultipleSelection);
        // The sample itself supplies what is dragged. The view gets a pointer to it, which holds
        // because both live in mFrames.
        mFrames.view.SetDragSource(&mFrames);
        mFrames.view.ReloadData();
        mFrames.view.SelectRow(2, false, false);
    }

    void CreateMessageList()
    {
        for (const char* name : {"UDP Message", "TCP Message", "Ethernet Message"})
            mMessages.root.Add(name, "64");
        // Items are indexed in the order of adding, so this ticks the box of TCP Message.
        mMessages.root.children[1]->cycle->SetChecked(true);

        Place(mMessages, 10, 210, 570, 130);
        mMessages.AddControlColumns();
        mMessages.view.KToolTipParent::Attach(mMessages.view);
        mMessages.view.RemoveIndent();
        mMessages.view.SetStyle(KOMOutlineView::kColumnNavigation);
        mMessages.view.GetColumnHeader().SetStyle(KOMColumnHeader::kReorder | KOMColumnHeader::kColumnMenu);
        mMessages.view.ReloadData();
        // Ticking a row's box shows the drop list's other form.
        mMessages.listener = [this](const std::string& event) {
            // An event that starts with "Toggled" and ends in 0 makes the drop list editable, and
            // one with another ending makes it fixed. Other events change nothing, and the answer
            // is true for all of them.
            if (event.starts_with("Toggled"))
                mMessages.listEditor.SetEditable(event.ends_with('0'));
            return true;
        };
    }

    KSampleOutline mFields;
    KSampleOutline mFrames;
    KSampleOutline mMessages;
};

const KGalleryEntry gEntry("Outline", [](HWND parent) {
    auto page = std::make_unique<KOutlinePage>();
    // No rectangle is given, since the gallery sizes the page to its tab. WS_EX_CONTROLPARENT lets
    // the Tab key reach the outlines inside.
    page->Create({.parent = parent, .style = WS_CHILD | WS_CLIPCHILDREN, .exStyle = WS_EX_CONTROLPARENT});
    return page;
});

} // namespace
