// The tetrad-host program: loads the resources, creates the main window,
// loads the modules, runs their start-up call and carries out its commands
// (several, chained with "then"). Returns the process exit code.
#pragma once

#include <iosfwd>

int RunHostProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
