#pragma once

#include "objectmodel/OMData.h"
#include "sdk/NetworkStack.h"

#include <initializer_list>

namespace NEthernetIG {

class KIpStack;

/// What a message is sent as. The numbers are saved.
enum class MessageType : uint32_t { Ethernet = 1, Udp = 2, Tcp = 3 };

enum class SocketState : uint32_t {
    Released = 1,
    Closed = 3,
    Connecting = 5,
    Established = 6,
    Refused = 8,
    MeasurementStopped = 9,
};

/// What tells sockets apart. The ports are as NINET::ToNetworkPort gives them; source port 0 leaves it to the stack.
struct KSocketKey {
    NINET::IPv4Address destination = 0;
    uint32_t sourcePort = 0;
    uint32_t destinationPort = 0;
    MessageType protocol = MessageType::Udp;
};

/// The way to one destination, shared by all messages that go there. It belongs to its KIpStack and lasts across
/// measurements, while the library's socket behind it comes and goes with the stack.
class KSocket : public NINET::ISocketEvents {
public:
    KSocket(const KSocket&) = delete;
    KSocket& operator=(const KSocket&) = delete;
    virtual ~KSocket() = default;

    /// Who asks for source port 0 is content with any.
    bool Matches(const KSocketKey& key) const;

    void AddUse() { ++mUseCount; }
    /// The last user's call closes and deletes the socket.
    void ReleaseUse();

    virtual void Open(NINET::IStack& stack) = 0;
    virtual void Close(NINET::IStack& stack) = 0;
    /// The socket may keep the payload for later, until it is closed or told to withdraw it.
    virtual void Send(const KOMData& payload) = 0;
    virtual void Withdraw(const KOMData&) {}

    NINET::Result OnReadable() override { return NINET::Result::Ok; }
    NINET::Result OnSocketEvent(NINET::ISocket* socket, NINET::SocketEvent event) override;
    NINET::Result OnWritable() override { return NINET::Result::Ok; }
    NINET::ISocketEvents* GetSocketEvents() override { return this; }

protected:
    struct Option {
        NINET::SocketOption id;
        uint32_t value;
    };

    KSocket(KIpStack& owner, const KSocketKey& key) : mOwner(owner), mKey(key) {}

    /// Replaces the library's socket with a new one, or with none when that fails.
    void CreateStackSocket(NINET::IStack& stack, NINET::SocketType type, std::initializer_list<Option> options);
    void ReleaseStackSocket(NINET::IStack& stack);
    void Transmit(const KOMData& payload);

    KIpStack& mOwner;
    NINET::ISocket* mStackSocket = nullptr;
    SocketState mState = SocketState::MeasurementStopped;

private:
    void SetAddress(NINET::SocketAddress id, uint32_t value);

    const KSocketKey mKey;
    uint32_t mUseCount = 0;
};

} // namespace NEthernetIG
