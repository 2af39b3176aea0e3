"""How the module takes numpy arrays: shapes, strided crops and flipped views without copies,
results into given arrays, helpers for buffers, and refusals that write nothing."""
import numpy as np
import pytest

import tarvex
from conftest import assert_frames_equal, planes_of, random_frame

FRAME_ERROR_STRIDE, FRAME_ERROR_SIZE, FRAME_ERROR_LAYOUT = 3, 4, 5
FRAME_ERROR_UNSUPPORTED, FRAME_ERROR_SCALE_LIMIT, FRAME_ERROR_OPTION = 7, 8, 9
FRAME_ERROR_MISMATCH = 11


def test_packed_rows_as_pixels_or_bytes():
    argb = random_frame("ARGB", 30, 20)
    as_pixels = tarvex.convert(argb, "ARGB", "I420")
    assert_frames_equal(tarvex.convert(argb.reshape(20, 120), "ARGB", "I420"), as_pixels)
    y, uv = random_frame("NV12", 30, 20)
    assert_frames_equal(tarvex.convert((y, uv.reshape(10, 30)), "NV12", "ARGB"),
                        tarvex.convert((y, uv), "NV12", "ARGB"))
    i420 = random_frame("I420", 30, 20)
    rgb565 = tarvex.convert(i420, "I420", "RGB565")
    assert rgb565.dtype == np.uint16 and rgb565.shape == (20, 30)
    ar30 = tarvex.convert(i420, "I420", "AR30")
    assert ar30.dtype == np.uint32 and ar30.shape == (20, 30)
    ar64 = tarvex.allocate("AR64", 30, 20)
    assert ar64.dtype == np.uint16 and ar64.shape == (20, 30, 4)


def test_crops_and_flipped_views_read_and_write_in_place():
    big = random_frame("ARGB", 100, 60, seed=1)
    crop = big[7:41, 5:45]  # rows strided by the big frame's, not contiguous
    assert not crop.flags.c_contiguous
    expected = tarvex.convert(np.ascontiguousarray(crop), "ARGB", "I420", (20, 17))
    assert_frames_equal(tarvex.convert(crop, "ARGB", "I420", (20, 17)), expected)

    flipped = big[::-1]  # a negative row stride: the frame read bottom-up
    assert_frames_equal(tarvex.convert(flipped, "ARGB", "NV12"),
                        tarvex.convert(np.ascontiguousarray(flipped), "ARGB", "NV12"))

    # Planar crops: chroma cropped at half the luma offsets.
    y, u, v = random_frame("I420", 100, 60, seed=2)
    planes = (y[10:44, 20:60], u[5:22, 10:30], v[5:22, 10:30])
    assert_frames_equal(tarvex.convert(planes, "I420", "ARGB"),
                        tarvex.convert(tuple(map(np.ascontiguousarray, planes)), "I420", "ARGB"))

    # Into a crop of a larger destination: every byte around it stays as it was.
    canvas = np.full((50, 70, 4), 0xA5, np.uint8)
    window = canvas[8:42, 9:49]
    result = tarvex.convert(planes, "I420", "ARGB", out=window)
    assert result is window
    assert_frames_equal(window, tarvex.convert(planes, "I420", "ARGB"))
    around = canvas.copy()
    around[8:42, 9:49] = 0xA5
    assert np.all(around == 0xA5)


def test_out_planes_are_filled_and_returned():
    argb = random_frame("ARGB", 32, 18)
    out = tarvex.allocate("NV12", 16, 10)
    result = tarvex.convert(argb, "ARGB", "NV12", out=out)
    assert result is out
    assert_frames_equal(out, tarvex.convert(argb, "ARGB", "NV12", (16, 10)))


def test_turns_and_mirror_take_the_turned_size():
    planes = random_frame("I420", 24, 10, seed=3)
    turned = tarvex.convert(planes, "I420", "I420", rotate=90)
    assert turned[0].shape == (24, 10) and turned[1].shape == (12, 5)
    assert_frames_equal(turned, tuple(np.ascontiguousarray(np.rot90(p, -1)) for p in planes))
    assert_frames_equal(tarvex.convert(planes, "I420", "I420", rotate=180),
                        tuple(np.ascontiguousarray(p[::-1, ::-1]) for p in planes))
    assert_frames_equal(tarvex.convert(planes, "I420", "I420", mirror=True),
                        tuple(np.ascontiguousarray(p[:, ::-1]) for p in planes))
    argb = random_frame("ARGB", 24, 10, seed=4)
    turned = tarvex.convert(argb, "ARGB", "ARGB", rotate=270)
    assert turned.shape == (24, 10, 4)
    assert_frames_equal(turned, np.ascontiguousarray(np.rot90(argb, 1)))
    assert_frames_equal(tarvex.convert(argb, "ARGB", "ARGB", mirror=True),
                        np.ascontiguousarray(argb[:, ::-1]))


def test_attenuate_matches_the_library(lib):
    argb = random_frame("ARGB", 20, 6, seed=4)
    expected = np.zeros_like(argb)
    assert lib.call("ARGBAttenuate", argb, 80, expected, 80, 20, 6) == 0
    assert_frames_equal(tarvex.convert(argb, "ARGB", "ARGB", alpha="attenuate"), expected)


def sentinel(layout, width, height):
    frame = tarvex.allocate(layout, width, height)
    for plane in planes_of(frame):
        plane.fill(0x3C)
    return frame


def untouched(frame):
    return all(np.all(plane == 0x3C) for plane in planes_of(frame))


@pytest.mark.parametrize("case, call, error, code", [
    ("unknown layout",
     lambda src, out: tarvex.convert(src, "ARGB", "XYZ12", (16, 8), out=out), tarvex.Error,
     FRAME_ERROR_LAYOUT),
    ("source-only layout as destination",
     lambda src, out: tarvex.convert(src, "ARGB", "AYUV", (16, 8), out=out), tarvex.Error,
     FRAME_ERROR_LAYOUT),
    ("out of another size",
     lambda src, out: tarvex.Plan(("ARGB", 16, 8), ("I420", 16, 10))(src, out=out), tarvex.Error,
     FRAME_ERROR_MISMATCH),
    ("a turn the chain cannot make",
     lambda src, out: tarvex.convert(src, "ARGB", "I420", out=out, rotate=45), tarvex.Error,
     FRAME_ERROR_OPTION),
    ("too many threads",
     lambda src, out: tarvex.convert(src, "ARGB", "I420", out=out, threads=65), tarvex.Error,
     FRAME_ERROR_OPTION),
    ("lobes out of range",
     lambda src, out: tarvex.convert(src, "ARGB", "I420", out=out, filter="lanczos", lobes=5),
     tarvex.Error, FRAME_ERROR_OPTION),
    ("B and C out of range",
     lambda src, out: tarvex.convert(src, "ARGB", "I420", out=out, filter="bicubic", b=2.5),
     tarvex.Error, FRAME_ERROR_OPTION),
    ("B not a number",
     lambda src, out: tarvex.convert(src, "ARGB", "I420", out=out, filter="bicubic", b=float("nan")),
     tarvex.Error, FRAME_ERROR_OPTION),
    ("a parameter the filter does not take",
     lambda src, out: tarvex.convert(src, "ARGB", "I420", out=out, filter="lanczos", c=0.5),
     ValueError, None),
    ("lobes beside a name that fixes them",
     lambda src, out: tarvex.Plan(("ARGB", 16, 8), ("I420", 16, 8), filter="lanczos2",
                                  lobes=3)(src, out=out),
     ValueError, None),
    ("lobes of the wrong type",
     lambda src, out: tarvex.convert(src, "ARGB", "I420", out=out, filter="lanczos", lobes=2.5),
     TypeError, None),
    ("out in the source's memory",
     lambda src, out: tarvex.convert(src, "ARGB", "ARGB", out=src), tarvex.Error,
     FRAME_ERROR_MISMATCH),
    ("read-only out",
     lambda src, out: tarvex.convert(src, "ARGB", "I420",
                                     out=tuple(np.frombuffer(p.tobytes(), np.uint8).reshape(p.shape)
                                               for p in out)),
     TypeError, None),
    ("an out plane of the wrong dtype",
     lambda src, out: tarvex.convert(src, "ARGB", "I420",
                                     out=(out[0], out[1], out[2].view(np.int8))),
     TypeError, None),
    ("an out plane missing",
     lambda src, out: tarvex.convert(src, "ARGB", "I420", out=out[:2]), TypeError, None),
    ("an out plane too small",
     lambda src, out: tarvex.convert(src, "ARGB", "I420", out=(out[0], out[1], out[2][:, :-1])),
     tarvex.Error, FRAME_ERROR_MISMATCH),
], ids=lambda value: value if isinstance(value, str) else "")
def test_refusals_write_nothing(case, call, error, code):
    src = random_frame("ARGB", 16, 8)
    before = src.copy()
    out = sentinel("I420", 16, 8)
    with pytest.raises(error) as raised:
        call(src, out)
    if code is not None:
        assert raised.value.code == code, str(raised.value)
        assert isinstance(raised.value, ValueError)
    assert untouched(out)
    assert np.array_equal(src, before)


def test_refusals_name_the_reason():
    argb = random_frame("ARGB", 16, 8)
    with pytest.raises(tarvex.Error, match="MM21") as raised:
        tarvex.Plan(("ARGB", 16, 8), ("MM21", 16, 8))
    assert raised.value.code in (FRAME_ERROR_LAYOUT, FRAME_ERROR_UNSUPPORTED)
    with pytest.raises(tarvex.Error) as raised:
        tarvex.convert(argb, "ARGB", "ARGB", (40000, 8))
    assert raised.value.code in (FRAME_ERROR_SCALE_LIMIT, FRAME_ERROR_SIZE)
    with pytest.raises(tarvex.Error) as raised:
        tarvex.convert(argb, "ARGB", "ARGB", (0, 8))
    assert raised.value.code == FRAME_ERROR_SIZE
    with pytest.raises(tarvex.Error) as raised:
        tarvex.convert(argb[:, ::2], "ARGB", "I420")  # pixels of a row not contiguous
    assert raised.value.code == FRAME_ERROR_STRIDE
    y, uv = random_frame("P010", 16, 8)
    unaligned = np.frombuffer(bytearray(y.nbytes + 1), np.uint16, y.size, offset=1)
    with pytest.raises(tarvex.Error) as raised:
        tarvex.convert((unaligned.reshape(y.shape), uv), "P010", "ARGB")
    assert raised.value.code == FRAME_ERROR_STRIDE
    with pytest.raises(ValueError, match="unknown filter 'cubic' .one of point, linear, bilinear, "
                                         "box, bicubic, catmull-rom, mitchell, lanczos, lanczos2, "
                                         "lanczos3, lanczos4, spline16, spline36, area.$"):
        tarvex.convert(argb, "ARGB", "I420", filter="cubic")
    with pytest.raises(ValueError, match="'bicubic' only, not 'mitchell'"):
        tarvex.convert(argb, "ARGB", "I420", filter="mitchell", b=0.0)
    with pytest.raises(TypeError, match="uint16"):
        tarvex.convert(random_frame("I420", 16, 8), "I010", "ARGB")
    with pytest.raises(TypeError, match="uint16"):  # samples in the other byte order
        y, uv = random_frame("P010", 16, 8)
        tarvex.convert((y.astype(">u2"), uv), "P010", "ARGB")
    with pytest.raises(TypeError, match="numpy array"):
        tarvex.convert(argb.tolist(), "ARGB", "I420")
    with pytest.raises(TypeError, match="tuple of 3 planes"):
        tarvex.convert(argb, "I420", "ARGB")


def test_split_allocate_and_sizes_describe_one_buffer():
    width, height = 33, 17
    info = tarvex.sizes("I420", width, height)
    assert info["rows"] == (17, 9, 9) and info["row_bytes"] == (33, 17, 17)
    assert info["bytes"] == 33 * 17 + 2 * 17 * 9
    planes = random_frame("I420", width, height)
    data = b"".join(plane.tobytes() for plane in planes)
    views = tarvex.split(data, "I420", width, height)
    assert_frames_equal(views, planes)
    assert not views[0].flags.writeable  # bytes are immutable: so are their views
    writable = tarvex.split(bytearray(data), "I420", width, height)
    assert writable[2].flags.writeable
    p010 = tarvex.split(np.zeros(tarvex.sizes("P010", 8, 4)["bytes"], np.uint8), "P010", 8, 4)
    assert p010[0].dtype == np.uint16 and p010[1].shape == (2, 4, 2)
    with pytest.raises(tarvex.Error, match="bytes") as raised:
        tarvex.split(data[:-1], "I420", width, height)
    assert raised.value.code == FRAME_ERROR_MISMATCH

    aligned = tarvex.allocate("I420", width, height, align=64)
    for plane, stride in zip(aligned, tarvex.sizes("I420", width, height, 64)["stride"]):
        assert plane.ctypes.data % 64 == 0 and plane.strides[0] == stride == 64
    with pytest.raises(tarvex.Error) as raised:
        tarvex.allocate("I420", width, height, align=48)
    assert raised.value.code == FRAME_ERROR_OPTION


def test_a_plan_converts_frame_after_frame():
    plan = tarvex.Plan(("NV12", 64, 36), ("RAW", 32, 18), matrix="bt709", filter="box")
    assert plan.src == ("NV12", 64, 36) and plan.dst == ("RAW", 32, 18)
    steps = plan.describe().strip().splitlines()
    assert steps and all("(" in step and step.endswith(")") for step in steps)
    out = tarvex.allocate("RAW", 32, 18)
    for seed in range(3):
        frame = random_frame("NV12", 64, 36, seed=seed)
        assert plan(frame, out) is out
        assert_frames_equal(out, tarvex.convert(frame, "NV12", "RAW", (32, 18), matrix="bt709",
                                                filter="box"))
    with pytest.raises(tarvex.Error) as raised:
        plan(random_frame("NV12", 64, 38))
    assert raised.value.code == FRAME_ERROR_MISMATCH
