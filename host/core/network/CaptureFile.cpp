#include "host/core/network/CaptureFile.h"

#include "host/core/config/HostError.h"

#include <cstring>

namespace NHost {
namespace {

enum class BlockType : uint32_t { SectionHeader = 0x0A0D0D0A, Interface = 1, EnhancedPacket = 6 };
enum class LinkType : uint16_t { Ethernet = 1, Wlan = 105 };
enum class Option : uint16_t { End = 0, InterfaceName = 2, PacketFlags = 2 };
enum class PacketFlags : uint32_t { Inbound = 1, Outbound = 2 };

constexpr uint32_t kByteOrderMagic = 0x1A2B3C4D;
constexpr uint16_t kMajorVersion = 1;
constexpr uint16_t kMinorVersion = 0;
constexpr int64_t kUnknownSectionLength = -1;
constexpr uint32_t kNoSnapLength = 0;
constexpr size_t kAlignment = 4;
constexpr size_t kFlushSize = 256 * 1024;

/// Appends one block to a buffer, in the machine's byte order.
class KBlockWriter {
public:
    KBlockWriter(std::string& buffer, BlockType type) : mBuffer(buffer), mStart(buffer.size())
    {
        Put(type, uint32_t{});
    }

    template <class... Numbers>
    void Put(Numbers... numbers)
    {
        (mBuffer.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }

    void PutPadded(const void* bytes, size_t size)
    {
        mBuffer.append(static_cast<const char*>(bytes), size);
        mBuffer.append(-size % kAlignment, '\0');
    }

    void PutOption(Option option, const void* bytes, size_t size)
    {
        Put(option, static_cast<uint16_t>(size));
        PutPadded(bytes, size);
    }

    /// Ends the options. The block's length stands behind its type, and again at its end.
    void Finish()
    {
        Put(Option::End, uint16_t{});
        const auto length = static_cast<uint32_t>(mBuffer.size() - mStart + sizeof(uint32_t));
        Put(length);
        std::memcpy(&mBuffer[mStart + sizeof(BlockType)], &length, sizeof length);
    }

private:
    std::string& mBuffer;
    size_t mStart;
};

} // namespace

KCaptureFile::KCaptureFile(const std::string& path, const KChannelCounts& channels)
    : mFile(std::in_place, path), mClockOffset(std::chrono::system_clock::now().time_since_epoch() - mClock.Now())
{
    KBlockWriter header(mBuffer, BlockType::SectionHeader);
    header.Put(kByteOrderMagic, kMajorVersion, kMinorVersion, kUnknownSectionLength);
    header.Finish();
    for (const KChannelId channel : channels.All())
        InterfaceOf(channel);
    mFile->Write(mBuffer);
    mBuffer.clear();
}

uint32_t KCaptureFile::InterfaceOf(KChannelId channel)
{
    const auto [entry, isNew] = mInterfaces.try_emplace(channel, static_cast<uint32_t>(mInterfaces.size()));
    if (isNew) {
        const std::string name = channel.Name();
        KBlockWriter block(mBuffer, BlockType::Interface);
        block.Put(channel.bus == BusType::Wlan ? LinkType::Wlan : LinkType::Ethernet, uint16_t{}, kNoSnapLength);
        block.PutOption(Option::InterfaceName, name.data(), name.size());
        block.Finish();
    }
    return entry->second;
}

void KCaptureFile::OnFrame(const KFrame& frame)
{
    const uint32_t interfaceIndex = InterfaceOf(frame.channel);
    const uint64_t time = std::chrono::floor<std::chrono::microseconds>(mClock.Now() + mClockOffset).count();
    const auto length = static_cast<uint32_t>(frame.bytes.size());
    const auto flags = frame.direction == Direction::Sent ? PacketFlags::Outbound : PacketFlags::Inbound;

    KBlockWriter block(mBuffer, BlockType::EnhancedPacket);
    block.Put(interfaceIndex, static_cast<uint32_t>(time >> 32), static_cast<uint32_t>(time), length, length);
    block.PutPadded(frame.bytes.data(), length);
    block.PutOption(Option::PacketFlags, &flags, sizeof flags);
    block.Finish();
    if (mBuffer.size() >= kFlushSize)
        Flush();
}

void KCaptureFile::Flush()
{
    try {
        if (mFile)
            mFile->Write(mBuffer);
    } catch (const KHostError& error) {
        mFailure = error.what();
        mFile.reset();
    }
    mBuffer.clear();
}

} // namespace NHost
