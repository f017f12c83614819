/*
 * Listens on loopback with a backlog of 0, then opens nonblocking connections to itself that
 * nobody accepts, so the accept queue is full and a later connect stays pending. The destructor
 * closes the fillers before the listener.
 */
#include "FullListener.h"
#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

constexpr int kFillers = 2;  // more than a backlog of 0 lets in

}  // namespace

FullListener::FullListener() {
    m_listener = ListenOnLoopback(0, &m_port, "full listener");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(m_port));
    const socklen_t length = sizeof(address);
    // Connections nobody accepts fill the queue.
    for (int i = 0; i < kFillers; ++i) {
        // Nonblocking, so connect returns at once instead of waiting. Its answer is not checked,
        // because the pending handshake is what takes up the queue. A socket that cannot be made
        // is skipped, leaving fewer fillers.
        const int filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (filler < 0) continue;
        connect(filler, reinterpret_cast<sockaddr*>(&address), length);
        m_fillers.push_back(filler);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the handshakes land
}

FullListener::~FullListener() {
    for (int filler : m_fillers) close(filler);
    close(m_listener);
}
