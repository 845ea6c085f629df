#pragma once

#include <memory>
#include <string>
#include <string_view>

struct addrinfo;

namespace rt {

/// A TCP client that never waits. Nothing moves but in `Poll` and `Send`.
class Socket {
public:
    /// Tries each of the host's addresses in turn. Looking the name up does wait, so name a local host.
    Socket(const std::string& host, int port);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool IsConnected() const { return m_connected; }
    /// Refused, broken or closed by either side.
    bool IsClosed() const { return m_descriptor < 0; }
    /// Some bytes given to `Send` have not left yet, because the peer is slow to read them.
    bool IsSending() const { return !m_unsent.empty(); }

    /// Goes on connecting and sending, and returns what has arrived.
    std::string Poll();
    /// Does nothing without a connection. A peer that lets too much pile up is cut off.
    void Send(std::string_view bytes);
    void Close();

private:
    void ConnectNext();
    void CheckConnection();
    void Flush();

    std::shared_ptr<addrinfo> m_addresses;
    const addrinfo* m_nextAddress = nullptr;
    int m_descriptor = -1;
    bool m_connected = false;
    std::string m_unsent;
};

}  // namespace rt
