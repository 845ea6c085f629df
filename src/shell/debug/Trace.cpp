/*
 * Holds the default `trace2`, which joins its list for `debug` but hands it unjoined to the log.
 */
#include "shell/debug/Trace.h"

#include "shell/debug/LogImpl.h"

namespace shell {

std::function<void(const std::vector<std::string>&)> trace2 = [](const std::vector<std::string>& arguments) {
    debug(join(arguments, " "));
    LogImpl::getInstance().log(arguments);
};

}  // namespace shell
