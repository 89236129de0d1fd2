#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace quillrun {

/// Holds what would otherwise be static variables, so that all of it ends with the engine. Each value has a
/// slot number that is the same in every store, and is made when it is first asked for.
class LocalStore {
public:
    /// Becomes the store of this thread, which must have none.
    LocalStore();
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    static std::size_t NewSlot();

    template <class T, class... Args>
    static T& At(std::size_t slot, const Args&... args) {
        void* value = Find(slot);
        return *static_cast<T*>(value ? value : Keep(slot, Value(new T(args...), &Delete<T>)));
    }

    /// Destroys the values, the newest first.
    void Clear();

private:
    using Value = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::size_t slot;
        Value value;
    };

    template <class T>
    static void Delete(void* value) {
        delete static_cast<T*>(value);
    }

    static void* Find(std::size_t slot) {
        return _current && slot < _current->_bySlot.size() ? _current->_bySlot[slot] : nullptr;
    }
    static void* Keep(std::size_t slot, Value value);

    static inline constinit thread_local LocalStore* _current = nullptr;
    std::vector<void*> _bySlot;
    std::vector<Entry> _entries;
};

} // namespace quillrun
