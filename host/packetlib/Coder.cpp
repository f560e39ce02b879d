#include "host/packetlib/Coder.h"

#include "host/packetlib/Packet.h"
#include "host/packetlib/engine/FieldText.h"
#include "host/packetlib/engine/FieldValue.h"

#include <bit>
#include <cstring>

namespace NPacketLib {

using NIPB::CoderMode;
using NIPB::Result;

namespace {

static_assert(std::endian::native == std::endian::little, "An integer's leading bytes are taken for its low ones.");

constexpr uint32_t kHexadecimal = 16;

bool IsIntegerSize(size_t size)
{
    return size != 0 && size <= sizeof(uint64_t);
}

bool IsWholeBytes(Bits bits)
{
    return bits.offset % 8 == 0 && bits.length % 8 == 0;
}

bool WriteInteger(const BoundField& target, ByteView data)
{
    if (!IsIntegerSize(data.size()) || target.IsHeaderOrData())
        return false;
    uint64_t value = 0;
    std::memcpy(&value, data.data(), data.size());
    return WriteNumber(target.packet.Bytes(), target.bits, target.field.form, value);
}

bool WriteRaw(const BoundField& target, ByteView data)
{
    if (!IsWholeBytes(target.bits))
        return false;
    const ByteSpan bytes = target.Bytes();
    const size_t count = std::min(bytes.size(), data.size());
    std::copy_n(data.begin(), count, bytes.begin());
    std::ranges::fill(bytes.subspan(count), 0);
    return true;
}

std::optional<size_t> ReadInteger(const BoundField& source, ByteSpan buffer)
{
    const auto value = source.IsHeaderOrData() ? 0 : ReadNumber(source.packet.Bytes(), source.bits, source.field.form);
    if (!value || !StoreInteger(*value, buffer))
        return std::nullopt;
    return buffer.size();
}

std::optional<size_t> ReadText(const BoundField& source, const NIPB::FormatRequest& request, std::span<char> buffer)
{
    if (buffer.empty())
        return std::nullopt;
    const ByteView packet = source.packet.Bytes();
    std::string text = request.interpreted ? InterpretedText(packet, source.bits, source.field) : "";
    if (text.empty())
        text = PlainText(packet, source.bits, source.field, request.radix == kHexadecimal);
    return CopyText(text, buffer);
}

class KCoder final : public NIPB::ICoder {
public:
    explicit constexpr KCoder(NIPB::CoderKind kind) : mKind(kind) {}

    Result Write(const NIPB::FieldInfo* field, const NIPB::FormatRequest*, CoderMode mode, uint32_t size,
                 const void* data) override
    {
        if (!field || (!data && size != 0))
            return Result::NullArgument;
        const auto target = BoundField::From(*field);
        if (!target)
            return Result::Failure;

        const ByteView bytes(static_cast<const uint8_t*>(data), size);
        bool written = false;
        switch (mode) {
        case CoderMode::ShortInteger:
        case CoderMode::Integer: written = WriteInteger(*target, bytes); break;
        case CoderMode::Raw: written = WriteRaw(*target, bytes); break;
        case CoderMode::Text: break;
        }
        return written ? Result::Ok : Result::Failure;
    }

    Result Read(const NIPB::FieldInfo* field, const NIPB::FormatRequest* request, CoderMode mode, uint32_t size,
                void* buffer, uint32_t* count) override
    {
        if (!field || (!buffer && size != 0))
            return Result::NullArgument;
        const auto source = BoundField::From(*field);
        if (!source)
            return Result::Failure;

        const ByteSpan bytes(static_cast<uint8_t*>(buffer), size);
        std::optional<size_t> read;
        switch (mode) {
        case CoderMode::ShortInteger:
        case CoderMode::Integer: read = ReadInteger(*source, bytes); break;
        case CoderMode::Raw: read = ReadRaw(*source, bytes); break;
        case CoderMode::Text:
            read = ReadText(*source, request ? *request : NIPB::FormatRequest{}, {static_cast<char*>(buffer), size});
            break;
        }
        if (read && count)
            *count = static_cast<uint32_t>(*read);
        return read ? Result::Ok : Result::Failure;
    }

private:
    std::optional<size_t> ReadRaw(const BoundField& source, ByteSpan buffer) const
    {
        if (!IsWholeBytes(source.bits))
            return std::nullopt;
        ByteView bytes = source.Bytes();
        bytes = bytes.first(std::min(bytes.size(), buffer.size()));
        if (mKind == NIPB::CoderKind::Text) {
            bytes = {bytes.begin(), std::ranges::find(bytes, 0)};
            std::ranges::fill(buffer, 0);
        }
        std::ranges::copy(bytes, buffer.begin());
        return bytes.size();
    }

    NIPB::CoderKind mKind;
};

class KProtocolEntry final : public NIPB::IProtocol {
public:
    Result GetCoder(Token field, NIPB::ICoder** coder) override
    {
        if (!coder)
            return Result::NullArgument;
        const KFieldDefinition* definition = KFieldDefinition::Find(field);
        if (!definition)
            return Result::FieldNotFound;
        *coder =
            FindCoder(definition->GetKind() == NIPB::FieldKind::Text ? NIPB::CoderKind::Text : NIPB::CoderKind::Raw);
        return Result::Ok;
    }
};

constinit KCoder gRawCoder(NIPB::CoderKind::Raw);
constinit KCoder gTextCoder(NIPB::CoderKind::Text);
constinit KProtocolEntry gProtocolEntry;

} // namespace

NIPB::ICoder* FindCoder(NIPB::CoderKind kind)
{
    switch (kind) {
    case NIPB::CoderKind::Raw: return &gRawCoder;
    case NIPB::CoderKind::Text: return &gTextCoder;
    }
    return nullptr;
}

NIPB::IProtocol& ProtocolEntry()
{
    return gProtocolEntry;
}

size_t CopyText(std::string_view text, std::span<char> buffer)
{
    const size_t count = text.copy(buffer.data(), buffer.size() - 1);
    buffer[count] = '\0';
    return count;
}

bool StoreInteger(uint64_t value, ByteSpan buffer)
{
    if (!IsIntegerSize(buffer.size()) || value > LowBits(buffer.size() * 8))
        return false;
    std::memcpy(buffer.data(), &value, buffer.size());
    return true;
}

} // namespace NPacketLib
