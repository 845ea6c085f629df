#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/system/Log.h"
#include "shell/text/StringUtil.h"

namespace shell {

/// Writes its arguments to the trace output and to the log file. It can be replaced.
extern std::function<void(const std::vector<std::string>& arguments)> trace2;

/// Writes its arguments to the trace output only, whether or not debug mode is on.
template <class... Texts>
void debug(const Texts&... arguments) {
    rt::Log(join({std::string(arguments)...}, " "));
}

}  // namespace shell
