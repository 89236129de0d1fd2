/*
 * Wraps a CLI11 application. Options and flags are registered first; Parse then feeds the values
 * it finds to their readers, and turns a request for help into a plain false.
 */
#include "platform/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace quillrun {

CommandLine::CommandLine(std::string program, std::string description, std::string footer)
    : _app(std::make_unique<CLI::App>(std::move(description), std::move(program))) {
    _app->footer(std::move(footer));
}

// Defaulted here, where CLI::App is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(std::string name, std::string valueName, std::string help, Reader read) {
    const auto readNamingFaults = [name, read = std::move(read)](const std::string& value) {
        try {
            read(value);
        } catch (const std::runtime_error& error) {
            // The reader knows the fault but not the option, so the name is put in front here.
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    };
    CLI::Option* option = _app->add_option_function<std::string>(name, readNamingFaults, std::move(help));
    option->type_name(std::move(valueName));
    if (option->nonpositional())
        option->take_last();
}

void CommandLine::AddFlag(std::string name, std::string help, bool& flag) {
    _app->add_flag(std::move(name), flag, std::move(help));
}

bool CommandLine::Parse(const std::vector<std::string>& arguments) {
    try {
        // CLI11 takes the arguments of a vector from its back, so they go in reversed.
        _app->parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", _app->help());
        return false;
    }
    return true;
}

} // namespace quillrun
