// What the user is told of the fields: their descriptors, what their values mean, and what is wrong with them.

#include "packetbuilder/protocols/layers/TableProtocol.h"

#include "packetbuilder/protocols/fields/DescriptorMakers.h"

#include <algorithm>

namespace {

KRef<KEntryDescData> MakeDescriptorFor(const KHeaderField& field, uint32_t containerWidth)
{
    const KFieldHeading heading{field.name, field.description, field.place};
    switch (field.role) {
    case FieldRole::Choice:
    case FieldRole::Version: return MakeInterpretedNumberDescriptor(heading);
    case FieldRole::Bits: return MakeBitFieldDescriptor(heading, containerWidth, field.offset);
    case FieldRole::Address: return MakeDescriptor<KEntryDescDataIPAddress>(heading);
    default: return MakeNumberDescriptor(heading, field.role == FieldRole::Checksum);
    }
}

} // namespace

bool KTableProtocol::Validate()
{
    KStringBuffer ignored;
    return GetFrame() && std::ranges::all_of(mFormat.fields, [&](const KHeaderField& field) {
               return Check(field, Read(field), ignored);
           });
}

KRef<KEntryDescData> KTableProtocol::CreateEntryDescriptor(FieldId id)
{
    const auto bits = Locate(id);
    if (!bits || bits->isChild || !GetFrame())
        return nullptr;
    if (bits->role == FieldRole::Option)
        return DescribeOption(id - mFormat.firstOption);
    return Describe(*std::ranges::find_if(mFormat.fields, [&](const auto& field) { return field.place.id == id; }),
                    bits->count);
}

KRef<KEntryDescData> KTableProtocol::Describe(const KHeaderField& field, uint32_t containerWidth)
{
    KRef<KEntryDescData> descriptor = MakeDescriptorFor(field, containerWidth);
    for (const auto& [value, text] : field.dropList)
        descriptor->GetDropList().AddComboEntry(value, text);
    for (const auto& [value, text] : field.interpretations)
        descriptor->AddInterpretation(value, text);
    descriptor->SetInterpretationCommand([this, &field](uint32_t value) { return Interpret(field, value); });
    descriptor->SetValidationCommand(
        [this, &field](uint32_t value, KStringBuffer& message) { return Check(field, value, message); });
    for (const KHeaderField& child : field.children)
        descriptor->GetChildren().Add(Describe(child, containerWidth));
    ReadField(field.place.id, *descriptor);
    return descriptor;
}

KRef<KEntryDescData> KTableProtocol::DescribeOption(uint32_t index)
{
    const uint32_t first = index * kWordSize + 1;
    const uint32_t last = (index + 1) * kWordSize;
    const KFieldHeading heading{FormatText("Options Byte %u..%u", first, last),
                                FormatText("Additional Protocol Options (Byte %u - %u)", first, last),
                                GetOptionPlace(index)};
    KRef<KEntryDescData> descriptor = MakeNumberDescriptor(heading, true);
    ReadField(heading.place.id, *descriptor);
    return descriptor;
}

std::optional<KStringBuffer> KTableProtocol::Interpret(const KHeaderField& field, uint32_t value) const
{
    if (field.role == FieldRole::HeaderWords)
        return FormatText("%s = %u Byte", mFormat.wordsCaption, value * kWordSize);
    if (field.role != FieldRole::Checksum)
        return std::nullopt;

    KStringBuffer text = mFormat.checksumCaption;
    const uint16_t checksum = GetOwnChecksum();
    if (value == 0 && mFormat.checksumIsOptional)
        return text.AppendFormat(" ( None, would be: 0x%4X )", checksum);
    if (value != checksum)
        return text.AppendFormat(" ( should be: 0x%4X )", checksum);
    return text.Append(" [Checksum is correct]");
}

bool KTableProtocol::Check(const KHeaderField& field, uint32_t value, KStringBuffer& message) const
{
    switch (field.role) {
    case FieldRole::Version: return value == field.dropList.front().value;
    case FieldRole::Length: return CheckLength(value, message);
    case FieldRole::Checksum: return (value == 0 && mFormat.checksumIsOptional) || value == GetOwnChecksum();
    case FieldRole::HeaderWords:
        if (value >= mFormat.fixedLength / kWordSize)
            return true;
        message.AppendFormat(" ( should be at least %u ( %u Byte ))", mFormat.fixedLength / kWordSize,
                             mFormat.fixedLength);
        return false;
    default: return true;
    }
}

bool KTableProtocol::CheckLength(uint32_t length, KStringBuffer& message) const
{
    const uint32_t least = GetHeaderLength();
    const uint32_t most = GetAvailableLength();
    if (length > most)
        message.AppendFormat(mFormat.tooLongFormat, most);
    if (length < least)
        message.AppendFormat(" ( should be at least %u bytes )", least);
    return length >= least && length <= most;
}
