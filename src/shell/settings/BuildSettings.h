#pragma once

#include <string>

namespace shell {

/// What the publisher fills in when configuring the build (see `cmake/Publisher.cmake`).
struct BuildSettings {
    static BuildSettings ofThisBuild();

    /// A host name or an http(s) address. No request goes to a server that is empty.
    std::string server;
    std::string serverCN;
    std::string adID;
    std::string analyticsID;
    std::string facebookID;
    std::string weChatID;
    std::string weChatCaption;
    std::string gamesSite;
    std::string appVersion;
    int debugPort = 52001;
};

}  // namespace shell
