#pragma once

#include "host/app/session/Interrupt.h"
#include "host/app/session/Options.h"
#include "host/core/Host.h"
#include "host/core/ModuleFile.h"
#include "host/core/network/CaptureFile.h"

namespace NHost {

/// One run of the program, with or without windows: the module, the host around it, and the files and adapters that
/// the command line names. Failures raise a KHostError.
class KSession {
public:
    explicit KSession(KOptions options);

    const KOptions& Options() const { return mOptions; }
    KHost& Host() { return mHost; }

    /// The configuration's file; empty for a configuration that has none yet.
    const std::string& Path() const { return mPath; }
    void New();
    /// A file that can't be loaded leaves the configuration as it was.
    void Open(const std::string& path);
    void Save(const std::string& path);

    /// Does what is due in the measurement.
    void Poll();
    /// Rests until Poll has work again, or something else wakes the thread.
    void Sleep(KSleeper::WakeOn wakeOn);
    /// Whether the program should end: after Ctrl+C, or when the command line's duration has passed.
    bool IsOver() const { return KInterrupt::HasHappened() || mPolledUntil >= EndTime(); }
    /// Whether the measurement can't go on, because its capture file has failed.
    bool HasFailed() const { return mCapture && mCapture->HasFailure(); }
    /// Raises what went wrong in the measurement, if one was running.
    void StopMeasurement();

    /// Stops the measurement, and saves the configuration if the command line says so: also after a failed measurement.
    void Finish();
    /// Lets go of the module. It is a failure when that leaves objects behind.
    void Close();

private:
    KTime EndTime() const { return mOptions.duration ? *mOptions.duration : KTime::max(); }
    void JoinAdapters();

    KOptions mOptions;
    std::string mPath;
    KSystemClock mClock;
    KSleeper mSleeper;
    KInterrupt mInterrupt{mSleeper};
    std::optional<KCaptureFile> mCapture;
    KModuleFile mModule;
    KHost mHost;
    /// The measurement's time when Poll last began.
    KTime mPolledUntil = KTime::min();
};

} // namespace NHost
