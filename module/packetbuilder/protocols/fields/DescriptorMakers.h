#pragma once

// Each of these makes an editable descriptor, whose value the layer's ReadField then fills.

#include "packetbuilder/protocols/fields/TypedDescriptors.h"

/// What every descriptor starts with.
struct KFieldHeading {
    KStringBuffer name;
    KStringBuffer description;
    KFieldPlace place;
};

template <class Descriptor, class... Arguments>
KRef<Descriptor> MakeDescriptor(const KFieldHeading& heading, Arguments&... arguments)
{
    KRef<Descriptor> descriptor = MakeRef<Descriptor>(arguments...);
    descriptor->SetName(heading.name);
    descriptor->SetDescription(heading.description);
    descriptor->SetPlace(heading.place);
    return descriptor;
}

inline KRef<KEntryDescData> MakeNumberDescriptor(const KFieldHeading& heading, bool hexadecimal)
{
    const auto descriptor = MakeDescriptor<KEntryDescDataNumber>(heading);
    descriptor->GetFlags().hexadecimal = hexadecimal;
    return descriptor;
}

inline KRef<KEntryDescData> MakeInterpretedNumberDescriptor(const KFieldHeading& heading)
{
    return MakeDescriptor<KEntryDescInterpretedNumber>(heading);
}

/// The bits are shown at an offset in a pattern of the total width.
inline KRef<KEntryDescData> MakeBitFieldDescriptor(const KFieldHeading& heading, uint32_t totalWidth, uint32_t offset)
{
    const auto descriptor = MakeDescriptor<KEntryDescDataBitField>(heading);
    descriptor->GetValue().SetLayout(heading.place.bitLength, totalWidth, offset);
    return descriptor;
}

inline KRef<KEntryDescData> MakeMacDescriptor(const KFieldHeading& heading, IPacketBuilderSettings& settings)
{
    return MakeDescriptor<KEntryDescDataMacId>(heading, settings);
}
