#include "shell/debug/ServerMgr.h"

#include "shell/debug/Trace.h"

namespace shell {

void ServerMgr::start(const std::string& host) {
    if (m_socket && m_socket->IsConnected()) return;
    m_socket = std::make_unique<rt::Socket>(host, build().debugPort);
    m_reader = {};
    m_scope.Clear();
    m_scope.EveryFrame([this] { poll(); });
}

void ServerMgr::poll() {
    for (const LinkFrame& frame : m_reader.read(m_socket->Poll())) {
        if (m_socket->IsClosed() || frame.type != LinkFrame::kCommand || decodeLinkString(frame.body) != "photo")
            continue;
        debug("take a photo");
        dispatch(*this, ServerEvent::PHOTO);
    }
    if (m_reader.isBroken()) m_socket->Close();
    if (m_socket->IsClosed()) m_scope.Clear();
}

void ServerMgr::save(std::string bytes) {
    debug("length of body:" + std::to_string(bytes.size()));
    sendData(LinkFrame{LinkFrame::kScreenshot, std::move(bytes)}.encode());
}

}  // namespace shell
