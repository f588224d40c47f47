#pragma once
// Weak handles to engine objects. Every object carries a small shared life token that is
// cleared when the object is destroyed; a Ref holds the token, so a stale handle reads as empty
// instead of dangling. Statics and events keep Refs, never raw pointers, across scene changes.
#include <memory>

namespace engine {

class Object;

struct LifeToken {
  Object* object = nullptr;  // cleared on destruction
};

class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>(LifeToken{this})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->object = nullptr; }
  const std::shared_ptr<LifeToken>& life() const { return life_; }

 private:
  std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : life_(object ? object->life() : nullptr), object_(object) {}
  template <class U>
  Ref(const Ref<U>& other) : life_(other.token()), object_(other.get()) {}

  T* get() const { return life_ && life_->object ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    life_.reset();
    object_ = nullptr;
  }
  const std::shared_ptr<LifeToken>& token() const { return life_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<LifeToken> life_;
  T* object_ = nullptr;
};

}  // namespace engine
