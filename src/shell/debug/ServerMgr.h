#pragma once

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
    /// Sends the bytes as the body of a screenshot frame.
    void save(std::string bytes);
    /// Without a connection the bytes are dropped.
    void sendData(std::string_view bytes) { m_socket->Send(bytes); }

private:
    void poll();

    std::unique_ptr<rt::Socket> m_socket;
    LinkFrameReader m_reader;
    rt::Scope m_scope;
};

}  // namespace shell
