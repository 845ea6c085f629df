// Plays the real game from a script, without a window. See docs/playthrough.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <optional>

#include "Player.h"
#include "runtime/content/Source.h"

namespace {

// Kept apart because times and memory differ from play to play; only the state is compared between
// two plays.
struct Ending {
    std::string state;
    std::string figures;  ///< For the last line.
};

/// Nothing after a failure, which it prints.
std::optional<Ending> PlayOnce(const playthrough::Options& options, const std::vector<playthrough::Command>& commands) {
    playthrough::Player player(options);
    try {
        player.Run(commands);
    } catch (const playthrough::Failure& failure) {
        // Taken while the player still holds the game as it was at the failure. Without a folder
        // for shots it does nothing.
        player.GetSession().Shot("failure");
        fmt::print("{}: {}\n", player.Where(), failure.what());
        return std::nullopt;
    } catch (const std::exception& error) {
        fmt::print("{}: the game failed: {}\n", player.Where(), error.what());
        // A game that broke off halfway cannot be taken apart in order.
        std::fflush(stdout);
        // _Exit runs no destructors, so the player is left as it is; nor does it promise to flush,
        // hence the call above.
        std::_Exit(1);
    }
    const std::string state = player.GetSession().State();
    return Ending{state, player.GetSession().Finish()};
}

// Gives the exit code of the process: 0 if all plays passed, otherwise 1. The script is read once,
// and both plays run the same commands with the same seed.
int Play(const playthrough::Options& options) {
    const auto commands = playthrough::ReadScript(options.script);
    const auto first = PlayOnce(options, commands);
    if (!first) return 1;
    if (options.twice) {
        // Anew in the same process: whatever the first play left behind would show.
        const auto second = PlayOnce(options, commands);
        if (!second) return 1;
        // The text holds the frame count and the hash, so a play of another length differs too.
        if (second->state != first->state) {
            fmt::print("{}: played again, it ended in another state: {}, and before {}\n", options.script,
                       second->state, first->state);
            return 1;
        }
    }
    fmt::print("passed {}\n", first->figures);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    playthrough::Options options;
    std::string size = "800x600";
    // CLI11 takes an empty string as approval and any other as the error message. A size of 0x600
    // is refused, as both sides must be at least 1.
    const auto checkSize = [](const std::string& text) {
        const auto pair = rt::ParsePair(text, 'x');
        return pair && pair->x >= 1 && pair->y >= 1 ? "" : "expected WIDTHxHEIGHT";
    };
    CLI::App cli("Plays the game from a script, without a window.");
    cli.add_option("file", options.script)->required();
    cli.add_option("--seed", options.seed, "Of the game's random numbers and the player's")->capture_default_str();
    cli.add_option("--jitter", options.jitter, "Up to this many extra frames before each press")
        ->check(CLI::NonNegativeNumber);
    CLI::Option* data = cli.add_option("--data", options.data, "Keep the stores in this folder");
    cli.add_option("--shots", options.shots, "Write the shots into this folder");
    cli.add_option("--size", size, "The size drawn")->capture_default_str()->check(checkSize);
    cli.add_option("--mix", options.mix, "Record the sound to this WAV file");
    cli.add_flag("--bench", options.bench, "Draw every frame, and report times and memory");
    cli.add_flag("--bodies", options.bodies, "Draw the bodies and joints over the shots");
    // Without --data each session has a scratch folder of its own. With it, the second play would
    // start from the stores that the first one left.
    cli.add_flag("--twice", options.twice, "Play again in a new runtime, and fail unless both end in one state")
        ->excludes(data);
    // Returns from main on bad arguments and after --help, so nothing below runs then.
    CLI11_PARSE(cli, argc, argv);
    options.size = *rt::ParsePair(size, 'x');

    // Catches what comes before a play's own handlers: a script that cannot be read, or a data
    // folder in use.
    try {
        return Play(options);
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        return 1;
    }
}
