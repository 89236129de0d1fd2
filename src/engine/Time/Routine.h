#pragma once

#include "engine/Core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace quillrun {

/// Undoes what a routine took, such as a paused layout or a busy mark, when the routine's frame goes: at its
/// end, or when its owner or one of its scopes ends it. Nothing is done once `owner` is gone.
///
///     layout.setEnabled(false);
///     const AtEnd resume(*this, [layout = Ref(layout)] { if (layout) layout->setEnabled(true); });
template <class Undo>
class [[nodiscard]] AtEnd {
public:
    AtEnd(Lifetime owner, Undo undo) : _owner(owner), _undo(std::move(undo)) {}
    ~AtEnd() {
        if (_owner.alive())
            _undo();
    }
    AtEnd(const AtEnd&) = delete;
    AtEnd& operator=(const AtEnd&) = delete;

private:
    Lifetime _owner;
    Undo _undo;
};

/// The two moments of a frame at which routines go on.
enum class FramePhase { Update, EndOfFrame };

class Wait;

/// A function that spreads over frames. Component::Run starts it; it goes on at once up to its first wait.
///
///     Routine ChestController::Open(Ref<Node> popup) {
///         co_await Seconds(0.2f);
///         co_await WhileExists(popup);
///         co_await Sparkle();    // another routine, to its end
///     }
///
/// A `co_await` is a frame boundary: whatever the routine waits for, the scene may change under it before it
/// goes on, and a rebuilt list destroys the nodes that it held. So no reference or pointer to a scene object
/// lives across one (`scripts/check-routines` holds the routines to that). What may cross is a `Ref`, read
/// again after the wait; a scalar, a value or a singleton; and the lifetimes of `Component::Run`, with
/// which a routine that walks a list ends when the list is built again. Whatever a routine takes, such as a
/// hold on touches or a paused layout, it keeps in a local that gives it back however the routine ends.
///
/// Take parameters by value, and keep each `co_await` a whole statement of scalars and named locals: GCC 12
/// destroys some temporaries in such a statement twice.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;

        Wait* waiting = nullptr;
    };
    using Handle = std::coroutine_handle<promise_type>;
    class Awaiter;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Goes on if the present wait is over. Answers whether the routine has ended.
    bool Advance(FramePhase phase);

    Awaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Something that a routine can wait for.
class Wait {
public:
    virtual bool IsOver(FramePhase phase) = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().waiting = this; }
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class Routine::Awaiter final : public Wait {
public:
    explicit Awaiter(Routine routine) : _routine(std::move(routine)) {}

    bool await_ready() { return _routine.Advance(FramePhase::Update); }
    bool IsOver(FramePhase phase) override { return _routine.Advance(phase); }

private:
    Routine _routine;
};

inline Routine::Awaiter Routine::operator co_await() && {
    return Awaiter(std::move(*this));
}

/// Waits for this much game time, and at least until the next frame.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsOver(FramePhase phase) override;

private:
    double _due;
    std::int64_t _frame;
};

/// Waits for this much time whatever the time scale.
class UnscaledSeconds final : public Wait {
public:
    explicit UnscaledSeconds(float seconds);
    bool IsOver(FramePhase phase) override;

private:
    double _due;
    std::int64_t _frame;
};

inline Seconds NextFrame() {
    return Seconds(0);
}

/// Waits until a frame has been laid out, just before it is drawn.
class EndOfFrame final : public Wait {
public:
    EndOfFrame() {}
    bool IsOver(FramePhase phase) override { return phase == FramePhase::EndOfFrame; }
};

/// Waits until the condition holds, asking once a frame; not at all when it holds already.
template <class Condition>
class Until final : public Wait {
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "Capture only `this`, references, Refs and scalars");

public:
    explicit Until(Condition condition) : _condition(condition) {}

    bool await_ready() { return _condition(); }
    bool IsOver(FramePhase phase) override { return phase == FramePhase::Update && _condition(); }

private:
    Condition _condition;
};

/// Waits until an object is gone. A null one counts as gone.
class WhileExists final : public Wait {
public:
    explicit WhileExists(Lifetime lifetime) : _lifetime(lifetime) {}
    explicit WhileExists(const Object* object) : _lifetime(object ? object->lifetime() : Lifetime()) {}
    template <class T>
    explicit WhileExists(const Ref<T>& object) : _lifetime(object.lifetime()) {}

    bool await_ready() const { return !_lifetime.alive(); }
    bool IsOver(FramePhase phase) override { return phase == FramePhase::Update && !_lifetime.alive(); }

private:
    Lifetime _lifetime;
};

} // namespace quillrun
