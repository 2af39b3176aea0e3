/* A library that exports two of tarvex's names, as an unrelated library in the same process
 * might. Its functions count their calls and write nothing. */
#include "tarvex.h"

static int calls;

int InterposerCalls(void) { return calls; }

int ScalePlane(const uint8_t* src, int src_stride, int src_width, int src_height, uint8_t* dst,
               int dst_stride, int dst_width, int dst_height, FilterMode filtering) {
  (void)src, (void)src_stride, (void)src_width, (void)src_height, (void)dst, (void)dst_stride;
  (void)dst_width, (void)dst_height, (void)filtering;
  ++calls;
  return 0;
}

void CopyPlane(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
               int width, int height) {
  (void)src_y, (void)src_stride_y, (void)dst_y, (void)dst_stride_y, (void)width, (void)height;
  ++calls;
}
