/*
 * Hands the arguments to RunCommandLine and returns its result as exit code.
 */
#include "tools/sessiongen/CommandLine.h"

int main(int argc, char** argv) {
    return SessionGen::RunCommandLine(argc, argv);
}
