#include "host/core/Setup.h"

#include "host/core/Records.h"
#include "host/core/config/ConfigurationJson.h"
#include "host/core/config/HostError.h"

#include <algorithm>

namespace NHost {
namespace {

constexpr char kNewBlock[] = "new block";

} // namespace

KSetup::KSetup(const KModuleClasses& classes, const KIClock& clock) : mClasses(classes), mMeasurement(clock, *this) {}

void KSetup::Load(const KConfiguration& configuration)
{
    mMeasurement.Stop();
    const KChannelCounts oldChannels = Channels();
    const bool wasModified = mModified;

    // The old blocks stay until all the new ones have loaded, which ask for the new channels while they do.
    KBlocks blocks;
    try {
        mMeasurement.Network().SetChannels(configuration.channels);
        blocks = LoadBlocks(configuration);
    } catch (...) {
        mMeasurement.Network().SetChannels(oldChannels);
        SetModified(wasModified);
        throw;
    }

    Clear();
    for (auto& block : blocks)
        Append(std::move(block));
    SetModified(false);
}

KSetup::KBlocks KSetup::LoadBlocks(const KConfiguration& configuration) const
{
    KBlocks blocks;
    for (const auto& [channel, record] : configuration.blocks) {
        const std::string place = ElementPlace("blocks", blocks.size());
        RequireKnownClasses(mClasses, record, place);
        auto block = std::make_unique<KHostedBlock>(Create(record.className, channel.bus, place).Get(), channel, place);
        block->Load(mClasses, record);
        block->Activate();
        blocks.push_back(std::move(block));
    }
    return blocks;
}

KConfiguration KSetup::Save()
{
    KConfiguration configuration{Channels()};
    for (const auto& block : mBlocks)
        configuration.blocks.push_back(block->Save());
    return configuration;
}

KComPtr<IUnknown> KSetup::Create(const std::string& programId, BusType bus, const std::string& place) const
{
    const auto matches = [&](const KRegistration& entry) { return entry.programId == programId && entry.bus == bus; };
    if (std::none_of(mRegistrations.begin(), mRegistrations.end(), matches)) {
        throw KHostError(place, "class " + Quoted(programId) + " is not a block for " +
                                    (bus == BusType::Wlan ? "WLAN" : "Ethernet"));
    }
    return mClasses.Create(programId);
}

KHostedBlock& KSetup::Insert(const std::string& programId, KChannelId channel)
{
    return Adopt(Create(programId, channel.bus, kNewBlock).Get(), channel);
}

KHostedBlock& KSetup::Adopt(IUnknown* object, KChannelId channel)
{
    if (!Channels().Has(channel))
        throw KHostError(kNewBlock, "there is no channel " + channel.Name());
    mMeasurement.Stop();
    auto block = std::make_unique<KHostedBlock>(object, channel, kNewBlock);
    block->Activate();
    SetModified(true);
    return Append(std::move(block));
}

KHostedBlock& KSetup::Append(std::unique_ptr<KHostedBlock> block)
{
    KHostedBlock& added = *mBlocks.emplace_back(std::move(block));
    mListener->OnBlockAdded(added);
    return added;
}

void KSetup::Rename(KHostedBlock& block, const std::string& name)
{
    if (name == block.Name())
        return;
    block.SetName(name);
    SetModified(true);
}

void KSetup::Remove(KHostedBlock& block)
{
    mMeasurement.Stop();
    block.DestroyView();
    mListener->OnBlockRemoved(block);
    std::erase_if(mBlocks, [&](const auto& entry) { return entry.get() == &block; });
    SetModified(true);
}

void KSetup::Clear()
{
    mMeasurement.Stop();
    while (!mBlocks.empty())
        Remove(*mBlocks.back());
}

void KSetup::SetModified(bool modified)
{
    if (std::exchange(mModified, modified) != modified)
        mListener->OnModifiedChanged();
}

void KSetup::OnFrameArrived(KChannelId channel, const IUnknown* sender, std::span<const uint8_t> bytes)
{
    for (const auto& block : mBlocks) {
        if (block->Channel() == channel && block->Object() != sender)
            block->Deliver(bytes);
    }
}

} // namespace NHost
