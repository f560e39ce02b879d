#pragma once

#include "framework/window/Controls.h"

/// An edit control whose keys and characters are offered to an intercept first.
class KEdit : public KEditCtrl {
public:
    class KIIntercept {
    public:
        /// False swallows the key.
        virtual bool OnKeyDown(KEdit& edit, UINT key, UINT repeatCount, UINT flags) = 0;
        /// True lets the edit type the character.
        virtual bool OnChar(KEdit& edit, UINT character, UINT repeatCount, UINT flags) = 0;
        /// After every character, typed or not.
        virtual void OnCharDone(KEdit& edit) = 0;

    protected:
        ~KIIntercept() = default;
    };

    void SetIntercept(KIIntercept* intercept) { mIntercept = intercept; }

protected:
    LRESULT OnMessage(const KMessage& message) override;

private:
    KIIntercept* mIntercept = nullptr;
};
