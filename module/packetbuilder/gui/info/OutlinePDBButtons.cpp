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
    UINT toolTipId;
};

constexpr KButtonPlan kButtonPlans[] = {
    {Calculation::Checksum, kLayerHasChecksum, IDS_AUTOMATIC_CHECKSUM},
    {Calculation::Length, kLayerHasLength, IDS_AUTOMATIC_LENGTH},
};

/// The strip has each calculation's symbol in colour, followed by its grey form.
void ShowSwitch(KBitmapButton& button, Calculation calculation, bool on)
{
    button.SetCheck(on);
    button.SetImageIndex(2 * static_cast<int>(calculation) + (on ? 0 : 1));
}

} // namespace

void KOutlinePDB::CreateButtons()
{
    const KSize size(ScaleX(kButtonSide), ScaleY(kButtonSide));
    for (const auto& [calculation, layerFlag, toolTipId] : kButtonPlans) {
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
        ShowSwitch(button, calculation, false);

        const auto toggle =
            calculation == Calculation::Checksum ? &KOutlinePDB::ToggleChecksum : &KOutlinePDB::ToggleLength;
        AddControl({id, kAnchorTopRight}, std::bind_front(toggle, this));
        mToolTips.push_back({id, toolTipId});
    }
}

void KOutlinePDB::SaveState(KFrameData& frame)
{
    for (const KButtonPlan& plan : kButtonPlans) {
        if (const KBitmapButton& button = ButtonOf(plan.calculation); button.Exists())
            frame.SetSwitch(mProtocol.GetId(), plan.calculation, button.IsChecked());
    }
}

void KOutlinePDB::LoadState(KFrameData& frame)
{
    for (const KButtonPlan& plan : kButtonPlans) {
        if (KBitmapButton& button = ButtonOf(plan.calculation); button.Exists())
            ShowSwitch(button, plan.calculation, mProtocol.IsSwitchedOn(plan.calculation));
    }
    // The block's defaults are not saved, so the frame has to keep what it was shown with.
    SaveState(frame);
}

void KOutlinePDB::Toggle(Calculation calculation)
{
    const bool on = !mProtocol.IsSwitchedOn(calculation);
    mProtocol.Switch(calculation, on);
    ShowSwitch(ButtonOf(calculation), calculation, on);
    mOwner.PostEdit(true);
}
