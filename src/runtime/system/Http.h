#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// Whether the text begins with "http://" or "https://".
bool IsWebAddress(std::string_view text);
/// Escapes all but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

struct HttpRequest {
    std::string url;
    std::optional<std::string> form;  ///< Form-encoded fields to POST; without them the request is a GET.
    std::size_t maxBytes = 1 << 20;
    int timeoutMs = 20'000;
};

struct HttpReply {
    std::string body;
    std::string error;  ///< Empty on success. A status of 400 or more is an error.
};

/// One request, over http or https only, redirects included. It runs on a thread of its own, and destroying the
/// object breaks it off at once.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();

    /// Never waits. Gives the reply once, when the transfer has ended.
    std::optional<HttpReply> Poll();
    std::size_t BytesLoaded() const;
    /// 0 while unknown.
    std::size_t BytesTotal() const;

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

}  // namespace rt
