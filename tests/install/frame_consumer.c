/* Built against an installed tarvex: a plan from NV12 to ARGB and back to I420 through the
 * frame header, in C99, with two threads. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <tarvex/frame.h>

/* Sizes and allocates two frames, then creates, runs and destroys one plan that halves a 64x36
   NV12 picture to 32x18 while converting it to ARGB. A step that fails returns 1, so the exit
   status carries the result. */
int main(void) {
  Frame src = {kFrameNV12, {kFrameBt709, kFrameLimited}, 64, 36, {0}, {0}};
  Frame dst = {kFrameARGB, {kFrameBt709, kFrameLimited}, 32, 18, {0}, {0}};
  FrameSizeInfo src_info, dst_info;
  FrameOptions options;
  FramePlan* plan;
  uint8_t *src_bytes, *dst_bytes;
  int error = 0;
  if (FrameSizes(src.layout, src.width, src.height, 64, &src_info) != 0 ||
      FrameSizes(dst.layout, dst.width, dst.height, 1, &dst_info) != 0) {
    fprintf(stderr, "FrameSizes refused\n");
    return 1;
  }
  src_bytes = malloc((size_t)src_info.bytes);
  dst_bytes = malloc((size_t)dst_info.bytes);
  if (!src_bytes || !dst_bytes) return 1;
  memset(src_bytes, 128, (size_t)src_info.bytes); /* grey: Y, U and V at 128 */
  /* Needs both the sizes from FrameSizes and the allocated block, so it follows them. */
  FrameSetPlanes(&src, &src_info, src_bytes);
  FrameSetPlanes(&dst, &dst_info, dst_bytes);
  FrameOptionsInit(&options);
  options.threads = 2;
  plan = FramePlanCreate(&src, &dst, &options, &error);
  if (!plan) {
    fprintf(stderr, "FramePlanCreate: %s\n", FrameErrorText(error));
    return 1;
  }
  error = FramePlanRun(plan, &src, &dst);
  /* Neutral chroma makes the three colour bytes equal but not 128: limited-range luma 128 expands
     to about (128 - 16) * 255 / 219 = 130, so they are compared with each other. Byte 3 is alpha. */
  if (error != 0 || dst_bytes[0] != dst_bytes[1] || dst_bytes[1] != dst_bytes[2] ||
      dst_bytes[3] != 255) {
    fprintf(stderr, "FramePlanRun: %s, bytes %d %d %d %d\n", FrameErrorText(error), dst_bytes[0],
            dst_bytes[1], dst_bytes[2], dst_bytes[3]);
    return 1;
  }
  printf("frame_consumer: %sgave grey %d\n", FramePlanDescribe(plan), dst_bytes[0]);
  FramePlanDestroy(plan);
  free(src_bytes);
  free(dst_bytes);
  return 0;
}
