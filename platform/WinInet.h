// The platform's internet library, the subset the HTTP client uses, over
// libcurl: a root handle per program (agent name, proxy settings), a
// connection handle per server, and request handles that are sent and then
// read.
//
// Handles live in a handle table of the binary and are never handed out
// twice, so a closed handle never names a later one. A call holds the object
// behind its handle for as long as it runs, so InternetCloseHandle may run on
// another thread at any time: it removes the handle from the table, aborts
// what runs on it (a send, a read), which then fails with
// ERROR_INTERNET_OPERATION_CANCELLED, and the object is freed when the last
// call using it returns. Closing a handle also closes the handles opened
// under it, and a handle opened under one that is being closed is closed
// with it. Every failure leaves its reason for GetLastError: a handle that is
// not open fails with ERROR_INVALID_HANDLE, one of the wrong kind with
// ERROR_INTERNET_INCORRECT_HANDLE_TYPE.
//
// HttpSendRequestA returns once the response head has arrived; the body is
// then handed out by InternetReadFile as it comes, held in a buffer of
// bounded size (the transfer pauses while nobody reads), so a body of any
// size streams through.
//
// Time-outs (InternetSetOptionA / InternetQueryOptionA with
// INTERNET_OPTION_CONNECT_TIMEOUT, _SEND_TIMEOUT and _RECEIVE_TIMEOUT, a
// DWORD of milliseconds) belong to each handle; a new handle starts with its
// parent's, a root handle with the platform's defaults. The send and receive
// time-outs bound how long a transfer may make no progress; 0 waits without
// limit (for connecting, 0 leaves libcurl's own limit of 300 seconds).
#pragma once

#include "platform/WinError.h"
#include "platform/WinTypes.h"

using HINTERNET = void*;
using INTERNET_PORT = WORD;
using LPDWORD = DWORD*;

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

// InternetSetOptionA / InternetQueryOptionA options; the buffer of each is
// a DWORD.
constexpr DWORD INTERNET_OPTION_CONNECT_TIMEOUT = 2;
constexpr DWORD INTERNET_OPTION_SEND_TIMEOUT = 5;
constexpr DWORD INTERNET_OPTION_RECEIVE_TIMEOUT = 6;
constexpr DWORD INTERNET_OPTION_SECURITY_FLAGS = 31;  // request handles only

// The time-outs a root handle starts with, in milliseconds.
constexpr DWORD kDefaultConnectTimeout = 60000;
constexpr DWORD kDefaultSendTimeout = 30000;
constexpr DWORD kDefaultReceiveTimeout = 30000;

// Security flags of a request.
constexpr DWORD SECURITY_FLAG_IGNORE_REVOCATION = 0x00000080;
constexpr DWORD SECURITY_FLAG_IGNORE_UNKNOWN_CA = 0x00000100;
constexpr DWORD SECURITY_FLAG_IGNORE_CERT_CN_INVALID = 0x00001000;
constexpr DWORD SECURITY_FLAG_IGNORE_CERT_DATE_INVALID = 0x00002000;
constexpr DWORD SECURITY_FLAG_IGNORE_REDIRECT_TO_HTTPS = 0x00004000;
constexpr DWORD SECURITY_FLAG_IGNORE_REDIRECT_TO_HTTP = 0x00008000;

// Reasons of failures, for GetLastError (besides the platform's own:
// ERROR_INVALID_HANDLE, ERROR_INVALID_PARAMETER, ERROR_INSUFFICIENT_BUFFER).
constexpr DWORD ERROR_INTERNET_OUT_OF_HANDLES = 12001;
constexpr DWORD ERROR_INTERNET_TIMEOUT = 12002;
constexpr DWORD ERROR_INTERNET_INTERNAL_ERROR = 12004;
constexpr DWORD ERROR_INTERNET_NAME_NOT_RESOLVED = 12007;
constexpr DWORD ERROR_INTERNET_INVALID_OPTION = 12009;
constexpr DWORD ERROR_INTERNET_BAD_OPTION_LENGTH = 12010;
constexpr DWORD ERROR_INTERNET_OPERATION_CANCELLED = 12017;
constexpr DWORD ERROR_INTERNET_INCORRECT_HANDLE_TYPE = 12018;
constexpr DWORD ERROR_INTERNET_CANNOT_CONNECT = 12029;
constexpr DWORD ERROR_INTERNET_CONNECTION_ABORTED = 12030;
constexpr DWORD ERROR_INTERNET_CONNECTION_RESET = 12031;
constexpr DWORD ERROR_INTERNET_HTTP_TO_HTTPS_ON_REDIR = 12039;
constexpr DWORD ERROR_INTERNET_SEC_CERT_ERRORS = 12055;
constexpr DWORD ERROR_HTTP_REDIRECT_FAILED = 12156;

// A headers length meaning "up to the terminating zero".
constexpr DWORD kHeadersZeroTerminated = static_cast<DWORD>(-1);

HINTERNET InternetOpenA(LPCSTR agent, DWORD accessType, LPCSTR proxy, LPCSTR proxyBypass, DWORD flags);
HINTERNET InternetConnectA(HINTERNET internet, LPCSTR serverName, INTERNET_PORT serverPort, LPCSTR userName,
                           LPCSTR password, DWORD service, DWORD flags, DWORD_PTR context);
// `acceptTypes` is a null-terminated array of media types (may be null).
HINTERNET HttpOpenRequestA(HINTERNET connect, LPCSTR verb, LPCSTR objectName, LPCSTR version, LPCSTR referrer,
                           LPCSTR* acceptTypes, DWORD flags, DWORD_PTR context);
// Sends the request with extra header lines ("\r\n"-separated) and an
// optional body (copied), and waits for the response head. TRUE when a
// response arrived, whatever its status code.
BOOL HttpSendRequestA(HINTERNET request, LPCSTR headers, DWORD headersLength, LPVOID optional, DWORD optionalLength);
// What HttpQueryInfoA can tell: the final response's status code, as
// decimal text, or with HTTP_QUERY_FLAG_NUMBER as a DWORD.
constexpr DWORD HTTP_QUERY_STATUS_CODE = 19;
constexpr DWORD HTTP_QUERY_FLAG_NUMBER = 0x20000000;
constexpr DWORD ERROR_HTTP_HEADER_NOT_FOUND = 12150;
// Copies the queried information of a sent request into the buffer and sets
// *bufferLength to its size (text: without the terminating zero); FALSE
// with ERROR_INSUFFICIENT_BUFFER and the size needed (text: with the zero)
// when the buffer is too small, ERROR_HTTP_HEADER_NOT_FOUND before a
// response arrived or for information it does not keep. `index` may be null.
BOOL HttpQueryInfoA(HINTERNET request, DWORD infoLevel, LPVOID buffer, LPDWORD bufferLength, LPDWORD index);
BOOL InternetSetOptionA(HINTERNET internet, DWORD option, LPVOID buffer, DWORD bufferLength);
// Copies the option's value into the buffer and sets *bufferLength to its
// size; FALSE (with *bufferLength set to the size needed) when the buffer is
// too small.
BOOL InternetQueryOptionA(HINTERNET internet, DWORD option, LPVOID buffer, LPDWORD bufferLength);
// Reads the next bytes of the response body, waiting for them as the
// receive time-out allows; *bytesRead is 0 at its end. FALSE when the
// transfer failed (a body cut short of its length included:
// ERROR_INTERNET_CONNECTION_ABORTED), timed out (ERROR_INTERNET_TIMEOUT) or
// was aborted by a close (ERROR_INTERNET_OPERATION_CANCELLED).
BOOL InternetReadFile(HINTERNET file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead);
// Closes the handle and those opened under it; FALSE (ERROR_INVALID_HANDLE)
// for a handle that is not open.
BOOL InternetCloseHandle(HINTERNET internet);
