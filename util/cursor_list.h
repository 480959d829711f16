#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "util/text_equal.h"

namespace ordwright {

// What the find variants compare for an element type. Specialise it with any
// of these static members the element type offers:
//   static std::string_view Name(const T&);        first-field name
//   static std::string_view SecondName(const T&);  second-field name
//   static std::int32_t IntKey(const T&);          second-field integer key
template <typename T>
struct CursorListKeys;

// A doubly linked list of element pointers with a cursor: the current node and
// its 0-based index. The list owns its nodes and never its elements; callers
// that own elements free them before removing their nodes. Iteration, seek and
// find all move the cursor; finds start at the cursor and wrap around.
//
// An empty list has no cursor and cursor index -1. A walk past the last node
// leaves no cursor and the index equal to the count.
template <typename T>
class CursorList {
 public:
  CursorList() = default;
  CursorList(const CursorList &) = delete;
  CursorList &operator=(const CursorList &) = delete;
  ~CursorList() { Clear(); }

  // New node at the end; it becomes the cursor. Returns true.
  bool Append(T *element) {
    Node *node = LinkAfter(last_, element);
    cursor_ = node;
    cursor_index_ = count_ - 1;
    return true;
  }

  // n < 0 puts the new node first, n >= count appends; otherwise the new node
  // gets index n. The new node becomes the cursor.
  bool InsertAt(std::int32_t n, T *element) {
    if (n >= count_) return Append(element);
    if (n < 0) {
      cursor_ = LinkAfter(nullptr, element);
      cursor_index_ = 0;
      return true;
    }
    Seek(n);
    cursor_ = LinkAfter(cursor_->prev, element);
    cursor_index_ = n;
    return true;
  }

  // Moves the cursor to index n. From a cursor, steps of 0 and +-1 are taken
  // directly; anything else walks from the first node. Past the end there is
  // no cursor and the index equals the count; a negative n gives the first node.
  void Seek(std::int32_t n) {
    if (cursor_ != nullptr) {
      if (n == cursor_index_) return;
      if (n == cursor_index_ + 1) return Next();
      if (n == cursor_index_ - 1) {
        cursor_ = cursor_->prev;
        --cursor_index_;
        return;
      }
    }
    Rewind();
    for (std::int32_t i = 0; i < n && cursor_ != nullptr; ++i) Next();
  }

  void Rewind() {
    cursor_ = first_.get();
    cursor_index_ = cursor_ != nullptr ? 0 : -1;
  }

  void Next() {
    if (cursor_ == nullptr) return;
    cursor_ = cursor_->next.get();
    ++cursor_index_;
  }

  // Unlinks and frees the cursor node, never its element. The cursor moves to
  // the successor (which takes the removed node's index), or to the
  // predecessor when the last node was removed. Does nothing without a cursor.
  void RemoveCurrent() {
    Node *removed = cursor_;
    if (removed == nullptr) return;
    Node *prev = removed->prev;
    std::unique_ptr<Node> owned = std::move(prev != nullptr ? prev->next : first_);
    if (removed == last_) {
      last_ = prev;
      cursor_ = prev;
      --cursor_index_;
    } else {
      owned->next->prev = prev;
      cursor_ = owned->next.get();
    }
    (prev != nullptr ? prev->next : first_) = std::move(owned->next);
    --count_;
  }

  // Frees every node from the front, iteratively so that long lists cannot
  // exhaust the stack.
  void Clear() {
    while (first_ != nullptr) first_ = std::move(first_->next);
    cursor_ = nullptr;
    last_ = nullptr;
    count_ = 0;
    cursor_index_ = -1;
  }

  std::int32_t Count() const { return count_; }
  std::int32_t CursorIndex() const { return cursor_index_; }
  // The cursor's element, or nullptr without a cursor.
  T *Current() const { return cursor_ != nullptr ? cursor_->element : nullptr; }
  T *First() const { return first_ != nullptr ? first_->element : nullptr; }
  T *Last() const { return last_ != nullptr ? last_->element : nullptr; }

  // Searches from the cursor to the last node, then from the first node up to
  // where it started. Found: true, with the cursor on the match. Not found:
  // false, no cursor, index -1. An empty list returns false and changes nothing.
  template <typename Predicate>
  bool FindIf(Predicate matches) {
    if (count_ == 0) return false;
    if (cursor_ == nullptr) Rewind();
    const std::int32_t start = cursor_index_;
    for (; cursor_ != nullptr; Next()) {
      if (cursor_->element != nullptr && matches(*cursor_->element)) return true;
    }
    for (Rewind(); cursor_ != nullptr && cursor_index_ < start; Next()) {
      if (cursor_->element != nullptr && matches(*cursor_->element)) return true;
    }
    cursor_ = nullptr;
    cursor_index_ = -1;
    return false;
  }

  // Name without regard to case. An empty key finds nothing and leaves the cursor.
  bool FindByName(std::string_view key) {
    return FindText(key, [key](const T &e) { return TextEqual(CursorListKeys<T>::Name(e), key); });
  }
  bool FindByNameExact(std::string_view key) {
    return FindText(key, [key](const T &e) {
      return TextEqual(CursorListKeys<T>::Name(e), key, CaseSensitivity::kSensitive);
    });
  }
  // The element itself, taken as a text, without regard to case.
  bool FindByText(std::string_view key)
    requires std::convertible_to<const T &, std::string_view>
  {
    return FindText(key, [key](const T &e) { return TextEqual(std::string_view(e), key); });
  }
  bool FindBySecondName(std::string_view key) {
    return FindText(key, [key](const T &e) {
      return TextEqual(CursorListKeys<T>::SecondName(e), key, CaseSensitivity::kSensitive);
    });
  }
  bool FindByKey(std::int32_t key) {
    return FindIf([key](const T &e) { return CursorListKeys<T>::IntKey(e) == key; });
  }

  // Visits every element from first to last without moving the cursor.
  template <typename Visitor>
  void ForEach(Visitor visit) const {
    for (const Node *node = first_.get(); node != nullptr; node = node->next.get()) visit(node->element);
  }

 private:
  struct Node {
    std::unique_ptr<Node> next;
    Node *prev = nullptr;
    T *element = nullptr;
  };

  template <typename Predicate>
  bool FindText(std::string_view key, Predicate matches) {
    if (key.empty()) return false;
    return FindIf(matches);
  }

  // Links a new node after `after` (at the front when nullptr); returns it.
  Node *LinkAfter(Node *after, T *element) {
    auto node = std::make_unique<Node>();
    node->element = element;
    node->prev = after;
    std::unique_ptr<Node> &slot = after != nullptr ? after->next : first_;
    node->next = std::move(slot);
    if (node->next != nullptr) {
      node->next->prev = node.get();
    } else {
      last_ = node.get();
    }
    slot = std::move(node);
    ++count_;
    return slot.get();
  }

  // Field order as documented: cursor, first, last, count, cursor index.
  Node *cursor_ = nullptr;
  std::unique_ptr<Node> first_;
  Node *last_ = nullptr;
  std::int32_t count_ = 0;
  std::int32_t cursor_index_ = -1;
};

}  // namespace ordwright
