// The URL the internet library's stand-in hands to libcurl for a request:
// "http://" + server name + ":" + port + object path, put together from the
// parts given to InternetConnectA and HttpOpenRequestA.
#pragma once

#include <string>

#include "platform/WinInet.h"

std::string InternetRequestUrl(const std::string& host, INTERNET_PORT port, const std::string& path);
