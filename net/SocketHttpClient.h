// The module's own HTTP/1.0 client over one TCP socket, used for downloads
// (the file cache). Supports resuming with a Range header and reads the
// response head byte by byte.
//
// Open's `bodyLength` slot is both ways: for a POST it gives the length of
// the body going out, and whenever it is non-null it then receives the
// response's "Content-Length" (-1 when the response gives none).
// `rangeStart`, when non-null, asks a GET for the body from that offset
// (negative is taken as 0) and receives the offset the response starts at;
// without it a partial (206) response fails.
//
// Close may run on another thread while Open or Read is blocked on the
// socket: it shuts the socket down, which ends the blocked call, and the
// descriptor itself is closed only once no call uses it any more, so it
// cannot be reused under a running call. A Read ended that way answers -1.
// A host name (anything but a dotted IPv4 literal) is looked up on a helper
// thread (HostLookup) that Open waits for at most the connect time-out; a
// Close from another thread ends that wait at once too, and Open then
// answers 0, as does one that Close overtook before it got to the network.
//
// The body ends at the response's "Content-Length" when it gives one: Read
// answers 0 once that many bytes came, even while the server keeps the
// connection open, and -1 when the connection ends before them. Connecting,
// sending and each receive wait at most their time-out (SetTimeouts; the
// platform's defaults of 60, 30 and 30 seconds), so a silent server fails
// the transfer instead of holding its thread for ever.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "net/HostLookup.h"
#include "net/HttpClient.h"
#include "net/HttpUrl.h"
#include "platform/WinSock.h"

class HttpResponseHead;

class SocketHttpClient : public HttpClient {
public:
    SocketHttpClient() = default;
    ~SocketHttpClient() override;
    SocketHttpClient(const SocketHttpClient&) = delete;
    SocketHttpClient& operator=(const SocketHttpClient&) = delete;

    static constexpr DWORD kDefaultConnectTimeout = 60000;
    static constexpr DWORD kDefaultSendTimeout = 30000;
    static constexpr DWORD kDefaultReceiveTimeout = 30000;

    // Time-outs in milliseconds for the next Open and its reads; 0 waits
    // without limit.
    void SetTimeouts(DWORD connectMs, DWORD sendMs, DWORD receiveMs);

    BOOL IsOpen() override;
    BOOL Open(LPCSTR url, const BYTE* body, int* bodyLength, int* rangeStart) override;
    // Open over `connected`, a stream socket already connected to the URL's
    // server: sends the request and reads the response head as Open does
    // once it has connected. The client owns the socket from the call on,
    // and closes it on failure too.
    BOOL OpenConnected(SOCKET connected, LPCSTR url, const BYTE* body, int* bodyLength, int* rangeStart);
    void Close() override;
    int Read(void* buffer, int size) override;

    // Replaces the system's resolver for host names (HostLookup::SystemLookup)
    // in later Opens.
    void SetHostLookup(HostLookup::Function lookup);

    // The request text Open sends for these arguments; a negative range
    // start is set to 0 through the pointer, as Open does.
    static std::string BuildRequest(const HttpUrl& url, const BYTE* body, const int* bodyLength, int* rangeStart);

private:
    // The open socket, counted as in use until Release; INVALID_SOCKET when
    // closed.
    SOCKET Acquire();
    void Release();
    bool IsCurrent(SOCKET socket);

    // The host's address: a dotted IPv4 literal as it stands, else what the
    // lookup answers in time. False when Close ran since `generation`.
    bool Resolve(const std::string& host, unsigned generation, in_addr* address);
    // Creates, binds and publishes the socket and connects it, unless Close
    // ran since `generation`.
    bool Connect(const HttpUrl& url, unsigned generation);
    // Sends the request on the connected socket and reads the response
    // head; the end of Open and OpenConnected.
    BOOL Exchange(const std::string& request, int* bodyLength, int* rangeStart);
    bool SendAll(SOCKET socket, const std::string& data);
    bool ReadHead(SOCKET socket, HttpResponseHead& head);
    // Receives into the buffer, within the body's announced length.
    int ReceiveBody(SOCKET socket, void* buffer, int size);

    std::mutex m_mutex;
    SOCKET m_socket = INVALID_SOCKET;
    int m_users = 0;
    // Sockets closed while a call still used them; the last user closes them.
    std::vector<SOCKET> m_retired;
    // Counts Close calls, so that an Open overtaken by one stops.
    unsigned m_generation = 0;
    // The host-name lookup Open waits for, if any.
    std::shared_ptr<HostLookup> m_lookup;
    HostLookup::Function m_hostLookup = &HostLookup::SystemLookup;

    DWORD m_connectTimeout = kDefaultConnectTimeout;
    DWORD m_sendTimeout = kDefaultSendTimeout;
    DWORD m_receiveTimeout = kDefaultReceiveTimeout;
    // The announced body length (-1: none) and the bytes read of it; set by
    // Open and used by Read, on the thread that uses the client.
    long long m_bodyLength = -1;
    long long m_bodyRead = 0;
};
