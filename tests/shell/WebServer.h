#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace shell {

constexpr const char* kAdPath = "/ad/get-app-ad.php";
constexpr const char* kPromotionPath = "/ad/get-ad.php";
constexpr const char* kStatisticsPath = "/ad/analysis.php";

/// A real web server on a free loopback port. A path that it has no answer for gets a 404.
class WebServer {
public:
    struct Answer {
        enum class Kind { Body, Redirect, Hang, Endless };
        std::string body;  ///< Or where to redirect to.
        Kind kind = Kind::Body;
    };
    struct Request {
        std::string method, target, contentType, body;
    };

    WebServer();
    ~WebServer();

    std::string address() const;
    void answer(const std::string& path, Answer answer);
    std::vector<Request> requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace shell
