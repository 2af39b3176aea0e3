/* Built against an installed tarvex (CMake package or pkg-config): converts a white and a black
 * 2x2 block and back and checks the bytes, reads a refusal's reason, and checks that the headers
 * and the library are of one version. Built as C, it also shows that the library brings the
 * C++ runtime its objects need (the YUV to RGB converters' objects need it). */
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
  if (I420ToARGB(y, 4, u, 2, v, 2, argb, 16, 4, 2) != 0 || argb[0] != 255 || argb[8] != 0 ||
      argb[3] != 255) {
    fprintf(stderr, "I420ToARGB gave %d %d %d\n", argb[0], argb[8], argb[3]);
    return 1;
  }
  TarvexClearError();
  if (I420ToARGB(y, 4, u, 2, v, 2, argb, 16, 0, 2) != -1 || TarvexLastError() != kTarvexErrorSize) {
    fprintf(stderr, "a width of 0 gave reason %d (%s)\n", TarvexLastError(),
            TarvexErrorText(TarvexLastError()));
    return 1;
  }
  if (TarvexVersion() != TARVEX_VERSION || strcmp(TarvexVersionString(), TARVEX_VERSION_STRING)) {
    fprintf(stderr, "headers of %s, library of %s\n", TARVEX_VERSION_STRING,
            TarvexVersionString());
    return 1;
  }
  printf("consumer: tarvex %s: ARGBToI420 gave Y %d/%d, U %d, V %d as expected, and back\n",
         TarvexVersionString(), y[0], y[2], u[0], v[1]);
  return 0;
}
