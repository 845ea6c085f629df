/*
 * Keeps the managers by id and passes requests on. Interstitials and moregames go to a manager
 * looked up by id, while banner calls go to the one in instance, which create sets. A request that
 * finds no manager is dropped.
 */
#include "shell/ads/AdManagers.h"

#include "shell/settings/GameInfo.h"

namespace shell {

std::shared_ptr<AdManager> AdManagers::create(const std::string& id, const std::string& special) {
    instance = special == "baitong" ? std::make_shared<BaitongAd>(id) : std::make_shared<AdManager>(id);
    // Creating an id again replaces its earlier manager in the map.
    return m_managers[id] = instance;
}

AdManager* AdManagers::find(const std::string& id) const {
    const auto found = m_managers.find(id.empty() ? GameInfo::getInstance().managedID() : id);
    return found == m_managers.end() ? nullptr : found->second.get();
}

void AdManagers::show(const std::string& id, const std::string& type) {
    if (AdManager* manager = find(id); manager && type == "interst") manager->showInterstitial();
}

void AdManagers::moregames() {
    if (AdManager* manager = find("")) manager->moregames();
}

void AdManagers::enableBanner() {
    bannersDisabled = false;
    runBanner();
}

void AdManagers::runBanner(const std::string& bannerH, const std::string& bannerV) {
    if (instance) instance->runBanner(bannerH, bannerV);
}

void AdManagers::hideBanner() {
    if (instance) instance->hideBanner();
}

}  // namespace shell
