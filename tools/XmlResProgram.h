// The xmlres tool for skin authors: encipher and decipher resource files,
// check that a resource set loads (and where and why it stops), and show
// what attribute text evaluates to. Returns the process exit code.
#pragma once

#include <iosfwd>

int RunXmlRes(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
