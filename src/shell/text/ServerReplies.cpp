/*
 * Turns the bytes of server replies into typed values, or into nothing when they are malformed.
 * Both JSON readers go through parseJson and then take fields out with textOf and integerOf.
 * Neither helper needs an object: find gives the end for anything else, so a null or discarded
 * root simply has no fields and is refused for want of an error code. confirmsLaunch reads a plain
 * number instead.
 */
#include "shell/text/ServerReplies.h"

#include <nlohmann/json.hpp>

#include "runtime/content/Source.h"
#include "runtime/system/Http.h"
#include "shell/text/StringUtil.h"

using nlohmann::json;

namespace shell {
namespace {

/// Null or discarded for a malformed text. Thousands of brackets would take a frame's time to read.
json parseJson(std::string_view bytes) {
    constexpr std::ptrdiff_t kMaxContainers = 500;
    // Brackets inside strings count too, so this bounds the nesting without parsing: 500 pass, 501
    // give null.
    if (std::ranges::count(bytes, '[') + std::ranges::count(bytes, '{') > kMaxContainers) return nullptr;
    return json::parse(bytes, nullptr, false);
}

std::string textOf(const json& object, const char* key) {
    const auto field = object.find(key);
    return field != object.end() && field->is_string() ? field->get<std::string>() : "";
}

/// The servers write a number either bare or as a text.
std::optional<int> integerOf(const json& object, const char* key) {
    const auto field = object.find(key);
    if (field != object.end() && field->is_number()) return toInteger(field->get<double>());
    // An absent field and an empty text both give nothing, while "7.9" gives 7 and "0x10" gives
    // 16.
    const std::string text = textOf(object, key);
    const auto number = text.empty() ? std::nullopt : toNumber(text);
    return number ? std::optional(toInteger(*number)) : std::nullopt;
}

bool hasControlCharacter(std::string_view text) {
    // As a signed char, a UTF-8 byte from 0x80 up would be negative and pass for a control
    // character.
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
}

}  // namespace

std::optional<AdReply> parseAdReply(std::string_view bytes) {
    const json root = parseJson(bytes);
    const auto errorCode = integerOf(root, "errorCode");
    if (!errorCode) return std::nullopt;

    AdReply reply{.errorCode = *errorCode};
    const auto result = root.find("result");
    if (result == root.end() || !result->is_array()) return reply;
    for (const json& entry : *result) {
        // A later entry with the same "adtype" replaces the earlier one.
        reply.entries[textOf(entry, "adtype")] = {
            .bannerKey = textOf(entry, "bannerKey"),
            .interstitialKey = textOf(entry, "interstitialKey"),
            .bannerPercent = integerOf(entry, "bannerPercent").value_or(0),
            .interstitialPercent = integerOf(entry, "interstitialPercent").value_or(0),
            .bannerType = textOf(entry, "bannerType"),
            .bannerH = textOf(entry, "bannerH"),
            .bannerV = textOf(entry, "bannerV")};
    }
    return reply;
}

std::optional<PromotionReply> parsePromotionReply(std::string_view bytes) {
    const json root = parseJson(bytes);
    const auto errorCode = integerOf(root, "errorCode");
    if (!errorCode) return std::nullopt;
    if (*errorCode != 0) return PromotionReply{.errorCode = *errorCode};

    const std::string result = textOf(root, "result");
    if (!rt::IsWebAddress(result) || hasControlCharacter(result)) return std::nullopt;
    std::vector<std::string> items = rt::Split(result, ',');
    // The picture comes first, so 65 items are kept at most. The min lets resize shrink the list
    // but not pad it with empty links.
    items.resize(std::min(items.size(), 1 + PromotionReply::kMaxLinks));
    return PromotionReply{.pictureURL = items.front(), .links = {items.begin() + 1, items.end()}};
}

bool confirmsLaunch(std::string_view bytes) { return toNumber(withoutMark(bytes)).value_or(0) > 0; }

}  // namespace shell
