/*
 * Passes the command-line arguments, without the program's own name, to Program, and turns an
 * escaping standard exception into a message and a failure code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/Program.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        app::Program program(std::cout, std::cerr, [](const char* name) { return std::getenv(name); });
        return program.Run(args);
    } catch (const std::exception& e) {
        std::cerr << "checkpoint: " << e.what() << "\n";
        return EXIT_FAILURE;
    }
}
