#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/system/Device.h"
#include "shell/settings/BuildSettings.h"

namespace shell {

/// One run of the shell, on the running runtime. It owns all that exists once per run, and clears the stage when
/// it ends. One exists at a time.
class Context {
public:
    explicit Context(rt::Device& itsDevice, BuildSettings itsBuild = BuildSettings::ofThisBuild());
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context& get();

    /// The run's one object of the class, made on first use.
    template <class T>
    T& single() {
        for (const auto& [type, object] : m_singles) {
            if (type == typeid(T)) return *static_cast<T*>(object.get());
        }
        const auto made = std::make_shared<T>();
        m_singles.emplace_back(typeid(T), made);
        return *made;
    }

    rt::Device& device;
    const BuildSettings build;

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_singles;
};

/// The base of a class that has one instance per run.
template <class T>
struct PerRun {
    static T& getInstance() { return Context::get().single<T>(); }
};

inline rt::Device& device() { return Context::get().device; }
inline const BuildSettings& build() { return Context::get().build; }
inline const std::filesystem::path& applicationDirectory() { return rt::Runtime::Get().ContentFolder(); }
inline const std::filesystem::path& storageDirectory() { return rt::Runtime::Get().DataFolder(); }

/// Whether the application directory holds that name.
bool applicationHas(const std::string& name);

void dispatch(rt::EventDispatcher& source, std::string_view type, std::string text = "");

/// The shell's events on the stage.
namespace stage_event {
constexpr std::string_view kGameReady = "gameReady";
constexpr std::string_view kShowAD = "showAD";  ///< Its text is a managed id, or empty for the device's own.
constexpr std::string_view kShowCrossPromotion = "showCrossPromotion";
}  // namespace stage_event

}  // namespace shell
