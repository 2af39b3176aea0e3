/*
 * Turns the strings Python callers pass into the frame layer's enum values, and describes a
 * layout's planes in numpy terms. Filters, matrices, ranges, chroma and alpha modes each keep a
 * static table here and share one search that raises ValueError on a miss. Layout names are
 * instead resolved and listed by the frame layer, so no second list has to be kept in step. The
 * functions hold no state beyond those constant tables and can be called in any order.
 */
#include "names.h"

#include <pybind11/pybind11.h>

#include <string>

#include "errors.h"

namespace tarvex_python {
namespace {

// Scans the table in order for an exact, case-sensitive match; the list of accepted names is built
// only after a miss. "Full" looked up as a range gives: unknown range 'Full' (one of limited,
// full).
template <typename Enum, size_t N>
Enum Lookup(const char* what, const std::string& name,
            const std::pair<const char*, Enum> (&table)[N]) {
  for (const auto& entry : table) {
    if (name == entry.first) return entry.second;
  }
  std::string accepted;
  for (const auto& entry : table) {
    // `accepted` is still empty at the first entry, so the separator lands only between names.
    accepted += accepted.empty() ? "" : ", ";
    accepted += entry.first;
  }
  throw pybind11::value_error("unknown " + std::string(what) + " '" + name + "' (one of " +
                              accepted + ")");
}

}  // namespace

FrameLayout LayoutFromName(const std::string& name) {
  const FrameLayout layout = tarvex::FrameLayoutFromName(name.c_str());
  if (layout == tarvex::kFrameLayoutUnknown) {
    RaiseFrameError(tarvex::kFrameErrorLayout,
                    "'" + name + "' (tarvex.layouts() lists the layouts)");
  }
  return layout;
}

NamedFilter FilterFromName(const std::string& name) {
  // Resampling filters belong to a different enum, so the cast lets both kinds share `mode`. A
  // switch over FilterMode's own enumerators therefore does not cover every value returned here.
  auto resample = [](tarvex::FrameFilter filter, int lobes) {
    return NamedFilter{static_cast<FilterMode>(filter), lobes};
  };
  static const std::pair<const char*, NamedFilter> kTable[] = {
      {"point", {tarvex::kScaleFilterPoint, 0}},
      {"linear", {tarvex::kScaleFilterLinear, 0}},
      {"bilinear", {tarvex::kScaleFilterBilinear, 0}},
      {"box", {tarvex::kScaleFilterBox, 0}},
      {"bicubic", resample(tarvex::kFrameFilterBicubic, 0)},
      {"catmull-rom", resample(tarvex::kFrameFilterCatmullRom, 0)},
      {"mitchell", resample(tarvex::kFrameFilterMitchell, 0)},
      {"lanczos", resample(tarvex::kFrameFilterLanczos, 0)},
      {"lanczos2", resample(tarvex::kFrameFilterLanczos, 2)},
      {"lanczos3", resample(tarvex::kFrameFilterLanczos, 3)},
      {"lanczos4", resample(tarvex::kFrameFilterLanczos, 4)},
      {"spline16", resample(tarvex::kFrameFilterSpline16, 0)},
      {"spline36", resample(tarvex::kFrameFilterSpline36, 0)},
      {"area", resample(tarvex::kFrameFilterArea, 0)}};
  return Lookup("filter", name, kTable);
}

FrameMatrix MatrixFromName(const std::string& name) {
  static const std::pair<const char*, FrameMatrix> kTable[] = {
      {"bt601", tarvex::kFrameBt601}, {"bt709", tarvex::kFrameBt709},
      {"bt2020", tarvex::kFrameBt2020}};
  return Lookup("matrix", name, kTable);
}

FrameRange RangeFromName(const std::string& name) {
  static const std::pair<const char*, FrameRange> kTable[] = {{"limited", tarvex::kFrameLimited},
                                                              {"full", tarvex::kFrameFull}};
  return Lookup("range", name, kTable);
}

FrameChroma ChromaFromName(const std::string& name) {
  static const std::pair<const char*, FrameChroma> kTable[] = {
      {"repeat", tarvex::kFrameChromaRepeat},
      {"linear", tarvex::kFrameChromaLinear},
      {"bilinear", tarvex::kFrameChromaBilinear}};
  return Lookup("chroma upsampling", name, kTable);
}

FrameAlpha AlphaFromName(const std::string& name) {
  static const std::pair<const char*, FrameAlpha> kTable[] = {
      {"keep", tarvex::kFrameAlphaKeep},
      {"attenuate", tarvex::kFrameAttenuate},
      {"unattenuate", tarvex::kFrameUnattenuate}};
  return Lookup("alpha", name, kTable);
}

std::vector<std::string> LayoutNames() {
  std::vector<std::string> names;
  // Relies on the layout values being contiguous between the unknown and count sentinels, and on
  // each having a non-null name, since a std::string is built from it.
  for (int value = tarvex::kFrameLayoutUnknown + 1; value < tarvex::kFrameLayoutCount; ++value) {
    names.emplace_back(tarvex::FrameLayoutName(static_cast<FrameLayout>(value)));
  }
  return names;
}

PlaneShape PlaneShapeOf(FrameLayout layout, int plane) {
  // `plane` matters only for the layouts with interleaved chroma: NV12 plane 0 is {1, 1}, a 2-D
  // uint8 array, while plane 1 is {1, 2}, with U and V on a third axis.
  switch (layout) {
    case tarvex::kFrameNV12:
    case tarvex::kFrameNV21:
    case tarvex::kFrameNV16:
    case tarvex::kFrameNV24:
      return {1, plane == 1 ? 2 : 1};
    case tarvex::kFrameP010:
    case tarvex::kFrameP210:
    case tarvex::kFrameP410:
      return {2, plane == 1 ? 2 : 1};
    case tarvex::kFrameI010:
    case tarvex::kFrameI210:
    case tarvex::kFrameI410:
    case tarvex::kFrameI012:
    // These pack all channels of a pixel into one 16-bit word, so the pixel is a single uint16
    // sample and its bit fields stay unsplit.
    case tarvex::kFrameRGB565:
    case tarvex::kFrameARGB1555:
    case tarvex::kFrameARGB4444:
      return {2, 1};
    case tarvex::kFrameAR64:
    case tarvex::kFrameAB64:
      return {2, 4};
    case tarvex::kFrameAR30:
    case tarvex::kFrameAB30:
      return {4, 1};
    // Two bytes a pixel: one is luma, the other alternates between U and V along the row.
    case tarvex::kFrameYUY2:
    case tarvex::kFrameUYVY:
      return {1, 2};
    case tarvex::kFrameARGB:
    case tarvex::kFrameABGR:
    case tarvex::kFrameRGBA:
    case tarvex::kFrameBGRA:
    case tarvex::kFrameAYUV:
      return {1, 4};
    case tarvex::kFrameRGB24:
    case tarvex::kFrameRAW:
      return {1, 3};
    // A new layout without its own case also lands here, so one with wider samples or several
    // channels must be added above.
    default:  // planar 8-bit YUV, grey, and MM21's tiles as rows of bytes
      return {1, 1};
  }
}

}  // namespace tarvex_python
