// The table of server faults that the tests of both HTTP clients and of the
// file cache run through: for each case the replies of a FaultyHttpServer
// (the file asked for is at kFilePath) and what each consumer makes of it.
//
// A client either gets the body (Open answers 1, Read hands out `body` and
// then 0; an error status's page is read like any body, but DownloadToFile
// fails for it and keeps no file), or fails to open (Open answers 0), or fails on the way (Open
// answers 1 or 0, but never is the body read to a normal end: some Read
// answers -1). The cache either stores `body` at the file's final name, or
// gives the file up after its three attempts, leaving no file behind.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "net/testing/FaultyHttpServer.h"

struct HttpFaultOutcome {
    enum Kind { kBody, kOpenFails, kFails };
    Kind kind;
    std::string body;        // for kBody
    bool errorPage = false;  // kBody: the page of an error status

    bool Succeeds() const { return kind == kBody; }
    // DownloadToFile stores the body only when it is the resource itself.
    bool Downloads() const { return kind == kBody && !errorPage; }
};

struct HttpFaultCase {
    std::string name;
    std::map<std::string, FaultyHttpServer::Reply> routes;
    HttpFaultOutcome socketClient;
    HttpFaultOutcome winInetClient;
    HttpFaultOutcome cache;
};

inline constexpr char kFaultFilePath[] = "/file";
// The time-outs the tests give the clients: short, so that a silent server
// fails a case quickly, and yet long enough for a busy machine.
inline constexpr unsigned kFaultConnectMs = 2000;
inline constexpr unsigned kFaultSendMs = 1000;
inline constexpr unsigned kFaultReceiveMs = 1000;

const std::vector<HttpFaultCase>& HttpFaultCases();

// The case's name, for test names and failure messages.
inline std::ostream& operator<<(std::ostream& out, const HttpFaultCase& faultCase) { return out << faultCase.name; }
