/*
 * Joins host, port and path into the http URL libcurl fetches.
 */
#include "platform/InternetRequestUrl.h"

std::string InternetRequestUrl(const std::string& host, INTERNET_PORT port, const std::string& path) {
    return "http://" + host + ":" + std::to_string(port) + path;
}
