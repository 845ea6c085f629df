/*
 * Parses the downloaded configuration before completing, so finish is called here only once json
 * holds a value, which AdManager relies on when it dereferences it.
 */
#include "shell/ads/AdConfig.h"

#include "shell/settings/PublisherServer.h"

namespace shell {

std::string AdConfig::addressFor(const std::string& managedID) {
    return publisherAddress("/ad/get-app-ad.php", deviceQuery(managedID));
}

AdConfig::AdConfig(const std::string& address) : Res(address) { m_maxBytes = kMaxReplyBytes; }

void AdConfig::completeHandler() {
    constexpr double kSettleMs = 500;
    json = parseAdReply(data);
    if (!json) return reject("the reply is malformed");
    after(kSettleMs, [this] { finish(); });
}

}  // namespace shell
