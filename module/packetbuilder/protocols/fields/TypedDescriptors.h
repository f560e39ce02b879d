#pragma once

// One descriptor class for each kind of field.

#include "objectmodel/OMBitField.h"
#include "objectmodel/OMData.h"
#include "objectmodel/OMIPv6Address.h"
#include "packetbuilder/protocols/fields/EntryDescData.h"
#include "packetbuilder/settings/PacketBuilderSettings.h"

/// A descriptor that holds a Value, and takes copies of others.
template <class Value, NIPB::FieldKind Kind>
class KTypedEntryDesc : public KEntryDescData {
public:
    NIPB::FieldKind GetKind() const final { return Kind; }
    Value& GetValue() const final { return *mValue; }

    void SetValueFrom(const KOMValue& value) override
    {
        if (const auto* same = dynamic_cast<const Value*>(&value))
            *mValue = *same;
    }

private:
    KRef<Value> mValue = MakeRef<Value>();
};

using KEntryDescDataString = KTypedEntryDesc<KOMString, NIPB::FieldKind::Text>;
using KEntryDescDataIPAddress = KTypedEntryDesc<KOMIPAddressField, NIPB::FieldKind::IPv4>;
using KEntryDescDataIPv6Address = KTypedEntryDesc<KOMIPv6Address, NIPB::FieldKind::IPv6>;
using KEntryDescDataArray = KTypedEntryDesc<KOMData, NIPB::FieldKind::Bytes>;

/// Holds 64 bits whatever the field's width, so that no value shows as negative and one that is too great is clamped
/// by the layer instead of wrapping here.
class KEntryDescDataNumber : public KTypedEntryDesc<KOMNumber, NIPB::FieldKind::Number> {
public:
    KEntryDescDataNumber() { GetValue() = KOMNumber(KOMNumber::Kind::UInt64); }

    void SetValueFrom(const KOMValue& value) override;
};

/// A number with a drop list. It also takes a text: that of an entry, or a number.
class KEntryDescInterpretedNumber : public KEntryDescDataNumber {
public:
    void SetValueFrom(const KOMValue& value) override;
};

/// Also takes a text: that of a drop-list entry, or whatever a bit field reads.
class KEntryDescDataBitField : public KTypedEntryDesc<KOMBitField, NIPB::FieldKind::BitField>, KOMBitField::KIDelegate {
public:
    KEntryDescDataBitField() { GetValue().SetDelegate(this); }
    ~KEntryDescDataBitField() override { GetValue().SetDelegate(nullptr); }

    void SetValueFrom(const KOMValue& value) override;

private:
    void OnBitFieldChanged(KOMBitField& field, KStringBuffer& text) override;
};

/// Also takes a text: the name of an adapter, or an address.
class KEntryDescDataMacId : public KTypedEntryDesc<KOMMacId, NIPB::FieldKind::Mac> {
public:
    explicit KEntryDescDataMacId(IPacketBuilderSettings& settings) : mSettings(settings) {}

    void SetValueFrom(const KOMValue& value) override;

private:
    IPacketBuilderSettings& mSettings;
};
