/*
 * Shows hex editors, a number field and an inspector in nested split views. A KSampleBytes holds
 * one block of bytes and is data source and delegate to both its editor and its length field, so a
 * change made in one is stored in mData and the other reloads from there. KSplitPage puts an upper
 * split above the raw frame and its length; the upper one sets an inspector with three such blocks
 * beside a wider editor. Windows are created from the outside in, because each needs its parent
 * first.
 */
#include "tests/ui/gallery/Gallery.h"

#include "ui/hexedit/HexEditCtrl.h"
#include "ui/hexedit/NumEditCtrl.h"
#include "ui/inspector/InspectorView.h"
#include "ui/split/SplitView.h"
#include "ui/support/Dpi.h"

#include <array>
#include <numeric>

namespace {

/// A hex editor on sample bytes, which also serves as a section of an inspector view.
class KSampleBytes : public KIInspector,
                     KHexEditCtrl::KIDataSource,
                     KHexEditCtrl::KIDelegate,
                     KNumEditCtrl::KIDataSource,
                     KNumEditCtrl::KIDelegate {
public:
    KSampleBytes(const char* caption, size_t size, uint32_t sizeLimit);

    KHexEditCtrl& CreateEditor(HWND parent);
    KNumEditCtrl& CreateLengthField(HWND parent);

private:
    HWND CreateView(KOMInspectorView& view) override { return CreateEditor(view); }
    void DestroyView(KOMInspectorView&) override { mEditor.Destroy(); }
    std::string GetCaption(KOMInspectorView&) override { return mCaption; }
    std::optional<KInspectorExtent> GetExtent(KOMInspectorView&) override;
    bool CanShow(KOMInspectorView&) override { return true; }
    void Update(KOMInspectorView&) override {}

    KRef<KOMData> GetData(KHexEditCtrl&) override { return mData; }
    void OnDataChanged(KHexEditCtrl&, KOMData& data) override;
    std::optional<uint32_t> GetNumber(KNumEditCtrl&) override { return mData->GetLength(); }
    void OnNumberEntered(KNumEditCtrl&, uint32_t length) override;

    std::string mCaption;
    KRef<KOMData> mData;
    KHexEditCtrl mEditor;
    KNumEditCtrl mLengthField{0};
};

/// Split views in both directions, around an inspector view, hex editors and a length field.
class KSplitPage : public KOMSplitView {
public:
    ~KSplitPage() override { Destroy(); }

    void Create(HWND parent, const KRect& rect);

private:
    // Each section's limit equals its size, so a section starts exactly full.
    std::array<KSampleBytes, 3> mSections{{{"Ethernet", 14, 14}, {"IPv4", 20, 20}, {"Payload", 200, 200}}};
    KSampleBytes mWide{"", 100, 100};
    // With 300 bytes and a limit of 90, the last 210 lie beyond the limit from the start, so the
    // editor has some to mark.
    KSampleBytes mFrame{"", 300, 90};
    KOMSplitView mUpper;
    KOMInspectorView mInspector;
};

KSampleBytes::KSampleBytes(const char* caption, size_t size, uint32_t sizeLimit)
    : mCaption(caption), mData(MakeRef<KOMData>(size))
{
    // The values count up from 0 and wrap after 255, so byte 256 of the raw frame is 0 again.
    std::iota(mData->GetBytes().begin(), mData->GetBytes().end(), 0);
    mEditor.SetSizeLimit(sizeLimit);
    // Both controls are given this object's address, so it must stay where it was constructed.
    // Being an array element or a direct member of the page ensures that.
    mEditor.SetDataSource(this);
    mEditor.SetDelegate(this);
    mLengthField.SetDataSource(this);
    mLengthField.SetDelegate(this);
}

KHexEditCtrl& KSampleBytes::CreateEditor(HWND parent)
{
    mEditor.Create(parent, {}, 0);
    // The editor takes its bytes from GetData only on a reload, so a new one needs this call
    // before it can show them.
    mEditor.ReloadData();
    return mEditor;
}

KNumEditCtrl& KSampleBytes::CreateLengthField(HWND parent)
{
    mLengthField.Create({.parent = parent, .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP, .exStyle = WS_EX_CLIENTEDGE});
    mLengthField.SetFont(DefaultGuiFont());
    mLengthField.ReloadData();
    return mLengthField;
}

std::optional<KInspectorExtent> KSampleBytes::GetExtent(KOMInspectorView&)
{
    // Counts the lines from what the editor has loaded. The 2 makes room for a last, partly filled
    // line and one more: 20 bytes at 8 per line give 20 / 8 + 2 = 4 lines. The editor must be
    // loaded and its line length must not be zero.
    const int lines = static_cast<int>(mEditor.GetDataSize() / mEditor.GetBytesPerLine()) + 2;
    const KSize size(ScaleX(300), lines * mEditor.GetCharSize().cy);
    return KInspectorExtent{size, size, size};
}

// The editor may pass another data object than the one it was given, so mData is pointed to it
// before the field asks for the length again. The editor already shows these bytes and needs no
// reload.
void KSampleBytes::OnDataChanged(KHexEditCtrl&, KOMData& data)
{
    mData = &data;
    mLengthField.ReloadData();
}

// Here the change comes from the length field, so the editor has to reload too. The field is also
// refreshed, to show the length that mData really has after the call.
void KSampleBytes::OnNumberEntered(KNumEditCtrl&, uint32_t length)
{
    mData->SetLength(length);
    mEditor.ReloadData();
    mLengthField.ReloadData();
}

void KSplitPage::Create(HWND parent, const KRect& rect)
{
    constexpr KPaneOptions kCollapsible{.button = true, .title = true, .frame = true};
    const KSize minimum(ScaleX(40), ScaleY(40));
    // Panes start at half the page in each direction: an area of 800 by 560 gives 400 by 280.
    const KSize half(rect.Width() / 2, rect.Height() / 2);
    KOMSplitView::Create("", WS_CLIPCHILDREN, rect, parent, 0, Stacking::TopToBottom);

    mUpper.Create("", WS_CLIPCHILDREN, {{}, half}, *this, 0, Stacking::LeftToRight);
    mInspector.Create({}, mUpper);
    for (KSampleBytes& section : mSections) {
        mInspector.AddInspector(&section);
        mInspector.ShowInspector(&section);
    }
    KHexEditCtrl& wide = mWide.CreateEditor(mUpper);
    wide.SetBytesPerLine(16);
    mUpper.AddPane(mInspector, half, minimum, {});
    mUpper.AddPane(wide, half, minimum, kCollapsible);
    // Panes are numbered from 0 in the order of adding, so 1 is the wide editor and the inspector
    // is 0. Adding a pane before it would shift the title, and the same holds for the two titles
    // set below.
    mUpper.SetPaneTitle(1, "16 bytes per line");

    KHexEditCtrl& frame = mFrame.CreateEditor(*this);
    frame.Send(WM_SETICON, ICON_SMALL, LoadIconA(nullptr, IDI_INFORMATION));
    AddPane(mUpper, half, minimum, {.reserve = true});
    AddPane(frame, half, minimum, {.button = true, .title = true, .icon = true, .frame = true});
    // The length field keeps the height of a single line, whatever happens to the other panes.
    AddPane(mFrame.CreateLengthField(*this), {}, {0, ScaleY(21)}, {.title = true, .fixed = true});
    SetPaneTitle(1, "Raw Frame");
    SetPaneTitle(2, "Length");
    // Both ends are included, so this marks 33 - 14 + 1 = 20 bytes, the place that the IPv4
    // section would take after 14 bytes of Ethernet.
    frame.SetSelection(14, 33);
}

const KGalleryEntry gEntry("Bytes", [](HWND parent) {
    auto page = std::make_unique<KSplitPage>();
    // The panes' sizes are worked out from this rectangle, so the page needs a real one at
    // creation and cannot wait for the gallery to size it.
    page->Create(parent, KWindowHandle(parent).ClientRect());
    return page;
});

} // namespace
