// Feeds arbitrary bytes to the HTTP response head parser one byte at a time,
// as the socket client does, and splits them as a URL. Checks what callers
// rely on: a parsed head never reports a negative range start or a length
// below -1, a failed head accepts no further bytes, and a split URL keeps
// its host within the limit, a usable port range and a path from '/'.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/HttpResponseHead.h"
#include "net/HttpUrl.h"

namespace {

void CheckHead(const uint8_t* data, size_t size) {
    HttpResponseHead head;
    size_t used = 0;
    while (used < size && !head.IsDone()) head.Feed(static_cast<char>(data[used++]));
    if (used > HttpResponseHead::kMaxHead) std::abort();
    if (head.ContentLength() < -1 || head.RangeStart() < 0) std::abort();
    if (head.GetState() == HttpResponseHead::State::Failed && used < size &&
        head.Feed(static_cast<char>(data[used])) != HttpResponseHead::State::Failed) {
        std::abort();
    }
}

void CheckUrl(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    HttpUrl url = HttpUrl::Split(text.c_str());
    if (url.host.size() > HttpUrl::kMaxHost) std::abort();
    if (url.port < 0 || url.port > 65535) std::abort();
    if (url.path.empty() || url.path[0] != '/') std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 200000) return 0;
    CheckHead(data, size);
    CheckUrl(data, size);
    return 0;
}
