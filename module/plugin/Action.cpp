#include "plugin/Action.h"

#include "framework/com/Boundary.h"
#include "objectmodel/StringBuffer.h"
#include "plugin/host/HostAccess.h"

namespace {

constexpr size_t kTextLimit = 127;
constexpr uint32_t kFirstSelected = 1;

void LoadText(unsigned id, KBstr& text)
{
    if (const KStringBuffer loaded = LoadResourceString(id); !loaded.IsEmpty())
        text = KBstr(loaded.View().substr(0, kTextLimit));
}

HRESULT AnswerText(const KBstr& text, BSTR* out)
{
    return SUCCEEDED(CopyOut(text, out)) ? S_OK : S_FALSE;
}

KComPtr<IInsertPosition> GetPosition(const KComPtr<IInsertContext>& context)
{
    KComPtr<IInsertPosition> position;
    if (!context || FAILED(context->GetPosition(position.Put())))
        return {};
    return position;
}

} // namespace

KAction::KAction(IUnknown& owner, unsigned nameId, unsigned descriptionId)
    : mOwner(owner), mNameId(nameId), mDescriptionId(descriptionId)
{
}

void KAction::LoadTexts()
{
    LoadText(mNameId, mName);
    LoadText(mDescriptionId, mDescription);
}

HRESULT KAction::QueryInterface(REFIID id, void** out)
{
    if (!out)
        return E_POINTER;
    *out = id == IID_IUnknown || id == IAction::kId ? KComPtr<IAction>(this).Detach() : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
}

HRESULT KAction::Execute(IUnknown* context)
{
    return Boundary([&] {
        const auto insertContext = Query<IInsertContext>(context);
        if (const auto position = GetPosition(insertContext))
            Insert(*insertContext, position.Get());
    });
}

HRESULT KAction::GetName(BSTR* name)
{
    return AnswerText(mName, name);
}

HRESULT KAction::GetDescription(BSTR* description)
{
    return AnswerText(mDescription, description);
}

HRESULT KAction::GetChecked(BOOL* checked)
{
    return Answer(checked, FALSE, S_FALSE);
}

HRESULT KAction::IsEnabled(BOOL* enabled)
{
    return Boundary([&] { return Answer(enabled, !IsMeasurementRunning(), S_OK); });
}

bool CanInsertAt(IUnknown* context)
{
    const auto position = GetPosition(Query<IInsertContext>(context));
    KComPtr<IUnknown> selected;
    uint32_t count = 0;
    if (!position || FAILED(position->GetSelection(kFirstSelected, selected.Put(), &count)) || count != 1)
        return false;
    if (!Query<IInsertTarget>(selected))
        return false;

    const auto node = Query<INodeKind>(selected);
    NodeKind kind{};
    return !node || FAILED(node->GetKind(&kind)) || kind == NodeKind::SendBranch || kind == NodeKind::Channel;
}
