#pragma once

#include "shell/resources/Res.h"
#include "shell/text/ServerReplies.h"

namespace shell {

/// The ad configuration from the publisher's server. It completes half a second after the reply.
class AdConfig final : public Res {
public:
    /// Empty when the build names no server.
    static std::string addressFor(const std::string& managedID);
    explicit AdConfig(const std::string& address);

    std::optional<AdReply> json;

private:
    void completeHandler() override;
};

}  // namespace shell
