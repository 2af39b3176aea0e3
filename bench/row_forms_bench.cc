// Every form of the tables below timed on the same rows as its reference, as checkasm's
// --bench does: one call of the kernel over one row of each width, the full kernel at whole
// steps (the driver's choice for such widths). Forms the processor cannot run are skipped with
// a message naming the missing flags. items_per_second counts pixels of the kernel's width.
//
//   build-bench/bench/row_forms_bench --benchmark_filter='ARGBToYRow'
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bench_support.h"
#include "convert/packed_rgb_forms.h"
#include "convert/rgb_to_yuv_forms.h"
#include "convert/to_rgb_forms.h"
#include "convert/to_rgb_packed_forms.h"
#include "convert/to_yuv_forms.h"
#include "core/cpu_probe.h"
#include "core/row_dispatch.h"
#include "planar/copy_forms.h"
#include "scale/scale_argb_forms.h"
#include "scale/scale_plane_forms.h"
#include "tarvex/cpu_features.h"

namespace {

using tarvex::detail::RowForm;

// Widths: a 1080p and a 4K row; both are whole steps of every form timed here.
constexpr int kWidths[] = {1920, 3840};
constexpr int kMaxWidth = 3840;
constexpr size_t kRowBytes = static_cast<size_t>(kMaxWidth) * 4;

// Two source rows (for the kernels that read a pair) and three output rows, filled once.
struct Rows {
  tarvex_bench::Buffer src = tarvex_bench::AllocateFilled(2 * kRowBytes, 11);
  tarvex_bench::Buffer u = tarvex_bench::AllocateFilled(kRowBytes, 12);
  tarvex_bench::Buffer v = tarvex_bench::AllocateFilled(kRowBytes, 13);
  tarvex_bench::Buffer out = tarvex_bench::AllocateFilled(kRowBytes, 14);
  tarvex_bench::Buffer out2 = tarvex_bench::AllocateFilled(kRowBytes, 15);
};
Rows& SharedRows() {
  static Rows rows;
  return rows;
}

template <typename Fn, typename Call>
void TimeForm(benchmark::State& state, RowForm<Fn> form, int width, Call call) {
  const int needed = form.flag | form.also;
  if (!tarvex::detail::FormEnabled(form)) {
    char why[96];
    std::snprintf(why, sizeof(why), "not run: the processor lacks the flags 0x%x", needed);
    state.SkipWithError(why);
    return;
  }
  Rows& rows = SharedRows();
  for (auto _ : state) {
    call(form.full, rows, width);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * width);
}

template <typename Fn, size_t N, typename Call>
void RegisterTable(const RowForm<Fn> (&forms)[N], Call call) {
  for (size_t i = 0; i < N; ++i) {
    for (int width : kWidths) {
      const RowForm<Fn> form = forms[i];
      const std::string name = std::string(form.name) + "/" + std::to_string(width);
      benchmark::RegisterBenchmark(name.c_str(), [form, width, call](benchmark::State& s) {
        TimeForm(s, form, width, call);
      });
    }
  }
}

const uint8_t* Src(const Rows& r) { return r.src.get(); }

void RegisterAll() {
  using namespace tarvex::detail;  // NOLINT: the tables
  const tarvex::YuvMatrixConstants* yuv = &tarvex::kYuvI601Constants;
  const tarvex::RgbToYuvConstants* rgb = &tarvex::kRgbToYuvI601Constants;
  const int stride = static_cast<int>(kRowBytes);

  RegisterTable(kCopyRowForms,
                [](CopyRowFn k, Rows& r, int w) { k(Src(r), r.out.get(), w); });
  RegisterTable(kInterpolateRowForms, [](InterpolateRowFn k, Rows& r, int w) {
    k(r.out.get(), Src(r), static_cast<ptrdiff_t>(kRowBytes), w, 77);
  });
  // Column filter: a reduction by 1.5 (the 1080p to 720p walk).
  RegisterTable(kScaleFilterColsForms, [](ScaleColsFn k, Rows& r, int w) {
    k(r.out.get(), Src(r), w, 0x8000, 0x18000);
  });
  // ARGB column filter: the same walk.
  RegisterTable(kScaleARGBFilterColsForms, [](ScaleARGBColsFn k, Rows& r, int w) {
    k(r.out.get(), Src(r), w, 0x8000, 0x18000);
  });
  RegisterTable(kRGB24ToARGBRowForms,
                [](PackedRowFn k, Rows& r, int w) { k(Src(r), r.out.get(), w); });
  RegisterTable(kRAWToARGBRowForms,
                [](PackedRowFn k, Rows& r, int w) { k(Src(r), r.out.get(), w); });
  RegisterTable(kARGBToYRowForms,
                [](ARGBToYRowFn k, Rows& r, int w) { k(Src(r), r.out.get(), w); });
  RegisterTable(kARGBToYJRowForms, [](YRowFn k, Rows& r, int w) { k(Src(r), r.out.get(), w); });
  RegisterTable(kARGBToUVRowForms, [stride](ARGBToUVRowFn k, Rows& r, int w) {
    k(Src(r), stride, r.out.get(), r.out2.get(), w);
  });
  RegisterTable(kARGBToUVJRowForms, [stride](UVRowFn k, Rows& r, int w) {
    k(Src(r), stride, r.out.get(), r.out2.get(), w);
  });
  RegisterTable(kARGBToYMatrixRowForms, [rgb](ARGBToYMatrixRowFn k, Rows& r, int w) {
    k(Src(r), r.out.get(), rgb, w);
  });
  RegisterTable(kARGBToUVMatrixRowForms, [rgb, stride](ARGBToUVMatrixRowFn k, Rows& r, int w) {
    k(Src(r), stride, r.out.get(), r.out2.get(), rgb, w);
  });
  RegisterTable(kARGBToUV444MatrixRowForms, [rgb](ARGBToUV444MatrixRowFn k, Rows& r, int w) {
    k(Src(r), r.out.get(), r.out2.get(), rgb, w);
  });
  RegisterTable(kI444ToARGBRowForms, [yuv](PlanarToARGBRowFn k, Rows& r, int w) {
    k(Src(r), r.u.get(), r.v.get(), r.out.get(), yuv, w);
  });
  RegisterTable(kI422ToARGBRowForms, [yuv](PlanarToARGBRowFn k, Rows& r, int w) {
    k(Src(r), r.u.get(), r.v.get(), r.out.get(), yuv, w);
  });
  RegisterTable(kI422ToRGB565RowForms, [yuv](PlanarToPackedRowFn k, Rows& r, int w) {
    k(Src(r), r.u.get(), r.v.get(), r.out.get(), yuv, w);
  });
  RegisterTable(kI422ToRGB24RowForms, [yuv](PlanarToPackedRowFn k, Rows& r, int w) {
    k(Src(r), r.u.get(), r.v.get(), r.out.get(), yuv, w);
  });
  RegisterTable(kNV12ToRGB565RowForms, [yuv](BiplanarToPackedRowFn k, Rows& r, int w) {
    k(Src(r), r.u.get(), r.out.get(), yuv, w);
  });
  RegisterTable(kNV12ToARGBRowForms, [yuv](BiplanarToARGBRowFn k, Rows& r, int w) {
    k(Src(r), r.u.get(), r.out.get(), yuv, w);
  });
  RegisterTable(kNV21ToARGBRowForms, [yuv](BiplanarToARGBRowFn k, Rows& r, int w) {
    k(Src(r), r.u.get(), r.out.get(), yuv, w);
  });
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
