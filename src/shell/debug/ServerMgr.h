#pragma once

#include <future>

#include "runtime/display/Scope.h"
#include "runtime/system/Socket.h"
#include "shell/Context.h"
#include "shell/debug/LinkFrames.h"

namespace shell {

struct ServerEvent {
    static constexpr std::string_view PHOTO = "PHOTO";
};

/// The link to a debug server on this machine, which can ask for screenshots. It connects once, when it is made.
class ServerMgr : public rt::EventDispatcher, public PerRun<ServerMgr> {
public:
    ServerMgr() { start("localhost"); }

    /// Does nothing while there is a connection.
    void start(const std::string& host);
    /// Asks for a screenshot with "PHOTO", at once unless one is still under way. Until that one has left, any number
    /// of asks wait as one, so that a frame takes one screenshot at most, whatever the server sends.
    void askForPhoto();
    /// Sends the bytes as the body of a screenshot frame.
    void save(std::string bytes);
    /// Sends the body once it has been made, away from the frames.
    void save(std::future<std::string> body) { m_body = std::move(body); }
    /// Without a connection the bytes are dropped.
    void sendData(std::string_view bytes) { m_socket->Send(bytes); }

private:
    void poll();
    bool isAnswering() const { return m_body.valid() || m_socket->IsSending(); }

    std::unique_ptr<rt::Socket> m_socket;
    LinkFrameReader m_reader;
    bool m_photoWanted = false;
    std::future<std::string> m_body;
    rt::Scope m_scope;
};

}  // namespace shell
