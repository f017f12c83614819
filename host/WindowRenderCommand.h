// tetrad-host `render NAME --out FILE.png`: redraws the live window of a
// full dotted name with its whole window tree and writes it as it would
// show on the screen to a PNG file (RGBA: where its top-level window's
// region, colour key or layered alpha lets the screen through, the picture
// is transparent the same way). `render --all --out FILE.png` writes every
// visible top-level window composed as on the screen, over the desktop
// colour, cut to the union of their rectangles (RGB). Prints
//
//     wrote FILE.png (800 x 600 pixels, 5123 bytes)
//
// An unknown or hidden window or a file that cannot be written is a
// failure with a one-line message.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct RenderRequest {
    std::string window;  // empty with `all`
    bool all = false;
    std::string out;
};

class WindowRenderCommand {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailure = 1;
    static constexpr const char* kUsageLine = "usage: tetrad-host render (NAME | --all) --out FILE.png";

    WindowRenderCommand(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    // The words after "render"; false with a message (ending in the usage
    // line) when they are not NAME or --all, and --out FILE.
    static bool Parse(const std::vector<std::string>& args, RenderRequest& request, std::string& error);

    int Run(const RenderRequest& request);

private:
    std::ostream& m_out;
    std::ostream& m_err;
};
