#include "framework/window/Window.h"

#include "framework/com/ModuleState.h"
#include "framework/window/WindowClass.h"

#include <unordered_map>
#include <utility>

namespace {

/// What is known of a window that has our procedure.
struct KBinding {
    /// Null when the object went first, and a later subclass stood in the way of taking our procedure out.
    KWindow* object = nullptr;
    WNDPROC defaultProc = nullptr;
    bool destroying = false;
    bool acceptsDrops = false;
};

std::unordered_map<HWND, KBinding> gBindings;

/// The object that waits for its window, and the hook that waits with it.
KWindow* gCreating = nullptr;
HHOOK gCreationHook = nullptr;

KBinding* FindBinding(HWND handle)
{
    const auto found = gBindings.find(handle);
    return found != gBindings.end() ? &found->second : nullptr;
}

LRESULT CallDefaultProc(HWND handle, const KMessage& message)
{
    const KBinding* binding = FindBinding(handle);
    return binding ? CallWindowProcA(binding->defaultProc, handle, message.id, message.wParam, message.lParam) : 0;
}

void StopWaitingForCreation()
{
    gCreating = nullptr;
    if (HHOOK hook = std::exchange(gCreationHook, nullptr))
        UnhookWindowsHookEx(hook);
}

/// The system makes these windows for itself, in the middle of creating others.
bool IsInputMethodWindow(HWND handle)
{
    return (GetClassLongA(handle, GCL_STYLE) & CS_IME) != 0;
}

} // namespace

// A hook is the only way to get at the first messages of a window whose class isn't ours, such as an edit or a dialog.
KWindow::KCreation::KCreation(KWindow& window)
{
    StopWaitingForCreation();
    gCreating = &window;
    gCreationHook = SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId());
}

KWindow::KCreation::~KCreation()
{
    StopWaitingForCreation();
}

LRESULT KWindow::KCreation::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto handle = reinterpret_cast<HWND>(wParam);
    KWindow* const object = code == HCBT_CREATEWND && !IsInputMethodWindow(handle) ? gCreating : nullptr;
    if (!object)
        return CallNextHookEx(nullptr, code, wParam, lParam);

    // Taken first, because the hooks after this one may create windows of their own.
    gCreating = nullptr;
    const LRESULT refused = KCurrentMessage::Handle({.id = WM_CREATE}, [&] {
        const LRESULT refusedByOthers = CallNextHookEx(nullptr, code, wParam, lParam);
        if (!refusedByOthers)
            object->Bind(handle, true);
        return refusedByOthers;
    });
    StopWaitingForCreation();
    return refused;
}

KWindow::~KWindow()
{
    if (mOwnsWindow)
        Destroy();
    Unbind();
}

KWindow* KWindow::FromHandle(HWND handle)
{
    const KBinding* binding = FindBinding(handle);
    return binding ? binding->object : nullptr;
}

bool KWindow::Create(const KCreateParams& params)
{
    if (mHandle)
        return false;
    const char* const windowClass = WindowClass();
    // To a window that isn't a child, the id would be a menu.
    const auto id = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(params.style & WS_CHILD ? params.id : 0));
    const KRect& rect = params.rect;

    const KCreation creation(*this);
    CreateWindowExA(params.exStyle, windowClass, params.text, params.style, rect.left, rect.top, rect.Width(),
                    rect.Height(), params.parent, id, KModuleState::Instance(), nullptr);
    if (!Exists()) {
        Unbind();
        return false;
    }
    OnAttached();
    return true;
}

bool KWindow::Subclass(HWND handle)
{
    if (mHandle || !IsWindow(handle) || FromHandle(handle))
        return false;
    Bind(handle, false);
    OnAttached();
    return true;
}

void KWindow::Destroy()
{
    // Destroying a window moves the focus, which is just what makes an in-place editor destroy itself.
    if (KBinding* binding = FindBinding(mHandle); binding && !std::exchange(binding->destroying, true))
        DestroyWindow(mHandle);
}

bool KWindow::AcceptDrops(IDropTarget* target)
{
    KBinding* const binding = FindBinding(mHandle);
    if (!binding || FAILED(RegisterDragDrop(mHandle, target)))
        return false;
    binding->acceptsDrops = true;
    return true;
}

LRESULT KWindow::OnMessage(const KMessage& message)
{
    // The handlers below may delete this object.
    const HWND handle = mHandle;
    if (Reflect(message))
        return message.id == WM_DRAWITEM;
    if (message.id == WM_COMMAND && FromHandle(handle) == this && RouteCommand(message.Command()))
        return 0;
    return CallDefaultProc(handle, message);
}

LRESULT KWindow::DefaultProc(const KMessage& message)
{
    return CallDefaultProc(mHandle, message);
}

const char* KWindow::WindowClass() const
{
    constexpr const char* kName = "LumbraWindow";
    RegisterWindowClass(kName, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, KModuleState::Instance());
    return kName;
}

bool KWindow::Reflect(const KMessage& message)
{
    switch (message.id) {
    case WM_COMMAND: {
        KWindow* const control = FromHandle(message.Command().control);
        return control && control->OnReflectedCommand(message.Command().code);
    }
    case WM_NOTIFY: {
        KWindow* const control = FromHandle(message.As<NMHDR>().hwndFrom);
        return control && control->OnReflectedNotify(message.As<NMHDR>());
    }
    case WM_DRAWITEM: {
        KWindow* const control = FromHandle(message.As<DRAWITEMSTRUCT>().hwndItem);
        return control && control->DrawItem(message.As<DRAWITEMSTRUCT>());
    }
    default: return false;
    }
}

LRESULT KWindow::Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam)
{
    const KMessage message{id, wParam, lParam};
    if (KBinding* binding = FindBinding(handle); binding && id == WM_DESTROY) {
        binding->destroying = true;
        if (std::exchange(binding->acceptsDrops, false))
            RevokeDragDrop(handle);
    }

    const LRESULT result = KCurrentMessage::Handle(message, [&] {
        KWindow* const object = FromHandle(handle);
        return object ? object->OnMessage(message) : CallDefaultProc(handle, message);
    });

    if (id == WM_NCDESTROY) {
        if (KWindow* object = FromHandle(handle))
            object->Unbind();
        gBindings.erase(handle);
    }
    return result;
}

void KWindow::Bind(HWND handle, bool owned)
{
    KBinding& binding = gBindings[handle];
    binding.object = this;
    if (!binding.defaultProc)
        binding.defaultProc = ReplaceWindowProc(handle, Procedure);
    mHandle = handle;
    mOwnsWindow = owned;
}

void KWindow::Unbind()
{
    const HWND handle = std::exchange(mHandle, nullptr);
    KBinding* const binding = FindBinding(handle);
    if (!binding)
        return;
    binding->object = nullptr;
    if (std::exchange(binding->acceptsDrops, false))
        RevokeDragDrop(handle);
    if (!IsWindow(handle) || GetWindowLongPtrA(handle, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(Procedure)) {
        ReplaceWindowProc(handle, binding->defaultProc);
        gBindings.erase(handle);
    }
}
