// Feeds arbitrary bytes as the whole response, head and body, to the socket
// HTTP client through a socket pair: a thread writes the input into one end
// and ends the stream, the client reads from the other end as from a
// server. The first input byte picks the request (a plain GET, a GET that
// may resume, a POST). Checks: a response the client takes gives the length
// and range start of its head, Read never answers more than asked nor more
// than the announced length, ends with 0 only when the body came whole, and
// hands out exactly the bytes that follow the head.
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "net/HttpResponseHead.h"
#include "net/SocketHttpClient.h"

namespace {

constexpr char kUrl[] = "http://files.example.org/avatar/item.png";

// Writes everything it can, then ends its side of the stream; a peer that
// has gone away ends the writing. The end stays open until the client is
// done: closing it with the request unread would reset the connection.
void WriteAndShutDown(int fd, const uint8_t* data, size_t size) {
    size_t written = 0;
    while (written < size) {
        ssize_t n = send(fd, data + written, size - written, MSG_NOSIGNAL);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    shutdown(fd, SHUT_WR);
}

// The head as the client reads it; `used` gets where the body starts.
HttpResponseHead ReadHead(const uint8_t* data, size_t size, size_t& used) {
    HttpResponseHead head;
    used = 0;
    while (used < size && !head.IsDone()) head.Feed(static_cast<char>(data[used++]));
    return head;
}

void ReadBody(SocketHttpClient& client, long long announced, const uint8_t* body, size_t available) {
    std::vector<char> buffer(1500);
    size_t total = 0;
    for (;;) {
        const int asked = 1 + static_cast<int>(total % buffer.size());
        const int got = client.Read(buffer.data(), asked);
        if (got < 0) {
            // Only a body cut short of its length fails.
            if (announced < 0 || total >= static_cast<size_t>(announced)) std::abort();
            return;
        }
        if (got == 0) {
            if (announced >= 0 && total != static_cast<size_t>(announced)) std::abort();
            if (announced < 0 && total != available) std::abort();
            return;
        }
        if (got > asked || total + static_cast<size_t>(got) > available) std::abort();
        if (std::memcmp(buffer.data(), body + total, static_cast<size_t>(got)) != 0) std::abort();
        total += static_cast<size_t>(got);
        if (announced >= 0 && total > static_cast<size_t>(announced)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 65536) return 0;
    const uint8_t mode = data[0];
    const uint8_t* response = data + 1;
    const size_t length = size - 1;

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return 0;
    std::thread server(WriteAndShutDown, ends[1], response, length);

    SocketHttpClient client;
    client.SetTimeouts(5000, 5000, 5000);
    int rangeStart = mode & 1 ? -3 : 0;
    int* range = mode & 2 ? &rangeStart : nullptr;
    const BYTE form[] = "sn=1001&click=3";
    int bodyLength = sizeof(form) - 1;
    const bool post = mode & 4;
    int* lengthSlot = post || (mode & 8) ? &bodyLength : nullptr;
    const BOOL opened = client.OpenConnected(ends[0], kUrl, post ? form : nullptr, lengthSlot, range);
    if (opened) {
        size_t used = 0;
        const HttpResponseHead head = ReadHead(response, length, used);
        if (head.GetState() != HttpResponseHead::State::Complete || !client.IsOpen()) std::abort();
        if (lengthSlot != nullptr && *lengthSlot != head.ContentLength()) std::abort();
        if (range != nullptr && *range != head.RangeStart()) std::abort();
        if (range == nullptr && head.IsPartial()) std::abort();
        ReadBody(client, head.ContentLength(), response + used, length - used);
    } else if (client.IsOpen()) {
        std::abort();
    }
    client.Close();
    server.join();
    close(ends[1]);
    return 0;
}
