#pragma once
// A piece of class-wide state (a single instance, a shared flag, an event
// list) whose declaration is its reset: it holds the value it was declared
// with and gets it back whenever a new engine starts or one ends, so no run
// sees what an earlier one left behind.
//
//     static inline engine::ClassWide<bool> limitAds{false};
//
// A holder of a class type is that type (it derives from it); one of a
// scalar type converts to a reference to its value.
#include <type_traits>
#include <utility>

namespace engine {

class ClassWideState {
public:
    // Gives every class-wide holder of the program its declared value again.
    static void ResetAll();

    ClassWideState(const ClassWideState&) = delete;
    ClassWideState& operator=(const ClassWideState&) = delete;

protected:
    ClassWideState();
    ~ClassWideState() = default;

private:
    virtual void Reset() = 0;
    ClassWideState* next_;
};

template <class T, bool = std::is_class_v<T>>
class ClassWide;

template <class T>
class ClassWide<T, true> : public T, private ClassWideState {
public:
    template <class... Args>
    explicit ClassWide(Args&&... args) : T(args...), declared_(std::forward<Args>(args)...)
    {
    }
    using T::operator=;

private:
    void Reset() override { static_cast<T&>(*this) = declared_; }
    const T declared_;
};

template <class T>
class ClassWide<T, false> : private ClassWideState {
public:
    explicit ClassWide(T declared) : value_(declared), declared_(declared) {}
    ClassWide& operator=(T value)
    {
        value_ = value;
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }

private:
    void Reset() override { value_ = declared_; }
    T value_;
    const T declared_;
};

}  // namespace engine
