/*
 * Turns the command line into the driver's options and plays a script with them, sending the
 * replies to standard output. The exit status is a success only if the whole script succeeded and
 * the engine counted no faults.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/boot/command_line.h"
#include "tests/driver/script.h"

namespace {

bool drive(const driver::Driver::Options& options, const std::string& scriptFile) {
    std::ifstream file(scriptFile);
    driver::Driver driver(options);
    // Without a name the file stream stays unopened and unread, and standard input takes its
    // place.
    return driver::runScript(driver, options.seed, scriptFile.empty() ? std::cin : file, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    driver::Driver::Options options;
    std::string now;
    std::string script;

    CLI::App program("Plays Pelloran World without a window, from a script of one command a line.");
    app::addLaunchOptions(program, options.launch);
    program.add_option("--seed", options.seed, "Seeds the app's random numbers and the monkey's");
    program.add_option("--now", now, "What the clock shows at the start: 'YYYY-MM-DD HH:MM:SS'")
        ->check([](const std::string& text) { return platform::clock::parse(text) ? "" : "not a date and time"; });
    program.add_option("--latency", options.latency, "How many steps late I/O reports")->check(CLI::NonNegativeNumber);
    program.add_option("script", script, "The commands; without it, standard input")->check(CLI::ExistingFile);
    CLI11_PARSE(program, argc, argv);
    options.now = platform::clock::parse(now);

    try {
        // The left side runs first, so the faults are counted after the script has ended and
        // drive() has destroyed its Driver.
        return drive(options, script) && engine::faults::count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "pelloran-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
