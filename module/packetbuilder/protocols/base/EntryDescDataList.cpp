#include "packetbuilder/protocols/base/EntryDescDataList.h"

namespace {

void ReadWithChildren(KProtocol& layer, KEntryDescData& descriptor)
{
    layer.ReadField(descriptor.GetFieldId(), descriptor);
    for (KEntryDescData* child : descriptor.GetChildren())
        ReadWithChildren(layer, *child);
}

} // namespace

bool KEntryDescDataList::Rebuild(KProtocol* layer)
{
    const KFrameData* frame = layer ? layer->GetFrame() : nullptr;
    if (!frame || (frame->GetSerial() == mFrameSerial && !frame->IsModified()))
        return true;
    mFrameSerial = frame->GetSerial();

    Clear();
    layer->ApplyMacIdSelections();
    const size_t count = layer->GetFieldCount();
    for (size_t ordinal = 0; ordinal < count; ++ordinal)
        Add(Describe(*layer, layer->GetFieldId(ordinal)));
    return Count() == count;
}

KRef<KEntryDescData> KEntryDescDataList::Describe(KProtocol& layer, FieldId id)
{
    KRef<KEntryDescData>& cached = mCache[id];
    if (cached && layer.CanReuse(*cached)) {
        ReadWithChildren(layer, *cached);
        layer.UpdateEntryDescriptor(id, *cached);
        return cached;
    }

    const KRef<KEntryDescData> made = layer.CreateEntryDescriptor(id);
    if (made && cached)
        made->GetFlags().expanded = cached->GetFlags().expanded;
    return cached = made;
}
