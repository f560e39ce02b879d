#pragma once

// The network-stack library: ARP, IPv4, UDP, TCP and a DHCP client, on top of any source and sink of Ethernet frames.
// It has no threads. Its objects are not counted: each goes back to the object that created it.

#include <array>
#include <cstdint>
#include <span>

namespace NINET {

inline constexpr char kLibraryName[] = "Tiverly.dll";

/// A library fits when its major version and its interface revision are these.
constexpr uint32_t kMajorVersion = 1;
constexpr uint32_t kInterfaceRevision = 1;

enum class Result : int32_t { Ok = 0, Failed = 460100, NoAddress = 461049 };

enum class Family : uint32_t { IPv4 = 2, Link = 18 };

/// The four octets in the order in which they are written, the first in the lowest byte.
using IPv4Address = uint32_t;
using MacAddress = std::array<uint8_t, 6>;

/// A port as sockets take it: two bytes in network order, followed by two zero bytes.
constexpr uint32_t ToNetworkPort(uint16_t port)
{
    return static_cast<uint16_t>(port << 8 | port >> 8);
}

constexpr uint16_t FromNetworkPort(uint32_t port)
{
    return static_cast<uint16_t>(ToNetworkPort(static_cast<uint16_t>(port)));
}

struct KAddressEntry {
    Family family{};
    uint8_t reserved1[4]{};
    IPv4Address mask = 0;
    uint8_t reserved2[2]{};
    uint8_t length = 0;
    uint8_t reserved3 = 0;
    union {
        uint8_t bytes[16]{};
        IPv4Address ipv4;
        MacAddress mac;
    };

    static KAddressEntry OfIPv4(IPv4Address address, IPv4Address mask = 0)
    {
        KAddressEntry entry{.family = Family::IPv4, .mask = mask, .length = sizeof address};
        entry.ipv4 = address;
        return entry;
    }

    static KAddressEntry OfMac(const MacAddress& address)
    {
        KAddressEntry entry{.family = Family::Link, .length = sizeof address};
        entry.mac = address;
        return entry;
    }
};

/// Points at address entries. Reading an option into an empty descriptor answers only their count.
struct KAddressDescriptor {
    KAddressDescriptor() = default;
    explicit KAddressDescriptor(std::span<KAddressEntry> array)
        : byteSize(static_cast<uint32_t>(array.size_bytes())), count(static_cast<uint8_t>(array.size())),
          entries(array.data())
    {
    }

    uint32_t byteSize = 0;
    uint8_t count = 0;
    uint8_t reserved[3]{};
    KAddressEntry* entries = nullptr;
};

enum class OptionId : uint32_t {
    // Of an interface.
    SetAddresses = 0x01000001,
    GetAddresses = 0x02000001,
    SetDynamicAddress = 0x0100000A,
    SetEnabled = 0x0100000C,
    // Of a stack.
    SetDefaultGateway = 0x01000004,
    GetDefaultGateway = 0x02000004,
    // Of a DHCP client.
    SetRequestLease = 0x01000101,
};

/// An option with its value, whose size tells a number from a descriptor.
struct KOption {
    KOption(OptionId option, uint32_t value) : id(option), size(sizeof value) { number = value; }
    KOption(OptionId option, KAddressDescriptor& value) : id(option), size(sizeof value), addresses(&value) {}

    OptionId id;
    uint32_t size;
    union {
        KAddressDescriptor* addresses = nullptr;
        uint32_t number;
    };
};

static_assert(sizeof(KAddressEntry) == 32 && sizeof(KAddressDescriptor) == 16 && sizeof(KOption) == 16);

enum class SocketType : uint32_t { Stream = 1, Datagram = 2 };

/// The level and the name of the BSD socket option, in the upper and the lower half.
enum class SocketOption : uint32_t {
    ReuseAddress = 0xFFFF0004,
    Broadcast = 0xFFFF0020,
    ReusePort = 0xFFFF0200,
    SendBufferSize = 0xFFFF1001,
    NoDelay = 0x00060001,
};

enum class SocketAddress : uint32_t { Destination = 6, DestinationPort = 8, SourcePort = 9 };

enum class SocketEvent : uint32_t { Released = 0, Established = 1, Closed = 2, Refused = 3 };

struct ISocket {
    virtual Result GetStatus() = 0;
    /// Binds to the source port that was set. A socket that isn't bound draws a port when it needs one.
    virtual Result Bind() = 0;
    /// The outcome arrives as an event.
    virtual Result Connect() = 0;
    virtual Result Close() = 0;
    /// Takes the bytes whole or not at all.
    virtual Result Send(uint32_t length, const uint8_t* bytes) = 0;
    virtual Result SetOption(SocketOption id, const uint32_t* value, uint32_t size) = 0;
    virtual Result SetAddress(SocketAddress id, uint32_t size, const void* value) = 0;

protected:
    ~ISocket() = default;
};

/// Called inside IStack::Tick and IInterface::ReceiveFrame, and never after the socket was released. The receiver may
/// use and release any socket.
struct ISocketEvents {
    virtual Result OnReadable() = 0;
    virtual Result OnSocketEvent(ISocket* socket, SocketEvent event) = 0;
    virtual Result OnWritable() = 0;
    virtual ISocketEvents* GetSocketEvents() = 0;

protected:
    ~ISocketEvents() = default;
};

/// Where an interface's frames go.
struct IAdapterContext {
    /// Must not call back into the library.
    virtual Result SendFrame(uint32_t length, const uint8_t* bytes) = 0;

protected:
    ~IAdapterContext() = default;
};

struct IInterface {
    virtual Result Option(KOption* option) = 0;
    virtual Result SetLinkAddress(const KAddressEntry* address) = 0;
    virtual Result Shutdown() = 0;
    virtual Result ReceiveFrame(uint32_t length, const uint8_t* bytes) = 0;

protected:
    ~IInterface() = default;
};

struct IDhcpClient {
    virtual Result Start() = 0;
    virtual Result Stop() = 0;
    virtual Result AddInterface(IInterface* networkInterface) = 0;
    virtual Result RemoveInterface(IInterface* networkInterface) = 0;
    virtual Result Option(IInterface* networkInterface, KOption* option) = 0;

protected:
    ~IDhcpClient() = default;
};

/// One host on the network, with one interface. Stacks know nothing of each other.
struct IStack {
    virtual Result CreateSocket(ISocketEvents* events, Family family, SocketType type, ISocket** socket) = 0;
    virtual Result ReleaseSocket(ISocket* socket) = 0;
    /// The stack's only source of time.
    virtual Result Tick(uint32_t elapsedMilliseconds) = 0;
    virtual Result CreateInterface(IAdapterContext* adapter, uint16_t channel, IInterface** networkInterface) = 0;
    virtual Result ReleaseInterface(IInterface* networkInterface) = 0;
    virtual Result Option(KOption* option) = 0;

protected:
    ~IStack() = default;
};

struct IApi {
    virtual Result Initialize() = 0;
    virtual Result Start() = 0;
    virtual Result Stop() = 0;
    virtual Result Uninitialize() = 0;
    virtual Result CreateStack(IStack** stack) = 0;
    virtual Result ReleaseStack(IStack* stack) = 0;
    /// The client is released before its stack.
    virtual Result CreateDhcpClient(IStack* stack, IDhcpClient** client) = 0;
    virtual Result ReleaseDhcpClient(IDhcpClient* client) = 0;

protected:
    ~IApi() = default;
};

// The library's exports. They answer COM result codes: a negative one is a failure.
extern "C" {
int32_t DllGetApiVersion(uint32_t* major, uint32_t* minor, uint32_t* interfaceRevision);
int32_t DllCreateApi(IApi** api);
int32_t DllReleaseApi(IApi* api);
}

} // namespace NINET
