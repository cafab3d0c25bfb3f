// kavelo-speed: the parts of the speed table that are measured inside one program. Benchmarks/Speed.sh
// runs it; each command prints one JSON object on standard output.
//
//   kavelo-speed launch PROGRAM [ARGS...]
//       Starts the program with KAVELO_MEASURE=first-present and gives the milliseconds from just
//       before it was started to its first present, as it reports it on the monotonic clock.
//   kavelo-speed frames DATA-DIR MATCHES
//       Plays whole matches of each variant on the solo edition in this process, without a renderer,
//       and times every frame: those of a deal, of a round's end, and all of them.
//   kavelo-speed matches DATA-DIR MATCHES EVERY VARIANT
//       Plays the matches of the variant one after another in one test driver process, by pointer
//       alone, and gives the driver's resident memory every EVERY matches and each match's game and
//       real time.

#include "App/Edition.h"
#include "Driver/DriverProcess.h"
#include "Driver/PointerPlayer.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Speed/HeadlessTable.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/Animations/ClearBoardAnimation.h"
#include "UI/Animations/DealGameAnimation.h"
#include "UI/Animations/EndRoundAnimation.h"
#include "UI/Animations/ShowGameOverAnimation.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Kavelo;

namespace {

const char* const Variants[] = {"Fives", "Draw", "Block"};

double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Json Summary(std::vector<double> seconds)
{
    if (seconds.empty())
        return Json {{"frames", 0}};
    std::sort(seconds.begin(), seconds.end());
    auto at = [&](double share) {
        return seconds[std::min(seconds.size() - 1, size_t(share * double(seconds.size())))] * 1000;
    };
    return Json {{"frames", seconds.size()}, {"p50Ms", at(0.5)}, {"p99Ms", at(0.99)},
        {"maxMs", seconds.back() * 1000}};
}

int Launch(char** argv)
{
    int out[2];
    if (pipe(out) != 0)
        return 1;
    const double started = SteadySeconds();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("KAVELO_MEASURE", "first-present", 1);
        execv(argv[0], argv);
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(got));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto found = text.find("kavelo-measure present 1 ");
    if (found == std::string::npos) {
        std::cerr << "kavelo-speed: " << argv[0] << " presented nothing\n";
        return 1;
    }
    const double presented = std::stod(text.substr(found + 25)) / 1e9;
    std::cout << ToJsonText(Json {{"firstPresentMs", (presented - started) * 1000}}) << "\n";
    return 0;
}

int Frames(const std::string& dataDirectory, int matches)
{
    std::vector<double> deal, roundEnd, all;
    double gameSeconds = 0;
    double wallSeconds = 0;
    int stuck = 0;
    for (int match = 0; match < matches; ++match) {
        std::filesystem::remove_all(dataDirectory);
        Speed::HeadlessTable table(dataDirectory, uint64_t(100 + match), 428, 926);
        table.OnFrame = [&](double seconds, const Edition& edition) {
            all.push_back(seconds);
            const AnimationQueue* queue = edition.Animations();
            const GameAnimation* current = queue ? queue->CurrentAnimation() : nullptr;
            if (dynamic_cast<const DealGameAnimation*>(current))
                deal.push_back(seconds);
            else if (dynamic_cast<const EndRoundAnimation*>(current) ||
                dynamic_cast<const ClearBoardAnimation*>(current) ||
                dynamic_cast<const ShowGameOverAnimation*>(current))
                roundEnd.push_back(seconds);
        };
        Driving::PointerPlayer player(table);
        player.CheckSavedGame = false;
        const double start = SteadySeconds();
        const int64_t framesBefore = table.Frames();
        // A match that the simple player cannot finish (a hand too long for its swipes) is left out
        // and counted; its frames up to then still count.
        if (!player.StartMatch(Variants[match % 3], "Novice") || !player.PlayToGameOver()) {
            ++stuck;
            continue;
        }
        wallSeconds += SteadySeconds() - start;
        gameSeconds += double(table.Frames() - framesBefore) / 60;
    }
    std::cout << ToJsonText(Json {{"deal", Summary(deal)}, {"roundEnd", Summary(roundEnd)},
                     {"all", Summary(all)}, {"matches", matches - stuck}, {"stuck", stuck},
                     {"gameSeconds", gameSeconds}, {"wallSeconds", wallSeconds}})
              << "\n";
    return 0;
}

long ResidentKiB(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size() + 1));
    return -1;
}

int Matches(const std::string& dataDirectory, int matches, int every, const std::string& variant)
{
    std::filesystem::remove_all(dataDirectory);
    std::filesystem::create_directories(dataDirectory);
    Driving::DriverProcess driver({.DataDirectory = dataDirectory, .Seed = 7});
    Driving::PointerPlayer player(driver);
    player.CheckSavedGame = false;
    Json samples = Json::array();
    Json played = Json::array();
    if (!player.StartMatch(variant, "Novice")) {
        std::cerr << "kavelo-speed: no match started\n";
        return 1;
    }
    for (int match = 1; match <= matches; ++match) {
        const double start = SteadySeconds();
        const int64_t framesBefore = driver.Frames;
        if (!player.PlayToGameOver()) {
            std::cerr << "kavelo-speed: match " << match << " got stuck\n";
            return 1;
        }
        const double wall = SteadySeconds() - start;
        played.push_back(
            Json {{"gameSeconds", double(driver.Frames - framesBefore) / 60}, {"wallSeconds", wall}});
        if (match % every == 0 || match == 1)
            samples.push_back(Json {{"match", match}, {"rssKiB", ResidentKiB(driver.Pid(), "VmRSS:")},
                {"hwmKiB", ResidentKiB(driver.Pid(), "VmHWM:")}});
        if (match < matches && !player.TapWhenShown("Rematch")) {
            std::cerr << "kavelo-speed: no rematch after match " << match << "\n";
            return 1;
        }
    }
    const size_t errors = driver.Errors.size();
    driver.Leave();
    std::cout << ToJsonText(Json {{"rss", samples}, {"matches", played}, {"errors", errors}}) << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "launch" && argc > 2)
            return Launch(argv + 2);
        if (command == "frames" && argc == 4)
            return Frames(argv[2], std::stoi(argv[3]));
        if (command == "matches" && argc == 6)
            return Matches(argv[2], std::stoi(argv[3]), std::stoi(argv[4]), argv[5]);
    } catch (const std::exception& error) {
        std::cerr << "kavelo-speed: " << error.what() << "\n";
        return 1;
    }
    std::cerr << "usage: kavelo-speed launch PROGRAM [ARGS...] | frames DATA-DIR MATCHES | matches DATA-DIR "
                 "MATCHES EVERY VARIANT\n";
    return 2;
}
