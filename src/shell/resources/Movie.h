#pragma once

#include <functional>
#include <map>
#include <set>

#include "shell/Context.h"

namespace shell {

/// A movie's file: a `.clips` text whose first clip is its root. A line `class NAME` makes one of the compiled-in
/// classes available by name. A movie holds no code.
struct Movie {
    /// Throws a ContentError.
    static Movie parse(std::string_view bytes, const std::string& file);

    std::string root;
    std::vector<std::string> classes;
    std::string clips;  ///< The text without its class lines.
};

/// The classes that the shell can make by name.
class CodeDomain : public PerRun<CodeDomain> {
public:
    /// The class stays out of reach until a movie names it.
    void compileIn(const std::string& name, std::function<rt::ClipRef()> make) { m_compiled[name] = std::move(make); }
    /// Adds the movie's clips to the library, and returns a new root. Throws a ContentError.
    rt::ClipRef load(const Movie& movie, const std::string& file);
    /// Null for a class that no movie has provided.
    rt::ClipRef make(const std::string& name) const {
        return m_provided.contains(name) ? m_compiled.at(name)() : nullptr;
    }

private:
    std::map<std::string, std::function<rt::ClipRef()>> m_compiled;
    std::set<std::string> m_provided;
};

}  // namespace shell
