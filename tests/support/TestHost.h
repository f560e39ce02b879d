#pragma once

#include "host/core/Host.h"
#include "host/core/ModuleFile.h"
#include "tests/support/SteppedClock.h"

struct KRecordedFrame {
    NHost::KTime time;
    NHost::KChannelId channel;
    std::vector<uint8_t> bytes;
};

/// The real host core around a module, with a clock that the test steps. It records frames and help topics. Failures
/// raise a NHost::KHostError. Only one may exist at a time, because a module has one plug-in object.
///
///     KTestHost host;                   // Lumbra.tpz itself, or:
///     KTestHost host(LinkedModule());   // the module's libraries, so that BlockAs reaches a block's class
///     host.LoadBlock(R"("class": "Lumbra.EthernetIG", "values": {"Name": "Tester"})");
///     host.Start();
///     host.Advance(100ms);
///     EXPECT_EQ(host.TakeFrames().size(), 1);
///     EXPECT_TRUE(host.Shutdown());
class KTestHost : private NHost::KHostListener, private NHost::KIFrameObserver {
public:
    explicit KTestHost(const NHost::KHostOptions& options = {});
    explicit KTestHost(const KModuleExports& module, const NHost::KHostOptions& options = {});
    ~KTestHost() override;

    NHost::KHost& Core() { return mHost; }
    NHost::KSetup& Setup() { return mHost.Setup(); }
    KSteppedClock& Clock() { return mClock; }

    /// Takes and gives the text of a whole configuration file. Setup().Save() gives the records instead.
    void Load(std::string_view json);
    std::string Save();
    /// Loads a configuration of one block, given by its JSON members other than "bus" and "channel".
    NHost::KHostedBlock& LoadBlock(std::string_view members, NHost::KChannelId channel = {});
    /// Adds a new block, as the insert menu does with a registration.
    NHost::KHostedBlock& Insert(const std::string& programId, NHost::KChannelId channel = {});

    NHost::KHostedBlock& Block(size_t index = 0) { return Setup().BlockAt(index); }
    /// For a linked module only.
    template <class Class>
    Class& BlockAs(size_t index = 0)
    {
        return dynamic_cast<Class&>(*Block(index).Object());
    }

    void Start() { mHost.Measurement().Start(); }
    void Stop() { mHost.Measurement().Stop(); }
    /// Lets that much time pass. Every timer fires at its very deadline, and frames are delivered as they are sent.
    void Advance(NHost::KTime duration);
    /// A frame arrives from outside, and is delivered.
    void Receive(std::span<const uint8_t> bytes, NHost::KChannelId channel = {});

    /// What the blocks have sent, on any channel, since the last call.
    std::vector<KRecordedFrame> TakeFrames() { return std::exchange(mFrames, {}); }
    const std::vector<HelpTopic>& HelpTopics() const { return mHelpTopics; }

    /// Whether the module has let go of everything. For a linked module, the test's own COM objects count too.
    bool Shutdown() { return mHost.Shutdown(); }

private:
    void Connect();
    void OnHelpTopic(HelpTopic topic) override { mHelpTopics.push_back(topic); }
    void OnFrame(const NHost::KFrame& frame) override;

    std::vector<KRecordedFrame> mFrames;
    std::vector<HelpTopic> mHelpTopics;
    KSteppedClock mClock;
    std::optional<NHost::KModuleFile> mModuleFile;
    NHost::KHost mHost;
};
