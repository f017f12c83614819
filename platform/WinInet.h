// The platform's internet library, the subset the HTTP client uses, over
// libcurl: a root handle per program (agent name, proxy settings), a
// connection handle per server, and request handles that are sent and then
// read. Handles are checked on every call; a call with a handle that is not
// open (or of the wrong kind) fails. Closing a handle also closes the
// handles opened under it.
//
// HttpSendRequestA performs the whole transfer and keeps the response body
// in memory for InternetReadFile: the answers this is used for (form posts,
// small files) are small. A body beyond kMaxResponseBody bytes fails the
// send rather than growing without bound.
#pragma once

#include "platform/WinTypes.h"

using HINTERNET = void*;
using INTERNET_PORT = WORD;
using LPDWORD = DWORD*;

constexpr std::size_t kMaxResponseBody = 64u * 1024u * 1024u;

// InternetOpenA access types.
constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;  // the system's proxy settings
constexpr DWORD INTERNET_OPEN_TYPE_DIRECT = 1;     // no proxy

// InternetConnectA.
constexpr INTERNET_PORT INTERNET_DEFAULT_HTTP_PORT = 80;
constexpr DWORD INTERNET_SERVICE_HTTP = 3;

// HttpOpenRequestA flags.
constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000;
constexpr DWORD INTERNET_FLAG_NO_CACHE_WRITE = 0x04000000;
constexpr DWORD INTERNET_FLAG_KEEP_CONNECTION = 0x00400000;
constexpr DWORD INTERNET_FLAG_NO_AUTO_REDIRECT = 0x00200000;
constexpr DWORD INTERNET_FLAG_PRAGMA_NOCACHE = 0x00000100;

// InternetSetOptionA options; the buffer of the security flags is a DWORD.
constexpr DWORD INTERNET_OPTION_SECURITY_FLAGS = 31;

// Security flags of a request.
constexpr DWORD SECURITY_FLAG_IGNORE_REVOCATION = 0x00000080;
constexpr DWORD SECURITY_FLAG_IGNORE_UNKNOWN_CA = 0x00000100;
constexpr DWORD SECURITY_FLAG_IGNORE_CERT_CN_INVALID = 0x00001000;
constexpr DWORD SECURITY_FLAG_IGNORE_CERT_DATE_INVALID = 0x00002000;
constexpr DWORD SECURITY_FLAG_IGNORE_REDIRECT_TO_HTTPS = 0x00004000;
constexpr DWORD SECURITY_FLAG_IGNORE_REDIRECT_TO_HTTP = 0x00008000;

// A headers length meaning "up to the terminating zero".
constexpr DWORD kHeadersZeroTerminated = static_cast<DWORD>(-1);

HINTERNET InternetOpenA(LPCSTR agent, DWORD accessType, LPCSTR proxy, LPCSTR proxyBypass, DWORD flags);
HINTERNET InternetConnectA(HINTERNET internet, LPCSTR serverName, INTERNET_PORT serverPort, LPCSTR userName,
                           LPCSTR password, DWORD service, DWORD flags, DWORD_PTR context);
// `acceptTypes` is a null-terminated array of media types (may be null).
HINTERNET HttpOpenRequestA(HINTERNET connect, LPCSTR verb, LPCSTR objectName, LPCSTR version, LPCSTR referrer,
                           LPCSTR* acceptTypes, DWORD flags, DWORD_PTR context);
// Sends the request with extra header lines ("\r\n"-separated) and an
// optional body, and receives the whole response. TRUE when a response
// arrived, whatever its status code.
BOOL HttpSendRequestA(HINTERNET request, LPCSTR headers, DWORD headersLength, LPVOID optional, DWORD optionalLength);
BOOL InternetSetOptionA(HINTERNET internet, DWORD option, LPVOID buffer, DWORD bufferLength);
// Reads the next bytes of the response body; *bytesRead is 0 at its end.
BOOL InternetReadFile(HINTERNET file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead);
BOOL InternetCloseHandle(HINTERNET internet);
