// Splits arbitrary text as a URL and follows the parts into both HTTP
// clients: the request head the socket client sends, and the URL the
// internet library's stand-in hands to libcurl for the WinInet client. A URL
// is either refused (not usable) or reaches, in each client, exactly the
// host, port and path it was split into: the socket client's head holds the
// request line and its own header lines and no more, and libcurl reads the
// stand-in's URL back with the same host and port and no user name.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/HttpUrl.h"
#include "net/SocketHttpClient.h"
#include "platform/InternetRequestUrl.h"

namespace {

std::size_t CountLines(const std::string& head) {
    std::size_t lines = 0;
    for (std::size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) ++lines;
    return lines;
}

bool HasBareLineBreak(const std::string& head) {
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (head[i] == '\n' && (i == 0 || head[i - 1] != '\r')) return true;
        if (head[i] == '\r' && (i + 1 == head.size() || head[i + 1] != '\n')) return true;
    }
    return false;
}

// The socket client's GET head: request line, Connection, User-Agent, Host
// and the empty line; a POST adds two header lines, a range one.
void CheckSocketRequest(const HttpUrl& url) {
    int rangeStart = 5;
    std::string head = SocketHttpClient::BuildRequest(url, nullptr, nullptr, &rangeStart);
    if (HasBareLineBreak(head) || CountLines(head) != 6) std::abort();
    if (head.compare(0, 4 + url.path.size() + 1, "GET " + url.path + " ") != 0) std::abort();
    const BYTE body[] = "a=1";
    int length = 3;
    std::string post = SocketHttpClient::BuildRequest(url, body, &length, nullptr);
    if (HasBareLineBreak(post) || CountLines(post) != 7) std::abort();
}

// libcurl writes an IPv4 address in its dotted form ("127.1" is
// "127.0.0.1"), as the socket client's resolver reads it too.
bool SameHost(const char* named, const std::string& asked) {
    if (strcasecmp(named, asked.c_str()) == 0) return true;
    const in_addr_t address = inet_addr(asked.c_str());
    return address != INADDR_NONE && address == inet_addr(named);
}

// What the stand-in does with the parts: InternetConnectA keeps the host and
// port, HttpOpenRequestA makes the path start with '/'.
void CheckInternetUrl(const HttpUrl& url) {
    std::string path = url.path.empty() ? "/" : url.path;
    if (path[0] != '/') path.insert(0, 1, '/');
    const std::string text = InternetRequestUrl(url.host, static_cast<INTERNET_PORT>(url.port), path);
    CURLU* parsed = curl_url();
    if (parsed == nullptr) return;
    // Refused by libcurl: the request fails, which is a safe answer.
    if (curl_url_set(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        char* host = nullptr;
        char* port = nullptr;
        char* user = nullptr;
        if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK || !SameHost(host, url.host)) std::abort();
        if (curl_url_get(parsed, CURLUPART_PORT, &port, 0) != CURLUE_OK || std::atoi(port) != url.port)
            std::abort();
        if (curl_url_get(parsed, CURLUPART_USER, &user, 0) == CURLUE_OK) std::abort();
        curl_free(host);
        curl_free(port);
        curl_free(user);
    }
    curl_url_cleanup(parsed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const HttpUrl url = HttpUrl::Split(text.c_str());
    if (url.host.size() > HttpUrl::kMaxHost || url.port < 0 || url.port > 65535) std::abort();
    if (url.path.empty() || url.path[0] != '/') std::abort();
    if (!url.IsUsable()) return 0;
    CheckSocketRequest(url);
    CheckInternetUrl(url);
    return 0;
}
