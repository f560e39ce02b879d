#pragma once

#include "framework/com/Bstr.h"
#include "framework/com/ComPtr.h"
#include "sdk/Actions.h"

/// An entry of the host's insert menu. It is a member of its owner, whose reference count it shares.
class KAction : public IAction {
public:
    KAction(const KAction&) = delete;
    KAction& operator=(const KAction&) = delete;

    /// In the host's language. A missing string leaves the earlier text.
    void LoadTexts();

    HRESULT QueryInterface(REFIID id, void** out) override;
    ULONG AddRef() override { return mOwner.AddRef(); }
    ULONG Release() override { return mOwner.Release(); }

    HRESULT Execute(IUnknown* context) override;
    HRESULT GetName(BSTR* name) override;
    HRESULT GetDescription(BSTR* description) override;
    HRESULT GetChecked(BOOL* checked) override;
    HRESULT IsEnabled(BOOL* enabled) override;
    HRESULT GetIcon(HICON* icon) override { return icon ? E_FAIL : E_INVALIDARG; }

protected:
    KAction(IUnknown& owner, unsigned nameId, unsigned descriptionId);
    ~KAction() = default;

private:
    /// Makes a block and hands it to the host.
    virtual void Insert(IInsertContext& context, IInsertPosition* position) = 0;

    IUnknown& mOwner;
    unsigned mNameId;
    unsigned mDescriptionId;
    KBstr mName;
    KBstr mDescription;
};

/// Whether the context of an insert menu has one object selected, and one beneath which a tool can go.
bool CanInsertAt(IUnknown* context);
