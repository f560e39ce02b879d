#include "host/core/Host.h"

#include "host/core/config/HostError.h"
#include "host/core/system/Text.h"

namespace NHost {
namespace {

constexpr char kPlugIn[] = "plug-in";

class KActionList : public KComObject<IActionList> {
public:
    explicit KActionList(std::vector<KInsertAction>& actions) : mActions(actions) {}

    HRESULT Add(IAction* action) override
    {
        if (!action)
            return E_POINTER;
        KBstr name;
        BOOL enabled = FALSE;
        action->GetName(name.Put());
        action->IsEnabled(&enabled);
        return Boundary([&] { mActions.push_back({action, ToUtf8(name.View()), enabled != FALSE}); });
    }

private:
    std::vector<KInsertAction>& mActions;
};

KPlugInInfo Describe(IPlugIn& plugIn, IVersion& version)
{
    KBstr name;
    plugIn.GetName(name.Put());
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    version.GetVersion(&major, &minor, &build);
    return {ToUtf8(name.View()), std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(build)};
}

} // namespace

KHost::KHost(const KModuleExports& module, const KIClock& clock, const KHostOptions& options)
    : mClasses(module), mSetup(mClasses, clock), mApplication(MakeCom<KApplication>(options, mSetup)),
      mPlugIn(mClasses.CreatePlugIn())
{
    const auto version = Query<IVersion>(mPlugIn);
    if (!version)
        throw KHostError(kPlugIn, "the module has no plug-in object");
    mPlugInInfo = Describe(*mPlugIn, *version);
    version->SetHostInfo(mApplication.Get());
    Require(mPlugIn->Init(mApplication->Unknown()), kPlugIn, "initialising");
}

std::vector<KInsertAction> KHost::InsertActions()
{
    std::vector<KInsertAction> actions;
    const auto list = MakeCom<KActionList>(actions);
    const auto context = MakeCom<KInsertContext>(mSetup, nullptr);
    for (const auto& sink : mApplication->UIEvents().Sinks())
        sink->OnUIEvent(kInsertMenuEvent, list.Get(), context->Unknown());
    return actions;
}

void KHost::Execute(const KInsertAction& action, KChannelPicker pickChannel)
{
    const auto context = MakeCom<KInsertContext>(mSetup, std::move(pickChannel));
    const HRESULT result = action.action->Execute(context->Unknown());
    context->RaiseFailure();
    Require(result, action.name, "the action");
}

bool KHost::Shutdown()
{
    mSetup.Clear();
    if (const auto plugIn = std::move(mPlugIn))
        plugIn->Exit();
    mApplication.Reset();
    return mClasses.CanUnload();
}

} // namespace NHost
