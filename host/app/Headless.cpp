#include "host/app/Headless.h"

#include "host/app/session/Console.h"
#include "host/app/session/FrameColumns.h"

#include <algorithm>

namespace NHost {
namespace {

class KFramePrinter final : public KIFrameObserver {
public:
    explicit KFramePrinter(KNetwork& network) : mNetwork(network) { mNetwork.AddObserver(*this); }
    KFramePrinter(const KFramePrinter&) = delete;
    KFramePrinter& operator=(const KFramePrinter&) = delete;
    ~KFramePrinter() { mNetwork.RemoveObserver(*this); }

    /// True once the reader of the output has gone away, as `head` does.
    bool IsUnread() const { return mUnread; }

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
        if (!mLines.empty() && !Print(mLines))
            mUnread = true;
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
    if (!session.Options().quiet) {
        PrintPlugIn(host);
        printer.emplace(host.Network());
    }

    const auto isDone = [&] { return session.IsOver() || session.HasFailed() || (printer && printer->IsUnread()); };
    host.Measurement().Start();
    for (session.Poll(); !isDone(); session.Poll())
        session.Sleep(KSleeper::WakeOn::Signal);
    session.Finish();
}

} // namespace NHost
