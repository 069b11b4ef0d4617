/*
 * Runs one build from the command line and exits with 0 when it succeeds, or logs the failure and
 * exits with 1.
 */
#include <CLI/CLI.hpp>

#include "content/builder/core/build.h"
#include "content/builder/core/sources.h"
#include "content/builder/recipes/recipes.h"
#include "platform/log.h"

int main(int argc, char** argv) {
    std::filesystem::path source;
    content::BuildFolders folders{.cache = content::defaultCacheFolder()};

    CLI::App command("Builds the pictures, sounds and bundles of Pelloran World.");
    command.add_option("--source", source, "The content/ folder of the project")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("--output", folders.output, "Where the built content goes")->required();
    command.add_option("--cache", folders.cache, "Where finished work is kept for reuse")->capture_default_str();
    // Returns from `main` here after --help or a bad option.
    CLI11_PARSE(command, argc, argv);

    try {
        // Has to come before the plan is made, as reading any source needs the folder.
        content::setSourceFolder(source);
        const content::BuildReport report = content::build(content::planEverything(), folders);
        // A build that finds everything up to date prints nothing.
        if (report.written + report.removed > 0) {
            fmt::print("content: {} files written, {} removed, {} assets made anew\n", report.written, report.removed,
                       report.made);
        }
        return 0;
    } catch (const std::exception& failure) {
        platform::logs::error("{}", failure.what());
        return 1;
    }
}
