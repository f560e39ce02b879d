#pragma once

#include "framework/window/Window.h"

/// A control that tells a handler when it has got the focus.
template <class Control>
class KFocusReporter : public Control {
public:
    class KIFocusHandler {
    public:
        virtual void OnControlFocused() = 0;

    protected:
        ~KIFocusHandler() = default;
    };

    void SetFocusHandler(KIFocusHandler* handler) { mHandler = handler; }

protected:
    LRESULT OnMessage(const KMessage& message) override
    {
        if (message.id != WM_SETFOCUS)
            return Control::OnMessage(message);
        if (this->Survives([&] { Control::OnMessage(message); }) && mHandler)
            mHandler->OnControlFocused();
        return 0;
    }

private:
    KIFocusHandler* mHandler = nullptr;
};
