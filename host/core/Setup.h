#pragma once

#include "host/core/HostListener.h"
#include "host/core/HostedBlock.h"
#include "host/core/Measurement.h"

namespace NHost {

/// A kind of block that the plug-in has registered for a bus.
struct KRegistration {
    uint32_t number;
    BusType bus;
    std::string programId;
    std::string name;
};

/// The measurement setup: the blocks, in the order in which they are shown and saved, and their measurement. Adding or
/// removing blocks stops the measurement. A change that fails raises a KHostError and leaves the blocks as they were.
class KSetup : private KNetwork::KIReceiver {
public:
    KSetup(const KModuleClasses& classes, const KIClock& clock);

    /// Null for none.
    void SetListener(KHostListener* listener) { mListener = listener ? listener : &mNoListener; }
    KHostListener& Listener() const { return *mListener; }

    KMeasurement& Measurement() { return mMeasurement; }
    const KChannelCounts& Channels() { return mMeasurement.Network().Channels(); }

    void Register(KRegistration registration) { mRegistrations.push_back(std::move(registration)); }
    const std::vector<KRegistration>& Registrations() const { return mRegistrations; }

    size_t BlockCount() const { return mBlocks.size(); }
    KHostedBlock& BlockAt(size_t index) const { return *mBlocks.at(index); }

    /// Replaces channels and blocks. The result is not modified.
    void Load(const KConfiguration& configuration);
    KConfiguration Save();

    /// Creates a block of a class that is registered for the channel's bus.
    KHostedBlock& Insert(const std::string& programId, KChannelId channel);
    /// Takes in a block that the plug-in has created itself.
    KHostedBlock& Adopt(IUnknown* object, KChannelId channel);
    void Rename(KHostedBlock& block, const std::string& name);
    void Remove(KHostedBlock& block);
    void Clear();

    bool IsModified() const { return mModified; }
    void SetModified(bool modified);

private:
    using KBlocks = std::vector<std::unique_ptr<KHostedBlock>>;

    KComPtr<IUnknown> Create(const std::string& programId, BusType bus, const std::string& place) const;
    KBlocks LoadBlocks(const KConfiguration& configuration) const;
    KHostedBlock& Append(std::unique_ptr<KHostedBlock> block);
    void OnFrameArrived(KChannelId channel, const IUnknown* sender, std::span<const uint8_t> bytes) override;

    const KModuleClasses& mClasses;
    KHostListener mNoListener;
    KHostListener* mListener = &mNoListener;
    KMeasurement mMeasurement;
    std::vector<KRegistration> mRegistrations;
    KBlocks mBlocks;
    bool mModified = false;
};

} // namespace NHost
