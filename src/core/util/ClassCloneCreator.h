#pragma once
// Deep copies of the level model's records. A record that knows how to copy itself implements
// ICloneableClass; lists are copied item by item through Clone; everything else is copied by
// value (plain values) or shared (the elements of fixed arrays).
#include <array>
#include <list>
#include <memory>
#include <type_traits>
#include <vector>

namespace core {

template <class T>
class ICloneableClass {
 public:
  virtual ~ICloneableClass() = default;
  virtual T Clone() const = 0;
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsLinkedList : std::false_type {};
template <class T, class A>
struct IsLinkedList<std::list<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

class ClassCloneCreator {
 public:
  template <class T>
  static constexpr bool IsICloneable() {
    return std::is_base_of_v<ICloneableClass<T>, T>;
  }
  template <class T>
  static constexpr bool IsIList() {
    return detail::IsVector<T>::value;
  }
  template <class T>
  static constexpr bool IsICollection() {
    return detail::IsVector<T>::value || detail::IsLinkedList<T>::value || detail::IsArray<T>::value;
  }

  template <class T>
  static T Clone(const T& value) {
    if constexpr (IsICloneable<T>()) {
      return value.Clone();
    } else if constexpr (detail::IsVector<T>::value || detail::IsLinkedList<T>::value) {
      T copy;
      for (const auto& item : value) copy.push_back(Clone(item));
      return copy;
    } else if constexpr (detail::IsSharedPtr<T>::value) {
      using U = typename T::element_type;
      if constexpr (IsICloneable<U>()) {
        return value ? std::make_shared<U>(value->Clone()) : nullptr;
      } else {
        return value;  // other references are shared
      }
    } else {
      return value;
    }
  }

  template <class T>
  static std::vector<T> GetList() {
    return {};
  }
  template <class T>
  static std::list<T> GetLinkedList() {
    return {};
  }
};

}  // namespace core
