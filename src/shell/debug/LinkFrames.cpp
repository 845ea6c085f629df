/*
 * Turns frames and strings into bytes for the debug link and back. The reader keeps an unfinished
 * frame in its buffer between calls, so a frame may be split anywhere, even inside its header.
 */
#include "shell/debug/LinkFrames.h"

namespace shell {
namespace {

constexpr std::size_t kTypeBytes = 2, kLengthBytes = 4, kHeaderBytes = kTypeBytes + kLengthBytes, kCountBytes = 2;

// The highest byte comes first: 258 in a width of 2 gives the bytes 1 and 2.
std::string toBigEndian(std::size_t number, std::size_t width) {
    std::string bytes;
    while (width-- > 0) bytes += static_cast<char>(number >> (8 * width));
    return bytes;
}

unsigned fromBigEndian(std::string_view bytes) {
    unsigned number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

}  // namespace

std::string LinkFrame::encode() const {
    return toBigEndian(type, kTypeBytes) + toBigEndian(body.size(), kLengthBytes) + body;
}

std::string encodeLinkString(std::string_view text) {
    // The count has 16 bits; without the cut, a text of 65536 bytes would be announced as 0.
    text = text.substr(0, 0xffff);
    return toBigEndian(text.size(), kCountBytes).append(text);
}

std::optional<std::string> decodeLinkString(std::string_view body) {
    const std::size_t count = fromBigEndian(body.substr(0, kCountBytes));
    if (body.size() < kCountBytes + count) return std::nullopt;
    return std::string(body.substr(kCountBytes, count));
}

std::vector<LinkFrame> LinkFrameReader::read(std::string_view bytes) {
    std::vector<LinkFrame> frames;
    if (m_broken) return frames;
    std::string_view unread = m_buffer.append(bytes);
    while (unread.size() >= kHeaderBytes) {
        const std::size_t length = fromBigEndian(unread.substr(kTypeBytes, kLengthBytes));
        // The claim is checked before the body is awaited, so an oversized frame is never
        // gathered.
        m_broken = length > kMaxBodyBytes;
        if (m_broken || unread.size() < kHeaderBytes + length) break;
        frames.push_back(
            {fromBigEndian(unread.substr(0, kTypeBytes)), std::string(unread.substr(kHeaderBytes, length))});
        unread.remove_prefix(kHeaderBytes + length);
    }
    // `unread` points into the buffer, so the erasing waits until the loop is done. Of 14 bytes
    // with a body of 5, 11 go and 3 stay.
    m_buffer.erase(0, m_buffer.size() - unread.size());
    return frames;
}

}  // namespace shell
