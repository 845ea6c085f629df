/*
 * Builds a dotted path for a clip by walking up its parents, which also ends at a clip without a
 * parent.
 */
#include "shell/api/NameUtil.h"

#include "runtime/Runtime.h"
#include "shell/text/StringUtil.h"

namespace shell {

std::string NameUtil::displayObjectToString(rt::Clip& clip) {
    std::vector<std::string> names;
    for (rt::Clip* at = &clip; at && at->Parent() != &rt::GetStage(); at = at->Parent()) {
        const auto attached = at->Attachments().find("id");
        // The pointer form gives null for an id that is not a std::string, instead of throwing.
        const auto* id = attached == at->Attachments().end() ? nullptr : std::any_cast<std::string>(&attached->second);
        names.insert(names.begin(), id && !id->empty() ? *id : at->Name());
    }
    return join(names, ".");
}

}  // namespace shell
