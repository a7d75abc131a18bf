// SPDX-License-Identifier: GPL-3.0-or-later
#include "outil.h"

#include <iostream>

// Drops the program name and returns the command's result as exit status.
int main(int argc, char** argv)
{
    return norva::banques::executer(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
