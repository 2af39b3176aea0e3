/* Frames, plans and the chain from any layout to any layout.
 *
 * A frame is an image in one layout (I420, NV12, ARGB, P010 ...) with the colour of its YUV side,
 * its size and up to four planes. A plan is made once for a pair of frame descriptions and then
 * converts frame after frame: it picks the chain of entry points (conversions, one scale, a
 * quarter turn or mirror), allocates its scratch once and owns its worker threads.
 *
 *   FrameSizeInfo info;
 *   FrameSizes(kFrameNV12, 1920, 1080, 64, &info);          // bytes and strides to allocate
 *   Frame src = {kFrameNV12, {kFrameBt709, kFrameLimited}, 1920, 1080};
 *   Frame dst = {kFrameARGB, {kFrameBt709, kFrameLimited}, 1280, 720};
 *   int error;
 *   FramePlan* plan = FramePlanCreate(&src, &dst, NULL, &error);
 *   ... point src.plane / dst.plane at buffers, then per frame: FramePlanRun(plan, &src, &dst);
 *   FramePlanDestroy(plan);
 *
 * Every function checks all of its arguments before it writes a byte of a destination; a
 * refusal returns one of the FrameError codes (and records the nearest TarvexError reason for
 * TarvexLastError). Plans are independent: different plans may run on different threads at
 * once; one plan runs one frame at a time. */
#ifndef TARVEX_FRAME_H_
#define TARVEX_FRAME_H_

#include <stddef.h>
#include <stdint.h>

#include "tarvex/export.h"
#include "tarvex/resample.h"
#include "tarvex/scale.h"

TARVEX_BEGIN_DECLS

/* In C++ the enums below hold any int (a value read from a user is checked, not undefined). */
#ifdef __cplusplus
#define TARVEX_FRAME_ENUM_BASE : int
#else
#define TARVEX_FRAME_ENUM_BASE
#endif

/* ---- Layouts ------------------------------------------------------------------------------ */
/* Byte orders of the packed RGB layouts are as in memory, lowest address first, where the name
 * is read as a little-endian word: ARGB is B, G, R, A bytes. 16-bit layouts hold samples in
 * native-endian 16-bit words. Chroma sizes round up: an odd width W has (W + 1) / 2 chroma
 * columns. */
typedef enum FrameLayout TARVEX_FRAME_ENUM_BASE {
  kFrameLayoutUnknown = 0, /* a zeroed description is refused, never taken for a layout */
  kFrameI420,     /* Y; U, V at half width and half height */
  kFrameI422,     /* Y; U, V at half width, full height */
  kFrameI444,     /* Y; U, V at full size */
  kFrameI400,     /* Y only (grey) */
  kFrameNV12,     /* Y; interleaved U V at half width and half height */
  kFrameNV21,     /* Y; interleaved V U at half width and half height */
  kFrameNV16,     /* Y; interleaved U V at half width, full height */
  kFrameNV24,     /* Y; interleaved U V at full size */
  kFrameYUY2,     /* packed 4:2:2, bytes Y0 U Y1 V */
  kFrameUYVY,     /* packed 4:2:2, bytes U Y0 V Y1 */
  kFrameARGB,     /* 4 bytes a pixel: B, G, R, A */
  kFrameABGR,     /* 4 bytes a pixel: R, G, B, A */
  kFrameRGBA,     /* 4 bytes a pixel: A, B, G, R */
  kFrameBGRA,     /* 4 bytes a pixel: A, R, G, B */
  kFrameRGB24,    /* 3 bytes a pixel: B, G, R */
  kFrameRAW,      /* 3 bytes a pixel: R, G, B */
  kFrameRGB565,   /* 16-bit words: 5 bits blue (low), 6 green, 5 red */
  kFrameARGB1555, /* 16-bit words: 5 bits B, G, R, 1 bit alpha (top) */
  kFrameARGB4444, /* 16-bit words: 4 bits B, G, R, A */
  kFrameAR30,     /* 32-bit words: 10 bits B, G, R, 2 bits alpha */
  kFrameAB30,     /* 32-bit words: 10 bits R, G, B, 2 bits alpha */
  kFrameAR64,     /* 16-bit samples B, G, R, A */
  kFrameAB64,     /* 16-bit samples R, G, B, A */
  kFrameI010,     /* I420 with 16-bit samples holding 10 bits (low bits) */
  kFrameI210,     /* I422 with 16-bit samples holding 10 bits */
  kFrameI410,     /* I444 with 16-bit samples holding 10 bits */
  kFrameI012,     /* I420 with 16-bit samples holding 12 bits */
  kFrameP010,     /* NV12 with 16-bit samples, 10 bits at the top of each word */
  kFrameP210,     /* NV16 with 16-bit samples, 10 bits at the top */
  kFrameP410,     /* NV24 with 16-bit samples, 10 bits at the top */
  kFrameAYUV,     /* 4 bytes a pixel: V, U, Y, A (a source only) */
  kFrameMM21,     /* NV12 in 16x32 luma and 16x16 chroma tiles (a source only) */
  kFrameLayoutCount
} FrameLayout;

/* "I420", "NV12", ...; "unknown" for any other value. The text is static. */
TARVEX_API const char* FrameLayoutName(FrameLayout layout);
/* The layout of a name, without case and without the file-name marker's "_" and ".": "nv12",
 * "NV12", "_NV12." all give kFrameNV12; "P420" is I420. kFrameLayoutUnknown for NULL or any
 * other text. */
TARVEX_API FrameLayout FrameLayoutFromName(const char* name);

/* ---- Colour of the YUV side --------------------------------------------------------------- */
typedef enum FrameMatrix TARVEX_FRAME_ENUM_BASE {
  kFrameBt601 = 0,
  kFrameBt709 = 1,
  kFrameBt2020 = 2
} FrameMatrix;
typedef enum FrameRange TARVEX_FRAME_ENUM_BASE {
  kFrameLimited = 0, /* Y 16..235, chroma 16..240 (at 8 bits) */
  kFrameFull = 1     /* every code value */
} FrameRange;
/* A zeroed colour is BT.601 limited range. RGB layouts ignore it. Between two YUV layouts the
 * colours must be equal (the layer never converts colour through RGB between YUV layouts);
 * between YUV and RGB it chooses the conversion's records: for limited range the standards'
 * factors (kYuvI601StdConstants, kYuvH709StdConstants, kYuv2020StdConstants), for full range
 * kYuvJPEGConstants, kYuvF709Constants and kYuvV2020Constants, and the kRgbToYuv records of the
 * same colour for RGB to YUV. */
typedef struct FrameColour {
  FrameMatrix matrix;
  FrameRange range;
} FrameColour;

/* ---- Frames ------------------------------------------------------------------------------- */
/* One image. Planes in the layout's order (Y, U, V; Y, UV; one plane for packed layouts);
 * unused planes are ignored. Strides count BYTES for every layout, also the 16-bit ones (whose
 * strides must then be even); a negative stride walks that plane upwards. A negative height
 * means the rows are stored bottom-up (the first row in memory is the last of the image), on
 * either side of a conversion; the size is |height|.
 * As a description for FramePlanCreate only layout, colour, width and height count: planes may
 * be null and strides are not read. */
typedef struct Frame {
  FrameLayout layout;
  FrameColour colour;
  int width;
  int height;
  uint8_t* plane[4];
  int stride[4];
} Frame;

/* The planes of one contiguous frame, plane after plane. */
typedef struct FrameSizeInfo {
  int planes;         /* planes of the layout, 1 to 3 */
  int row_bytes[4];   /* bytes of image data in one row of each plane */
  int rows[4];        /* rows of each plane */
  int stride[4];      /* row_bytes rounded up to the row alignment */
  int64_t offset[4];  /* byte offset of each plane from the start of the frame */
  int64_t bytes;      /* bytes of the whole frame */
} FrameSizeInfo;

/* Fills `out` for a frame of `layout` at width x |height|, each stride rounded up to a multiple
 * of `row_align` (0 or 1: packed rows; else a power of two up to 4096, e.g. 64 for rows that
 * start on cache lines; plane offsets are then multiples of it too). Returns 0, or refuses
 * (nothing written to `out`): kFrameErrorNull for a null `out`, kFrameErrorLayout,
 * kFrameErrorSize for a size <= 0, INT_MIN, a stride beyond int or bytes beyond what a pointer
 * can address, kFrameErrorOption for a bad alignment. */
TARVEX_API int FrameSizes(FrameLayout layout, int width, int height, int row_align,
                          FrameSizeInfo* out);
/* Points the planes of `frame` into `buffer` (of at least info->bytes bytes, laid out as
 * FrameSizes said) and sets its strides; the other fields are left as they are. Returns 0, or
 * kFrameErrorNull when an argument is null. */
TARVEX_API int FrameSetPlanes(Frame* frame, const FrameSizeInfo* info, uint8_t* buffer);

/* ---- Options ------------------------------------------------------------------------------ */
/* Chroma upsampling where YUV becomes RGB: repeat each chroma sample (the plain converters), or
 * interpolate it first: horizontally for 4:2:2, bilinearly for 4:2:0 (the ...MatrixFilter
 * converters; kFrameChromaLinear and kFrameChromaBilinear are the same for 4:2:2, and both are
 * bilinear for 4:2:0). With interpolation asked for, a chain goes where a filtered converter is
 * (NV12 through I420, say); a pair with none is refused with kFrameErrorUnsupported. */
typedef enum FrameChroma TARVEX_FRAME_ENUM_BASE {
  kFrameChromaRepeat = 0,
  kFrameChromaLinear = 1,
  kFrameChromaBilinear = 2
} FrameChroma;

typedef enum FrameAlpha TARVEX_FRAME_ENUM_BASE {
  kFrameAlphaKeep = 0,
  kFrameAttenuate = 1,   /* premultiply colour by alpha */
  kFrameUnattenuate = 2  /* undo the premultiplication */
} FrameAlpha;

/* The resampler's filters (tarvex/resample.h) as values of FrameOptions.filter, beyond the four
 * FilterModes: kFrameFilterResample plus a ResampleFilter. Their parameters (bicubic's B and C,
 * Lanczos's lobes) are FrameOptions.resample. In C++ a value is cast to the field's type:
 * options.filter = static_cast<FilterMode>(kFrameFilterLanczos). */
typedef enum FrameFilter TARVEX_FRAME_ENUM_BASE {
  kFrameFilterResample = 16,
  kFrameFilterBicubic = kFrameFilterResample + kResampleBicubic,
  kFrameFilterCatmullRom = kFrameFilterResample + kResampleCatmullRom,
  kFrameFilterMitchell = kFrameFilterResample + kResampleMitchell,
  kFrameFilterLanczos = kFrameFilterResample + kResampleLanczos,
  kFrameFilterSpline16 = kFrameFilterResample + kResampleSpline16,
  kFrameFilterSpline36 = kFrameFilterResample + kResampleSpline36,
  kFrameFilterArea = kFrameFilterResample + kResampleArea
} FrameFilter;

/* Version 2 added `resample`; options of version 1 (without it) are still taken, their
 * resampling parameters the defaults. */
#define TARVEX_FRAME_OPTIONS_VERSION 2

/* How a plan converts. Fill with FrameOptionsInit, then change fields: a struct whose version
 * is neither TARVEX_FRAME_OPTIONS_VERSION nor 1 (a zeroed one, say) is refused with
 * kFrameErrorOption rather than read as point sampling. NULL options mean the defaults.
 *
 * The order of operations: the source converted to the layout it is scaled in, scaled to the
 * destination's size (before the quarter turn: with 90 or 270 the image is scaled to
 * |dst height| x dst width), mirrored left to right, turned clockwise, then converted to the
 * destination layout. Attenuation applies to the chain's first ARGB image (the source itself
 * when it is ARGB; a chain between YUV and RGB is routed through ARGB for it); a chain between
 * two YUV layouts has none and is refused with kFrameErrorUnsupported.
 * Frames are scaled, mirrored and turned in the source's planar form: I420 for NV12, NV21 and
 * AYUV; I422 for NV16, YUY2 and UYVY (I420 for a quarter turn, which 4:2:2 cannot keep); I444
 * for NV24; I010, I210, I410 for their 10-bit forms and P010, P210, P410; ARGB for every RGB
 * layout. Mirror works in 8-bit planar YUV and ARGB; quarter turns in I420, I444, I400 and
 * ARGB, half turns in I422 too; other chains refuse them with kFrameErrorUnsupported.
 * A FrameFilter scales with the resampler in that form: I420Resample for I420 (chroma sited as
 * it states), I444Resample for I444, ARGBResample for ARGB, and ResamplePlane (ResamplePlane_16
 * at the layout's bit depth for the 16-bit forms) plane by plane for I400, I422 and the 16-bit
 * forms, whose chroma planes are then resampled as planes of their own, centre on centre. With
 * threads, such a scale runs in bands of destination rows as the other steps do, each band
 * computed from the whole image's geometry: the bytes are those of one whole call. */
typedef struct FrameOptions {
  int version;            /* TARVEX_FRAME_OPTIONS_VERSION */
  FilterMode filter;      /* scaling filter: a FilterMode or a FrameFilter; default
                           * kScaleFilterBilinear */
  FrameChroma chroma;     /* YUV to RGB chroma upsampling; default kFrameChromaRepeat */
  int rotation;           /* clockwise quarter turns in degrees: 0, 90, 180, 270; default 0 */
  int mirror;             /* nonzero: mirror left to right; default 0 */
  FrameAlpha alpha;       /* default kFrameAlphaKeep */
  int threads;            /* 1 to 64 (0 means 1): bands of rows on that many threads; the
                           * bytes are the same for every count */
  ResampleParams resample; /* the FrameFilters' parameters, checked as ResamplePlane checks
                            * them; default b 0, c 0.5 (bicubic is Catmull-Rom), lobes 3 */
} FrameOptions;

/* The defaults: bilinear scaling, chroma repeated, no turn, no mirror, alpha kept, one thread,
 * the resampling parameters as above. FrameOptionsInit fills options of this header's version;
 * the function of that name (which programs built against version 1 call) fills the fields of
 * version 1 only, so a struct of that size is never written past. */
TARVEX_API void FrameOptionsInitVersion(FrameOptions* options, int version);
TARVEX_API void FrameOptionsInit(FrameOptions* options);
#define FrameOptionsInit(options) FrameOptionsInitVersion((options), TARVEX_FRAME_OPTIONS_VERSION)

/* ---- Errors ------------------------------------------------------------------------------- */
typedef enum FrameError TARVEX_FRAME_ENUM_BASE {
  kFrameOk = 0,
  kFrameErrorNull = 1,         /* a required plan, frame, description or output pointer is null */
  kFrameErrorNullPlane = 2,    /* a plane the layout uses is null */
  kFrameErrorStride = 3,       /* a stride smaller than a row, or odd for 16-bit samples */
  kFrameErrorSize = 4,         /* width or height <= 0 or INT_MIN, or rows/bytes beyond int */
  kFrameErrorLayout = 5,       /* not a layout, or a layout that is only a source as destination */
  kFrameErrorColour = 6,       /* a bad matrix or range, or two YUV sides of different colour */
  kFrameErrorUnsupported = 7,  /* no chain converts this pair (with these options) */
  kFrameErrorScaleLimit = 8,   /* a size beyond what the scalers take (32768, or that ratio) */
  kFrameErrorOption = 9,       /* a bad option value or options not from FrameOptionsInit */
  kFrameErrorMemory = 10,      /* the plan's scratch or text could not be allocated */
  kFrameErrorMismatch = 11,    /* a frame's layout, colour or size is not the plan's */
  kFrameErrorThreads = 12,     /* the plan's worker threads could not be started */
  kFrameErrorStep = 13         /* an entry point of the chain refused (not expected) */
} FrameError;

/* A short English text for a code ("stride too small", ...); unknown codes have one too. */
TARVEX_API const char* FrameErrorText(int code);

/* ---- Plans -------------------------------------------------------------------------------- */
typedef struct FramePlan FramePlan;

/* A plan converting frames described by `src_desc` into frames described by `dst_desc`. NULL on
 * refusal, with the code in *error (when `error` is not null; 0 on success). */
TARVEX_API FramePlan* FramePlanCreate(const Frame* src_desc, const Frame* dst_desc,
                                      const FrameOptions* options, int* error);
/* Converts `src` into `dst`. Both must have the plan's layouts, colours, widths and heights (a
 * height's sign included); planes and strides are checked before anything is written. Returns 0
 * or a code. */
TARVEX_API int FramePlanRun(FramePlan* plan, const Frame* src, const Frame* dst);
/* Joins the plan's workers and frees it; NULL is ignored. */
TARVEX_API void FramePlanDestroy(FramePlan* plan);
/* The chain, one step a line with the entry point it calls, e.g.
 * "NV12 1920x1080 -> I420 (NV12ToI420)\nI420 1920x1080 -> I420 1280x720 (I420Scale)\n...";
 * "copy" steps name CopyPlane. The text belongs to the plan; NULL for a null plan. */
TARVEX_API const char* FramePlanDescribe(const FramePlan* plan);
/* Why a pair would be refused, as a line for a user ("no conversion from AYUV to MM21", ...),
 * written to `text` (cut to `size`, always terminated when size > 0). Returns the code
 * FramePlanCreate would give (0 and an empty text when it would make a plan). */
TARVEX_API int FrameExplain(const Frame* src_desc, const Frame* dst_desc,
                            const FrameOptions* options, char* text, size_t size);

/* One conversion: a plan made, run once and destroyed. Returns 0 or a code. */
TARVEX_API int ConvertFrame(const Frame* src, const Frame* dst, const FrameOptions* options);

#undef TARVEX_FRAME_ENUM_BASE

TARVEX_END_DECLS

#endif /* TARVEX_FRAME_H_ */
