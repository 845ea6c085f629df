/*
 * Builds the addresses and queries of requests to the publisher's server, choosing the server by
 * the language that SystemUtil holds at the moment of the call.
 */
#include "shell/settings/PublisherServer.h"

#include "runtime/system/Http.h"
#include "shell/Context.h"
#include "shell/settings/SystemUtil.h"
#include "shell/text/StringUtil.h"

namespace shell {

std::string encodeFields(const Fields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : fields) pairs.push_back(key + "=" + rt::PercentEncode(value));
    return join(pairs, "&");
}

std::string publisherAddress(std::string_view path, const Fields& query) {
    std::string address = SystemUtil::isCN() ? build().serverCN : build().server;
    if (address.empty()) return "";
    if (!rt::IsWebAddress(address)) address = "http://" + address;
    if (address.ends_with('/')) address.pop_back();
    address += path;
    return query.empty() ? address : address + "?" + encodeFields(query);
}

Fields deviceQuery(const std::string& managedID) {
    return {{"i", managedID}, {"o", device().info.os}, {"l", device().info.language}, {"v", build().appVersion}};
}

}  // namespace shell
