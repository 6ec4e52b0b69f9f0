#pragma once
// A handle to a scene object or component that reads empty once its target is destroyed.
#include <memory>

namespace engine {

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}                           // NOLINT: an empty handle
    Handle(const std::shared_ptr<T>& p) : ptr_(p) {}    // NOLINT
    Handle(std::weak_ptr<T> p) : ptr_(std::move(p)) {}  // NOLINT
    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.Weak()) {}  // NOLINT: upcast

    // The target, or nullptr once it is destroyed. Valid until the end of the frame.
    T* Get() const { return ptr_.lock().get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool Empty() const { return ptr_.expired(); }
    void Reset() { ptr_.reset(); }
    const std::weak_ptr<T>& Weak() const { return ptr_; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
