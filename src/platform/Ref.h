// Safe references: a Ref to an object or component reads as absent once the
// target has been destroyed, so "skip it if it is gone" needs no bookkeeping.
#pragma once

#include <memory>

namespace bb {

// Base of everything a Ref can point at. The shared cell holds the live
// address and is cleared when the target dies; Refs keep the cell alive.
class Tracked {
 public:
  Tracked() : cell_(std::make_shared<Tracked*>(this)) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { *cell_ = nullptr; }

  const std::shared_ptr<Tracked*>& Cell() const { return cell_; }
  // Called when the target is destroyed but its memory is still in use.
  void MarkDead() { *cell_ = nullptr; }
  bool Alive() const { return *cell_ != nullptr; }

 private:
  std::shared_ptr<Tracked*> cell_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit on purpose, fields are assigned from raw pointers
    if (target) cell_ = static_cast<const Tracked*>(target)->Cell();
  }
  template <class U>
  Ref(const Ref<U>& other) : cell_(other.RawCell()) {
    static_assert(std::is_convertible_v<U*, T*>);
  }

  T* get() const { return cell_ && *cell_ ? static_cast<T*>(*cell_) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { cell_.reset(); }
  const std::shared_ptr<Tracked*>& RawCell() const { return cell_; }

 private:
  std::shared_ptr<Tracked*> cell_;
};

}  // namespace bb
