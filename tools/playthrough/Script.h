#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace playthrough {

/// Something that a script expected and did not find.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Command {
    std::vector<std::string> words;
    std::string where;          ///< "file:line"
    std::vector<Command> body;  ///< Of a `repeat`.
};

/// Reads a script, with the scripts that it includes in their places.
std::vector<Command> ReadScript(const std::filesystem::path& file);

}  // namespace playthrough
