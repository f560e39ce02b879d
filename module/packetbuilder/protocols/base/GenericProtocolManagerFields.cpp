// From the library's account of the fields to their descriptors.

#include "packetbuilder/protocols/base/GenericProtocolManager.h"

#include "packetbuilder/protocols/base/TokenCollector.h"
#include "packetbuilder/protocols/fields/DescriptorMakers.h"

#include <algorithm>

using NIPB::FieldKind;

namespace {

KRef<KEntryDescData> MakeArrayDescriptor(const KFieldHeading& heading, std::optional<char> separator)
{
    constexpr uint32_t kHexForm = KOMData::kSeparated | KOMData::kUpperCase | KOMData::kLenientInput;
    auto descriptor = MakeDescriptor<KEntryDescDataArray>(heading);
    descriptor->GetValue().SetSeparator(separator.value_or('.'));
    descriptor->GetValue().SetFlags(separator ? kHexForm : kHexForm | KOMData::kDecimal);
    return descriptor;
}

bool HasSameForm(const KEntryDescData* descriptor, const KTokenEntry& entry)
{
    if (descriptor->GetFieldId() != entry.field.token || descriptor->GetKind() != entry.kind)
        return false;
    // A bit field's pattern is laid out when its descriptor is made.
    if (entry.kind == FieldKind::BitField && (descriptor->GetBitLength() != entry.field.bitLength ||
                                              descriptor->GetBitPosition() % 8 != entry.field.bitOffset % 8))
        return false;
    return std::ranges::equal(descriptor->GetChildren(), entry.children, HasSameForm);
}

} // namespace

bool KGenericProtocolManager::InspectPacket(KTokenEntry* root, bool topLevelOnly)
{
    const NIPB::LayerList* list = mHeld.Parse();
    const auto layers = FindLayers(list);
    NIPB::IProtocolConstants* constants = layers.empty() ? nullptr : GetContext().GetProtocolConstants();
    if (!constants)
        return false;

    KTokenCollector collector(root, mHeld, layers.front().token, *constants, topLevelOnly);
    return layers.front().layer->Inspect(NIPB::InspectionDepth::Fields, &collector) == NIPB::Result::Ok &&
           !collector.HasWarnings() && !list->IsMalformed();
}

const KTokenEntry& KGenericProtocolManager::GetTokens()
{
    if (!mTokens)
        InspectPacket(&mTokens.emplace());
    return *mTokens;
}

FieldId KGenericProtocolManager::GetFieldId(size_t ordinal)
{
    return ordinal < GetFieldCount() ? GetTokens().children[ordinal].field.token : kNoField;
}

std::vector<KFieldPlace> KGenericProtocolManager::ListFields()
{
    // Without all the texts, unless the field tree is there already.
    KTokenEntry topLevel;
    if (!mTokens)
        InspectPacket(&topLevel, true);
    std::vector<KFieldPlace> fields;
    for (const KTokenEntry& entry : (mTokens ? *mTokens : topLevel).children)
        fields.push_back(GetPlace(entry));
    return fields;
}

uint32_t KGenericProtocolManager::GetTotalFieldBits()
{
    uint32_t total = 0;
    for (const KTokenEntry& entry : GetTokens().children)
        total += entry.field.bitLength;
    return total;
}

KRef<KEntryDescData> KGenericProtocolManager::CreateEntryDescriptor(FieldId token)
{
    const KTokenEntry* entry = GetTokens().FindTokenEntry(token);
    if (!entry)
        return nullptr;
    KRef<KEntryDescData> descriptor = MakeDescriptorFor(*entry);
    ReadField(token, *descriptor);
    UpdateEntryDescriptor(token, *descriptor);
    for (const KTokenEntry& child : entry->children)
        descriptor->GetChildren().Add(CreateEntryDescriptor(child.field.token));
    return descriptor;
}

KRef<KEntryDescData> KGenericProtocolManager::MakeDescriptorFor(const KTokenEntry& entry) const
{
    const KFieldHeading heading{entry.label, entry.definitionName, GetPlace(entry)};
    switch (entry.kind) {
    case FieldKind::Number: return MakeInterpretedNumberDescriptor(heading);
    case FieldKind::BitField: return MakeBitFieldDescriptor(heading, entry.field.bitLength, entry.field.bitOffset % 8);
    case FieldKind::Text: return MakeDescriptor<KEntryDescDataString>(heading);
    case FieldKind::Mac: return MakeMacDescriptor(heading, GetContext());
    case FieldKind::IPv4: return MakeDescriptor<KEntryDescDataIPAddress>(heading);
    case FieldKind::IPv6: return MakeDescriptor<KEntryDescDataIPv6Address>(heading);
    default: return MakeArrayDescriptor(heading, entry.separator);
    }
}

KFieldPlace KGenericProtocolManager::GetPlace(const KTokenEntry& entry) const
{
    return {entry.field.token, entry.field.bitOffset - GetBitOffset(), entry.field.bitLength};
}

bool KGenericProtocolManager::CanReuse(const KEntryDescData& descriptor)
{
    const KTokenEntry* entry = GetTokens().FindTokenEntry(descriptor.GetFieldId());
    return entry && HasSameForm(&descriptor, *entry);
}

bool KGenericProtocolManager::ReadField(FieldId token, KEntryDescData& descriptor)
{
    const KTokenEntry* entry = GetTokens().FindTokenEntry(token);
    if (entry)
        descriptor.GetFlags().automatic = entry->isChecksum && GetAutomaticChecksum();
    return ReadValue(token, descriptor.GetValue());
}

bool KGenericProtocolManager::ReadValue(FieldId token, KOMValue& value)
{
    const KTokenEntry* entry = GetTokens().FindTokenEntry(token);
    return entry && KFieldCoder(*mHeld.GetLibrary(), entry->field).Read(value);
}

bool KGenericProtocolManager::UpdateEntryDescriptor(FieldId token, KEntryDescData& descriptor)
{
    const KTokenEntry* entry = GetTokens().FindTokenEntry(token);
    if (!entry)
        return false;

    descriptor.SetName(entry->label);
    descriptor.SetPlace(GetPlace(*entry));
    descriptor.SetValid(entry->isValid);
    descriptor.GetDropList().Clear();
    for (const auto& [value, text] : entry->valueTable)
        descriptor.GetDropList().AddComboEntry(value, text);
    descriptor.SetDescription(entry->definitionName);
    descriptor.ClearInterpretations();
    descriptor.AddInterpretation(descriptor.GetValue().GetInt(),
                                 KStringBuffer(entry->valueText).Append(entry->warning));

    for (KEntryDescData* child : descriptor.GetChildren())
        UpdateEntryDescriptor(child->GetFieldId(), *child);
    return true;
}
