#include "tests/ethernetig/support/Fixture.h"

#include "framework/com/Boundary.h"

#include <malloc.h>

namespace {

using enum MessageType;

/// A broadcast that is all 0xFF, and knows how much of it was copied.
class KFakePacket : public KComObject<IEthernetPacket> {
public:
    KFakePacket(uint32_t channel, uint32_t length) : mChannel(channel), mLength(length) {}

    HRESULT GetChannel(uint32_t* channel) override { return Answer(channel, mChannel); }
    HRESULT GetLength(uint32_t* length) override { return Answer(length, mLength); }
    HRESULT CopyBytes(uint32_t, uint32_t count, uint8_t* bytes) override
    {
        std::fill_n(bytes, copied = count, 0xFF);
        return S_OK;
    }

    uint32_t copied = 0;

private:
    uint32_t mChannel;
    uint32_t mLength;
};

/// A block site with some connected nodes, and a view site that has no window to offer.
class KBareSite : public KComObject<IBlockSite, IViewSite> {
public:
    explicit KBareSite(uint32_t nodes) : mNodes(nodes) {}

    HRESULT GetName(BSTR*) override { return E_NOTIMPL; }
    HRESULT SetName(BSTR) override { return S_OK; }
    HRESULT GetConnectedNode(uint32_t index, IUnknown** node) override
    {
        return index < mNodes ? HandOut(Unknown(), node) : E_INVALIDARG;
    }
    HRESULT GetParentWindow(HWND* parent) override { return Answer(parent, nullptr); }
    HRESULT RemoveView(IView* view) override { return view->Destroy(); }

private:
    uint32_t mNodes;
};

bool IsStackLoaded()
{
    return GetModuleHandleA(NINET::kLibraryName) != nullptr;
}

/// What the process holds, as far as it can be counted.
struct KHoldings {
    KHoldings()
    {
        constexpr uintptr_t kHandleStep = 4;
        for (uintptr_t value = kHandleStep; value < 0x4000; value += kHandleStep) {
            DWORD flags = 0;
            handles += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE;
        }
        for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;)
            heapBytes += block._useflag == _USEDENTRY ? block._size : 0;
        TlsFree(firstFreeThreadSlot = TlsAlloc());
    }

    size_t handles = 0;
    size_t heapBytes = 0;
    DWORD firstFreeThreadSlot = 0;
};

TEST_F(Generator, KeepsItsListOfMessages)
{
    const auto protocols = [&] {
        std::string text;
        for (size_t index = 0; const IEIGMessage* message = Block().GetMessageAt(index); ++index)
            text += message->GetProtocolName()[0];
        return text;
    };
    Setting(PropertyId::CycleTime).SetInt(20);
    Setting(PropertyId::PayloadLength).SetInt(2000);
    IEIGMessage* first = Block().NewMessage({});
    Block().NewMessage(Tcp);
    Block().NewMessage({});
    IEIGMessage* last = Block().NewMessage(Ethernet);
    EXPECT_EQ(protocols(), "UTTE");
    EXPECT_EQ(std::pair(last->GetCycleTime(), last->GetPayloadLength()), std::pair(20u, 1500u));

    Block().MoveMessage(first, 2);
    Block().MoveMessage(last, 0);
    EXPECT_EQ(protocols(), "ETTU");
    Block().SetCurrentMessage(first);
    Block().DeleteMessage(first);
    EXPECT_EQ(protocols(), "ETT");
    EXPECT_EQ(Block().GetCurrentMessage(), nullptr);
}

TEST_F(Generator, UsesOnlyItsOwnChannel)
{
    const NHost::KChannelId second{BusType::Ethernet, 2};
    host.LoadBlock(R"("class": "Lumbra.EthernetIG")", second);
    host.Start();
    EXPECT_EQ(host.TakeFrames().at(0).channel, second);

    const struct {
        uint32_t channel, length;
        BOOL handled;
        uint32_t copied;
    } cases[] = {{1, 60, FALSE, 0}, {2, 14, TRUE, 0}, {2, 15, TRUE, 15}, {2, 2000, TRUE, 1600}};
    for (const auto& expected : cases) {
        const auto packet = MakeCom<KFakePacket>(expected.channel, expected.length);
        BOOL handled = FALSE;
        EXPECT_EQ(Block().OnEthernetPacket(packet.Get(), &handled), S_OK);
        EXPECT_EQ(std::pair(handled, packet->copied), std::pair(expected.handled, expected.copied));
    }
}

TEST_F(Generator, TellsTheHostWhenASiteWontDo)
{
    const auto block = MakeCom<KEthernetIG>();
    EXPECT_EQ(block->Init(nullptr), E_FAIL);
    for (const auto& [nodes, expected] : {std::pair(0u, S_OK), std::pair(1u, S_OK), std::pair(2u, E_FAIL)}) {
        EXPECT_EQ(block->Init(MakeCom<KBareSite>(nodes)->Unknown()), S_OK);
        EXPECT_EQ(block->Activate(), expected) << nodes;
    }
    EXPECT_EQ(block->Create(nullptr), S_FALSE);
    EXPECT_EQ(block->Create(MakeCom<KBareSite>(0).Get()), S_FALSE);
    EXPECT_EQ(block->Exit(), S_OK);
}

TEST_F(Generator, HoldsTheLibraryUntilTheLastBlockStops)
{
    host.Insert(KEthernetIG::kProgramId);
    EXPECT_FALSE(IsStackLoaded());
    host.Start();
    Block().OnMeasurementStop();
    EXPECT_TRUE(IsStackLoaded());
    host.Stop();
    EXPECT_FALSE(IsStackLoaded());
}

TEST_F(Generator, RunsAndSendsNothingWithoutTheLibrary)
{
    for (const MessageType type : {Ethernet, Udp, Tcp})
        Add(type).SetSendType(SendType::Cyclic);
    SetDllDirectoryW(L"");
    host.Start();
    host.Advance(3s);
    EXPECT_TRUE(host.Core().Measurement().IsRunning());
    EXPECT_TRUE(host.TakeFrames().empty());
}

TEST_F(Generator, LeaksNothingInTwoHundredMeasurements)
{
    for (const MessageType type : {Ethernet, Udp, Tcp}) {
        IEIGMessage& message = Add(type, Pattern(3000));
        message.SetCycleTime(5);
        message.SetSendType(SendType::Cyclic);
    }
    const auto measure = [&](int times) {
        for (int round = 0; round < times; ++round) {
            Setting(PropertyId::Method).SetInt(round % 2);
            host.Start();
            Run(20ms);
            host.Stop();
            EXPECT_EQ(peer.stream.size(), round % 2 == kManualMethod ? 4 * 3000 : 0);
            peer = {};
        }
        return KHoldings();
    };

    const KHoldings before = measure(10);
    const KHoldings after = measure(200);
    EXPECT_FALSE(IsStackLoaded());
    EXPECT_GT(before.handles, 0);
    EXPECT_GT(before.heapBytes, 0);
    EXPECT_EQ(after.handles, before.handles);
    EXPECT_EQ(after.firstFreeThreadSlot, before.firstFreeThreadSlot);
    // The heap rounds some blocks up differently, but by less than a byte for each measurement.
    EXPECT_LT(after.heapBytes, before.heapBytes + 200);
}

} // namespace
