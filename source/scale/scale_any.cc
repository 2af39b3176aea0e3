// Scaling: the exported `_Any_` names, each forwarding to the wrapper its table row builds
// (the 2x enlargers' whole-row forms, `_Any_C` among them, from their edge shapes).
#include "core/wrapped_forms.h"

#include "scale/scale_argb_forms.h"
#include "scale/scale_plane_forms.h"
#include "scale/scale_up2_forms.h"
#include "scale/scale_uv_forms.h"
#include "tarvex/rows/scale_rows.h"

namespace tarvex {

using namespace detail;  // NOLINT: the tables

extern "C" {

#if TARVEX_HAS_X86

// ---- Scaling ----------------------------------------------------------------------------------
void ScaleRowDown2Box_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  // The macro takes the table and this function's own name, and what it yields is called at once
  // with the arguments in the order received. The name appears twice and the two must agree. The
  // AVX2 function below shares this signature, so the types here would not reveal that its name
  // had been passed by mistake.
  TARVEX_TABLE_WRAPPER(kScaleRowDown2BoxForms, ScaleRowDown2Box_Any_SSSE3)(s, ss, d, w);
}
// Everything here has C linkage, so the linker symbol is the bare name. Two functions cannot share
// a name with different parameters, and a caller compiled against a declaration with other
// parameter types would still link. Keep the declarations in step by hand.
void ScaleRowDown2Box_Any_AVX2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown2BoxForms, ScaleRowDown2Box_Any_AVX2)(s, ss, d, w);
}

// Plane fixed-ratio shrinkers, box and point (plane scaler dispatch)
void ScaleRowDown2_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown2Forms, ScaleRowDown2_Any_SSSE3)(s, ss, d, w);
}
void ScaleRowDown2Linear_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  // Point, linear and box each have their own table but one parameter list, stride included. That
  // lets a caller hold any of the three in a single function pointer type, as ChooseDown2 does for
  // the ARGB rows, so the list must not be trimmed for a form that needs only one row.
  TARVEX_TABLE_WRAPPER(kScaleRowDown2LinearForms, ScaleRowDown2Linear_Any_SSSE3)(s, ss, d, w);
}
void ScaleRowDown2_Any_AVX2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown2Forms, ScaleRowDown2_Any_AVX2)(s, ss, d, w);
}
void ScaleRowDown2Linear_Any_AVX2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown2LinearForms, ScaleRowDown2Linear_Any_AVX2)(s, ss, d, w);
}
void ScaleRowDown4_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown4Forms, ScaleRowDown4_Any_SSSE3)(s, ss, d, w);
}
void ScaleRowDown4Box_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown4BoxForms, ScaleRowDown4Box_Any_SSSE3)(s, ss, d, w);
}
void ScaleRowDown4_Any_AVX2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown4Forms, ScaleRowDown4_Any_AVX2)(s, ss, d, w);
}
void ScaleRowDown4Box_Any_AVX2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown4BoxForms, ScaleRowDown4Box_Any_AVX2)(s, ss, d, w);
}
void ScaleRowDown34_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown34Forms, ScaleRowDown34_Any_SSSE3)(s, ss, d, w);
}
void ScaleRowDown34_0_Box_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  // The 34_0 and 34_1 box forms come from different tables although their signatures match. The
  // digit has to be the same in the function name, the table name and the row name, because no
  // type difference marks a mix-up.
  TARVEX_TABLE_WRAPPER(kScaleRowDown34_0_BoxForms, ScaleRowDown34_0_Box_Any_SSSE3)(s, ss, d, w);
}
void ScaleRowDown34_1_Box_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown34_1_BoxForms, ScaleRowDown34_1_Box_Any_SSSE3)(s, ss, d, w);
}
void ScaleRowDown38_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown38Forms, ScaleRowDown38_Any_SSSE3)(s, ss, d, w);
}
void ScaleRowDown38_3_Box_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  // As with the 34 pair, 38_3 and 38_2 are separate tables behind identical parameter lists.
  TARVEX_TABLE_WRAPPER(kScaleRowDown38_3_BoxForms, ScaleRowDown38_3_Box_Any_SSSE3)(s, ss, d, w);
}
void ScaleRowDown38_2_Box_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown38_2_BoxForms, ScaleRowDown38_2_Box_Any_SSSE3)(s, ss, d, w);
}
void ScaleAddRow_Any_SSE2(const uint8_t* s, uint16_t* d, int w) {
  // Reads 8-bit values against a 16-bit destination and takes no stride, so a call is given one
  // source row. Ten destination elements span 20 bytes. A uint16_t holds at most 257 values of 255
  // (257 * 255 = 65535), which bounds any sum kept in it.
  TARVEX_TABLE_WRAPPER(kScaleAddRowForms, ScaleAddRow_Any_SSE2)(s, d, w);
}
void ScaleAddRow_Any_AVX2(const uint8_t* s, uint16_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleAddRowForms, ScaleAddRow_Any_AVX2)(s, d, w);
}

// Plane bilinear, point and vertical
void InterpolateRow_Any_SSSE3(uint8_t* d, const uint8_t* s, ptrdiff_t ss, int w, int f) {
  // The destination comes first here, unlike in the shrinkers above. The width is in bytes, not
  // pixels: ScaleARGBFilterUp chooses from this table with r.width * 4, so 5 ARGB pixels count as
  // 20. The last two arguments are both int, so swapping them would still compile.
  TARVEX_TABLE_WRAPPER(kInterpolateRowForms, InterpolateRow_Any_SSSE3)(d, s, ss, w, f);
}
void InterpolateRow_Any_AVX2(uint8_t* d, const uint8_t* s, ptrdiff_t ss, int w, int f) {
  // ScaleARGBFilterDown chooses one kernel from this table by the bytes left after the whole blend
  // pieces, then uses it for the entire span. A wrapper picked for an uneven tail therefore also
  // gets the whole pieces, which have no tail.
  TARVEX_TABLE_WRAPPER(kInterpolateRowForms, InterpolateRow_Any_AVX2)(d, s, ss, w, f);
}
void InterpolateRow_Any_AVX512BW(uint8_t* d, const uint8_t* s, ptrdiff_t ss, int w, int f) {
  TARVEX_TABLE_WRAPPER(kInterpolateRowForms, InterpolateRow_Any_AVX512BW)(d, s, ss, w, f);
}

// ---- ARGB scaling -----------------------------------------------------------------------------
void ScaleARGBRowDown2_Any_SSE2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  // The point form takes the second pixel of each pair, and ScaleARGBDown2 allows for that by
  // starting one pixel earlier. With a step of 2.0 the position starts at 65536, so the column is
  // (65536 >> 16) - 1 = 0 and the pixels taken are 1, 3, 5 and so on. Changing which pixel is
  // taken means changing that offset too.
  TARVEX_TABLE_WRAPPER(kScaleARGBRowDown2Forms, ScaleARGBRowDown2_Any_SSE2)(s, ss, d, w);
}
void ScaleARGBRowDown2Linear_Any_SSE2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  // ScaleARGBDown2 passes a stride of 0 in linear mode, so this form has to accept zero as an
  // ordinary value.
  TARVEX_TABLE_WRAPPER(kScaleARGBRowDown2LinearForms, ScaleARGBRowDown2Linear_Any_SSE2)(
      s, ss, d, w);
}
void ScaleARGBRowDown2Box_Any_SSE2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  // ScaleARGBDown4Box uses one choice for three passes, made by the destination width. For width 5
  // the same function runs at 10, 10 and 5 pixels. The last pass reads scratch rows set (5 * 8 +
  // 31) & ~31 = 64 bytes apart, so the stride need not relate to the image.
  TARVEX_TABLE_WRAPPER(kScaleARGBRowDown2BoxForms, ScaleARGBRowDown2Box_Any_SSE2)(s, ss, d, w);
}
void ScaleARGBRowDownEven_Any_SSE2(const uint8_t* s, ptrdiff_t ss, int sx, uint8_t* d, int w) {
  // The extra int is the source column step in whole pixels, which ScaleARGBDownEven gets as dx >>
  // 16: a step of 6.0 is 393216 and gives 6. It sits right after the stride, and exchanging the
  // two would convert silently.
  TARVEX_TABLE_WRAPPER(kScaleARGBRowDownEvenForms, ScaleARGBRowDownEven_Any_SSE2)(s, ss, sx, d, w);
}
void ScaleARGBRowDownEvenBox_Any_SSE2(const uint8_t* s, ptrdiff_t ss, int sx, uint8_t* d, int w) {
  // ChooseDownEven picks this table for every mode except point. In linear mode the stride is 0,
  // so both rows of the 2 x 2 box are the same row and the mean becomes a purely horizontal one.
  TARVEX_TABLE_WRAPPER(kScaleARGBRowDownEvenBoxForms, ScaleARGBRowDownEvenBox_Any_SSE2)(
      s, ss, sx, d, w);
}

#endif  // TARVEX_HAS_X86: the whole-row reference forms exist on every target
#if TARVEX_HAS_NEON
void ScaleRowDown2_Any_NEON(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  // The NEON names draw on the same tables as the x86 names, so a change to a table reaches both.
  // A build that enables only one of the two guards does not compile the other block, so such a
  // change needs a build for each.
  TARVEX_TABLE_WRAPPER(kScaleRowDown2Forms, ScaleRowDown2_Any_NEON)(s, ss, d, w);
}
void ScaleRowDown2Linear_Any_NEON(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown2LinearForms, ScaleRowDown2Linear_Any_NEON)(s, ss, d, w);
}
void ScaleRowDown2Box_Any_NEON(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown2BoxForms, ScaleRowDown2Box_Any_NEON)(s, ss, d, w);
}
void ScaleRowDown4_Any_NEON(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown4Forms, ScaleRowDown4_Any_NEON)(s, ss, d, w);
}
void ScaleRowDown4Box_Any_NEON(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowDown4BoxForms, ScaleRowDown4Box_Any_NEON)(s, ss, d, w);
}
void InterpolateRow_Any_NEON(uint8_t* d, const uint8_t* s, ptrdiff_t ss, int w, int f) {
  // Destination first again, between groups that put the source first. Both pointers are to bytes,
  // and only the const on the source makes the compiler reject a swap.
  TARVEX_TABLE_WRAPPER(kInterpolateRowForms, InterpolateRow_Any_NEON)(d, s, ss, w, f);
}
void ScaleARGBRowDown2_Any_NEON(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleARGBRowDown2Forms, ScaleARGBRowDown2_Any_NEON)(s, ss, d, w);
}
void ScaleARGBRowDown2Linear_Any_NEON(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleARGBRowDown2LinearForms, ScaleARGBRowDown2Linear_Any_NEON)(
      s, ss, d, w);
}
void ScaleARGBRowDown2Box_Any_NEON(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleARGBRowDown2BoxForms, ScaleARGBRowDown2Box_Any_NEON)(s, ss, d, w);
}
#endif  // TARVEX_HAS_NEON

// ---- Two-times enlargement --------------------------------------------------------------------
void ScaleRowUp2_Linear_Any_C(const uint8_t* s, uint8_t* d, int w) {
  // The C forms stand outside the architecture guards, so these symbols exist in every build.
  // Moving one inside a guard would remove it from the other targets.
  TARVEX_TABLE_WRAPPER(kScaleRowUp2LinearForms, ScaleRowUp2_Linear_Any_C)(s, d, w);
}
void ScaleRowUp2_Linear_16_Any_C(const uint16_t* s, uint16_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2Linear16Forms, ScaleRowUp2_Linear_16_Any_C)(s, d, w);
}
void ScaleRowUp2_Bilinear_Any_C(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds, int w) {
  // Each stride follows the pointer it belongs to. Both are ptrdiff_t, so exchanging them would
  // compile and step through each image by the other's row distance.
  TARVEX_TABLE_WRAPPER(kScaleRowUp2BilinearForms, ScaleRowUp2_Bilinear_Any_C)(s, ss, d, ds, w);
}
void ScaleRowUp2_Bilinear_16_Any_C(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds,
                                   int w) {
  // Both strides are forwarded as given. Nothing here converts between bytes and 16-bit elements,
  // so the caller must already use the unit the row expects.
  TARVEX_TABLE_WRAPPER(kScaleRowUp2Bilinear16Forms, ScaleRowUp2_Bilinear_16_Any_C)(s, ss, d, ds, w);
}
#if TARVEX_HAS_X86
void ScaleRowUp2_Linear_Any_SSE2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2LinearForms, ScaleRowUp2_Linear_Any_SSE2)(s, d, w);
}
void ScaleRowUp2_Linear_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2LinearForms, ScaleRowUp2_Linear_Any_SSSE3)(s, d, w);
}
void ScaleRowUp2_Linear_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2LinearForms, ScaleRowUp2_Linear_Any_AVX2)(s, d, w);
}
void ScaleRowUp2_Linear_12_Any_SSSE3(const uint16_t* s, uint16_t* d, int w) {
  // The 12 and 16 forms have the same parameter types but separate tables, so only the number in
  // the names keeps them apart.
  TARVEX_TABLE_WRAPPER(kScaleRowUp2Linear12Forms, ScaleRowUp2_Linear_12_Any_SSSE3)(s, d, w);
}
void ScaleRowUp2_Linear_12_Any_AVX2(const uint16_t* s, uint16_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2Linear12Forms, ScaleRowUp2_Linear_12_Any_AVX2)(s, d, w);
}
void ScaleRowUp2_Linear_16_Any_SSE2(const uint16_t* s, uint16_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2Linear16Forms, ScaleRowUp2_Linear_16_Any_SSE2)(s, d, w);
}
void ScaleRowUp2_Linear_16_Any_AVX2(const uint16_t* s, uint16_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2Linear16Forms, ScaleRowUp2_Linear_16_Any_AVX2)(s, d, w);
}
void ScaleRowUp2_Bilinear_Any_SSE2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds,
                                   int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2BilinearForms, ScaleRowUp2_Bilinear_Any_SSE2)(s, ss, d, ds, w);
}
void ScaleRowUp2_Bilinear_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds,
                                    int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2BilinearForms, ScaleRowUp2_Bilinear_Any_SSSE3)(s, ss, d, ds, w);
}
void ScaleRowUp2_Bilinear_Any_AVX2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds,
                                   int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2BilinearForms, ScaleRowUp2_Bilinear_Any_AVX2)(s, ss, d, ds, w);
}
void ScaleRowUp2_Bilinear_12_Any_SSSE3(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds,
                                       int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2Bilinear12Forms, ScaleRowUp2_Bilinear_12_Any_SSSE3)(
      s, ss, d, ds, w);
}
void ScaleRowUp2_Bilinear_12_Any_AVX2(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds,
                                      int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2Bilinear12Forms, ScaleRowUp2_Bilinear_12_Any_AVX2)(
      s, ss, d, ds, w);
}
void ScaleRowUp2_Bilinear_16_Any_SSSE3(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds,
                                       int w) {
  // The lowest x86 name here is SSSE3, while the linear 16 form above starts at SSE2. A processor
  // check made for one does not cover the other.
  TARVEX_TABLE_WRAPPER(kScaleRowUp2Bilinear16Forms, ScaleRowUp2_Bilinear_16_Any_SSSE3)(
      s, ss, d, ds, w);
}
void ScaleRowUp2_Bilinear_16_Any_AVX2(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds,
                                      int w) {
  TARVEX_TABLE_WRAPPER(kScaleRowUp2Bilinear16Forms, ScaleRowUp2_Bilinear_16_Any_AVX2)(
      s, ss, d, ds, w);
}

// ---- Interleaved UV scaling -------------------------------------------------------------------
void ScaleUVRowDown2Box_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  // Plane, UV and ARGB box rows share this parameter list, and nothing in the types tells the
  // pixel size. Only the table does.
  TARVEX_TABLE_WRAPPER(kScaleUVRowDown2BoxForms, ScaleUVRowDown2Box_Any_SSSE3)(s, ss, d, w);
}
void ScaleUVRowDown2Box_Any_AVX2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleUVRowDown2BoxForms, ScaleUVRowDown2Box_Any_AVX2)(s, ss, d, w);
}
#endif  // TARVEX_HAS_X86: the whole-row reference forms exist on every target
void ScaleUVRowUp2_Linear_Any_C(const uint8_t* s, uint8_t* d, int w) {
  // The x86 guard closes before the C forms and reopens after them, so that they are built on
  // every target. Keep new C rows between the two.
  TARVEX_TABLE_WRAPPER(kScaleUVRowUp2LinearForms, ScaleUVRowUp2_Linear_Any_C)(s, d, w);
}
void ScaleUVRowUp2_Linear_16_Any_C(const uint16_t* s, uint16_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleUVRowUp2Linear16Forms, ScaleUVRowUp2_Linear_16_Any_C)(s, d, w);
}
void ScaleUVRowUp2_Bilinear_Any_C(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds, int w) {
  TARVEX_TABLE_WRAPPER(kScaleUVRowUp2BilinearForms, ScaleUVRowUp2_Bilinear_Any_C)(s, ss, d, ds, w);
}
void ScaleUVRowUp2_Bilinear_16_Any_C(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds,
                                     int w) {
  TARVEX_TABLE_WRAPPER(kScaleUVRowUp2Bilinear16Forms, ScaleUVRowUp2_Bilinear_16_Any_C)(
      s, ss, d, ds, w);
}
#if TARVEX_HAS_X86
void ScaleUVRowUp2_Linear_Any_SSSE3(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleUVRowUp2LinearForms, ScaleUVRowUp2_Linear_Any_SSSE3)(s, d, w);
}
void ScaleUVRowUp2_Linear_Any_AVX2(const uint8_t* s, uint8_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleUVRowUp2LinearForms, ScaleUVRowUp2_Linear_Any_AVX2)(s, d, w);
}
void ScaleUVRowUp2_Linear_16_Any_SSE2(const uint16_t* s, uint16_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleUVRowUp2Linear16Forms, ScaleUVRowUp2_Linear_16_Any_SSE2)(s, d, w);
}
void ScaleUVRowUp2_Linear_16_Any_AVX2(const uint16_t* s, uint16_t* d, int w) {
  TARVEX_TABLE_WRAPPER(kScaleUVRowUp2Linear16Forms, ScaleUVRowUp2_Linear_16_Any_AVX2)(s, d, w);
}
void ScaleUVRowUp2_Bilinear_Any_SSSE3(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds,
                                      int w) {
  TARVEX_TABLE_WRAPPER(kScaleUVRowUp2BilinearForms, ScaleUVRowUp2_Bilinear_Any_SSSE3)(
      s, ss, d, ds, w);
}
void ScaleUVRowUp2_Bilinear_Any_AVX2(const uint8_t* s, ptrdiff_t ss, uint8_t* d, ptrdiff_t ds,
                                     int w) {
  TARVEX_TABLE_WRAPPER(kScaleUVRowUp2BilinearForms, ScaleUVRowUp2_Bilinear_Any_AVX2)(
      s, ss, d, ds, w);
}
void ScaleUVRowUp2_Bilinear_16_Any_SSE2(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds,
                                        int w) {
  // SSE2 here, where the plane bilinear 16 form is SSSE3, so the suffix cannot be carried over
  // from one family to the other.
  TARVEX_TABLE_WRAPPER(kScaleUVRowUp2Bilinear16Forms, ScaleUVRowUp2_Bilinear_16_Any_SSE2)(
      s, ss, d, ds, w);
}
void ScaleUVRowUp2_Bilinear_16_Any_AVX2(const uint16_t* s, ptrdiff_t ss, uint16_t* d, ptrdiff_t ds,
                                        int w) {
  TARVEX_TABLE_WRAPPER(kScaleUVRowUp2Bilinear16Forms, ScaleUVRowUp2_Bilinear_16_Any_AVX2)(
      s, ss, d, ds, w);
}

#endif  // TARVEX_HAS_X86

}  // extern "C"
}  // namespace tarvex
