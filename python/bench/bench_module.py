"""The Python module's speed, in one run: its per-call overhead over the library's own loop,
and the same jobs beside OpenCV's cv2.cvtColor and cv2.resize on the same arrays.

    PYTHONPATH=build-python/python /usr/bin/python3 python/bench/bench_module.py [--quick]

Prints markdown tables of median microseconds per call over REPETITIONS runs of a batch.
Batches of the columns compared are taken in turn and each overhead is the median of the
per-repetition ratios, so that other work on the machine weighs on both sides alike.
"C loop" is Plan._time_repeated: FramePlanRun called in a C loop on arrays checked once, the
library's time without the module. "Plan call" is plan(src, out) from Python, "convert" is
tarvex.convert(..., out=out) (a plan made and destroyed per call), "alloc" is plan(src) making
new result arrays. OpenCV writes into a given dst too; both run on one thread
(cv2.setNumThreads(1), threads=1) and on OpenCV's default number of threads.
"""
import concurrent.futures
import os
import statistics
import sys
import time

import numpy as np

import tarvex

try:
    import cv2
except ImportError:  # the cv2 columns stay empty
    cv2 = None

QUICK = "--quick" in sys.argv
REPETITIONS = 3 if QUICK else 15


def batch_for(pixels):
    return max(10, int(1e9 // (pixels * 8))) if not QUICK else 3


def batch_seconds(function, calls):
    start = time.perf_counter()
    for _ in range(calls):
        function()
    return (time.perf_counter() - start) / calls


def interleaved_us(functions, calls):
    """Median µs per call of each function, and the median over repetitions of each one's time
    over the first's, the batches taken in turn so that a load on the machine weighs on all
    alike."""
    for function in functions:
        function(1)  # warm: page faults, plan scratch, kernel choice
    samples = [[] for _ in functions]
    for _ in range(REPETITIONS):
        for index, function in enumerate(functions):
            samples[index].append(function(calls))
    medians = [statistics.median(times) * 1e6 for times in samples]
    ratios = [statistics.median(a / b for a, b in zip(times, samples[0])) for times in samples]
    return medians, ratios


def median_us(function, calls):
    (median,), _ = interleaved_us([lambda n: batch_seconds(function, n)], calls)
    return median


def test_image(width, height):
    y, x = np.mgrid[0:height, 0:width]
    rgb = np.stack([x * 255 // width, y * 255 // height, (x ^ y) & 255], axis=-1).astype(np.uint8)
    return rgb


JOBS = [
    # name, src layout, dst layout, dst size (None: same), filter
    ("NV12 to ARGB", "NV12", "ARGB", None, "bilinear"),
    ("I420 to RAW (RGB)", "I420", "RAW", None, "bilinear"),
    ("RAW (RGB) to I420", "RAW", "I420", None, "bilinear"),
    ("ARGB bilinear to 2/3", "ARGB", "ARGB", "two-thirds", "bilinear"),
]


def source_frame(layout, width, height):
    rgb = test_image(width, height)
    return tarvex.convert(rgb, "RAW", layout) if layout != "RAW" else rgb


def overhead_table():
    rows = ["| Job | Size | C loop | Plan call | overhead | convert | overhead | alloc |",
            "|---|---|---:|---:|---:|---:|---:|---:|"]
    for width, height in ((640, 360), (1920, 1080)):
        calls = batch_for(width * height)
        for name, src_layout, dst_layout, dst_size, filter in JOBS:
            size = (width * 2 // 3, height * 2 // 3) if dst_size else (width, height)
            src = source_frame(src_layout, width, height)
            plan = tarvex.Plan((src_layout, width, height), (dst_layout, *size), filter=filter)
            out = tarvex.allocate(dst_layout, *size)
            (c_loop, plan_call, one_shot, alloc), ratios = interleaved_us([
                lambda n: plan._time_repeated(src, out, n) / n,
                lambda n: batch_seconds(lambda: plan(src, out), n),
                lambda n: batch_seconds(lambda: tarvex.convert(
                    src, src_layout, dst_layout, size, filter=filter, out=out), n),
                lambda n: batch_seconds(lambda: plan(src), n)], calls)
            rows.append(f"| {name} | {width}x{height} | {c_loop:.1f} | {plan_call:.1f} | "
                        f"{(ratios[1] - 1) * 100:+.1f} % | {one_shot:.1f} | "
                        f"{(ratios[2] - 1) * 100:+.1f} % | {alloc:.1f} |")
    return "\n".join(rows)


def opencv_table():
    if cv2 is None:
        return "OpenCV's Python module (python3-opencv) is not installed: no comparison."
    width, height = 1920, 1080
    calls = batch_for(width * height)
    rgb = test_image(width, height)
    packed_i420 = cv2.cvtColor(rgb, cv2.COLOR_RGB2YUV_I420)          # (h * 3 / 2, w)
    i420 = tarvex.split(packed_i420, "I420", width, height)          # views of the same bytes
    y, u, v = i420
    packed_nv12 = np.concatenate([y.ravel(), np.stack([u, v], -1).ravel()]).reshape(-1, width)
    nv12 = tarvex.split(packed_nv12, "NV12", width, height)
    bgra = cv2.cvtColor(rgb, cv2.COLOR_RGB2BGRA)                     # tarvex's ARGB bytes
    small = (1280, 720)
    rgb_out = np.empty_like(rgb)
    i420_out = np.empty_like(packed_i420)
    i420_out_planes = tarvex.split(i420_out, "I420", width, height)
    bgra_small = np.empty((small[1], small[0], 4), np.uint8)

    def tarvex_plan(src_layout, dst_layout, size, threads):
        return tarvex.Plan((src_layout, width, height), (dst_layout, *size), threads=threads)

    jobs = [
        ("I420 to RGB", lambda t: (lambda p: lambda: p(i420, rgb_out))(
            tarvex_plan("I420", "RAW", (width, height), t)),
         lambda: cv2.cvtColor(packed_i420, cv2.COLOR_YUV2RGB_I420, dst=rgb_out)),
        ("NV12 to RGB", lambda t: (lambda p: lambda: p(nv12, rgb_out))(
            tarvex_plan("NV12", "RAW", (width, height), t)),
         lambda: cv2.cvtColor(packed_nv12, cv2.COLOR_YUV2RGB_NV12, dst=rgb_out)),
        ("RGB to I420", lambda t: (lambda p: lambda: p(rgb, i420_out_planes))(
            tarvex_plan("RAW", "I420", (width, height), t)),
         lambda: cv2.cvtColor(rgb, cv2.COLOR_RGB2YUV_I420, dst=i420_out)),
        ("BGRA bilinear 1920x1080 to 1280x720", lambda t: (lambda p: lambda: p(bgra, bgra_small))(
            tarvex_plan("ARGB", "ARGB", small, t)),
         lambda: cv2.resize(bgra, small, dst=bgra_small, interpolation=cv2.INTER_LINEAR)),
    ]
    default_threads = cv2.getNumThreads()
    rows = [f"| Job (1920x1080) | tarvex 1 thread | cv2 1 thread | ratio | "
            f"tarvex {default_threads} threads | cv2 {default_threads} threads | ratio |",
            "|---|---:|---:|---:|---:|---:|---:|"]
    for name, ours, theirs in jobs:
        cv2.setNumThreads(1)
        one, four = ours(1), ours(default_threads)
        (mine_one, theirs_one), one_ratio = interleaved_us(
            [lambda n: batch_seconds(one, n), lambda n: batch_seconds(theirs, n)], calls)
        cv2.setNumThreads(default_threads)
        (mine_four, theirs_many), many_ratio = interleaved_us(
            [lambda n: batch_seconds(four, n), lambda n: batch_seconds(theirs, n)], calls)
        rows.append(f"| {name} | {mine_one:.0f} | {theirs_one:.0f} | {one_ratio[1]:.2f}x | "
                    f"{mine_four:.0f} | {theirs_many:.0f} | {many_ratio[1]:.2f}x |")
    return "\n".join(rows)


def python_threads_table():
    """Frames a second with 1, 2 and 4 Python threads, each with its own single-threaded plan:
    above one thread's rate only because the module releases the GIL while a frame converts."""
    width, height = 1920, 1080
    frames = 48 if not QUICK else 12
    src = source_frame("NV12", width, height)
    rows = ["| Python threads | NV12 to ARGB 1920x1080, frames a second | × one thread |",
            "|---:|---:|---:|"]
    base = None
    for workers in (1, 2, 4):
        plans = [tarvex.Plan(("NV12", width, height), ("ARGB", width, height))
                 for _ in range(workers)]
        outs = [tarvex.allocate("ARGB", width, height) for _ in range(workers)]

        def work(index):
            for _ in range(frames // workers):
                plans[index](src, outs[index])

        rates = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
            list(pool.map(work, range(workers)))  # warm
            for _ in range(REPETITIONS):
                start = time.perf_counter()
                list(pool.map(work, range(workers)))
                rates.append(frames / (time.perf_counter() - start))
        rate = statistics.median(rates)
        base = base or rate
        rows.append(f"| {workers} | {rate:.0f} | {rate / base:.2f} |")
    return "\n".join(rows)


def main():
    print(f"tarvex {tarvex.__version__} from {os.path.dirname(tarvex.__file__)}, "
          f"numpy {np.__version__}, OpenCV {cv2.__version__ if cv2 else 'absent'}, "
          f"Python {sys.version.split()[0]} ({sys.executable}), {os.cpu_count()} processors, "
          f"median of {REPETITIONS} batches")
    print()
    print("Per-call overhead (µs per call; overhead against the C loop):")
    print()
    print(overhead_table())
    print()
    print("Beside OpenCV on the same arrays (µs per call; ratio = cv2 time / tarvex time):")
    print()
    print(opencv_table())
    print()
    print("Python threads, each converting its own frames (the GIL released during a frame):")
    print()
    print(python_threads_table())


if __name__ == "__main__":
    main()
