#include "net/testing/HttpFaultCases.h"

namespace {

using Reply = FaultyHttpServer::Reply;
using End = FaultyHttpServer::End;
using Outcome = HttpFaultOutcome;

constexpr char kOk[] = "HTTP/1.0 200 OK";

// More than one 4096-byte chunk, and no two chunks alike.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return bytes;
}

const std::string kBody = Pattern(6000);
const std::string kDripBody = Pattern(120);

std::string Head(const std::string& headerLines) { return FaultyHttpServer::Head(kOk, headerLines); }

std::string Length(std::size_t length) { return "Content-Length: " + std::to_string(length) + "\r\n"; }

std::map<std::string, Reply> At(Reply reply) { return {{kFaultFilePath, std::move(reply)}}; }

Outcome Body(const std::string& body) { return {Outcome::kBody, body}; }
Outcome ErrorPage(const std::string& body) { return {Outcome::kBody, body, true}; }
const Outcome kOpenFails{Outcome::kOpenFails, ""};
const Outcome kFails{Outcome::kFails, ""};

std::vector<HttpFaultCase> MakeCases() {
    const std::string whole = FaultyHttpServer::WithLength(kOk, kBody);
    const std::string redirect =
        FaultyHttpServer::Head("HTTP/1.0 302 Found", "Location: /moved\r\nContent-Length: 0\r\n");
    const std::string loop = FaultyHttpServer::Head(
        "HTTP/1.0 302 Found", "Location: " + std::string(kFaultFilePath) + "\r\nContent-Length: 0\r\n");
    // Name, replies, then the outcome for the socket client, the internet
    // library's client and the cache.
    return {
        // Sound answers, for reference.
        {"Ok", At({whole}), Body(kBody), Body(kBody), Body(kBody)},
        {"NoLengthEndsAtClose", At({Head("") + kBody}), Body(kBody), Body(kBody), Body(kBody)},
        // Slow, but never silent for as long as a time-out.
        {"SlowDrip", At({FaultyHttpServer::WithLength(kOk, kDripBody), std::string::npos, End::kClose, 3, 10}),
         Body(kDripBody), Body(kDripBody), Body(kDripBody)},

        // Error answers: the socket client wants 200; the internet library
        // hands out whatever page came.
        {"NotFound", At({FaultyHttpServer::WithLength("HTTP/1.0 404 Not Found", "missing")}), kOpenFails,
         ErrorPage("missing"), kFails},
        {"ServerError", At({FaultyHttpServer::WithLength("HTTP/1.0 500 Internal Server Error", "broken")}),
         kOpenFails, ErrorPage("broken"), kFails},
        {"PartialNotAskedFor", At({FaultyHttpServer::Head("HTTP/1.0 206 Partial Content",
                                                           "Content-Range: bytes 0-5999/6000\r\n" + Length(kBody.size())) +
                                   kBody}),
         kOpenFails, Body(kBody), kFails},
        {"NotHttp", At({"SSH-2.0-nothing here\r\n\r\n"}), kOpenFails, kOpenFails, kFails},
        {"EmptyReply", At({""}), kOpenFails, kOpenFails, kFails},

        // Wrong lengths.
        {"LengthLongerThanBody", At({Head(Length(kBody.size() + 100)) + kBody}), kFails, kFails, kFails},
        {"LengthShorterThanBody", At({Head(Length(100)) + kBody}), Body(kBody.substr(0, 100)),
         Body(kBody.substr(0, 100)), Body(kBody.substr(0, 100))},
        {"LengthNotANumber", At({Head("Content-Length: plenty\r\n") + kBody}), Body(kBody), kOpenFails, Body(kBody)},
        {"LengthBeyond32Bits", At({Head("Content-Length: 99999999999\r\n") + kBody}), kOpenFails, kFails,
         kFails},

        // Connections that end or go silent too early.
        {"CloseInHead", At({whole, 20}), kOpenFails, kOpenFails, kFails},
        {"CloseInBody", At({whole, whole.size() - 1000}), kFails, kFails, kFails},
        {"ResetInBodyWithoutLength", At({Head("") + kBody, 3000, End::kReset}), kFails, kFails, kFails},
        {"StallBeforeHead", At({whole, 0, End::kHold}), kOpenFails, kOpenFails, kFails},
        {"StallInBody", At({whole, whole.size() - 1000, End::kHold}), kFails, kFails, kFails},

        // Redirects: only the internet library follows them.
        {"RedirectLoop", At({loop}), kOpenFails, kOpenFails, kFails},
        {"RedirectToWorkingPath", {{kFaultFilePath, {redirect}}, {"/moved", {whole}}}, kOpenFails, Body(kBody),
         kFails},

        // Header lines longer than the socket client's line buffer, and than
        // any client takes.
        {"LongHeaderLine", At({Head("X-Padding: " + std::string(5000, 'p') + "\r\n" + Length(kBody.size())) + kBody}),
         kOpenFails, Body(kBody), kFails},
        {"HugeHeaderLine",
         At({Head("X-Padding: " + std::string(300000, 'p') + "\r\n" + Length(kBody.size())) + kBody}), kOpenFails,
         kOpenFails, kFails},
    };
}

}  // namespace

const std::vector<HttpFaultCase>& HttpFaultCases() {
    static const std::vector<HttpFaultCase> cases = MakeCases();
    return cases;
}
