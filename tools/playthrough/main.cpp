// Plays the real game from a script, without a window. See docs/playthrough.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "Player.h"
#include "runtime/content/Source.h"

namespace {

int Play(const playthrough::Options& options) {
    const auto commands = playthrough::ReadScript(options.script);
    playthrough::Player player(options);
    try {
        player.Run(commands);
    } catch (const playthrough::Failure& failure) {
        player.GetSession().Shot("failure");
        fmt::print("{}: {}\n", player.Where(), failure.what());
        return 1;
    } catch (const std::exception& error) {
        fmt::print("{}: the game failed: {}\n", player.Where(), error.what());
        // A game that broke off halfway cannot be taken apart in order.
        std::fflush(stdout);
        std::_Exit(1);
    }
    fmt::print("passed {}\n", player.GetSession().Finish());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    playthrough::Options options;
    std::string size = "800x600";
    const auto checkSize = [](const std::string& text) {
        const auto pair = rt::ParsePair(text, 'x');
        return pair && pair->x >= 1 && pair->y >= 1 ? "" : "expected WIDTHxHEIGHT";
    };
    CLI::App cli("Plays the game from a script, without a window.");
    cli.add_option("file", options.script)->required();
    cli.add_option("--seed", options.seed, "Of the game's random numbers and the player's")->capture_default_str();
    cli.add_option("--jitter", options.jitter, "Up to this many extra frames before each press")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data", options.data, "Keep the stores in this folder");
    cli.add_option("--shots", options.shots, "Write the shots into this folder");
    cli.add_option("--size", size, "The size drawn")->capture_default_str()->check(checkSize);
    cli.add_option("--mix", options.mix, "Record the sound to this WAV file");
    cli.add_flag("--bench", options.bench, "Draw every frame, and report times and memory");
    cli.add_flag("--bodies", options.bodies, "Draw the bodies and joints over the shots");
    CLI11_PARSE(cli, argc, argv);
    options.size = *rt::ParsePair(size, 'x');

    try {
        return Play(options);
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        return 1;
    }
}
