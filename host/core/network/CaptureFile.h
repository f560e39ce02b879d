#pragma once

#include "host/core/network/Frame.h"
#include "host/core/system/File.h"

#include <map>
#include <utility>

namespace NHost {

/// Writes every frame to a pcapng file, in which each channel is an interface.
class KCaptureFile final : public KIFrameObserver {
public:
    /// Raises a KHostError when the file can't be written. Channels that come later are added with their first frame.
    KCaptureFile(const std::string& path, const KChannelCounts& channels);

    void OnFrame(const KFrame& frame) override;
    void Flush() override;

    /// Whether writing has failed, and nobody has taken the failure yet. Nothing is written after a failure.
    bool HasFailure() const { return !mFailure.empty(); }
    /// The line that says why the file is incomplete.
    std::string TakeFailure() { return std::exchange(mFailure, {}); }

private:
    uint32_t InterfaceOf(KChannelId channel);

    std::optional<KOutputFile> mFile;
    std::string mBuffer;
    std::string mFailure;
    std::map<KChannelId, uint32_t> mInterfaces;
    KSystemClock mClock;
    /// Added to the clock's reading, it gives the time since 1970.
    KTime mClockOffset;
};

} // namespace NHost
