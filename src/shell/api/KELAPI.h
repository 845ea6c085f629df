#pragma once

#include <variant>

#include "shell/Context.h"

namespace shell {

/// A table of functions that a game calls by name.
class KELAPI : public PerRun<KELAPI> {
public:
    using Value = std::variant<std::monostate, bool, std::string, rt::ClipRef>;
    using Arguments = std::vector<Value>;
    using Method = std::function<Value(const Arguments&)>;

    /// A name that the table lacks is an error.
    Value call(const std::string& name, const Arguments& arguments = {}) const;
    /// Calls the function named "set_" and the name.
    void set(const std::string& name, const Value& value) const { call("set_" + name, {value}); }
    /// Empty for a name that the table lacks.
    Method get(const std::string& name) const { return has(name) ? m_api.at(name) : nullptr; }
    bool has(const std::string& name) const { return m_api.contains(name); }

    void addMethod(const std::string& name, Method func) { m_api[name] = std::move(func); }
    /// A second name for the function that `original` names now.
    void addMethod(const std::string& name, const std::string& original) { addMethod(name, get(original)); }

private:
    std::map<std::string, Method> m_api;
};

inline KELAPI& kelapi() { return KELAPI::getInstance(); }

struct SDKAPI {
    /// Fills the table of `kelapi`.
    static void setup();
};

}  // namespace shell
