#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace quillrun {

/// A program's options and its --help. It keeps CLI11, which is slow to compile, in one source file.
class CommandLine {
public:
    /// Takes an option's value, and throws std::runtime_error when it is a bad one.
    using Reader = std::function<void(const std::string& value)>;

    CommandLine(std::string program, std::string description, std::string footer = {});
    ~CommandLine();

    /// A name without dashes is positional. Of an option that is given twice, the last counts.
    void AddOption(std::string name, std::string valueName, std::string help, Reader read);
    void AddFlag(std::string name, std::string help, bool& flag);

    /// Answers false when the help was asked for, and printed. Throws std::runtime_error on a bad argument.
    [[nodiscard]] bool Parse(const std::vector<std::string>& arguments);

private:
    std::unique_ptr<CLI::App> _app;
};

} // namespace quillrun
