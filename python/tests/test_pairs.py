"""Every layout pair the library converts, through the module, against the C library's bytes:
the frame layer's own ConvertFrame called on the same arrays, and the entry points themselves
for the exact pairs."""
import ctypes

import numpy as np
import pytest

import tarvex
from conftest import assert_frames_equal, planes_of, random_frame


def accepted_pairs(width, height, dst_size, options):
    pairs = []
    for src in tarvex.layouts():
        for dst in tarvex.layouts():
            try:
                tarvex.sizes(src, width, height)
                tarvex.sizes(dst, *dst_size)
                tarvex.Plan((src, width, height), (dst, *dst_size), **options)
            except tarvex.Error:
                continue
            pairs.append((src, dst))
    return pairs


def even_width_only(layout):
    return layout in ("YUY2", "UYVY")


@pytest.mark.parametrize("size, dst_size, options", [
    ((34, 18), (34, 18), {}),
    ((33, 17), (33, 17), {"matrix": "bt709", "range": "full"}),
    ((34, 18), (20, 11), {"filter": "box"}),
    ((34, 18), (52, 30), {"filter": "bilinear", "chroma": "bilinear", "matrix": "bt2020"}),
], ids=["same-size", "odd-bt709-full", "shrink-box", "grow-bt2020"])
def test_every_pair_matches_convert_frame(lib, size, dst_size, options):
    pairs = accepted_pairs(*size, dst_size, options)
    # The library converts hundreds of pairs; a table that shrank to a few would test nothing.
    assert len(pairs) > 200
    checked = 0
    for src_layout, dst_layout in pairs:
        if (size[0] % 2 and even_width_only(src_layout)) or \
                (dst_size[0] % 2 and even_width_only(dst_layout)):
            continue
        src = random_frame(src_layout, *size, seed=checked)
        result = tarvex.convert(src, src_layout, dst_layout, dst_size, **options)
        expected = tarvex.allocate(dst_layout, *dst_size)
        for plane in planes_of(expected):
            plane.fill(0x5A)
        code = lib.convert_frame(src, src_layout, expected, dst_layout, dst_size, **options)
        assert code == 0, f"{src_layout} -> {dst_layout}"
        try:
            assert_frames_equal(result, expected)
        except AssertionError as error:
            raise AssertionError(f"{src_layout} -> {dst_layout}: {error}") from None
        checked += 1
    assert checked > 200


def test_exact_pairs_match_their_entry_points(lib):
    width, height = 38, 22
    nv12 = random_frame("NV12", width, height, seed=1)
    i420 = tarvex.convert(nv12, "NV12", "I420")
    y, u, v = (np.zeros_like(p) for p in i420)
    assert lib.call("NV12ToI420", nv12[0], width, nv12[1], width, y, width, u, width // 2, v,
                    width // 2, width, height) == 0
    assert_frames_equal(i420, (y, u, v))

    # The two are the same samples in another order: numpy says which.
    assert_frames_equal(i420, (nv12[0], nv12[1][..., 0], nv12[1][..., 1]))
    assert_frames_equal(tarvex.convert(i420, "I420", "NV12"), nv12)

    raw = random_frame("RAW", width, height, seed=2)
    argb = np.zeros((height, width, 4), np.uint8)
    assert lib.call("RAWToARGB", raw, width * 3, argb, width * 4, width, height) == 0
    assert_frames_equal(tarvex.convert(raw, "RAW", "ARGB"), argb)

    yuy2 = random_frame("YUY2", width, height, seed=3)
    i422 = tarvex.allocate("I422", width, height)
    assert lib.call("YUY2ToI422", yuy2, width * 2, i422[0], width, i422[1], width // 2,
                    i422[2], width // 2, width, height) == 0
    assert_frames_equal(tarvex.convert(yuy2, "YUY2", "I422"), i422)


@pytest.mark.parametrize("filter, mode", [("point", 0), ("linear", 1), ("bilinear", 2),
                                          ("box", 3)])
def test_scaling_matches_the_scalers(lib, filter, mode):
    argb = random_frame("ARGB", 70, 40, seed=4)
    scaled = np.zeros((23, 31, 4), np.uint8)
    assert lib.call("ARGBScale", argb, 70 * 4, 70, 40, scaled, 31 * 4, 31, 23, mode) == 0
    assert_frames_equal(tarvex.convert(argb, "ARGB", "ARGB", (31, 23), filter=filter), scaled)

    i420 = random_frame("I420", 70, 40, seed=5)
    y, u, v = tarvex.allocate("I420", 31, 23)
    assert lib.call("I420Scale", i420[0], 70, i420[1], 35, i420[2], 35, 70, 40, y, 31, u, 16,
                    v, 16, 31, 23, mode) == 0
    assert_frames_equal(tarvex.convert(i420, "I420", "I420", (31, 23), filter=filter), (y, u, v))


class ResampleParams(ctypes.Structure):
    _fields_ = [("b", ctypes.c_double), ("c", ctypes.c_double), ("lobes", ctypes.c_int)]


# The module's filter names and parameters, and the ResampleFilter and ResampleParams they mean
# (None: the filter's defaults).
RESAMPLE_NAMES = [
    ("bicubic", {}, 0, None),
    ("bicubic", {"b": 1.0, "c": 0.0}, 0, (1.0, 0.0, 3)),
    ("bicubic", {"c": 0.75}, 0, (0.0, 0.75, 3)),
    ("catmull-rom", {}, 1, None),
    ("mitchell", {}, 2, None),
    ("lanczos", {}, 3, None),
    ("lanczos", {"lobes": 4}, 3, (0.0, 0.5, 4)),
    ("lanczos2", {}, 3, (0.0, 0.5, 2)),
    ("lanczos3", {}, 3, (0.0, 0.5, 3)),
    ("lanczos4", {}, 3, (0.0, 0.5, 4)),
    ("spline16", {}, 4, None),
    ("spline36", {}, 5, None),
    ("area", {}, 6, None),
]


@pytest.mark.parametrize("name, keywords, value, params", RESAMPLE_NAMES,
                         ids=[f"{n}-{'-'.join(f'{k}{v}' for k, v in kw.items())}"
                              for n, kw, _, _ in RESAMPLE_NAMES])
def test_resampling_filters_by_name_match_the_resamplers(lib, name, keywords, value, params):
    p = ctypes.pointer(ResampleParams(*params)) if params else None
    argb = random_frame("ARGB", 70, 40, seed=6)
    scaled = np.zeros((23, 31, 4), np.uint8)
    assert lib.call("ARGBResample", argb, 70 * 4, 70, 40, scaled, 31 * 4, 31, 23, value, p) == 0
    assert_frames_equal(tarvex.convert(argb, "ARGB", "ARGB", (31, 23), filter=name, **keywords),
                        scaled)

    i420 = random_frame("I420", 70, 40, seed=7)
    y, u, v = tarvex.allocate("I420", 31, 23)
    assert lib.call("I420Resample", i420[0], 70, i420[1], 35, i420[2], 35, 70, 40, y, 31, u, 16,
                    v, 16, 31, 23, value, p) == 0
    plan = tarvex.Plan(("I420", 70, 40), ("I420", 31, 23), filter=name, **keywords)
    assert_frames_equal(plan(i420), (y, u, v))

    # 10-bit planes go through the 16-bit resampler at their depth, plane by plane.
    i010 = random_frame("I010", 70, 40, seed=8)
    want = tarvex.allocate("I010", 31, 23)
    for src, dst in zip(i010, want):
        (sh, sw), (dh, dw) = src.shape, dst.shape
        assert lib.call("ResamplePlane_16", src, src.strides[0] // 2, sw, sh, dst,
                        dst.strides[0] // 2, dw, dh, 10, value, p) == 0
    assert_frames_equal(tarvex.convert(i010, "I010", "I010", (31, 23), filter=name, **keywords),
                        want)
