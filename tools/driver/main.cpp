/*
 * Hands standard input and output to RunScript, with a Driver built inside App::Main's callback.
 */
#include <iostream>

#include "driver/Script.h"

int main(int argc, char** argv) {
    using namespace Brindlecove;
    return App::Main(argc, argv, App::Player::Script, [](const App::Options& options) {
        Tools::Driver driver(options);
        Tools::RunScript(driver, std::cin, std::cout);
    });
}
