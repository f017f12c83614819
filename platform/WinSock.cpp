#include "platform/WinSock.h"

#include <cerrno>
#include <unistd.h>

int WSAStartup(WORD versionRequested, LPWSADATA data) {
    if (data != nullptr) {
        data->wVersion = versionRequested;
        data->wHighVersion = versionRequested;
    }
    return 0;
}

int WSACleanup() { return 0; }

int closesocket(SOCKET socket) {
    if (socket < 0) return SOCKET_ERROR;
    // A close interrupted by a signal has still released the descriptor on
    // Linux; retrying could close one that another thread just opened.
    int result = ::close(socket);
    return result == 0 || errno == EINTR ? 0 : SOCKET_ERROR;
}
