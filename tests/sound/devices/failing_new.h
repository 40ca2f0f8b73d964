// Running out of memory on purpose: while armed, the chosen allocation made through operator new
// (the nothrow forms included) fails as if memory were exhausted. Single-threaded tests only.
#pragma once

namespace korvan::testing {

// The nth allocation from now (1 is the next one) fails; later ones succeed again.
void fail_allocation(int nth);
// Whether the armed failure has happened; disarms it.
bool allocation_failed();

}  // namespace korvan::testing
