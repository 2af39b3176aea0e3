"""Against OpenCV's Python module, where it is installed: the same jobs agree within the
rounding of two different implementations (PSNR), on the same arrays."""
import numpy as np
import pytest

import tarvex
from conftest import random_frame

cv2 = pytest.importorskip("cv2")


def psnr(a, b):
    error = np.mean((a.astype(np.float64) - b.astype(np.float64)) ** 2)
    return float("inf") if error == 0 else 10 * np.log10(255.0 ** 2 / error)


def smooth_rgb(width, height):
    """An image with gradients and edges (random noise would make chroma subsampling, not the
    converters, the difference)."""
    y, x = np.mgrid[0:height, 0:width]
    rgb = np.stack([(x * 255 // width), (y * 255 // height), ((x + y) * 128 // (width + height))],
                   axis=-1).astype(np.uint8)
    rgb[height // 3:height // 2, width // 4:width // 2] = (200, 30, 90)
    return rgb


def i420_of(rgb):
    h, w = rgb.shape[:2]
    packed = cv2.cvtColor(rgb, cv2.COLOR_RGB2YUV_I420)
    return packed, (packed[:h], packed[h:h + h // 4].reshape(h // 2, w // 2),
                    packed[h + h // 4:].reshape(h // 2, w // 2))


def test_yuv_to_rgb_agrees_with_cvtcolor():
    rgb = smooth_rgb(320, 180)
    packed, planes = i420_of(rgb)
    ours = tarvex.convert(planes, "I420", "RAW")  # RAW is R, G, B bytes: OpenCV's RGB
    assert psnr(ours, cv2.cvtColor(packed, cv2.COLOR_YUV2RGB_I420)) > 38

    y, u, v = planes
    uv = np.stack([u, v], axis=-1)
    nv12 = np.concatenate([y, uv.reshape(90, 320)])
    ours = tarvex.convert((y, uv), "NV12", "RAW")
    assert psnr(ours, cv2.cvtColor(nv12, cv2.COLOR_YUV2RGB_NV12)) > 38


def test_rgb_to_yuv_agrees_with_cvtcolor():
    rgb = smooth_rgb(320, 180)
    packed, theirs = i420_of(rgb)
    ours = tarvex.convert(rgb, "RAW", "I420")
    for mine, other in zip(ours, theirs):
        assert psnr(mine, other) > 38


@pytest.mark.parametrize("size", [(200, 120), (500, 300)])
def test_bilinear_resize_agrees_with_resize(size):
    bgra = cv2.cvtColor(smooth_rgb(320, 180), cv2.COLOR_RGB2BGRA)  # tarvex's ARGB bytes
    ours = tarvex.convert(bgra, "ARGB", "ARGB", size, filter="bilinear")
    theirs = cv2.resize(bgra, size, interpolation=cv2.INTER_LINEAR)
    assert ours.shape == theirs.shape
    assert psnr(ours, theirs) > 35
