/*
 * Closes a file descriptor when its owner goes; -1 stands for none. Declaring the moves rules out
 * copies, so no two objects close the same number.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace quillrun {

/// Owns an open file, or none.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : _number(number) {}
    ~FileDescriptor() {
        if (_number >= 0)
            close(_number);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    // After the swap, `other` closes the former file when it is destroyed.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }

    explicit operator bool() const { return _number >= 0; }
    int number() const { return _number; }

private:
    int _number;
};

} // namespace quillrun
