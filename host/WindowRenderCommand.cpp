/*
 * Parses the words of the render command into a RenderRequest and carries it out. Run snapshots
 * either the whole screen or one live window found by its full dotted name, encodes the picture as
 * PNG and reports the file's size. Parse must succeed before Run is called. Run reports each
 * failure as one line on the error stream and returns kExitFailure.
 */
#include "host/WindowRenderCommand.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "host/ContainerXmlUISystem.h"
#include "platform/CWnd.h"
#include "platform/PixelImage.h"
#include "platform/PngEncoder.h"
#include "platform/gdi/WindowSnapshot.h"

namespace {

// Every parse failure ends with the usage line, so the caller can print the error as it is.
bool Fail(const std::string& problem, std::string& error) {
    error = problem + "\n" + WindowRenderCommand::kUsageLine;
    return false;
}

}  // namespace

bool WindowRenderCommand::Parse(const std::vector<std::string>& args, RenderRequest& request, std::string& error) {
    // Resets the request so that a reused request keeps nothing from an earlier parse.
    request = RenderRequest{};
    bool hasOut = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--out") {
            // This check comes before reading args[i + 1]. The index then steps past the file
            // name, so the name is not taken as NAME.
            if (i + 1 >= args.size()) return Fail("missing FILE.png after --out", error);
            if (hasOut) return Fail("--out given twice for render", error);
            request.out = args[++i];
            hasOut = true;
        } else if (arg == "--all") {
            if (request.all || !request.window.empty()) return Fail("render takes one NAME or --all", error);
            request.all = true;
        } else if (arg.rfind("--", 0) == 0) {
            return Fail("unknown option for render: " + arg, error);
        } else {
            if (request.all || !request.window.empty()) return Fail("render takes one NAME or --all", error);
            request.window = arg;
        }
    }
    if (!request.all && request.window.empty()) return Fail("missing NAME or --all for render", error);
    // An empty FILE given after --out fails here too.
    if (!hasOut || request.out.empty()) return Fail("missing --out FILE.png for render", error);
    return true;
}

int WindowRenderCommand::Run(const RenderRequest& request) {
    PixelImage image;
    std::string error;
    if (request.all) {
        if (!WindowSnapshot::OfScreen(&image, &error)) {
            m_err << "tetrad-host: cannot render the screen: " << error << "\n";
            return kExitFailure;
        }
    } else {
        CWnd* window = ContainerXmlUISystem::FindLiveWindow(request.window.c_str());
        if (window == nullptr) {
            m_err << "tetrad-host: no live window named " << request.window << "; `windows` lists them\n";
            return kExitFailure;
        }
        if (!WindowSnapshot::OfWindow(window->GetSafeHwnd(), &image, &error)) {
            m_err << "tetrad-host: cannot render " << request.window << ": " << error << "\n";
            return kExitFailure;
        }
    }
    // The screen composite is written as opaque RGB. A single window keeps its alpha, and the
    // encoder is told its pixels are premultiplied.
    const PngEncoder::Alpha alpha = request.all ? PngEncoder::Alpha::None : PngEncoder::Alpha::Premultiplied;
    if (!PngEncoder::Write(request.out, image, alpha, &error)) {
        m_err << "tetrad-host: " << error << "\n";
        return kExitFailure;
    }
    // The size is only for the message. With the error_code overload a failed read does not throw;
    // it gives static_cast<uintmax_t>(-1) instead.
    std::error_code ignored;
    const auto bytes = std::filesystem::file_size(request.out, ignored);
    m_out << "wrote " << request.out << " (" << image.width << " x " << image.height << " pixels, " << bytes
          << " bytes)\n";
    return kExitOk;
}
