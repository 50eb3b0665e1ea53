/*
 * Runs the feed command line on the process's arguments and standard streams.
 */
#include "tools/feed/CommandLine.h"

#include <iostream>

int main(int argc, char** argv) {
    return FeedTool::RunCommandLine(argc, argv, std::cout, std::cerr);
}
