#include "host/app/Headless.h"

#include "host/app/session/Console.h"
#include "host/app/session/FrameColumns.h"
#include "host/core/config/HostError.h"

#include <algorithm>

namespace NHost {
namespace {

class KFramePrinter final : public KIFrameObserver {
public:
    explicit KFramePrinter(KNetwork& network) : mNetwork(network) { mNetwork.AddObserver(*this); }
    KFramePrinter(const KFramePrinter&) = delete;
    KFramePrinter& operator=(const KFramePrinter&) = delete;
    ~KFramePrinter() { mNetwork.RemoveObserver(*this); }

    /// True once the output has failed, or its reader has gone away, as `head` does.
    bool HasStopped() const { return mUnread || mFailure; }
    /// Kept for the end, so that the measurement is stopped and saved first.
    std::exception_ptr Failure() const { return mFailure; }

    void OnFrame(const KFrame& frame) override
    {
        const KFrameColumns columns(frame);
        AppendRight(columns.time, kTimeWidth);
        AppendLeft(columns.channel, kChannelWidth);
        AppendLeft(columns.direction, 0);
        AppendLeft(columns.source, kAddressWidth);
        AppendLeft(columns.destination, kAddressWidth);
        AppendLeft(columns.protocol, kProtocolWidth);
        AppendRight(columns.length, kLengthWidth);
        mLines += '\n';
    }

    void Flush() override
    {
        try {
            if (!HasStopped() && !mLines.empty())
                mUnread = !Print(mLines);
        } catch (const KHostError&) {
            mFailure = std::current_exception();
        }
        mLines.clear();
    }

private:
    static constexpr size_t kTimeWidth = 11;
    static constexpr size_t kChannelWidth = 5;
    static constexpr size_t kAddressWidth = 17;
    static constexpr size_t kProtocolWidth = 9;
    static constexpr size_t kLengthWidth = 6;

    void Pad(const std::string& text, size_t width) { mLines.append(width - std::min(width, text.size()), ' '); }

    void AppendLeft(const std::string& text, size_t width)
    {
        mLines.append("  ").append(text);
        Pad(text, width);
    }

    void AppendRight(const std::string& text, size_t width)
    {
        Pad(text, width);
        mLines += text;
    }

    KNetwork& mNetwork;
    std::string mLines;
    bool mUnread = false;
    std::exception_ptr mFailure;
};

void PrintPlugIn(KHost& host)
{
    std::string tools;
    for (const KRegistration& registration : host.Setup().Registrations())
        tools += (tools.empty() ? ": " : ", ") + registration.name;
    Print(host.PlugIn().name + ' ' + host.PlugIn().version + tools + '\n');
}

} // namespace

void RunHeadless(KSession& session)
{
    KHost& host = session.Host();
    std::optional<KFramePrinter> printer;
    if (!session.Options().quiet)
        printer.emplace(host.Network());

    const auto isDone = [&] { return session.IsOver() || session.HasFailed() || (printer && printer->HasStopped()); };
    host.Measurement().Start();
    // The first line tells a reader that the measurement runs, so it comes after the start, which loads the module's
    // libraries on this thread. Under Wine, Ctrl+C starts a thread from within the signal, and that allocates memory:
    // had the signal interrupted an allocation of this thread's, the heap would break and the program hang.
    if (printer)
        PrintPlugIn(host);
    for (session.Poll(); !isDone(); session.Poll())
        session.Sleep(KSleeper::WakeOn::Signal);
    session.Finish();
    if (printer && printer->Failure())
        std::rethrow_exception(printer->Failure());
}

} // namespace NHost
