#pragma once

#include "objectmodel/IPv6Address.h"
#include "objectmodel/OMValue.h"

/// An IPv6 address as a model value.
class KOMIPv6Address : public KOMValue, public NCommon::NIP::KIPv6Address {
public:
    KOMIPv6Address() = default;
    explicit KOMIPv6Address(const KIPv6Address& address) : KIPv6Address(address) {}

    /// Null gives all zeros.
    void Assign(const KIPv6Address* other) { KIPv6Address::operator=(other ? *other : KIPv6Address()); }

    KRef<KOMValue> Clone() const override { return MakeRef<KOMIPv6Address>(*this); }
    KStringBuffer ToText() const override { return GetText(); }
    bool FromText(const char* text) override { return SetText(text); }
};
