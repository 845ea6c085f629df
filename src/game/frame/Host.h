#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/display/Clip.h"

namespace game {

/// A web portal's statistics service.
class PortalApi {
public:
    virtual ~PortalApi() = default;
    virtual void Connect() = 0;
    virtual void SubmitStatistic(const std::string& name, int value) = 0;
};

/// All that the game asks of whatever starts it. Any part may be left empty.
struct Host {
    /// Hands a clip to the publisher, who decides whether it shows and what a click on it does.
    std::function<void(const rt::ClipRef& clip, const std::string& type)> sdk_manage;

    /// Where the game was loaded from, and the parameters of the page that shows it.
    std::string address;
    std::map<std::string, std::string> pageParameters;
    /// Gives the portal's service at an address, or null.
    std::function<std::shared_ptr<PortalApi>(const std::string& apiAddress)> openPortal;
};

}  // namespace game
