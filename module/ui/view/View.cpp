#include "ui/view/View.h"

#include "ui/view/CellEditor.h"

KOMView::~KOMView()
{
    EndEdit(false);
}

bool KOMView::BeginEdit(KOMCellEditor* editor, const KRect& rect, int row, KOMColumn* column, uint8_t startCharacter,
                        KOMObject* item, KOMObject* value)
{
    if (mActiveEditor || !editor || editor->IsActive())
        return false;
    mActiveEditor = editor;
    editor->SetStartCharacter(startCharacter);
    const bool started = editor->Start(*this, rect, row, column, item, value);
    ForgetClosedEditor();
    return started;
}

bool KOMView::EndEdit(bool commit)
{
    if (!mActiveEditor)
        return false;
    if (mActiveEditor->IsActive())
        mActiveEditor->Stop(commit);
    ForgetClosedEditor();
    return true;
}

void KOMView::ForgetClosedEditor()
{
    if (mActiveEditor && !mActiveEditor->IsActive())
        mActiveEditor = nullptr;
}

bool KOMView::RouteToParentFirst(const KCommand& command)
{
    KWindow* const parent = FromHandle(Parent());
    bool handled = false;
    if (parent && !Survives([&] { handled = parent->RouteCommand(command); }))
        return true;
    return handled || KWindow::RouteCommand(command);
}

LRESULT KOMView::OnMessage(const KMessage& message)
{
    if (message.id == WM_DESTROY)
        EndEdit(false);
    return KWindow::OnMessage(message);
}
