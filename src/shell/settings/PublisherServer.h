#pragma once

#include <string>
#include <vector>

namespace shell {

using Fields = std::vector<std::pair<std::string, std::string>>;

/// "key=value&key=value", with the values percent-encoded.
std::string encodeFields(const Fields& fields);

/// The address of a path on the publisher's server for this device's language. Empty when the build names no server.
std::string publisherAddress(std::string_view path, const Fields& query = {});

/// What the server is told of the app and the device: the keys `i`, `o`, `l` and `v`.
Fields deviceQuery(const std::string& managedID);

}  // namespace shell
