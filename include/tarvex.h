/* tarvex: image kernels for raw video frames. Umbrella header. */
#ifndef TARVEX_H_
#define TARVEX_H_

#include "tarvex/cpu_features.h"
#include "tarvex/errors.h"
#include "tarvex/fourcc.h"
#include "tarvex/frame.h"
#include "tarvex/packed_rgb.h"
#include "tarvex/planar.h"
#include "tarvex/resample.h"
#include "tarvex/rotate.h"
#include "tarvex/row_kernels.h"
#include "tarvex/scale.h"
#include "tarvex/to_rgb.h"
#include "tarvex/to_yuv.h"
#include "tarvex/version.h"

#endif /* TARVEX_H_ */
