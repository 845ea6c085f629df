#pragma once

#include "runtime/display/Scope.h"
#include "shell/Context.h"

namespace shell {

/// Posts pictures through the device's sharing service.
class FacebookShare : public PerRun<FacebookShare> {
public:
    void init();
    /// Logs the user in first if need be. The callback hears that the attempt has ended, well or badly.
    void postPhotoFacebook(const std::string& caption, const rt::Pixels& picture, std::function<void()> callback);

private:
    struct Post {
        std::string caption;
        rt::Pixels picture;
    };

    std::optional<Post> m_awaitingLogin;
    std::function<void()> m_callback;
    rt::Scope m_scope;
};

}  // namespace shell
