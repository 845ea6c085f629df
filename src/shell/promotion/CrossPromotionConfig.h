#pragma once

#include "shell/resources/Res.h"
#include "shell/text/ServerReplies.h"

namespace shell {

/// The list of promoted games. It completes once their merged picture has arrived too.
class CrossPromotionConfig : public Res {
public:
    explicit CrossPromotionConfig(const std::string& address);

    /// One entry for each link, in the reply's order.
    std::vector<rt::ClipRef> dataProvider;

protected:
    virtual rt::ClipRef createEntry(const std::string& /*pictureURL*/, const std::string& /*link*/) { return nullptr; }
    /// Calls back once the entries are ready to be shown; those of the base at once.
    virtual void whenEntriesReady(std::function<void()> ready) { ready(); }

private:
    void completeHandler() override;
    void makeEntries(const PromotionReply& reply);
};

class CPConfigNative final : public CrossPromotionConfig {
public:
    using CrossPromotionConfig::CrossPromotionConfig;

private:
    rt::ClipRef createEntry(const std::string& pictureURL, const std::string& link) override;
    void whenEntriesReady(std::function<void()> ready) override;
};

}  // namespace shell
