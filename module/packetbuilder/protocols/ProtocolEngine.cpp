#include "packetbuilder/protocols/ProtocolEngine.h"

#include "packetbuilder/protocols/layers/LinkProtocol.h"
#include "packetbuilder/protocols/layers/ProtocolFactory.h"

#include <algorithm>

namespace {

/// A frame that grows for one header can bring the next to light, but there are only so many of them.
constexpr int kMaxPasses = NIPB::kMaxLayers;

ProtocolId LinkProtocolOf(KIProtocolContext& context)
{
    return context.GetSettings().busProtocol == BusProtocol::Wlan ? ProtocolId::Wlan : ProtocolId::Ethernet;
}

KRef<KOMString> GetAddressText(KIProtocolContext& context, KFrameData& frame,
                               KStringBuffer (KLinkProtocol::*getText)(KFrameData&))
{
    const BusProtocol bus = context.GetSettings().busProtocol;
    if (bus != BusProtocol::Ethernet && bus != BusProtocol::Wlan)
        return nullptr;
    const auto link = RefCast<KLinkProtocol>(CreateProtocol(context, LinkProtocolOf(context)));
    return MakeRef<KOMString>((*link.*getText)(frame));
}

} // namespace

KProtocolEngine::KProtocolEngine(KIProtocolContext& context) : mContext(context)
{
    for (const KProtocolTraits& traits : AllProtocols())
        mProtocols.push_back(CreateProtocol(context, traits.id));
    std::ranges::stable_sort(mProtocols, {}, &KProtocol::GetLayerCode);
}

void KProtocolEngine::Parse(KOMObject* object)
{
    auto* frame = dynamic_cast<KFrameData*>(object);
    // Only an edit is a change of the payload's length, and those are made to the current frame.
    if (frame && frame != mFrame)
        frame->ForgetPayloadLengthValue();
    mFrame = frame;
    ReadAfresh();
}

void KProtocolEngine::ReadAfresh()
{
    // A frame shown again, or put back as it was before an edit, reads as its last layout left it, with its payloads
    // ending where they did then: so it keeps its bytes, and the next recalculation counts no padding in that it
    // didn't.
    const std::vector<KFixedLength> lengths = mFrame ? mFrame->GetFixedPayloadLengths() : std::vector<KFixedLength>{};
    for (const KRef<KProtocol>& protocol : mProtocols)
        protocol->SetFrame(nullptr);
    LayOutFromScratch(lengths);
}

void KProtocolEngine::LayOutFromScratch(std::span<const KFixedLength> lengths)
{
    mChain.clear();
    for (const KRef<KProtocol>& protocol : mProtocols) {
        protocol->SetFrame(mFrame);
        protocol->SetLowerLayer(nullptr);
        protocol->SetUpperLayer(nullptr);
        if (mFrame)
            protocol->LoadSwitches();
    }
    if (!mFrame)
        return;

    LayOut(Pass::Parse);
    for (const KRef<KProtocol>& protocol : mProtocols)
        protocol->ResetExplicitLength();
    for (KProtocol* layer : mChain)
        layer->ApplyMacIdSelections();
    mChain.back()->FixPayloadLength(GetPayloadLength(), false);
    KeepPayloadLengths();
    if (TakeUpPayloadLengths(lengths)) {
        Validate();
        RememberFieldCounts();
    }
    // Once, so that a frame that ends up as it was has no new payload length to tell of.
    mFrame->SetPayloadLengthValue(GetPayloadLength());
}

void KProtocolEngine::Recalculate()
{
    if (!mFrame)
        return;
    KFrameEdits& edits = mFrame->GetEdits();
    if (edits.IsTakenBack()) {
        // A frame put back as no recalculation had settled it is settled now, as the next one would settle it.
        ReadAfresh();
        if (edits.TookBackUnsettled())
            LayOut(Pass::Recalculation);
    } else {
        LayOut(Pass::Recalculation);
    }
    edits.End(*mFrame);
}

void KProtocolEngine::ForgetFrame(const KFrameData& frame)
{
    if (&frame == mFrame)
        Parse(nullptr);
}

void KProtocolEngine::LayOut(Pass pass)
{
    for (int i = 1;; ++i) {
        const size_t length = mFrame->GetLength();
        // Even a frame that keeps its least or greatest length has moved its bytes when a header was adjusted.
        const bool adjusted = BuildChain(pass);
        if ((mFrame->GetLength() == length && !adjusted) || i == kMaxPasses)
            break;
        // The next pass adjusts the headers to what this one has made of them.
        RememberFieldCounts();
    }
    if (pass == Pass::Recalculation)
        mFrame->SetPayloadLengthValue(GetPayloadLength());

    Validate();
    // With the lengths and checksums that the layers have written since they were placed: the next edit starts here.
    RememberFieldCounts();
    KeepPayloadLengths();
    // What the fields tell may be new even where the bytes are not, as after switching a calculation off.
    mFrame->SetModified();
}

bool KProtocolEngine::BuildChain(Pass pass)
{
    size_t count = 0;
    bool adjusted = false;
    KProtocol* layer = FindProtocol(LinkProtocolOf(mContext));
    while (layer && std::count(mChain.begin(), mChain.begin() + count, layer) == 0) {
        adjusted = PlaceLayer(*layer, count++, pass) || adjusted;
        layer = FindProtocol(layer->GetNextProtocolId());
    }
    CutChain(count);

    // From the inside out, because a checksum covers the layers within.
    std::for_each(mChain.rbegin(), mChain.rend(), [](KProtocol* placed) { placed->UpdateFromFrame(); });
    return adjusted;
}

bool KProtocolEngine::PlaceLayer(KProtocol& layer, size_t index, Pass pass)
{
    const bool isNew = GetLayer(index) != &layer;
    if (isNew) {
        CutChain(index);
        mChain.push_back(&layer);
        // A layer that an edit has brought takes whatever room there is, and its automatic length counts at once.
        if (pass == Pass::Recalculation)
            layer.FixPayloadLength(KFrameData::kMaxLength, false);
    }

    KProtocol* lower = index > 0 ? mChain[index - 1] : nullptr;
    layer.SetLowerLayer(lower);
    layer.SetBitOffset(lower ? lower->GetHeaderEndBitOffset() : 0);
    if (lower)
        lower->SetUpperLayer(&layer);

    const bool adjusted = !isNew && pass == Pass::Recalculation && layer.AdjustFieldCount();
    if (adjusted)
        UpdateLayers(index);
    layer.UpdateFromFrame();

    const uint32_t headerEnd = layer.GetHeaderEndBitOffset() / 8;
    mFrame->SetMinimumLength(headerEnd);
    mFrame->SetProtocolId(layer.GetId());

    // A header that reaches into the padding takes the automatic lengths around it along.
    KProtocol& link = *mChain.front();
    if (headerEnd > link.GetHeaderLength() && link.ExtendPayloadLength(headerEnd - link.GetHeaderLength()))
        UpdateLayers(index + 1);
    return adjusted;
}

void KProtocolEngine::RememberFieldCounts()
{
    // From the outside in, so that the payload of each layer is what encloses the next.
    const KProtocol* lower = nullptr;
    uint32_t enclosingLength = 0;
    for (KProtocol* layer : mChain) {
        enclosingLength = lower ? lower->GetPayloadLength(enclosingLength) : layer->GetEnclosingLength();
        layer->RememberFieldCount(enclosingLength);
        lower = layer;
    }
}

void KProtocolEngine::KeepPayloadLengths()
{
    mFrame->SetFixedPayloadLengths(mChain.size(), [&](size_t index) {
        return KFixedLength{mChain[index]->GetId(), mChain[index]->GetExplicitLength()};
    });
}

void KProtocolEngine::Validate()
{
    // None is skipped: validating is also when a layer last looks at what the others have written.
    bool valid = true;
    for (KProtocol* layer : mChain)
        valid = layer->Validate() && valid;
    mFrame->SetValid(valid);
}

bool KProtocolEngine::TakeUpPayloadLengths(std::span<const KFixedLength> lengths)
{
    if (!std::ranges::equal(lengths, mChain, {}, &KFixedLength::layer, &KProtocol::GetId) ||
        std::ranges::equal(lengths, mFrame->GetFixedPayloadLengths()))
        return false;
    for (size_t index = 0; index < lengths.size(); ++index)
        mChain[index]->SetExplicitLength(lengths[index].length);
    KeepPayloadLengths();
    return true;
}

void KProtocolEngine::CutChain(size_t count)
{
    for (; mChain.size() > count; mChain.pop_back()) {
        mChain.back()->SetLowerLayer(nullptr);
        mChain.back()->SetUpperLayer(nullptr);
        mChain.back()->ResetFieldCount();
    }
    if (!mChain.empty())
        mChain.back()->SetUpperLayer(nullptr);
}

void KProtocolEngine::UpdateLayers(size_t count)
{
    // From the outside in, because a length follows that of the layer around it.
    for (KProtocol* layer : std::span(mChain).first(count))
        layer->UpdateFromFrame();
}

void KProtocolEngine::SetFrameLength(int32_t length)
{
    if (!mFrame)
        return;
    mFrame->SetModified();
    const int32_t clamped = std::clamp<int32_t>(length, KFrameData::kMinLength, KFrameData::kMaxLength);
    KProtocol& link = *mChain.front();
    link.SetPayloadLength(std::max<int32_t>(clamped - link.GetHeaderLength(), 0));
    KeepPayloadLengths();
}

void KProtocolEngine::SetFrameBytes(std::span<const uint8_t> bytes)
{
    if (!mFrame || bytes.empty())
        return;
    bytes = bytes.first(std::min(bytes.size(), KFrameData::kMaxLength));
    const bool resized = bytes.size() != mFrame->GetLength();
    if (!resized && TakesBackAnOverwrite(bytes))
        return;
    if (resized) {
        SetFrameLength(bytes.size());
        mFrame->SetRawBytes(bytes);
        return LayOutFromScratch({});
    }
    std::vector<std::optional<uint32_t>> told;
    for (const KProtocol* layer : mChain)
        told.push_back(layer->GetLengthFieldValue());
    mFrame->SetRawBytes(bytes);
    for (size_t index = 0; index < mChain.size(); ++index)
        mChain[index]->FollowTypedLength(told[index]);
}

bool KProtocolEngine::TakesBackAnOverwrite(std::span<const uint8_t> bytes)
{
    // The edit is of the bytes from the first that changes to the last.
    const auto old = mFrame->GetRawBytes();
    const size_t first = std::mismatch(old.begin(), old.end(), bytes.begin()).first - old.begin();
    if (first == old.size())
        return false;
    const size_t end = old.size() - (std::mismatch(old.rbegin(), old.rend(), bytes.rbegin()).first - old.rbegin());
    const auto text = [&](std::span<const uint8_t> from) {
        const auto changed = from.subspan(first, end - first);
        return std::string(changed.begin(), changed.end());
    };
    KFrameEdits& edits = mFrame->GetEdits();
    const KFrameEdits::Target target{KFrameEdits::Target::kRawFrame, ProtocolId::None, static_cast<uint32_t>(first)};
    if (edits.TakeBack(*mFrame, target, text(bytes), text(old)))
        return true;
    edits.Begin(*mFrame, target, text(old));
    return false;
}

KRef<KOMString> KProtocolEngine::GetSourceMacText(KFrameData& frame) const
{
    return GetAddressText(mContext, frame, &KLinkProtocol::GetSourceMacText);
}

KRef<KOMString> KProtocolEngine::GetDestinationMacText(KFrameData& frame) const
{
    return GetAddressText(mContext, frame, &KLinkProtocol::GetDestinationMacText);
}

KRef<KOMString> KProtocolEngine::GetProtocolNameText(ProtocolId id)
{
    const KProtocolTraits* traits = FindProtocolTraits(id);
    return MakeRef<KOMString>(traits ? traits->name : "undefined");
}

KProtocol* KProtocolEngine::FindProtocol(ProtocolId id) const
{
    const auto found = std::ranges::find(mProtocols, id, &KProtocol::GetId);
    return found != mProtocols.end() ? found->Get() : nullptr;
}

KProtocol* KProtocolEngine::FindLayer(ProtocolId id) const
{
    const auto found = std::ranges::find(mChain, id, &KProtocol::GetId);
    return found != mChain.end() ? *found : nullptr;
}

KProtocol* KProtocolEngine::GetProtocol(size_t index) const
{
    return index < mProtocols.size() ? mProtocols[index].Get() : nullptr;
}

KProtocol* KProtocolEngine::GetLayerAt(uint32_t bit) const
{
    const auto found = std::ranges::find_if(mChain, [&](const KProtocol* layer) {
        return layer->GetBitOffset() <= bit && bit < layer->GetHeaderEndBitOffset();
    });
    return found != mChain.end() ? *found : nullptr;
}

std::optional<uint32_t> KProtocolEngine::GetHeaderEnd() const
{
    if (!mFrame)
        return std::nullopt;
    return mChain.back()->GetHeaderEndBitOffset();
}
