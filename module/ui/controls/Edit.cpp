#include "ui/controls/Edit.h"

LRESULT KEdit::OnMessage(const KMessage& message)
{
    if (mIntercept && message.id == WM_KEYDOWN) {
        const bool allowed = mIntercept->OnKeyDown(*this, message.Key(), message.RepeatCount(), message.KeyFlags());
        return allowed ? DefaultProc(message) : 0;
    }
    if (mIntercept && message.id == WM_CHAR) {
        if (mIntercept->OnChar(*this, message.Char(), message.RepeatCount(), message.KeyFlags()))
            DefaultProc(message);
        if (mIntercept)
            mIntercept->OnCharDone(*this);
        return 0;
    }
    return KEditCtrl::OnMessage(message);
}
