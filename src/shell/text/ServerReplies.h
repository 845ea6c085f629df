#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Readers of what the publisher's servers send. Each takes any bytes, and gives nothing for a malformed reply.

namespace shell {

/// No reply in text is longer.
constexpr std::size_t kMaxReplyBytes = 64 << 10;

/// How one ad network is to be used.
struct AdEntry {
    std::string bannerKey;
    std::string interstitialKey;
    int bannerPercent = 0;
    int interstitialPercent = 0;
    std::string bannerType;
    std::string bannerH;
    std::string bannerV;
};

struct AdReply {
    int errorCode = 0;
    std::map<std::string, AdEntry> entries;  ///< By network.
};

std::optional<AdReply> parseAdReply(std::string_view bytes);

struct PromotionReply {
    /// As many as the largest picture has cells; further links are dropped.
    static constexpr std::size_t kMaxLinks = 64;

    int errorCode = 0;
    std::string pictureURL;  ///< An http or https address, when the error code is 0.
    std::vector<std::string> links;
};

std::optional<PromotionReply> parsePromotionReply(std::string_view bytes);

/// Whether the statistics server has taken the count.
bool confirmsLaunch(std::string_view bytes);

}  // namespace shell
