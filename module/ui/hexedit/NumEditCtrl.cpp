#include "ui/hexedit/NumEditCtrl.h"

#include "objectmodel/OMNumber.h"

#include <algorithm>

bool KNumEditCtrl::SetDataSource(KIDataSource* dataSource)
{
    if (dataSource)
        mDataSource = dataSource;
    return dataSource != nullptr;
}

bool KNumEditCtrl::SetDelegate(KIDelegate* delegate)
{
    if (delegate)
        mDelegate = delegate;
    return delegate != nullptr;
}

void KNumEditCtrl::ReloadData()
{
    std::optional<uint32_t> number;
    if (mDataSource && Survives([&] { number = mDataSource->GetNumber(*this); }))
        SetText(number ? std::to_string(static_cast<int32_t>(*number)) : "");
}

LRESULT KNumEditCtrl::OnMessage(const KMessage& message)
{
    // Enter would otherwise go to the default button of the host's window.
    if (message.id == WM_GETDLGCODE && message.AsksAboutKey(VK_RETURN))
        return DLGC_WANTALLKEYS;
    const bool commits = message.id == WM_CHAR && (message.Char() == VK_TAB || message.Char() == VK_RETURN);
    if (commits && !Survives([&] { Commit(); }))
        return 0;
    return KEditCtrl::OnMessage(message);
}

bool KNumEditCtrl::OnReflectedCommand(UINT code)
{
    if (code == EN_KILLFOCUS)
        Commit();
    return code == EN_KILLFOCUS;
}

void KNumEditCtrl::Commit()
{
    if (!mDelegate)
        return;
    KOMNumber number;
    number.FromText(Text().c_str());
    mDelegate->OnNumberEntered(*this, std::clamp(static_cast<uint32_t>(number.GetInt()), mMinimum, kMaximum));
}
