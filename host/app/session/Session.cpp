#include "host/app/session/Session.h"

#include "host/app/session/Console.h"
#include "host/core/config/ConfigurationJson.h"
#include "host/core/config/HostError.h"
#include "host/core/network/PcapAdapter.h"

#include <algorithm>

namespace NHost {
namespace {

constexpr char kModuleName[] = "Lumbra.tpz";
constexpr char kDemoPath[] = R"(..\..\examples\demo.json)";

} // namespace

KSession::KSession(KOptions options)
    : mOptions(std::move(options)), mModule(ProgramFolder() + kModuleName),
      mHost(mModule.Exports(), mClock, mOptions.host)
{
    // A copy of the program's folder has no examples beside it, and starts empty.
    if (!mOptions.configuration.empty())
        Open(mOptions.configuration);
    else if (const std::string demo = ProgramFolder() + kDemoPath; FileExists(demo))
        Open(demo);

    JoinAdapters();
    // Last, so that a start that fails leaves an earlier capture file alone.
    if (!mOptions.capture.empty())
        mHost.Network().AddObserver(mCapture.emplace(mOptions.capture, mHost.Setup().Channels()));
}

void KSession::JoinAdapters()
{
    for (const auto& [channel, adapter] : mOptions.adapters) {
        if (!mHost.Setup().Channels().Has(channel))
            throw KHostError("adapter " + adapter, "the configuration has no channel " + channel.Name());
        mHost.Network().Join(channel, std::make_unique<KPcapAdapter>(adapter, mSleeper));
    }
}

void KSession::New()
{
    mHost.Setup().Load({});
    mPath.clear();
}

void KSession::Open(const std::string& path)
{
    const std::string text = ReadWholeFile(path);
    try {
        mHost.Setup().Load(ReadConfiguration(text));
    } catch (const KHostError& error) {
        throw KHostError(path, error.what());
    }
    mPath = path;
}

void KSession::Save(const std::string& path)
{
    ReplaceWholeFile(path, WriteConfiguration(mHost.Setup().Save()));
    mPath = path;
    mHost.Setup().SetModified(false);
}

void KSession::Poll()
{
    // The measurement's time goes on after an early stop, so the program still ends when its duration has passed.
    mPolledUntil = mHost.Measurement().Now();
    mHost.Measurement().Poll(EndTime());
}

void KSession::Sleep(KSleeper::WakeOn wakeOn)
{
    const KMeasurement& measurement = mHost.Measurement();
    const KTime deadline = measurement.IsRunning() ? std::min(measurement.NextDeadline(), EndTime()) : KTime::max();
    mSleeper.Sleep(deadline - measurement.Now(), wakeOn);
}

void KSession::StopMeasurement()
{
    KMeasurement& measurement = mHost.Measurement();
    if (!measurement.IsRunning())
        return;
    measurement.Stop();
    if (const uint64_t dropped = measurement.Timers().DroppedFirings())
        PrintProblem("warning: the host fell behind, and dropped " + std::to_string(dropped) + " timer firings");

    std::vector<std::string> failures = mHost.Network().SendFailures();
    if (HasFailed())
        failures.push_back(mCapture->TakeFailure());
    std::string line;
    for (const std::string& failure : failures)
        line += (line.empty() ? "" : "; ") + failure;
    if (!line.empty())
        throw KHostError(line);
}

void KSession::Finish()
{
    std::exception_ptr failure;
    try {
        StopMeasurement();
    } catch (const KHostError&) {
        failure = std::current_exception();
    }
    if (!mOptions.save.empty())
        Save(mOptions.save);
    if (failure)
        std::rethrow_exception(failure);
}

void KSession::Close()
{
    if (!mHost.Shutdown())
        throw KHostError(kModuleName, "objects are still alive at exit");
}

} // namespace NHost
