// `xmlres render`: loads a resource set into this process's framework
// instances, creates one top-level window of it from its descriptor with the
// XML UI system alone (no host, no module: a window the set gives to a
// module's custom window factory is created as its descriptor's own window
// class), shows it, redraws it and writes it as it would show on the screen
// to a PNG file (RGBA: transparent where its window region, colour key or
// layered alpha lets the screen through).
#pragma once

#include <iosfwd>
#include <string>

class XmlResRender {
public:
    struct Request {
        std::string root;
        std::string specific;
        std::string main;
        std::string window;
        std::string out;
    };

    // Prints "wrote FILE (W x H pixels, N bytes)" and returns true; false
    // after a one-line message when the set does not load, the window is
    // unknown, not a top-level window or cannot be created, or the file
    // cannot be written.
    static bool Run(const Request& request, std::ostream& out, std::ostream& err);
};
