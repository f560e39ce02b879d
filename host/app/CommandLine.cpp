/*
 * Turns the argument list into a KOptions with the help of CLI11. Describe gives each option a
 * target or a callback that writes straight into the KOptions that ReadCommandLine holds, so the
 * parse itself fills it, and the object has to outlive the parse. A callback refuses a bad value
 * with a CLI::ValidationError, which ReadCommandLine turns into a KUsageError like any other parse
 * error. Requests for help and the version arrive as exceptions too, but end in printed text and
 * an empty answer.
 */
#include "host/app/CommandLine.h"

#include "host/app/session/Console.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <charconv>

namespace NHost {
namespace {

constexpr size_t kHelpColumn = 32;

/// Decimal digits only, where CLI11 would also take signs and other radixes.
uint32_t ReadNumber(const std::string& text)
{
    // from_chars stops at the first character that isn't a digit, so the end is compared as well:
    // "12x" reads 12 without an error, but leaves the x. Empty text, a sign and a number that
    // doesn't fit, such as 4294967296, are refused through the error code.
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw CLI::ValidationError("expected a whole number up to " + std::to_string(UINT32_MAX) + ", not '" + text +
                                   "'");
    return number;
}

HostEdition ReadEdition(const std::string& text)
{
    if (text != "analysis" && text != "simulation")
        throw CLI::ValidationError("expected analysis or simulation, not '" + text + "'");
    return text == "analysis" ? HostEdition::Analysis : HostEdition::Simulation;
}

void ReadBinding(const std::string& text, KOptions& options)
{
    const size_t equals = text.find('=');
    // Without an equals sign, substr takes the whole text, so the name can be looked up before the
    // sign is checked. The last test below turns down "eth1=", which names no adapter.
    const auto channel = KChannelId::FromName(text.substr(0, equals));
    if (!channel || channel->bus != BusType::Ethernet || equals == std::string::npos || equals + 1 == text.size())
        throw CLI::ValidationError("expected an Ethernet channel and an adapter, as in eth1=enp3s0, not '" + text +
                                   "'");
    // emplace leaves an existing entry alone and answers false, so a second binding is an error
    // and doesn't replace the first.
    if (!options.adapters.emplace(*channel, text.substr(equals + 1)).second)
        throw CLI::ValidationError(channel->Name() + " is bound twice");
}

void Describe(CLI::App& app, KOptions& options)
{
    const auto add = [&](const std::string& name, const char* value, const char* meaning, const auto& take) {
        return app.add_option(name)->description(meaning)->type_name(value)->each(take);
    };
    const auto addPath = [&](const std::string& name, const char* value, const char* meaning, std::string& path) {
        // The capture refers to the caller's field itself, so it stays valid after addPath has
        // returned and until the parse runs.
        add(name, value, meaning, [&path](const std::string& text) {
            if (text.empty())
                throw CLI::ValidationError("the file's name is empty");
            path = text;
        });
    };

    addPath("CONFIG", "", "Configuration to load (default: examples/demo.json)", options.configuration);
    app.add_flag("--headless", options.headless, "No windows: measure at once and print the frames, until Ctrl+C");
    add("--duration", "MS", "Measure at once, and exit after MS milliseconds",
        [&](const std::string& text) { options.duration = std::chrono::milliseconds(ReadNumber(text)); });
    app.add_flag("--quiet", options.quiet, "Print no frames");
    add("--channel", "NAME=ADAPTER", "Join an Ethernet channel (eth1, eth2, ...) to a real adapter; may be repeated",
        [&](const std::string& text) { ReadBinding(text, options); })
        ->take_all();
    app.add_flag("--list-adapters", options.listAdapters, "Print the real adapters and exit");
    addPath("--capture", "FILE", "Write every frame sent or received to a pcapng file", options.capture);
    addPath("--save", "FILE", "Write the configuration there at exit, without asking", options.save);
    add("--edition", "analysis|simulation", "The edition that the plug-in sees (default: analysis)",
        [&](const std::string& text) { options.host.edition = ReadEdition(text); });
    add("--language", "N", "The number of the plug-in's language (default: 1)",
        [&](const std::string& text) { options.host.language = ReadNumber(text); });
    app.set_version_flag("--version", "lumbra-host " LUMBRA_VERSION, "Print the version and exit");
}

} // namespace

std::optional<KOptions> ReadCommandLine(const std::vector<std::string>& arguments)
{
    KOptions options;
    CLI::App app("Runs Lumbra's packet builder and Ethernet interactive generator.", "lumbra-host");
    // An argument that starts with a slash is a Linux path.
    app.allow_windows_style_options(false);
    app.get_formatter()->column_width(kHelpColumn);
    Describe(app, options);

    try {
        // CLI11 expects a vector of arguments in reverse order, because it takes them from the
        // back.
        app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
        return options;
    } catch (const CLI::CallForHelp&) {
        Print(app.help());
    } catch (const CLI::CallForVersion& version) {
        Print(version.what() + std::string("\n"));
    } catch (const CLI::ParseError& error) {
        // The help and version exceptions derive from ParseError as well, so their handlers must
        // stand before this one.
        throw KUsageError(error.what() + std::string(" (--help lists the options)"));
    }
    return std::nullopt;
}

} // namespace NHost
