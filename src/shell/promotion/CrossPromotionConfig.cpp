/*
 * Turns the server's reply into entry clips in stages: parse the reply, load the merged picture,
 * make the entries, wait until they can be shown, then finish. A malformed reply, a non-zero error
 * code or a failed picture rejects the resource instead. Subclasses choose the kind of entry and
 * when it counts as ready.
 */
#include "shell/promotion/CrossPromotionConfig.h"

#include "shell/debug/Trace.h"
#include "shell/promotion/PromotionEntryNative.h"
#include "shell/resources/CallLater.h"
#include "shell/resources/LibRes.h"
#include "shell/resources/ResManager.h"

namespace shell {

CrossPromotionConfig::CrossPromotionConfig(const std::string& address) : Res(address) { m_maxBytes = kMaxReplyBytes; }

void CrossPromotionConfig::completeHandler() {
    const auto reply = parsePromotionReply(data);
    if (!reply) return reject("the reply is malformed");
    debug("[CrossPromotion]" + path);
    debug("[CrossPromotion]" + std::to_string(reply->errorCode));
    if (reply->errorCode != 0) return reject("the server declined");

    // The callbacks hold this reference so that the object outlives the picture's loading.
    const ResRef self = shared_from_this();
    const auto onPicture = [this, self, reply](Res& picture) {
        // The cache may know the address as something else.
        if (!dynamic_cast<ImageRes*>(&picture)) return reject("the reply names no picture");
        makeEntries(*reply);
        // Must follow `makeEntries`, because the native entries are ready only when each one made
        // so far has its cell.
        whenEntriesReady([this, self] { callLater([this, self] { finish(); }); });
    };
    const auto onError = [this, self](const std::string& reason) { reject(reason); };
    ResManager::getInstance().getResAsync(reply->pictureURL, onPicture,
                                          {.resFactory = kindOf<ImageRes>, .onError = onError});
}

void CrossPromotionConfig::makeEntries(const PromotionReply& reply) {
    dataProvider.clear();
    for (const std::string& link : reply.links) {
        // A null entry is left out, so the base class ends up with an empty list.
        if (rt::ClipRef entry = createEntry(reply.pictureURL, link)) dataProvider.push_back(std::move(entry));
    }
}

rt::ClipRef CPConfigNative::createEntry(const std::string& pictureURL, const std::string& link) {
    return PromotionEntryNative::create(pictureURL, link);
}

void CPConfigNative::whenEntriesReady(std::function<void()> ready) { PromotionEntryNative::whenCut(std::move(ready)); }

}  // namespace shell
