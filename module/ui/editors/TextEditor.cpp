#include "ui/editors/TextEditor.h"

bool KOMTextEditor::Open(const KRect& rect)
{
    if (!CreateIn(rect, WS_BORDER | ES_AUTOHSCROLL))
        return false;
    SetText(GetValueText());
    return !mDelegate || mDelegate->CanEdit(*this, GetItem(), GetValue());
}

void KOMTextEditor::OnOpened()
{
    if (GetStartCharacter()) {
        SetText(GetStartText());
        Select(1, 1);
    } else {
        SelectAll();
    }
}

bool KOMTextEditor::Commit()
{
    const std::string text = Text();
    if (mDelegate)
        return mDelegate->CommitText(*this, GetItem(), GetValue(), text.c_str());
    if (KOMValue* value = GetEditedValue())
        value->FromText(text.c_str());
    return true;
}

LRESULT KOMTextEditor::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (StopOnKey(message.Key()))
            return 0;
        break;
    case WM_CHAR:
        // What the key types still arrives when the text was rejected, and the control would beep at it.
        if (ClosesWithCommit(message.Char()))
            return 0;
        break;
    case WM_KILLFOCUS:
        DefaultProc(message);
        Stop(true);
        return 0;
    }
    return KEditCtrl::OnMessage(message);
}
