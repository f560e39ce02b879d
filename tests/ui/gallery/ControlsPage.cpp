/*
 * Puts buttons and address controls on a dialog tab of the gallery and lists in a log box what
 * they report. DoDataExchange ties the dialog's items to members, and OnInitDialog then gives
 * these their images, kinds and first values, so the binding has to be done by then. The MAC
 * address control has no dialog item and is created in code. Later notifications arrive through
 * OnMessage and OnCommand, which hand them to Log.
 */
#include "tests/ui/gallery/Gallery.h"
#include "tests/ui/gallery/GalleryIds.h"
#include "ui/controls/BitmapButton.h"
#include "ui/controls/MACAddressCtrl.h"
#include "ui/controls/PopupButton.h"
#include "ui/controls/ResizeableDialog.h"
#include "ui/support/Dpi.h"
#include "ui/tooltip/ToolTipParent.h"

#include <cinttypes>
#include <cstdio>

namespace {

/// Buttons, tooltips and the address controls in a resizable dialog, which lists what they tell it.
class KControlsPage : public KResizeableDialog, private KToolTipParent {
public:
    KControlsPage() : KResizeableDialog(IDD_GALLERY_CONTROLS) {}
    // Destroying the window here, while this class and its controls are still whole, lets messages
    // sent during the destruction reach the overrides below. In a base class destructor they no
    // longer would.
    ~KControlsPage() override { Destroy(); }

protected:
    void DoDataExchange(KDataExchange& exchange) override
    {
        exchange.Control(IDC_GALLERY_ADD, mAdd);
        exchange.Control(IDC_GALLERY_CHECKSUM, mChecksum);
        exchange.Control(IDC_GALLERY_LENGTH, mLength);
        exchange.Control(IDC_GALLERY_PUSH, mPush);
        exchange.Control(IDC_GALLERY_DISABLED, mDisabled);
        exchange.Control(IDC_GALLERY_GREY_ICON, mGreyIcon);
        exchange.Control(IDC_GALLERY_IP, mIp);
    }

    void OnInitDialog() override
    {
        KResizeableDialog::OnInitDialog();
        Attach(*this);
        mAdd.SetMenu(IDM_GALLERY_ADD);
        // mGreyIcon is left out because it gets a system icon below instead of an image strip.
        for (KBitmapButton* button : {&mChecksum, &mLength, &mPush, &mDisabled})
            button->LoadImageStrip();
        mChecksum.SetButtonKind(KBitmapButton::Kind::FlatToggle);
        mLength.SetButtonKind(KBitmapButton::Kind::Toggle);
        mLength.SetImageIndex(2);
        mLength.SetCheck(true);
        mPush.SetButtonKind(KBitmapButton::Kind::Push);
        mDisabled.SetImageIndex(2);
        mGreyIcon.Send(BM_SETIMAGE, IMAGE_ICON, LoadIconA(nullptr, IDI_WARNING));

        mIp.SetAddress(0xC0A80001);
        // The MAC control takes the IP control's rectangle, moved up by one line. With a control
        // 21 pixels high and ScaleY(6) giving 6, it moves up by 27, which leaves a gap of 6.
        const int lineDistance = mIp.Bounds().Height() + ScaleY(6);
        mMac.Create({.parent = *this,
                     .rect = mIp.Bounds().Moved(0, -lineDistance),
                     .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                     .id = IDC_GALLERY_MAC});
        mMac.CreateFields();
        // The log lists only what the user changes.
        mMac.EnableChangeNotify(false);
        mMac.SetAddress(0x02004CD0ABBA);
        mMac.EnableChangeNotify(true);
        // A dialog's tab order follows the z-order of its children, so the new control is put
        // right behind its label. The flags keep its position and size, which makes the four zeros
        // irrelevant.
        SetWindowPos(mMac, Item(IDC_GALLERY_MAC_LABEL), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }

    LRESULT OnMessage(const KMessage& message) override
    {
        // Twelve digits with leading zeros show two for each of the six bytes, so the starting
        // value would read 02004CD0ABBA. The message still goes on to the base class.
        if (message.id == KMACAddressCtrl::kChangedMessage)
            Log("MAC address %012" PRIX64, mMac.GetAddress());
        return KResizeableDialog::OnMessage(message);
    }

    // The clear button is tested first, so its click empties the log without adding a line.
    // BN_CLICKED is 0, the code that menu choices carry too, so these are logged by their id like
    // button clicks.
    bool OnCommand(const KCommand& command) override
    {
        if (command.id == IDC_GALLERY_CLEAR)
            Item(IDC_GALLERY_LOG).Send(LB_RESETCONTENT);
        else if (command.code == BN_CLICKED)
            Log("Command %" PRIu64, command.id);
        return true;
    }

    std::span<const KLayoutEntry> GetLayout() const override
    {
        // The returned span only points to the table, which must therefore be static to outlive
        // the call. The same goes for kTips.
        static constexpr KLayoutEntry kLayout[] = {{IDC_GALLERY_LOG, kAnchorFill},
                                                   {IDC_GALLERY_CLEAR, kAnchorBottomRight}};
        return kLayout;
    }

    std::span<const KToolTipEntry> GetToolTipTable() override
    {
        static constexpr KToolTipEntry kTips[] = {{IDC_GALLERY_CHECKSUM, IDS_GALLERY_CHECKSUM},
                                                  {IDC_GALLERY_LENGTH, IDS_GALLERY_LENGTH}};
        return kTips;
    }

private:
    // The format must consume exactly one 64-bit value, hence the PRI macros in the callers.
    // Longer text is cut to 63 characters, and inserting at index 0 keeps the newest line on top.
    void Log(const char* format, uint64_t value) const
    {
        char line[64];
        std::snprintf(line, sizeof line, format, value);
        Item(IDC_GALLERY_LOG).Send(LB_INSERTSTRING, 0, line);
    }

    KPopupButton mAdd;
    KBitmapButton mChecksum, mLength, mPush, mDisabled, mGreyIcon;
    KMACAddressCtrl mMac;
    KIPAddressCtrl mIp;
};

const KGalleryEntry gEntry("Controls", [](HWND parent) {
    auto page = std::make_unique<KControlsPage>();
    page->Create(parent);
    return page;
});

} // namespace
