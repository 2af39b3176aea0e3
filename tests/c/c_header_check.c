/* Compiled as C99 against the shared library: the umbrella header is plain C, and the entry
 * points link by their plain names. */
#include <stdio.h>
#include <string.h>

#include "tarvex.h"

int main(void) {
  uint8_t argb[2 * 2 * 4];
  uint8_t y[4], u[1], v[1];
  int flags;
  memset(argb, 255, sizeof(argb));
  flags = MaskCpuFlags(-1);
  if ((flags & kFeatureReady) == 0 || cpu_info_ != flags) {
    fprintf(stderr, "flag word not set\n");
    return 1;
  }
  if (ARGBToI420(argb, 8, y, 2, u, 1, v, 1, 2, 2) != 0) return 1;
  if (y[0] != 235 || y[3] != 235 || u[0] != 128 || v[0] != 128) {
    fprintf(stderr, "white converted to %d %d %d\n", y[0], u[0], v[0]);
    return 1;
  }
  if (ARGBToI420(NULL, 8, y, 2, u, 1, v, 1, 2, 2) != -1) return 1;
  return 0;
}
