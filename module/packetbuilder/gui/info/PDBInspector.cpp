#include "packetbuilder/gui/info/PDBInspector.h"

#include "packetbuilder/gui/info/FrameInfoView.h"
#include "ui/support/Dpi.h"

namespace {

constexpr int kMinimumWidth = 580;
constexpr int kMaximumWidth = 2000;

} // namespace

KPDBInspector::KPDBInspector(std::string caption, KFrameInfoView& owner, UINT id)
    : mCaption(std::move(caption)), mOwner(owner), mId(id)
{
    HideSizeGrip();
}

LRESULT KPDBInspector::OnMessage(const KMessage& message)
{
    const LRESULT result = KDynamicDialog::OnMessage(message);
    if (IsHidingMessage(message))
        mOwner.TakeFocusFrom(*this);
    return result;
}

HWND KPDBInspector::CreateView(KOMInspectorView& view)
{
    if (!Exists())
        Create(view);
    return Handle();
}

KInspectorExtent KPDBInspector::ExtentOfHeight(int height) const
{
    return {.minimum = {ScaleX(kMinimumWidth), height},
            .maximum = {kMaximumWidth, height},
            .preferred = {mOwner.ClientRect().Width(), height}};
}

KRect KPDBInspector::GetInnerRect() const
{
    return ClientRect().Deflated(ScaleX(kMargin), ScaleY(kMargin));
}

void KPDBInspector::ReportFocus()
{
    if (mFocusHandler)
        mFocusHandler->OnFocus(*this);
}

void KPDBInspector::LeaveSection(bool forward)
{
    if (mFocusHandler)
        mFocusHandler->MoveFocus(*this, forward);
}
