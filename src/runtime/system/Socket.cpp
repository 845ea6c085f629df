/*
 * Drives one non-blocking descriptor from connecting to open to closed, a step per call. The
 * constructor starts the first attempt; Poll then asks how it went and moves to the next address
 * on failure. Outgoing bytes gather in m_unsent, which Send and Poll hand to the kernel as far as
 * it takes them.
 */
#include "runtime/system/Socket.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace rt {
namespace {
constexpr std::size_t kMaxUnsent = 64 << 20;
constexpr std::size_t kReadSize = 16 << 10;

bool WouldWait() { return errno == EAGAIN || errno == EINTR; }
}  // namespace

Socket::Socket(const std::string& host, int port) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return;
    m_addresses.reset(found, freeaddrinfo);
    m_nextAddress = found;
    ConnectNext();
}

Socket::~Socket() { Close(); }

void Socket::Close() {
    if (!IsClosed()) close(std::exchange(m_descriptor, -1));
    m_connected = false;
    m_unsent.clear();
}

void Socket::ConnectNext() {
    // Close runs before the first attempt and after each failed one, so no descriptor is left open
    // when the next address is tried or the list ends.
    for (Close(); m_nextAddress; Close()) {
        const addrinfo& address = *std::exchange(m_nextAddress, m_nextAddress->ai_next);
        m_descriptor = socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (IsClosed()) continue;
        if (connect(m_descriptor, address.ai_addr, address.ai_addrlen) == 0 || errno == EINPROGRESS) return;
    }
}

void Socket::CheckConnection() {
    pollfd watch{.fd = m_descriptor, .events = POLLOUT};
    if (poll(&watch, 1, 0) <= 0) return;
    int error = 0;
    socklen_t size = sizeof error;
    // A refused connection wakes poll too, so only SO_ERROR tells success from failure.
    m_connected = getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    if (!m_connected) ConnectNext();
}

std::string Socket::Poll() {
    if (!m_connected && !IsClosed()) CheckConnection();
    Flush();
    if (!m_connected) return "";
    std::string bytes(kReadSize, '\0');
    const ssize_t count = recv(m_descriptor, bytes.data(), bytes.size(), 0);
    // A count of 0 means the peer has ended its side.
    if (count == 0 || (count < 0 && !WouldWait())) Close();
    bytes.resize(count > 0 ? count : 0);
    return bytes;
}

void Socket::Send(std::string_view bytes) {
    if (!m_connected) return;
    if (m_unsent.size() > kMaxUnsent) return Close();
    m_unsent += bytes;
    Flush();
}

void Socket::Flush() {
    // Bytes wait only while connected, since Send refuses them before that and Close drops them.
    if (m_unsent.empty()) return;
    // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which by default
    // ends the process.
    const ssize_t count = send(m_descriptor, m_unsent.data(), m_unsent.size(), MSG_NOSIGNAL);
    if (count < 0 && !WouldWait()) Close();
    if (count > 0) m_unsent.erase(0, count);
}

}  // namespace rt
