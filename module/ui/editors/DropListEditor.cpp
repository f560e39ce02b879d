#include "ui/editors/DropListEditor.h"

#include "framework/window/DC.h"
#include "objectmodel/OMEnum.h"
#include "ui/support/Dpi.h"

namespace {

/// The height of the combo box with its list dropped.
constexpr int kDroppedHeight = 200;
constexpr int kEntryPadding = 7;
/// The control id that the system gives a combo box's text field.
constexpr UINT kTextFieldId = 1001;

} // namespace

LRESULT KOMComboEditor::OnMessage(const KMessage& message)
{
    // Posted, not called: closing destroys the combo box, whose own code is still on the stack.
    const auto close = [&](UINT key, bool commit) { Parent().Post(KOMDropListEditor::kCloseMessage, key, commit); };

    switch (message.id) {
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_KILLFOCUS: close(0, true); break;
    case WM_KEYDOWN:
    case WM_CHAR:
        // The key is kept from the combo box too, which would close its list for it and so commit even for Esc.
        if (const auto commit = ClosesWithCommit(message.Key())) {
            if (message.id == WM_CHAR)
                close(message.Char(), *commit);
            return 0;
        }
        break;
    }
    return KEditCtrl::OnMessage(message);
}

bool KOMDropListEditor::Open(const KRect& rect)
{
    const KRect dropped(rect.TopLeft(), KSize(rect.Width(), ScaleY(kDroppedHeight)));
    if (!CreateIn(dropped, WS_VSCROLL | (mEditable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST)))
        return false;
    if (mEditable)
        mTextField.Subclass(Item(kTextFieldId));
    return FillList();
}

bool KOMDropListEditor::FillList()
{
    const auto* enumeration = dynamic_cast<const KOMEnum*>(GetValue());
    for (int index = 0; enumeration && index < enumeration->GetItemCount(); ++index)
        Add(enumeration->GetItemText(index).c_str());
    if (mDelegate && !mDelegate->FillList(*this, GetItem(), GetValue()))
        return false;

    if (enumeration)
        Select(enumeration->GetItemIndex());
    else if (const KOMValue* value = GetEditedValue(); value && !mDelegate)
        Select(value->GetInt());
    return true;
}

void KOMDropListEditor::OnOpened()
{
    FitListToEntries();
    Send(CB_SHOWDROPDOWN, TRUE);
    // Dropping the list takes the mouse, and with it the chance to set the pointer's shape.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    if (!mTextField.Exists())
        return;

    // Only now: a list that drops selects the first entry that begins with the text, and shows that in its place.
    const std::string text = GetEditedValue() ? GetValueText() : GetStartText();
    Select(GetStartCharacter() ? -1 : Find(text));
    SetText(text);
    if (GetStartCharacter())
        mTextField.Select(1, 1);
    else
        mTextField.SelectAll();
}

void KOMDropListEditor::FitListToEntries() const
{
    const KClientDC dc(*this);
    const KSelectedObject font(dc, Font());
    int width = 0;
    for (int index = 0; index < Count(); ++index)
        width = std::max<int>(width, dc.TextExtent(ItemText(index)).cx);
    width += kEntryPadding;

    if (Count() * Send(CB_GETITEMHEIGHT) > ScaleY(kDroppedHeight) - WindowRect().Height())
        width += GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE);
    if (width > WindowRect().Width())
        Send(CB_SETDROPPEDWIDTH, width);
}

bool KOMDropListEditor::Commit()
{
    if (!GetItem())
        return true;
    const int selection = Selection();
    if (mDelegate)
        return mDelegate->CommitText(*this, GetItem(), GetValue(), Text().c_str(), ItemData(selection));

    if (selection < 0)
        return true;
    if (auto* enumeration = dynamic_cast<KOMEnum*>(GetValue()))
        enumeration->SelectItem(selection);
    else if (KOMValue* value = GetEditedValue())
        value->SetInt(selection);
    return true;
}

LRESULT KOMDropListEditor::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (StopOnKey(message.Key()))
            return 0;
        break;
    case WM_KILLFOCUS:
        DefaultProc(message);
        if (!mTextField.Exists())
            Stop(true);
        return 0;
    case kCloseMessage: {
        const bool open = IsActive();
        Stop(message.lParam != 0);
        return open;
    }
    }
    return KComboBoxCtrl::OnMessage(message);
}

bool KOMDropListEditor::OnReflectedCommand(UINT code)
{
    if (code == CBN_CLOSEUP && IsActive() && !IsBusy()) {
        if (Selection() >= 0)
            SetText(ItemText(Selection()));
        // Posted, not called: the combo box goes on working after it has told us.
        Post(kCloseMessage, 0, true);
    }
    // No parent has a use for an editor's notifications.
    return true;
}
