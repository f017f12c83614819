/*
 * Runs the xmlres tool on the process's standard output and error streams.
 */
#include <iostream>

#include "tools/XmlResProgram.h"

int main(int argc, char** argv) { return RunXmlRes(argc, argv, std::cout, std::cerr); }
