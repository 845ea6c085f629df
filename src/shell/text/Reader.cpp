/*
 * Walks a byte string line by line, decoding each line as it is read.
 */
#include "shell/text/Reader.h"

#include "runtime/system/Decoding.h"
#include "runtime/system/Files.h"
#include "shell/text/StringUtil.h"

namespace shell {

std::optional<Reader> Reader::open(const std::filesystem::path& file) {
    const auto bytes = rt::ReadFile(file);
    return bytes ? std::optional(Reader(std::string(withoutMark(*bytes)))) : std::nullopt;
}

std::string Reader::readLine() {
    // Breaks are sought in the undecoded bytes, so the encoding must keep CR and LF as single
    // bytes.
    const std::size_t start = m_position, end = m_bytes.find_first_of("\r\n", start);
    m_position = end == std::string::npos ? m_bytes.size() : end + 1;
    return rt::DecodeText(std::string_view(m_bytes).substr(start, m_position - start), m_encoding);
}

}  // namespace shell
