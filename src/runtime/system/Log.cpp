/*
 * Keeps one sink for the whole process and passes it the bare line, while stderr gets a newline
 * added.
 */
#include "runtime/system/Log.h"

#include <cstdio>

namespace rt {
namespace {
std::function<void(const std::string&)> g_sink;
}

void Log(const std::string& line) {
    if (g_sink) {
        g_sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void SetLogSink(std::function<void(const std::string&)> sink) { g_sink = std::move(sink); }

}  // namespace rt
