/* Linked with the interposer ahead of the shared tarvex, so that the process's first ScalePlane
 * and CopyPlane are the interposer's. This program's own calls reach those, as the dynamic
 * linker's rules say; tarvex's I420Scale must still scale its planes with tarvex's ScalePlane,
 * and that with tarvex's CopyPlane. */
#include <stdio.h>
#include <string.h>

#include "tarvex.h"

int InterposerCalls(void);

enum { kWidth = 16, kHeight = 8 };

/* Scales a uniform I420 image of kWidth x kHeight to dst_width x dst_height; 0 when every
 * destination sample holds the source's value. */
static int ScaleUniform(int dst_width, int dst_height, FilterMode filter) {
  uint8_t src[kWidth * kHeight * 3 / 2], dst[kWidth * kHeight * 3 / 2];
  const int dst_cw = (dst_width + 1) / 2, dst_ch = (dst_height + 1) / 2;
  const int dst_bytes = dst_width * dst_height + 2 * dst_cw * dst_ch;
  int i;
  memset(src, 77, kWidth * kHeight);
  memset(src + kWidth * kHeight, 140, kWidth * kHeight / 2);
  memset(dst, 0, sizeof dst);
  if (I420Scale(src, kWidth, src + kWidth * kHeight, kWidth / 2,
                src + kWidth * kHeight * 5 / 4, kWidth / 2, kWidth, kHeight, dst, dst_width,
                dst + dst_width * dst_height, dst_cw, dst + dst_width * dst_height + dst_cw * dst_ch,
                dst_cw, dst_width, dst_height, filter) != 0) {
    fprintf(stderr, "I420Scale to %dx%d refused\n", dst_width, dst_height);
    return 1;
  }
  for (i = 0; i < dst_bytes; ++i) {
    if (dst[i] != (i < dst_width * dst_height ? 77 : 140)) {
      fprintf(stderr, "I420Scale to %dx%d: byte %d is %d\n", dst_width, dst_height, i, dst[i]);
      return 1;
    }
  }
  return 0;
}

int main(void) {
  uint8_t plane[4] = {0};
  int before;
  /* The interposer is in effect: this program's call reaches it. */
  ScalePlane(plane, 2, 2, 2, plane, 2, 2, 2, kScaleFilterBox);
  if (InterposerCalls() != 1) {
    fprintf(stderr, "the interposer's ScalePlane is not the process's first: test not set up\n");
    return 1;
  }
  before = InterposerCalls();
  /* Down-scaling goes through ScalePlane; an unchanged size through ScalePlane to CopyPlane. */
  if (ScaleUniform(kWidth / 2, kHeight / 2, kScaleFilterBox) != 0 ||
      ScaleUniform(kWidth, kHeight, kScaleFilterBilinear) != 0) {
    return 1;
  }
  if (InterposerCalls() != before) {
    fprintf(stderr, "tarvex called the interposer %d times\n", InterposerCalls() - before);
    return 1;
  }
  printf("tarvex's own calls stayed inside it\n");
  return 0;
}
