// Replaces the global allocation functions with plain malloc and free, so that one of them can be
// made to fail. The nothrow forms are replaced as well, since a sanitizer's own ones would not
// come here.
#include "sound/devices/failing_new.h"

#include <cstdlib>
#include <new>

namespace korvan::testing {
namespace {

struct AllocationFailure {
  int countdown = 0;  // 0: disarmed
  bool happened = false;
};

AllocationFailure the_failure;

}  // namespace

void fail_allocation(int nth) { the_failure = {nth, false}; }

bool allocation_failed() {
  const bool happened = the_failure.happened;
  the_failure = {};
  return happened;
}

namespace {

void* allocate(std::size_t size) noexcept {
  if (the_failure.countdown > 0 && --the_failure.countdown == 0) {
    the_failure.happened = true;
    return nullptr;
  }
  return std::malloc(size == 0 ? 1 : size);
}

void* allocate_or_throw(std::size_t size) {
  void* p = allocate(size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace
}  // namespace korvan::testing

void* operator new(std::size_t size) { return korvan::testing::allocate_or_throw(size); }
void* operator new[](std::size_t size) { return korvan::testing::allocate_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return korvan::testing::allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return korvan::testing::allocate(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
