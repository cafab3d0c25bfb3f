/*
 * Turns the command line into DriverOptions and a factory for the chosen edition, then feeds
 * standard input to a Driver line by line and prints what it returns. The options are settled
 * before the Driver is built, and messages go to standard error, so the loop puts nothing but
 * answers on standard output. The program ends with 0 when the input ends, 2 for an unreadable
 * start time and 1 when an exception leaves Drive.
 */
#include "App/Edition.h"
#include "Driver/Driver.h"

#include <CLI/CLI.hpp>
#include <date/date.h>
#include <iostream>
#include <regex>
#include <sstream>

using namespace Kavelo;
using namespace Kavelo::Driving;

namespace {

/// The editions that the driver knows. The developer edition's host is scripted: it sends nothing
/// through the driver's channel.
EditionFactory FactoryFor(const std::string& edition)
{
    if (edition == "solo")
        return [](const EditionPorts& ports, IHostChannel&) { return CreateSoloEdition(ports); };
    if (edition == "multiplayer")
        return [](const EditionPorts& ports, IHostChannel& host) -> std::unique_ptr<Edition> {
            return CreateMultiplayerEdition(ports, host);
        };
    // Any other name ends here, so the check on --edition in main is what keeps a misspelt name
    // from running the developer edition.
    return [](const EditionPorts& ports, IHostChannel&) { return CreateDeveloperEdition(ports); };
}

std::optional<UtcTime> ReadUtc(const std::string& text)
{
    std::istringstream in(text);
    date::sys_seconds time;
    in >> date::parse("%FT%TZ", time);
    // The peek refuses text left over after the Z: "2030-01-01T00:00:00Zx" parses, but an x is
    // still waiting.
    if (!in || in.peek() != std::char_traits<char>::eof())
        return std::nullopt;
    return UtcTime(time);
}

int Drive(const DriverOptions& options, const EditionFactory& createEdition)
{
    Driver driver(options, createEdition, std::cerr);
    std::string line;
    while (std::getline(std::cin, line)) {
        // A blank line gets no answer, so a caller must not wait for one.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        // Without the flush, a caller on a pipe could wait for an answer that is still in the
        // buffer.
        std::cout << driver.Handle(line) << '\n' << std::flush;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app {"Runs an edition of Kavelo! without a display, driven by JSON lines", "kavelo-driver"};
    DriverOptions options;
    std::string size = "428x926";
    std::string utc = "2030-01-01T00:00:00Z";
    std::string dataDirectory;
    app.add_option("--edition", options.Edition, "The edition to run")
        ->required()
        ->check(CLI::IsMember({"solo", "multiplayer", "developer"}));
    app.add_option("--data-dir", dataDirectory, "Keep the edition's data in DIR")
        ->required()
        ->option_text("DIR");
    app.add_option("--seed", options.Seed, "Seed of every random choice")->option_text("N");
    app.add_option("--size", size, "The screen in pixels, as 428x926")
        ->option_text("WxH")
        ->check(CLI::Validator(
            [](std::string& text) {
                // The whole text must match, so a side is 10 to 9999 without a leading zero, and
                // std::stoi below can neither fail nor overflow.
                return std::regex_match(text, std::regex("[1-9][0-9]{1,3}x[1-9][0-9]{1,3}"))
                    ? std::string()
                    : "expected WxH, as 428x926";
            },
            "WxH"));
    app.add_option("--utc", utc, "The UTC time at which the clock starts, as 2030-01-01T00:00:00Z")
        ->option_text("TIME");
    CLI11_PARSE(app, argc, argv);

    const auto x = size.find('x');
    options.Width = std::stoi(size.substr(0, x));
    options.Height = std::stoi(size.substr(x + 1));
    options.DataDirectory = dataDirectory;
    const auto start = ReadUtc(utc);
    if (!start) {
        std::cerr << "kavelo-driver: --utc: expected a UTC time as 2030-01-01T00:00:00Z\n";
        return 2;
    }
    options.Utc = *start;

    const EditionFactory createEdition = FactoryFor(options.Edition);
    try {
        return Drive(options, createEdition);
    } catch (const std::exception& error) {
        std::cerr << "kavelo-driver: " << error.what() << "\n";
    }
    return 1;
}
