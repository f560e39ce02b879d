#pragma once

#include "ethernetig/EthernetIG.h"
#include "tests/host/netstack/support/Peer.h"
#include "tests/support/LinkedModule.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

using namespace NEthernetIG;
using namespace NTest;
using namespace std::chrono_literals;

/// A new generator in the host, with a peer on its channel.
class Generator : public testing::Test {
protected:
    Generator() { host.Insert(KEthernetIG::kProgramId); }
    ~Generator() override { EXPECT_TRUE(host.Shutdown()); }

    KEthernetIG& Block() { return host.BlockAs<KEthernetIG>(); }
    KEIGProperty& Setting(PropertyId id) { return *Block().GetSettings().GetProperties().Find(id); }

    static KEIGProperty& Property(IEIGMessage& message, PropertyId id)
    {
        return *static_cast<KEIGMessage&>(message).GetProperties().Find(id);
    }

    IEIGMessage& Add(MessageType type, const Bytes& payload = {1})
    {
        IEIGMessage& message = *Block().NewMessage(type);
        KOMData data(payload);
        message.SetPayload(&data);
        return message;
    }

    /// Lets time pass, while the peer answers within a millisecond.
    void Run(std::chrono::milliseconds duration)
    {
        Exchange();
        for (; duration > 0ms; --duration) {
            host.Advance(1ms);
            Exchange();
        }
    }

    void Exchange()
    {
        for (auto frames = host.TakeFrames(); !frames.empty(); frames = host.TakeFrames()) {
            for (const KRecordedFrame& frame : frames) {
                if (const auto answer = peer.Answer(frame.bytes))
                    host.Receive(*answer);
            }
        }
    }

    void SendNow(IEIGMessage& message)
    {
        message.SetSendType(SendType::Now);
        Exchange();
    }

    KTestHost host{LinkedModule()};
    KPeer peer;
};
