#include "host/core/InsertContext.h"

namespace NHost {

HRESULT KInsertContext::Insert(IUnknown* block, IInsertPosition*)
{
    BusType bus{};
    const auto node = Query<IMSTransferNode2>(block);
    if (!node || FAILED(node->GetBusType(&bus)) || !mPickChannel)
        return E_INVALIDARG;
    return Guard([&] {
        const auto channel = mPickChannel(bus);
        if (!channel)
            return E_ABORT;
        mSetup.Adopt(block, *channel);
        return S_OK;
    });
}

HRESULT KInsertContext::GetPosition(IInsertPosition** position)
{
    return HandOut(this, position);
}

HRESULT KInsertContext::GetSelection(uint32_t number, IUnknown** object, uint32_t* count)
{
    if (number != 1 || !count)
        return E_INVALIDARG;
    *count = 1;
    return HandOut(Unknown(), object);
}

HRESULT KInsertContext::GetKind(NodeKind* kind)
{
    return Answer(kind, NodeKind::Channel);
}

} // namespace NHost
