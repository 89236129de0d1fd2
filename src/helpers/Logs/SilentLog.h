#pragma once

#include <string_view>

namespace quillrun {

/// The diagnostic channels that Log and KxLog share. The shipped game writes none of them.
class SilentLog {
public:
    static void Info(std::string_view) {}
    static void Warning(std::string_view) {}
    static void Red(std::string_view) {}
    static void Green(std::string_view) {}
    static void Blue(std::string_view) {}
    static void Yellow(std::string_view) {}
    static void White(std::string_view) {}
    static void Magenta(std::string_view) {}
    static void Violet(std::string_view) {}
    static void Black(std::string_view) {}
};

} // namespace quillrun
