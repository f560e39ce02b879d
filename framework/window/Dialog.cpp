#include "framework/window/Dialog.h"

#include "framework/com/ModuleState.h"
#include "framework/window/Controls.h"
#include "framework/window/Resources.h"

#include <algorithm>
#include <utility>

namespace {

/// The messages have all been through KDialog::OnMessage by the time that they get here.
INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

const DLGTEMPLATE* LoadTemplate(UINT id)
{
    const HINSTANCE module = FindResourceModule(id, RT_DIALOG);
    const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), RT_DIALOG);
    return resource ? static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(module, resource))) : nullptr;
}

} // namespace

void KDataExchange::Control(UINT id, KWindow& control) const
{
    control.Subclass(mDialog.Item(id));
}

void KDataExchange::Text(UINT id, std::string& text) const
{
    if (mSaving)
        text = mDialog.Item(id).Text();
    else
        mDialog.Item(id).SetText(text);
}

void KDataExchange::Fail(UINT id)
{
    if (!std::exchange(mFailed, true))
        mDialog.Item(id).Focus();
}

bool KDialog::Create(HWND parent)
{
    return CreateIndirect(LoadTemplate(mTemplateId), parent);
}

bool KDialog::CreateIndirect(const DLGTEMPLATE* dialogTemplate, HWND parent)
{
    if (mHandle || !dialogTemplate)
        return false;
    LoadCommonControls();
    const KCreation creation(*this);
    return CreateDialogIndirectParamA(KModuleState::Instance(), dialogTemplate, parent, DialogProc, 0) != nullptr;
}

INT_PTR KDialog::DoModal(HWND owner)
{
    const DLGTEMPLATE* const dialogTemplate = LoadTemplate(mTemplateId);
    if (mHandle || !dialogTemplate)
        return -1;
    LoadCommonControls();
    const auto modal = mModal.Raise();
    const KCreation creation(*this);
    const HWND topLevel = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    return DialogBoxIndirectParamA(KModuleState::Instance(), dialogTemplate, topLevel, DialogProc, 0);
}

void KDialog::EndModal(INT_PTR result)
{
    if (mModal.IsUp())
        EndDialog(mHandle, result);
}

bool KDialog::UpdateData(bool save)
{
    const auto exchanging = mExchanging.Raise();
    KDataExchange exchange(*this, save);
    DoDataExchange(exchange);
    return !exchange.HasFailed();
}

LRESULT KDialog::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_INITDIALOG:
        DefaultProc(message);
        if (Style() & WS_CHILD)
            AddExStyle(WS_EX_CONTROLPARENT);
        OnInitDialog();
        if (mModal.IsUp())
            CenterOnOwner();
        // The answer tells the system whether to focus the first control.
        return mModal.IsUp();
    case WM_COMMAND: return mExchanging.IsUp() ? 0 : KWindow::OnMessage(message);
    default: return KWindow::OnMessage(message);
    }
}

bool KDialog::OnCommand(const KCommand& command)
{
    if (!mModal.IsUp() || command.code != BN_CLICKED)
        return false;
    switch (command.id) {
    case IDOK: OnOK(); return true;
    case IDCANCEL: EndModal(IDCANCEL); return true;
    default: return false;
    }
}

void KDialog::OnInitDialog()
{
    UpdateData(false);
}

void KDialog::OnOK()
{
    if (UpdateData(true))
        EndModal(IDOK);
}

void KDialog::CenterOnOwner() const
{
    const KWindowHandle owner = GetWindow(mHandle, GW_OWNER);
    const KRect workArea = WorkAreaAt(owner.Exists() ? owner.WindowRect().Center() : PointerPosition());
    const KPoint center = (owner.IsVisible() ? owner.WindowRect() : workArea).Center();
    const KSize size = WindowRect().Size();
    const KPoint corner(std::max(workArea.left, std::min(center.x - size.cx / 2, workArea.right - size.cx)),
                        std::max(workArea.top, std::min(center.y - size.cy / 2, workArea.bottom - size.cy)));
    Move({corner, size});
}
