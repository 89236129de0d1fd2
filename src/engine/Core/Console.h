#pragma once

#include <functional>
#include <string_view>

namespace quillrun {

enum class Severity { Info, Warning, Error };

/// The engine's log. Lines go to standard error, unless a Redirect on this thread takes them.
class Console {
public:
    using Sink = std::function<void(Severity, std::string_view line)>;

    /// Sends this thread's lines to a sink for as long as it lives. Redirects nest.
    class Redirect {
    public:
        explicit Redirect(Sink sink);
        ~Redirect();
        Redirect(const Redirect&) = delete;
        Redirect& operator=(const Redirect&) = delete;

    private:
        Sink _sink;
        const Sink* _previous;
    };

    static void Write(Severity severity, std::string_view line);
    static void Info(std::string_view line) { Write(Severity::Info, line); }
    static void Warning(std::string_view line) { Write(Severity::Warning, line); }
    static void Error(std::string_view line) { Write(Severity::Error, line); }

    /// Whether a line reports a fault. The game's own logger marks its errors in the text, not by severity.
    static bool IsFault(Severity severity, std::string_view line);
};

} // namespace quillrun
