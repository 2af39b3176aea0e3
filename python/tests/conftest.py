"""Shared fixtures: the module from the build tree and the C library itself through ctypes, so
that the module's results can be compared with the library called directly on the same arrays."""
import ctypes
import os
import pathlib

import numpy as np
import pytest

import tarvex


class Frame(ctypes.Structure):
    _fields_ = [("layout", ctypes.c_int), ("matrix", ctypes.c_int), ("range", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("plane", ctypes.c_void_p * 4), ("stride", ctypes.c_int * 4)]


class FrameOptions(ctypes.Structure):
    _fields_ = [("version", ctypes.c_int), ("filter", ctypes.c_int), ("chroma", ctypes.c_int),
                ("rotation", ctypes.c_int), ("mirror", ctypes.c_int), ("alpha", ctypes.c_int),
                ("threads", ctypes.c_int)]


FILTERS = {"point": 0, "linear": 1, "bilinear": 2, "box": 3}
MATRICES = {"bt601": 0, "bt709": 1, "bt2020": 2}
RANGES = {"limited": 0, "full": 1}
CHROMA = {"repeat": 0, "linear": 1, "bilinear": 2}


class Library:
    """libtarvex through ctypes: ConvertFrame and a few entry points, on numpy planes."""

    def __init__(self, path):
        self.dll = ctypes.CDLL(str(path))
        self.dll.FrameLayoutFromName.restype = ctypes.c_int
        self.dll.FrameLayoutFromName.argtypes = [ctypes.c_char_p]
        self.dll.ConvertFrame.restype = ctypes.c_int
        self.dll.ConvertFrame.argtypes = [ctypes.POINTER(Frame), ctypes.POINTER(Frame),
                                          ctypes.POINTER(FrameOptions)]
        self.dll.FrameOptionsInit.argtypes = [ctypes.POINTER(FrameOptions)]

    def frame(self, layout, planes, width, height, matrix="bt601", range="limited"):
        if isinstance(planes, np.ndarray):
            planes = (planes,)
        frame = Frame(layout=self.dll.FrameLayoutFromName(layout.encode()),
                      matrix=MATRICES[matrix], range=RANGES[range], width=width, height=height)
        for index, plane in enumerate(planes):
            frame.plane[index] = plane.ctypes.data
            frame.stride[index] = plane.strides[0]
        return frame

    def convert_frame(self, src, src_layout, dst, dst_layout, size, filter="bilinear",
                      matrix="bt601", range="limited", chroma="repeat", rotate=0, mirror=False,
                      threads=1):
        """ConvertFrame on the arrays `src` into the arrays `dst`; returns its code."""
        first = src[0] if isinstance(src, tuple) else src
        width = tarvex_width(first, src_layout)
        options = FrameOptions()
        self.dll.FrameOptionsInit(ctypes.byref(options))
        options.filter, options.chroma = FILTERS[filter], CHROMA[chroma]
        options.rotation, options.mirror, options.threads = rotate, int(mirror), threads
        source = self.frame(src_layout, src, width, first.shape[0], matrix, range)
        destination = self.frame(dst_layout, dst, size[0], size[1], matrix, range)
        return self.dll.ConvertFrame(ctypes.byref(source), ctypes.byref(destination),
                                     ctypes.byref(options))

    def call(self, name, *args):
        """Calls entry point `name`; numpy arrays pass as pointers, ints as ints, ctypes
        pointers and None (NULL) as they are."""
        function = getattr(self.dll, name)
        function.restype = ctypes.c_int
        values = [ctypes.c_void_p(a.ctypes.data) if isinstance(a, np.ndarray)
                  else ctypes.c_int(a) if isinstance(a, int) else a for a in args]
        return function(*values)


def tarvex_width(first_plane, layout):
    """The width a first plane holds, as the module reads it."""
    channels = {"YUY2": 2, "UYVY": 2, "ARGB": 4, "ABGR": 4, "RGBA": 4, "BGRA": 4, "AYUV": 4,
                "RGB24": 3, "RAW": 3, "AR64": 4, "AB64": 4}.get(layout, 1)
    samples = first_plane.shape[1] * (first_plane.shape[2] if first_plane.ndim == 3 else 1)
    return samples // channels


@pytest.fixture(scope="session")
def lib():
    path = os.environ.get("TARVEX_LIBRARY")
    if not path:
        path = pathlib.Path(tarvex.__file__).resolve().parent.parent / "libtarvex.so"
    if not pathlib.Path(path).exists():
        pytest.fail(f"the C library is not at {path} (set TARVEX_LIBRARY)")
    return Library(path)


def random_frame(layout, width, height, seed=0):
    """A new frame of `layout` with random samples (16-bit ones within the layout's bits)."""
    rng = np.random.default_rng(seed)
    planes = tarvex.allocate(layout, width, height)
    for plane in planes if isinstance(planes, tuple) else (planes,):
        info = np.iinfo(plane.dtype)
        plane[...] = rng.integers(0, int(info.max) + 1, plane.shape, dtype=plane.dtype)
        if layout in ("I010", "I210", "I410"):
            plane &= 0x3FF
        elif layout == "I012":
            plane &= 0xFFF
        elif layout in ("P010", "P210", "P410"):
            plane &= 0xFFC0
    return planes


def planes_of(frame):
    return frame if isinstance(frame, tuple) else (frame,)


def assert_frames_equal(actual, expected):
    actual, expected = planes_of(actual), planes_of(expected)
    assert len(actual) == len(expected)
    for index, (a, e) in enumerate(zip(actual, expected)):
        assert a.shape == e.shape and a.dtype == e.dtype, f"plane {index}"
        if not np.array_equal(a, e):
            where = np.argwhere(a != e)[0]
            raise AssertionError(f"plane {index} differs first at {tuple(where)}: "
                                 f"{a[tuple(where)]} != {e[tuple(where)]}")
