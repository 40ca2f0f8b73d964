/* The smallest host: speaks one sentence into the WAVE file tessel1.wav. Run it in a directory
 * that holds the dictionary file korvan16.lxd. */
#include <stdio.h>

#include "korvan16.h"

int main(void) {
  int ok = KORVANSTART() == 0;
  ok = ok && KORVANPROCESSREMAINING("`ef1 Hello from a small host.") == 0;
  if (!ok) fprintf(stderr, "host: engine error %d\n", KORVANGETLASTERROR(NULL, NULL));
  return KORVANEND() == 0 && ok ? 0 : 1;
}
