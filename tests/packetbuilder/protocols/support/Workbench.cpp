#include "tests/packetbuilder/protocols/support/Workbench.h"

#include "packetbuilder/protocols/base/GenericProtocolManager.h"

void KWorkbench::Load(std::span<const uint8_t> bytes)
{
    engine.Parse(nullptr);
    frame = MakeRef<KFrameData>();
    frame->SetRawBytes(bytes);
    frame->SetObserver(this);
    engine.Parse(frame.Get());
}

Bytes KWorkbench::DefaultPacket(ProtocolId id)
{
    KFrameData scratch;
    KGenericProtocolManager(*this, id).CreateDefaultPacket(scratch);
    return {scratch.GetRawBytes().begin(), scratch.GetRawBytes().end()};
}

std::vector<ProtocolId> KWorkbench::Chain() const
{
    std::vector<ProtocolId> ids;
    for (size_t i = 0; i < engine.GetLayerCount(); ++i)
        ids.push_back(engine.GetLayer(i)->GetId());
    return ids;
}
