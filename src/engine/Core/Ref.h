#pragma once

#include "engine/Core/Object.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

namespace quillrun {

namespace detail {
[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);
}

/// A pointer to an Object that reads as null once the object is gone. Following a null Ref throws; the engine
/// logs that as an error and abandons the one callback. T may be incomplete, or an interface of the object.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(U* object)
            : _object(object), _lifetime(object ? object->lifetime() : Lifetime()) {}

        template <class U>
            requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(U& object)
                : Ref(&object) {}

            template <class U>
                requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
            Ref(const Ref<U>& other) : _object(other.get()), _lifetime(other.lifetime()) {}

            /// The object, or null. The pointer is good until the end of the frame.
            T* get() const {
                return _lifetime.alive() ? _object : nullptr;
            }
            Lifetime lifetime() const {
                return _lifetime;
            }

            explicit operator bool() const {
                return _lifetime.alive();
            }
            T& operator*() const {
                if (!_lifetime.alive())
                    detail::ThrowNullRef(typeid(T*));
                return *_object;
            }
            T* operator->() const {
                return &**this;
            }

            bool operator==(const Ref& other) const {
                return get() == other.get();
            }
            bool operator==(const T* other) const {
                return get() == other;
            }
            bool operator==(std::nullptr_t) const {
                return !*this;
            }

        private:
            T* _object = nullptr;
            Lifetime _lifetime;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

} // namespace quillrun
