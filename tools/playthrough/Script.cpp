/*
 * Turns a script into a tree of commands. Each line is cut at the first `#`, split at white space
 * and put in the innermost open `repeat`, or in the script itself if none is open. The commands of
 * an included file take the place of its `include`. Broken nesting and unreadable files end in a
 * Failure that begins with the place.
 */
#include "Script.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "runtime/system/Files.h"

namespace playthrough {
namespace {

constexpr int kMaxIncludeDepth = 16;

std::vector<Command> Read(const std::filesystem::path& file, const std::string& askedAt, int depth) {
    const auto text = rt::ReadFile(file);
    if (!text) throw Failure(askedAt + ": cannot read " + file.string());
    // The script itself has depth 0, so 16 nested includes pass and the 17th fails, which ends a
    // circle of files.
    if (depth > kMaxIncludeDepth) throw Failure(askedAt + ": the script includes itself");

    std::vector<Command> open(1);  // The whole script, then each `repeat` that has not ended.
    std::istringstream lines(*text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        // Counted before empty lines are skipped, so `where` gives the line as an editor shows it.
        Command command{{std::istream_iterator<std::string>(words), {}},
                        file.string() + ":" + std::to_string(++number)};
        if (command.words.empty()) continue;
        if (command.words[0] == "repeat") {
            open.push_back(std::move(command));
        } else if (command.words[0] == "end") {
            if (open.size() == 1) throw Failure(command.where + ": \"end\" without \"repeat\"");
            // The ended `repeat` becomes one command of whatever encloses it; the size test above
            // guarantees that there is such an entry.
            open[open.size() - 2].body.push_back(std::move(open.back()));
            open.pop_back();
        } else if (command.words[0] == "include" && command.words.size() == 2) {
            // The path is relative to the including file. Each file has its own stack, so a
            // `repeat` must end in the file that opens it.
            std::ranges::move(Read(file.parent_path() / command.words[1], command.where, depth + 1),
                              std::back_inserter(open.back().body));
        } else {
            open.back().body.push_back(std::move(command));
        }
    }
    if (open.size() > 1) throw Failure(open.back().where + ": \"repeat\" without \"end\"");
    return std::move(open.front().body);
}

}  // namespace

std::vector<Command> ReadScript(const std::filesystem::path& file) { return Read(file, file.string() + ":0", 0); }

}  // namespace playthrough
