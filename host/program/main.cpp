/*
 * Hands the command line and the standard streams to RunHostProgram, whose result becomes the exit
 * code.
 */
#include <iostream>

#include "host/HostProgram.h"

int main(int argc, char** argv) { return RunHostProgram(argc, argv, std::cout, std::cerr); }
