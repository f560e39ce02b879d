#include "packetbuilder/protocols/ProtocolEngine.h"

#include <algorithm>

KRef<KOMData> KProtocolEngine::GetPayload() const
{
    if (!mFrame)
        return nullptr;
    auto payload = MakeRef<KOMData>(size_t{GetPayloadLength()});
    mFrame->GetBytes(GetPayloadOffset(), payload->GetBytes());
    return payload;
}

int32_t KProtocolEngine::SetPayload(std::span<const uint8_t> bytes)
{
    if (!mFrame)
        return KProtocol::kRefused;
    int32_t length = SetPayloadLength(bytes.size());
    if (length < 0)
        length = GetPayloadLength();
    mFrame->SetPayloadBytes(bytes.first(std::min<size_t>(bytes.size(), length)), GetPayloadOffset(), false);
    return length;
}

int32_t KProtocolEngine::SetPayloadLength(uint32_t length)
{
    if (!mFrame)
        return KProtocol::kRefused;
    const int32_t result = mChain.back()->SetPayloadLength(length);
    if (result == KProtocol::kNoRoom)
        mChain.back()->SetPayloadLength(GetPayloadLimit());
    KeepPayloadLengths();
    return result;
}

uint32_t KProtocolEngine::GetPayloadLimit() const
{
    // From the innermost layer of fixed length outwards, each is a bound on the payload and the headers within it.
    int64_t limit = KFrameData::kMaxLength;
    int64_t innerHeaders = 0;
    bool isFixed = false;
    std::for_each(mChain.rbegin(), mChain.rend(), [&](const KProtocol* layer) {
        isFixed = isFixed || !layer->GetAutomaticLength();
        if (isFixed)
            limit = std::min(limit, layer->GetPayloadLength() - innerHeaders);
        innerHeaders += layer->GetHeaderLength();
    });
    return std::max<int64_t>(isFixed ? limit : limit - innerHeaders, 0);
}

bool KProtocolEngine::IsPayloadLengthAutomatic() const
{
    // The innermost length field decides, and the link layer has no say.
    for (size_t index = mChain.size(); index-- > 1;) {
        const KProtocol& layer = *mChain[index];
        if (!layer.GetAutomaticLength() || (layer.GetLayerFlags() & kLayerHasLength))
            return layer.GetAutomaticLength();
    }
    return true;
}
