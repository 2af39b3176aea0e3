/* Every exported row kernel and tail wrapper. All forms of one operation share one signature:
 * reference (_C), x86 (_SSE2, _SSSE3, _AVX, _AVX2, _ERMS, _X86) and wrappers (_Any_...), which
 * accept any width. Full x86 kernels take only positive multiples of their step.
 * Each family declares its kernels in its own header under tarvex/rows/. */
#ifndef TARVEX_ROW_KERNELS_H_
#define TARVEX_ROW_KERNELS_H_

#include "tarvex/rows/effects_rows.h"
#include "tarvex/rows/filters_rows.h"
#include "tarvex/rows/packed_rgb_rows.h"
#include "tarvex/rows/planar_rows.h"
#include "tarvex/rows/resample_rows.h"
#include "tarvex/rows/rgb_to_yuv_rows.h"
#include "tarvex/rows/rotate_rows.h"
#include "tarvex/rows/scale_rows.h"
#include "tarvex/rows/split_merge_rows.h"
#include "tarvex/rows/to_rgb_16_rows.h"
#include "tarvex/rows/to_rgb_packed_rows.h"
#include "tarvex/rows/to_rgb_rows.h"
#include "tarvex/rows/to_yuv_rows.h"

#endif /* TARVEX_ROW_KERNELS_H_ */
