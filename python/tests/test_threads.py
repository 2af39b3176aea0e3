"""Band threads inside a plan give the bytes of one thread; Python threads convert at once,
each with its own plan or sharing one."""
import concurrent.futures

import pytest

import tarvex
from conftest import assert_frames_equal, random_frame


@pytest.mark.parametrize("src_layout, dst_layout, size, dst_size, options", [
    ("NV12", "ARGB", (96, 70), (64, 38), {"filter": "bilinear"}),
    ("I420", "I420", (96, 70), (150, 91), {"filter": "box"}),
    ("ARGB", "I420", (96, 70), (96, 70), {}),
    ("I420", "ARGB", (96, 70), (70, 96), {"rotate": 90, "chroma": "bilinear"}),
])
def test_band_threads_give_the_bytes_of_one(src_layout, dst_layout, size, dst_size, options):
    src = random_frame(src_layout, *size, seed=7)
    one = tarvex.convert(src, src_layout, dst_layout, dst_size, threads=1, **options)
    for threads in range(2, 9):
        assert_frames_equal(
            tarvex.convert(src, src_layout, dst_layout, dst_size, threads=threads, **options), one)


def test_python_threads_convert_side_by_side():
    frames = [random_frame("NV12", 128, 72, seed=seed) for seed in range(16)]
    expected = [tarvex.convert(frame, "NV12", "ARGB", (64, 36)) for frame in frames]

    def own_plan(frame):
        return tarvex.Plan(("NV12", 128, 72), ("ARGB", 64, 36))(frame)

    shared = tarvex.Plan(("NV12", 128, 72), ("ARGB", 64, 36), threads=2)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for result, wanted in zip(pool.map(own_plan, frames), expected):
            assert_frames_equal(result, wanted)
        for result, wanted in zip(pool.map(shared, frames), expected):
            assert_frames_equal(result, wanted)
