#pragma once

#include "engine/Core/Random.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

namespace quillrun {

/// Picking from, and reordering, a list. Where an element is asked of an empty list the answer is the default
/// value, and no random number is drawn.
struct QvListExtension {
    /// Keeps a literal or a convertible argument from deciding the element type.
    template <class T>
    using Element = std::type_identity_t<T>;

    template <class T>
    static T First(const std::vector<T>& target) {
        return target.empty() ? T() : target.front();
    }

    template <class T>
    static T Last(const std::vector<T>& target) {
        return target.empty() ? T() : target.back();
    }

    template <class T>
    static T Any(const std::vector<T>& target) {
        return target.empty() ? T() : target[Random::Range(0, Count(target))];
    }

    /// Removes a random element and answers it.
    template <class T>
    static T ExtractAny(std::vector<T>& target) {
        if (target.empty())
            return T();
        const auto place = target.begin() + Random::Range(0, Count(target));
        T element = std::move(*place);
        target.erase(place);
        return element;
    }

    /// A random element, which moves to the end. The last `cooldown` places are not drawn, so it rests a
    /// while.
    template <class T>
    static T GetAny(std::vector<T>& target, int cooldown = 0) {
        const int candidates = Count(target) - cooldown;
        MoveBackAt(target, target.empty() || candidates < 2 ? 0 : Random::Range(0, candidates));
        return Last(target);
    }

    /// Nothing happens for an index outside the list.
    template <class T>
    static void MoveBackAt(std::vector<T>& target, int index) {
        if (index >= 0 && index < Count(target))
            std::rotate(target.begin() + index, target.begin() + index + 1, target.end());
    }

    template <class T>
    static void MoveBack(std::vector<T>& target, const Element<T>& item) {
        MoveBackAt(target, static_cast<int>(std::ranges::find(target, item) - target.begin()));
    }

    template <class T>
    static void RemoveFirst(std::vector<T>& target) {
        if (!target.empty())
            target.erase(target.begin());
    }

    template <class T>
    static void RemoveLast(std::vector<T>& target) {
        if (!target.empty())
            target.pop_back();
    }

    template <class T>
    static void Add(std::vector<T>& target, std::vector<T> items) {
        std::ranges::move(items, std::back_inserter(target));
    }

    /// Removes one occurrence, the first, for each of the items.
    template <class T>
    static void Remove(std::vector<T>& target, std::vector<T> items) {
        for (const T& item : items)
            if (const auto place = std::ranges::find(target, item); place != target.end())
                target.erase(place);
    }

protected:
    template <class T>
    static int Count(const std::vector<T>& target) {
        return static_cast<int>(target.size());
    }
};

} // namespace quillrun
