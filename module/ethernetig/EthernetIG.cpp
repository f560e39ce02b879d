#include "ethernetig/EthernetIG.h"

#include "ethernetig/gui/EthernetIGView.h"
#include "ethernetig/model/EIGPersistentMessage.h"
#include "ethernetig/model/EIGPersistentProperty.h"
#include "ethernetig/model/EIGValidators.h"
#include "framework/com/Boundary.h"
#include "objectmodel/Configuration.h"
#include "plugin/host/HostAccess.h"

#include <algorithm>

namespace NEthernetIG {

constexpr char kNameKey[] = "Name";
constexpr uint32_t kEthernetHeaderLength = 14;
constexpr uint32_t kMaxReceivedLength = 1600;

KEthernetIG::KEthernetIG()
    : mRouteValidator(MakeRef<KEIGRouteValidator>(mSettings, mIpStack)), mView(MakeRef<NGUI::KEthernetIGView>(*this))
{
    mSettings.Build(mRouteValidator);
    AssignLabel(LoadResourceString(IDS_EIG_LABEL).GetText());
}

KEthernetIG::~KEthernetIG()
{
    mView->Destroy();
    // A record that the host still holds may keep its message longer than the stack lives.
    for (const auto& message : mMessages) {
        message->StopCyclic();
        message->SetIpStack(nullptr);
    }
}

HRESULT KEthernetIG::Init(IUnknown* site)
{
    return Boundary([&] {
        mAnnouncesStack = true;
        ThrowIfFailed(KBlock::Init(site));
        GiveLabelToSite();
        KHostBinding::GetHost().NotifyAttach();
    });
}

HRESULT KEthernetIG::Exit()
{
    return Boundary([&] {
        ThrowIfFailed(KBlock::Exit());
        KHostBinding::GetHost().NotifyDetach();
    });
}

HRESULT KEthernetIG::Activate()
{
    return Boundary([&] {
        if (const auto connected = ReadConnectedChannel(); connected && connected->bus == BusType::Ethernet)
            mChannel = connected->channel;
        return HasSecondConnection() ? E_FAIL : S_OK;
    });
}

HRESULT KEthernetIG::GetBlockKind(BlockKind* kind)
{
    return Answer(kind, BlockKind::EthernetGenerator, E_INVALIDARG);
}

HRESULT KEthernetIG::Register()
{
    mAnnouncesStack = false;
    return KBlock::Register();
}

HRESULT KEthernetIG::GetBusType(BusType* bus)
{
    return Answer(bus, BusType::Ethernet, E_INVALIDARG);
}

HRESULT KEthernetIG::Create(IViewSite* site)
{
    const HRESULT result = KBlock::Create(site);
    return SUCCEEDED(result) && !GetViewWindow() ? S_FALSE : result;
}

HWND KEthernetIG::GetViewWindow() const
{
    return mView->Handle();
}

bool KEthernetIG::CreateViewWindow(HWND parent)
{
    return mView->Create(parent);
}

void KEthernetIG::DestroyViewWindow()
{
    mView->Destroy();
}

HRESULT KEthernetIG::ShowHelp()
{
    return Boundary([&] { mView->ShowHelp(); });
}

HRESULT KEthernetIG::SetRTObject(IUnknown* hostObject)
{
    return Boundary([&] {
        mHostObject = hostObject;
        if (const auto host = Query<IRTObject>(hostObject); host && mAnnouncesStack)
            host->AttachAdapter(&mIpStack, mChannel, kAllFrames);
    });
}

HRESULT KEthernetIG::ReleaseRTObject()
{
    return Boundary([&] { mHostObject.Reset(); });
}

HRESULT KEthernetIG::OnMeasurementStart()
{
    return Boundary([&] {
        mSettings.LockWhileRunning();
        mIpStack.Start(mHostObject.Get(), mChannel, mSettings.GetStackConfiguration());
        for (const auto& message : mMessages)
            message->StartCyclic();
        mView->UpdateMeasurementState();
    });
}

HRESULT KEthernetIG::OnMeasurementStop()
{
    return Boundary([&] {
        for (const auto& message : mMessages)
            message->StopCyclic();
        mIpStack.Stop();
        mSettings.UnlockAfterRunning();
        mView->UpdateMeasurementState();
    });
}

HRESULT KEthernetIG::OnEthernetPacket(IEthernetPacket* packet, BOOL* handled)
{
    return Boundary([&] {
        if (!packet || !handled)
            return E_FAIL;
        if (uint32_t channel = 0; FAILED(packet->GetChannel(&channel)) || channel != mChannel)
            return S_OK;
        *handled = TRUE;

        uint8_t frame[kMaxReceivedLength];
        uint32_t length = 0;
        packet->GetLength(&length);
        length = std::min(length, kMaxReceivedLength);
        if (length > kEthernetHeaderLength && SUCCEEDED(packet->CopyBytes(0, length, frame)))
            mIpStack.ReceiveFrame({frame, length});
        return S_OK;
    });
}

HRESULT KEthernetIG::Load(IConfigurationReader* reader)
{
    return Boundary([&] {
        if (KBstr name; reader && SUCCEEDED(reader->ReadValue(KBstr(kNameKey).Get(), name.Put())))
            ThrowIfFailed(SetLabel(name.Get()));
        while (const auto child = ReadNextChild(reader))
            LoadChild(child.Get());
        mView->LoadViewState();
    });
}

void KEthernetIG::LoadChild(IPersistentObject* child)
{
    if (const auto message = Query<KEIGPersistentMessage>(child))
        AddMessage(message->GetMessage());
    else if (const auto property = Query<KEIGPersistentProperty>(child))
        property->ApplyTo(mSettings.GetProperties());
    else
        TakeSettingEntry(child, mView->GetUserSettings());
}

HRESULT KEthernetIG::Save(IConfigurationWriter* writer)
{
    return Boundary([&] {
        if (writer)
            writer->WriteValue(KBstr(kNameKey).Get(), GetCurrentName().Get());
        for (const auto& message : mMessages)
            message->SaveMessage(writer);
        for (const auto& property : mSettings.GetProperties())
            property->SaveTo(writer);
        mView->SaveViewState();
        WriteSettingEntries(writer, mView->GetUserSettings());
    });
}

IEIGMessage* KEthernetIG::NewMessage(std::optional<MessageType> type)
{
    const auto message = CreateEIGMessage(type.value_or(mLastNewType));
    if (!message)
        return nullptr;
    mLastNewType = message->GetMessageType();
    message->InitFromSettings(mSettings);
    AddMessage(message);
    return message.Get();
}

void KEthernetIG::AddMessage(const KRef<KEIGMessage>& message)
{
    if (!message)
        return;
    mMessages.push_back(message);
    message->SetIpStack(&mIpStack);
    for (const PropertyId id : {PropertyId::UdpDestination, PropertyId::TcpDestination}) {
        if (KEIGProperty* destination = message->GetProperties().Find(id))
            destination->SetValidator(mRouteValidator);
    }
}

void KEthernetIG::DeleteMessage(IEIGMessage* message)
{
    if (!message)
        return;
    SetCurrentMessage(nullptr);
    if (const auto deleted = TakeFromList(message)) {
        deleted->SetSendType(SendType::Stopped);
        deleted->SetIpStack(nullptr);
    }
}

void KEthernetIG::MoveMessage(IEIGMessage* message, size_t index)
{
    if (const auto moved = TakeFromList(message))
        mMessages.insert(mMessages.begin() + std::min(index, mMessages.size()), moved);
}

KRef<KEIGMessage> KEthernetIG::TakeFromList(const IEIGMessage* message)
{
    const auto place =
        std::find_if(mMessages.begin(), mMessages.end(), [&](const auto& own) { return own.Get() == message; });
    if (place == mMessages.end())
        return nullptr;
    KRef<KEIGMessage> taken = *place;
    mMessages.erase(place);
    return taken;
}

IEIGMessage* KEthernetIG::GetMessageAt(size_t index) const
{
    return index < mMessages.size() ? mMessages[index].Get() : nullptr;
}

void KEthernetIG::SetCurrentMessage(IEIGMessage* message)
{
    mCurrentMessage = message;
    mView->SetCurrentMessage(message);
}

} // namespace NEthernetIG
