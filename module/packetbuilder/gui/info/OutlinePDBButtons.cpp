// The buttons that switch a layer's automatic checksum and length.

#include "packetbuilder/gui/info/OutlinePDB.h"

#include "packetbuilder/gui/info/FrameInfoView.h"
#include "resources/BuilderViewIds.h"
#include "ui/support/Dpi.h"

namespace {

constexpr int kButtonSide = 25;

struct KButtonPlan {
    Calculation calculation;
    uint32_t layerFlag;
    /// The symbol in colour. Its grey form follows it in the strip.
    int image;
    UINT toolTipId;
};

constexpr KButtonPlan kButtonPlans[] = {
    {Calculation::Checksum, kLayerHasChecksum, 0, IDS_AUTOMATIC_CHECKSUM},
    {Calculation::Length, kLayerHasLength, 2, IDS_AUTOMATIC_LENGTH},
};

} // namespace

void KOutlinePDB::CreateButtons()
{
    const KSize size(ScaleX(kButtonSide), ScaleY(kButtonSide));
    for (const auto& [calculation, layerFlag, image, toolTipId] : kButtonPlans) {
        if (!(mProtocol.GetLayerFlags() & layerFlag))
            continue;
        const UINT id = NextControlId();
        const KPoint corner(GetInnerRect().right - size.cx,
                            GetInnerRect().top + static_cast<int>(calculation) * size.cy);
        KBitmapButton& button = ButtonOf(calculation);
        button.Create({.parent = *this,
                       .rect = {corner, size},
                       .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW,
                       .id = id});
        button.SetButtonKind(KBitmapButton::Kind::FlatToggle);
        button.LoadImageStrip();

        const auto toggle =
            calculation == Calculation::Checksum ? &KOutlinePDB::ToggleChecksum : &KOutlinePDB::ToggleLength;
        AddControl({id, kAnchorTopRight}, std::bind_front(toggle, this));
        mToolTips.push_back({id, toolTipId});
    }
    ShowSwitches();
}

void KOutlinePDB::SaveState(KFrameData& frame)
{
    // Only the frame's own layers, or every frame would save the switches of every protocol.
    if (!IsLayerOf(frame))
        return;
    for (const KButtonPlan& plan : kButtonPlans) {
        if (mProtocol.GetLayerFlags() & plan.layerFlag)
            frame.SetSwitch(mProtocol.GetId(), plan.calculation, mProtocol.IsSwitchedOn(plan.calculation));
    }
}

void KOutlinePDB::LoadState(KFrameData& frame)
{
    ShowSwitches();
    // The block's defaults are not saved, so the frame has to keep what it was shown with.
    SaveState(frame);
}

void KOutlinePDB::ShowSwitches()
{
    for (const KButtonPlan& plan : kButtonPlans) {
        const bool on = mProtocol.IsSwitchedOn(plan.calculation);
        KBitmapButton& button = ButtonOf(plan.calculation);
        button.SetCheck(on);
        button.SetImageIndex(on ? plan.image : plan.image + 1);
    }
}

void KOutlinePDB::Toggle(Calculation calculation)
{
    mProtocol.Switch(calculation, !mProtocol.IsSwitchedOn(calculation));
    ShowSwitches();
    mOwner.PostEdit(true);
}
