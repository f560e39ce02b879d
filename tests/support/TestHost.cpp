/*
 * Runs the host core on a clock that stands still until it is stepped. Both constructors end in
 * Connect, which makes this object the listener and the frame observer, so that sent frames reach
 * OnFrame and wait there for the test. Advance steps the clock from deadline to deadline, and
 * Receive relies on it for delivery.
 */
#include "tests/support/TestHost.h"

#include "host/core/config/ConfigurationJson.h"
#include "host/core/system/Text.h"

#include <algorithm>

using namespace NHost;

namespace {

/// The product's folder, in the only form that the search for libraries understands.
std::wstring BinFolder()
{
    wchar_t path[MAX_PATH];
    // On success the call returns the length without the closing null, which is just the count
    // that the string needs.
    return {path, GetFullPathNameW(ToWide(LUMBRA_BIN_DIR).c_str(), MAX_PATH, path, nullptr)};
}

} // namespace

KTestHost::KTestHost(const KHostOptions& options)
    : mModuleFile(ToUtf8(BinFolder() + L"\\Lumbra.tpz")), mHost(mModuleFile->Exports(), mClock, options)
{
    Connect();
}

KTestHost::KTestHost(const KModuleExports& module, const KHostOptions& options) : mHost(module, mClock, options)
{
    Connect();
}

KTestHost::~KTestHost()
{
    // Done here, while the module file and the records are still alive for whatever the shutdown
    // calls.
    Shutdown();
}

void KTestHost::Connect()
{
    // The module loads its libraries by bare name, and a test program doesn't lie beside them.
    SetDllDirectoryW(BinFolder().c_str());
    Setup().SetListener(this);
    mHost.Network().AddObserver(*this);
}

void KTestHost::Load(std::string_view json)
{
    Setup().Load(ReadConfiguration(json));
}

std::string KTestHost::Save()
{
    return WriteConfiguration(Setup().Save());
}

KHostedBlock& KTestHost::LoadBlock(std::string_view members, KChannelId channel)
{
    // With "class": "X" on WLAN channel 2 this gives {"blocks": [{"bus": "wlan", "channel": 2,
    // "class": "X"}]}.
    Load(R"({"blocks": [{"bus": )" + Quoted(channel.bus == BusType::Wlan ? "wlan" : "ethernet") + R"(, "channel": )" +
         std::to_string(channel.number) + ", " + std::string(members) + "}]}");
    return Block();
}

KHostedBlock& KTestHost::Insert(const std::string& programId, KChannelId channel)
{
    return Setup().Insert(programId, channel);
}

void KTestHost::Advance(KTime duration)
{
    KMeasurement& measurement = mHost.Measurement();
    const KTime end = measurement.Now() + duration;
    // With a 40 ms timer and a duration of 100 ms, the loop steps 40 and 40, and the last line
    // adds the remaining 20.
    while (measurement.NextDeadline() <= end) {
        // A deadline that has already passed would give a negative step and turn the clock back.
        mClock.Step(std::max(measurement.NextDeadline() - measurement.Now(), KTime::zero()));
        measurement.Poll();
    }
    mClock.Step(end - measurement.Now());
}

void KTestHost::Receive(std::span<const uint8_t> bytes, KChannelId channel)
{
    mHost.Network().Receive(channel, bytes);
    // No time passes, but whatever is due now is polled, so the frame is delivered before this
    // returns.
    Advance(KTime::zero());
}

void KTestHost::OnFrame(const KFrame& frame)
{
    if (frame.direction == Direction::Sent)
        mFrames.push_back({frame.time, frame.channel, {frame.bytes.begin(), frame.bytes.end()}});
}
