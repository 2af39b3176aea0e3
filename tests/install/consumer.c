/* Built against an installed tarvex (CMake package or pkg-config): converts a white and a black
 * 2x2 block and checks the bytes. */
#include <stdio.h>
#include <string.h>

#include <tarvex.h>

int main(void) {
  uint8_t argb[2 * 4 * 4]; /* 4x2: left half white, right half black */
  uint8_t y[8], u[2], v[2];
  int x, row;
  for (row = 0; row < 2; ++row) {
    for (x = 0; x < 4; ++x) {
      memset(argb + row * 16 + x * 4, x < 2 ? 255 : 0, 3);
      argb[row * 16 + x * 4 + 3] = 255;
    }
  }
  if (ARGBToI420(argb, 16, y, 4, u, 2, v, 2, 4, 2) != 0) {
    fprintf(stderr, "ARGBToI420 refused a 4x2 frame\n");
    return 1;
  }
  if (y[0] != 235 || y[5] != 235 || y[2] != 16 || y[7] != 16 || u[0] != 128 || v[1] != 128) {
    fprintf(stderr, "unexpected bytes: Y %d %d, U %d, V %d\n", y[0], y[2], u[0], v[1]);
    return 1;
  }
  if ((cpu_info_ & kFeatureReady) == 0) {
    fprintf(stderr, "flag word not probed\n");
    return 1;
  }
  printf("consumer: ARGBToI420 gave Y %d/%d, U %d, V %d as expected\n", y[0], y[2], u[0], v[1]);
  return 0;
}
