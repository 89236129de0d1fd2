#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace quillrun {

/// A command could not do what it was asked. The message says why, in one line.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a script line, taken one by one. Each taker throws DriveError when the word is missing or
/// wrong.
class Arguments {
public:
    /// The line must outlive this object.
    explicit Arguments(std::string_view line);

    bool empty() const { return _rest.empty(); }
    /// Takes these words if they come next.
    bool Skip(std::string_view words);

    std::string Word();
    /// All that is left, spaces included.
    std::string Rest();
    double Number();
    std::int64_t Integer();
    /// A number that is not negative.
    double Seconds();

    /// The value that the next word names, whatever its case.
    template <class T, std::size_t Count>
    T OneOf(const std::pair<std::string_view, T> (&choices)[Count]) {
        const std::string word = Word();
        std::string names;
        for (const auto& [name, value] : choices) {
            if (SameLetters(name, word))
                return value;
            names.append(names.empty() ? "" : ", ").append(name);
        }
        throw DriveError("'" + word + "' is not one of " + names);
    }

    void ExpectEnd() const;

private:
    static bool SameLetters(std::string_view a, std::string_view b);
    void Drop(std::size_t count);

    std::string_view _rest;
};

} // namespace quillrun
