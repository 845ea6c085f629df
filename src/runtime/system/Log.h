#pragma once

#include <functional>
#include <string>

namespace rt {

/// Writes one line for whoever runs the program: to the standard error stream, or to the sink.
void Log(const std::string& line);

/// An empty sink restores the standard error stream.
void SetLogSink(std::function<void(const std::string&)> sink);

}  // namespace rt
