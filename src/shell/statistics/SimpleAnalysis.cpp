/*
 * Counts a launch, stores the count, and then sends it to the publisher while a per-frame poll
 * waits for the reply. Only a confirming reply clears the pending count, so unconfirmed launches
 * add up: after two failures the third launch sends 3, and once that is confirmed the next sends
 * 1. The address is fixed when the object is made, and later language changes don't move it.
 */
#include "shell/statistics/SimpleAnalysis.h"

#include "runtime/system/Store.h"
#include "shell/debug/Trace.h"
#include "shell/settings/PublisherServer.h"
#include "shell/settings/SystemUtil.h"
#include "shell/text/ServerReplies.h"

namespace shell {
namespace {

// A missing, non-numeric or negative value counts as 0.
long countIn(const nlohmann::json& data, const char* key) {
    const auto field = data.find(key);
    return field != data.end() && field->is_number() ? std::max(0, toInteger(field->get<double>())) : 0;
}

/// A reply as it may be shown on a terminal.
std::string excerpt(std::string text) {
    constexpr std::size_t kMaxLength = 200;
    text.resize(std::min(text.size(), kMaxLength));
    // The unsigned type keeps the bytes of UTF-8 text above 0x7f from passing for control
    // characters.
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    return text;
}

}  // namespace

SimpleAnalysis::SimpleAnalysis() : m_address(publisherAddress("/ad/analysis.php")) {}

void SimpleAnalysis::setAnalytics(const std::string& appID, const std::string& storeKey) {
    m_storeName = (SystemUtil::isCN() ? "com.nuvo." : "com.pelto") + storeKey + appID;
    const nlohmann::json stored = rt::Store(m_storeName).Data();
    m_newUser = !stored.contains("newUser");
    m_playTimes = m_newUser ? 1 : countIn(stored, "playTimes") + 1;
    m_cachePlayTimes = m_newUser ? 1 : countIn(stored, "cachePlayTimes") + 1;
    // Saved before the send, so the launch is kept even if no reply arrives.
    save();

    if (m_address.empty()) return;
    const Fields fields = {{"appID", appID},
                           {"newUser", m_newUser ? "true" : "false"},
                           {"cachePlayTimes", std::to_string(m_cachePlayTimes)}};
    m_transfer = std::make_unique<rt::HttpTransfer>(
        rt::HttpRequest{.url = m_address, .form = encodeFields(fields), .maxBytes = kMaxReplyBytes});
    m_scope.EveryFrame([this] { awaitReply(); });
}

void SimpleAnalysis::awaitReply() {
    const auto reply = m_transfer->Poll();
    if (!reply) return;
    // Polling has to end along with the transfer, since awaitReply dereferences it on each frame.
    m_scope.Clear();
    m_transfer.reset();
    if (!reply->error.empty()) return debug("统计发送失败：" + reply->error);

    debug("统计发送成功：" + excerpt(reply->body));
    if (!confirmsLaunch(reply->body)) return;
    m_newUser = false;
    m_cachePlayTimes = 0;
    save();
}

void SimpleAnalysis::save() const {
    rt::Store store(m_storeName);
    store.Data().update({{"newUser", m_newUser}, {"playTimes", m_playTimes}, {"cachePlayTimes", m_cachePlayTimes}});
    store.Close();
}

}  // namespace shell
