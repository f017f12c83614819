// Socket names of the platform's sockets library over BSD sockets. The BSD
// calls the code uses (socket, bind, connect, send, recv, shutdown,
// getaddrinfo, inet_addr) keep their own names and come from the system
// headers included here; this adds the platform's handle type, its error
// values and its start-up and close calls.
#pragma once

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/WinTypes.h"

// A socket handle is a file descriptor here.
using SOCKET = int;
constexpr SOCKET INVALID_SOCKET = -1;
constexpr int SOCKET_ERROR = -1;

// What WSAStartup reports about the library.
struct WSADATA {
    WORD wVersion;
    WORD wHighVersion;
};
using LPWSADATA = WSADATA*;

// The platform's library must be started before first use and stopped after
// last use. BSD sockets need neither, so both succeed and report the
// requested version as the one in use.
int WSAStartup(WORD versionRequested, LPWSADATA data);
int WSACleanup();

// Closes a socket handle: 0, or SOCKET_ERROR when it is not open.
int closesocket(SOCKET socket);
