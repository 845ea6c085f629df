#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// Another program, started without a shell. It is told to end if it outlives the object.
class Process {
public:
    /// Null when the program is not installed.
    static std::unique_ptr<Process> Start(std::vector<std::string> arguments);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Never waits. Once the program has ended: what it printed, or "" if it failed.
    std::optional<std::string> Poll();

private:
    Process(pid_t id, int output) : m_id(id), m_output(output) {}

    pid_t m_id;
    int m_output;
    std::string m_printed;
    std::optional<bool> m_succeeded;
};

}  // namespace desktop
