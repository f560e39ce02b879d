#pragma once

#include "framework/com/ComObject.h"
#include "framework/com/Connection.h"
#include "framework/com/DllLoader.h"
#include "plugin/Action.h"
#include "plugin/host/HostBinding.h"
#include "sdk/Actions.h"
#include "sdk/PlugIn.h"

/// The first object that the host creates, and the only one of its class. It binds the module to the host, adopts the
/// host's language and offers the tools.
class KPlugIn : public KComObject<IPlugIn, IVersion, IUIEventsEx>, public KHostBinding {
public:
    static constexpr GUID kClassId = MakeGuid("3A40474B-C27A-425A-80F9-15E831C9ABD2");
    static constexpr char kProgramId[] = "Lumbra.PlugIn";

    // IPlugIn
    HRESULT GetName(BSTR* name) override;
    HRESULT Init(IUnknown* host) override;
    HRESULT Exit() override;

    // IVersion
    HRESULT GetVersion(uint32_t* major, uint32_t* minor, uint32_t* build) override;
    HRESULT GetProductName(BSTR* name) override;
    HRESULT GetDescription(BSTR* description) override;
    HRESULT GetCopyright(BSTR*) override { return E_NOTIMPL; }
    HRESULT SetHostInfo(IHostInfo* info) override;

    // IUIEventsEx
    HRESULT OnIdle() override { return S_OK; }
    HRESULT OnUIEvent(REFGUID event, IActionList* actions, IUnknown* context) override;

protected:
    ~KPlugIn() override;

private:
    class KActionInsertPacketBuilder final : public KAction {
    public:
        explicit KActionInsertPacketBuilder(IUnknown& owner);

    private:
        void Insert(IInsertContext& context, IInsertPosition* position) override;
    };

    class KActionInsertWLANPacketBuilder final : public KAction {
    public:
        explicit KActionInsertWLANPacketBuilder(IUnknown& owner);

    private:
        void Insert(IInsertContext& context, IInsertPosition* position) override;
    };

    class KActionInsertEthernetIG final : public KAction {
    public:
        explicit KActionInsertEthernetIG(IUnknown& owner);

    private:
        void Insert(IInsertContext& context, IInsertPosition* position) override;
    };

    void AdoptHostLanguage();
    void LoadResourceModule(uint32_t language);

    KActionInsertPacketBuilder mInsertEthernetBuilder{*Unknown()};
    KActionInsertWLANPacketBuilder mInsertWlanBuilder{*Unknown()};
    /// Not offered: the host lists the generator among the registered tools.
    KActionInsertEthernetIG mInsertGenerator{*Unknown()};
    KDllLoader mResourceModule;
    KConnection mUIEvents;
};
