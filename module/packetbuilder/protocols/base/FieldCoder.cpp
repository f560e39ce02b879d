#include "packetbuilder/protocols/base/FieldCoder.h"

#include "packetbuilder/protocols/fields/FieldNumber.h"
#include "packetbuilder/protocols/fields/TypedDescriptors.h"

#include <algorithm>

using NIPB::CoderKind;
using NIPB::CoderMode;
using NIPB::Result;

namespace {

constexpr size_t kTextSize = 1024;

bool IsNumber(const KOMValue& value)
{
    return dynamic_cast<const KOMNumber*>(&value) || dynamic_cast<const KOMBitField*>(&value);
}

} // namespace

std::optional<uint64_t> KFieldCoder::ReadNumber() const
{
    uint64_t number = 0;
    if (!ReadWith(GetOwnCoder(), CoderMode::Integer, &number, sizeof number))
        return std::nullopt;
    return number;
}

std::optional<KStringBuffer> KFieldCoder::ReadText(bool interpreted) const
{
    const NIPB::FormatRequest request{.interpreted = interpreted};
    char text[kTextSize];
    if (!ReadWith(GetOwnCoder(), CoderMode::Text, text, sizeof text, &request))
        return std::nullopt;
    return text;
}

template <class Address>
bool KFieldCoder::ReadAddress(Address& address) const
{
    typename Address::Bytes bytes{};
    if (!ReadWith(GetOwnCoder(), CoderMode::Raw, bytes.data(), bytes.size()))
        return false;
    address.SetBytes(bytes);
    return true;
}

bool KFieldCoder::Read(KOMValue& value) const
{
    if (IsNumber(value)) {
        const auto number = ReadNumber();
        return number && SetFieldNumber(value, *number);
    }
    if (auto* address = dynamic_cast<KOMMacId*>(&value))
        return ReadAddress(*address);
    if (auto* address = dynamic_cast<KOMIPAddressField*>(&value))
        return ReadAddress(*address);
    if (auto* address = dynamic_cast<KOMIPv6Address*>(&value))
        return ReadAddress(*address);
    if (auto* data = dynamic_cast<KOMData*>(&value)) {
        data->SetLength(GetByteCount());
        return ReadWith(GetOwnCoder(), CoderMode::Raw, data->GetBytes().data(), data->GetLength());
    }
    if (dynamic_cast<KOMString*>(&value)) {
        std::string text(GetByteCount(), '\0');
        return ReadWith(GetCoder(CoderKind::Text), CoderMode::Raw, text.data(), text.size()) &&
               value.FromText(text.c_str());
    }
    return false;
}

bool KFieldCoder::WriteNumber(uint64_t number) const
{
    number = std::min(number, MaxFieldNumber(mField.bitLength));
    return WriteWith(GetOwnCoder(), CoderMode::Integer, &number, sizeof number);
}

bool KFieldCoder::WriteBytes(CoderMode mode, std::span<const uint8_t> bytes) const
{
    return WriteWith(GetOwnCoder(), mode, bytes.data(), bytes.size());
}

bool KFieldCoder::Write(KOMValue& value) const
{
    if (IsNumber(value)) {
        SetFieldNumber(value, std::min(GetFieldNumber(value), MaxFieldNumber(mField.bitLength)));
        return WriteNumber(GetFieldNumber(value));
    }
    if (const auto* address = dynamic_cast<KOMMacId*>(&value))
        return WriteRaw(address->GetBytes());
    if (const auto* address = dynamic_cast<KOMIPAddressField*>(&value))
        return WriteRaw(address->GetBytes());
    if (const auto* address = dynamic_cast<KOMIPv6Address*>(&value))
        return WriteRaw(address->GetBytes());
    if (const auto* data = dynamic_cast<KOMData*>(&value))
        return WriteRaw(data->GetBytes());
    if (const auto* text = dynamic_cast<KOMString*>(&value)) {
        return WriteRaw(std::vector<uint8_t>(GetByteCount())) &&
               WriteWith(GetCoder(CoderKind::Text), CoderMode::Raw, text->c_str(), text->Text().GetLength());
    }
    return false;
}

NIPB::ICoder* KFieldCoder::GetOwnCoder() const
{
    NIPB::ICoder* coder = nullptr;
    return mField.protocol && mField.protocol->GetCoder(mField.token, &coder) == Result::Ok ? coder : nullptr;
}

NIPB::ICoder* KFieldCoder::GetCoder(CoderKind kind) const
{
    NIPB::ICoder* coder = nullptr;
    return mLibrary.GetCoder(kind, &coder) == Result::Ok ? coder : nullptr;
}

bool KFieldCoder::ReadWith(NIPB::ICoder* coder, CoderMode mode, void* buffer, size_t size,
                           const NIPB::FormatRequest* request) const
{
    uint32_t count = 0;
    return coder && coder->Read(&mField, request, mode, size, buffer, &count) == Result::Ok;
}

bool KFieldCoder::WriteWith(NIPB::ICoder* coder, CoderMode mode, const void* data, size_t size) const
{
    return coder && coder->Write(&mField, nullptr, mode, size, data) == Result::Ok;
}

bool KFieldCoder::WriteRaw(std::span<const uint8_t> bytes) const
{
    return WriteWith(GetCoder(CoderKind::Raw), CoderMode::Raw, bytes.data(), bytes.size());
}
