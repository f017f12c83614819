// A command line that cannot be carried out: what is wrong with it, for the
// program to print before its hint on usage (exit code 2).
#pragma once

#include <string>

struct UsageError {
    std::string message;
};
