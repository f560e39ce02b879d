#include "host/app/CommandLine.h"
#include "host/app/Headless.h"
#include "host/app/gui/Dialogs.h"
#include "host/app/gui/Screen.h"
#include "host/app/gui/Windowed.h"
#include "host/app/session/Console.h"
#include "host/core/network/Pcap.h"
#include "host/core/system/Text.h"

using namespace NHost;

namespace {

enum ExitCode { Success = 0, Failure = 1, BadCommandLine = 2 };

/// How long a start without arguments and without a display measures, so that it ends by itself.
constexpr std::chrono::milliseconds kDemoDuration(3000);

void PrintAdapters()
{
    for (const auto& [name, description] : KPcap().ListAdapters())
        Print(std::string(name).append("  ").append(description).append("\n"));
}

ExitCode RunSession(const KOptions& options)
{
    try {
        KSession session(options);
        bool succeeded = true;
        if (options.headless)
            RunHeadless(session);
        else
            succeeded = RunWindowed(session);
        session.Close();
        return succeeded ? Success : Failure;
    } catch (const KHostError& error) {
        PrintProblem(error.what());
        // A run with a set duration has nobody to close a message box.
        if (!options.headless && !options.duration)
            ShowMessage(nullptr, error.what(), MB_ICONERROR);
        return Failure;
    }
}

ExitCode Run(const std::vector<std::string>& arguments)
{
    auto options = ReadCommandLine(arguments);
    if (!options)
        return Success;
    if (options->listAdapters) {
        PrintAdapters();
        return Success;
    }
    options->headless = options->headless || !HasDisplay();
    if (options->headless && arguments.empty())
        options->duration = kDemoDuration;
    return RunSession(*options);
}

} // namespace

int wmain(int count, wchar_t* words[])
{
    // The module loads its libraries by bare name, and none of them may come from the current folder. Naming
    // another folder takes that out of the search; the empty name would too, but not under Wine.
    SetDllDirectoryW(ToWide(ProgramFolder()).c_str());
    SetErrorMode(SEM_FAILCRITICALERRORS);

    try {
        std::vector<std::string> arguments;
        for (int index = 1; index < count; ++index)
            arguments.push_back(ToUtf8(words[index]));
        return Run(arguments);
    } catch (const KUsageError& error) {
        PrintProblem(error.what());
        return BadCommandLine;
    } catch (const std::exception& error) {
        PrintProblem(error.what());
        return Failure;
    }
}
