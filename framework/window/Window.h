#pragma once

#include "framework/window/WindowHandle.h"

/// What KWindow::Create needs. Name the members that matter: `Create({.parent = *this, .rect = rect, .id = kId})`.
struct KCreateParams {
    HWND parent = nullptr;
    KRect rect;
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    UINT id = 0;
    const char* text = "";
};

/// A menu item's state, which the window that takes its command may change before the menu is shown.
struct KCommandUpdate {
    UINT id = 0;
    bool enabled = true;
    bool checked = false;
};

/// A window whose messages go to this object, from the very first one until WM_NCDESTROY. After that the object can
/// be given a new window. All windows of a binary live on one thread.
///
/// Lifetime: a handler may destroy its own window, and may even delete the object if it returns right afterwards.
/// The destructor destroys a window that the object created, but by then the derived class and its members are gone.
/// So a class that handles WM_DESTROY, or notifications from its members, calls Destroy in its own destructor.
///
/// Keyboard: the message loop is the host's, which knows nothing of our windows. All that it does before dispatching
/// is to call IsDialogMessage for its top-level window. So a window that needs Tab, Enter, Esc or the arrows says so
/// in answer to WM_GETDLGCODE (see KMessage::AsksAboutKey), and a window that holds controls has WS_EX_CONTROLPARENT,
/// so that Tab and mnemonics reach them. Child dialogs get that style by themselves.
class KWindow : public KWindowHandle {
public:
    KWindow() = default;
    KWindow(const KWindow&) = delete;
    KWindow& operator=(const KWindow&) = delete;
    virtual ~KWindow();

    /// The object of a window; null for one that has none in this binary.
    static KWindow* FromHandle(HWND handle);

    /// Creates a window of WindowClass. Fails when the object has a window, or when WM_CREATE answers -1.
    bool Create(const KCreateParams& params);
    /// Takes the messages of an existing window, such as a control from a dialog template, without owning it.
    bool Subclass(HWND handle);
    /// Does nothing without a window.
    void Destroy();

    /// Finds a handler for a command, and tells whether there was one. This asks OnCommand; a container overrides it
    /// to ask other windows too.
    virtual bool RouteCommand(const KCommand& command) { return OnCommand(command); }
    virtual void OnUpdateCommand(KCommandUpdate&) {}

    /// Makes the window a target for OLE drops for the rest of its life. See KDropTarget.
    bool AcceptDrops(IDropTarget* target);

protected:
    /// Every message comes here. Overrides pass what they don't handle to their base class. This one reflects and
    /// routes commands, notifications and owner drawing, and leaves the rest to DefaultProc.
    virtual LRESULT OnMessage(const KMessage& message);
    /// The system's handling: the procedure that the window had before it became ours.
    LRESULT DefaultProc(const KMessage& message);
    /// The same for the message that is being handled.
    LRESULT DefaultProc() { return DefaultProc(KCurrentMessage::Get()); }

    /// The window's own commands, from menus and from its controls; true for one that it handled.
    virtual bool OnCommand(const KCommand&) { return false; }

    /// A control sees what it tells its parent before the parent does. True keeps it from the parent.
    virtual bool OnReflectedCommand(UINT /*code*/) { return false; }
    virtual bool OnReflectedNotify(const NMHDR&) { return false; }
    /// An owner-drawn control draws itself, and answers true.
    virtual bool DrawItem(const DRAWITEMSTRUCT&) { return false; }

    /// Runs something that calls out to code which may do anything. False when the window or the object didn't
    /// outlive it, and then the object must not be touched.
    template <class Action>
    bool Survives(Action&& action) const
    {
        const HWND window = mHandle;
        action();
        return !window || FromHandle(window);
    }

    /// After Create or Subclass succeeded.
    virtual void OnAttached() {}

    /// The class that Create uses. The default one has the arrow cursor, double clicks and no background brush, and
    /// is repainted whole when its size changes.
    virtual const char* WindowClass() const;

    /// While this lives, the next window that the thread creates becomes the object's own.
    class KCreation {
    public:
        explicit KCreation(KWindow& window);
        KCreation(const KCreation&) = delete;
        KCreation& operator=(const KCreation&) = delete;
        ~KCreation();

    private:
        static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    };

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam);
    void Bind(HWND handle, bool owned);
    void Unbind();
    bool Reflect(const KMessage& message);

    bool mOwnsWindow = false;
};
