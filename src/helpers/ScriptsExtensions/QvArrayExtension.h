#pragma once

#include "helpers/ScriptsExtensions/QvListExtension.h"

#include <limits>

namespace quillrun {

/// Operations that leave a vector's length alone: whatever is longer or shorter is a copy.
struct QvArrayExtension : private QvListExtension {
    using QvListExtension::Any;
    using QvListExtension::Last;
    using QvListExtension::MoveBack;
    using QvListExtension::MoveBackAt;

    template <class T>
    static std::vector<T> ExtendedWith(std::vector<T> array, const Element<T>& newElement, int count = 1) {
        array.insert(array.end(), std::max(count, 0), newElement);
        return array;
    }

    template <class T>
    static std::vector<T> ExtendedWith(std::vector<T> array, std::vector<T> newElements) {
        Add(array, std::move(newElements));
        return array;
    }

    template <class T>
    static int LastIndex(const std::vector<T>& array) {
        return Count(array) - 1;
    }

    /// As a list's, except that without a cooldown the order stays as it is.
    template <class T>
    static T GetAny(std::vector<T>& array, int cooldown = 0) {
        return cooldown == 0 ? Any(array) : QvListExtension::GetAny(array, cooldown);
    }

    /// Places that the array does not reach hold the default value.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& array, int offset, int length) {
        std::vector<T> part(std::max(length, 0));
        for (int i = std::max(-offset, 0); i < length && offset + i < Count(array); ++i)
            part[i] = array[offset + i];
        return part;
    }

    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& array, int length) {
        return SubArray(array, 0, length);
    }

    /// Looks among the first `count` elements.
    template <class T>
    static bool Contains(const std::vector<T>& array, const Element<T>& element,
                         int count = std::numeric_limits<int>::max()) {
        const auto end = array.begin() + std::clamp(count, 0, Count(array));
        return std::find(array.begin(), end, element) != end;
    }
};

} // namespace quillrun
