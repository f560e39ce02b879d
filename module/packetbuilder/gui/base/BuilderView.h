#pragma once

#include "framework/window/Message.h"
#include "packetbuilder/frames/FrameData.h"
#include "packetbuilder/gui/base/ViewCommand.h"

/// A packet builder's view as its panes see it. The panes never call each other.
class KIBuilderView {
public:
    /// The command runs after the present message, when the editor that caused it is no longer on the stack.
    virtual void Notify(ViewCommand command) = 0;
    /// Tells the host of an edit of the current frame, and has the frame laid out and shown again.
    virtual void OnFrameEdited() = 0;
    /// Commits what the user is typing into the current frame, and lets the frame settle. To be called before another
    /// frame is laid out.
    virtual void FinishEdits() = 0;

    /// The panes follow a little later. Null leaves them without a frame; any other object that is no frame
    /// changes nothing.
    virtual void SetCurrentFrame(KOMObject* object) = 0;
    /// For a frame that is about to be removed, be it the current one or not.
    virtual void ForgetFrame(const KFrameData& frame) = 0;

    virtual void Refresh(bool reevaluate) = 0;
    virtual void RefreshRawWindow() = 0;
    /// The user has moved the caret or the selection in the raw frame.
    virtual void NotifyRawSelection() = 0;

    /// Gives the frame list the focus when that window or one inside it has it. For a window that has just been
    /// hidden: keys must not go on where the user can't see them, and under Wine a letter that is typed into a hidden
    /// button has the dialog manager search for its mnemonic forever.
    virtual void TakeFocusFrom(HWND window) = 0;

protected:
    ~KIBuilderView() = default;
};
