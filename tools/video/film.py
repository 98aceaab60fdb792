"""Shared parts of the game's videos: frame timing, easing, seeded flicker, the 2D camera and a pinhole camera.

A video is drawn as one SVG per frame with the art kit; the camera is simply the SVG viewBox, so a pan or zoom
re-rasterises the vector drawing at every frame and stays sharp. Sets with depth (the entrance corridor) are
modelled in centimetres and projected through Pinhole.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

import kit  # noqa: E402

FPS = 30
WORLD_W, WORLD_H = 1080, 1920  # one full portrait screen in the units the pictures are drawn in
OUT_W, OUT_H = 720, 1280       # pixel size of the encoded videos


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def lerp(a, b, t):
    return a + (b - a) * t


def span(i, a, b):
    """Progress (0 to 1) of frame i through the frames a..b."""
    return clamp((i - a) / float(b - a)) if b != a else float(i >= a)


def ease(t):
    """Slow start, slow stop."""
    return 0.5 - 0.5 * math.cos(math.pi * clamp(t))


def ease_in(t):
    return clamp(t) ** 3


def ease_out(t):
    return 1 - (1 - clamp(t)) ** 2


def _hash(n):
    n = (n ^ 61) ^ (n >> 16)
    n = (n * 9) & 0xFFFFFFFF
    n ^= n >> 4
    n = (n * 0x27D4EB2D) & 0xFFFFFFFF
    return (n ^ (n >> 15)) / 0xFFFFFFFF


def noise(seed, t):
    """Smooth deterministic value noise in 0..1: the same seed and time give the same value on every run."""
    k = math.floor(t)
    f = t - k
    a, b = _hash(seed * 7919 + k), _hash(seed * 7919 + k + 1)
    return lerp(a, b, f * f * (3 - 2 * f))


def view(cx, cy, w):
    """The viewBox of a camera centred on (cx, cy) seeing w world units across, at the videos' aspect."""
    h = w * OUT_H / OUT_W
    return (cx - w / 2, cy - h / 2, w, h)


def frame(body, cam):
    """One finished frame: the kit document at the output size with the camera as its viewBox. The outline width
    is the one set (kit.set_line) while the body was drawn."""
    return kit.document(OUT_W, OUT_H, body, cam)


def cover(colour, opacity):
    """A flat colour over the whole world (far larger than any camera sees): fades, night tint, flashes."""
    if opacity <= 0.001:
        return ""
    return kit.rect(-4000, -4000, 9000, 12000, colour, None, opacity=opacity)


class Pinhole:
    """A camera in a set measured in centimetres (x right, y up, z forward), looking along +z (facing=1) or -z
    (facing=-1), drawing onto the world frame with its optical centre at (cx, cy)."""

    NEAR = 8.0

    def __init__(self, x, y, z, facing=1, f=900.0, cx=WORLD_W / 2, cy=WORLD_H / 2):
        self.x, self.y, self.z, self.s, self.f, self.cx, self.cy = x, y, z, facing, f, cx, cy

    def local(self, p):
        x, y, z = p
        return (self.s * (x - self.x), y - self.y, self.s * (z - self.z))

    def screen(self, q):
        x, y, z = q
        return (self.cx + self.f * x / z, self.cy - self.f * y / z)

    def project(self, pts):
        """Screen points of a 3D polygon cut at the near plane; None when nothing of it is in front."""
        q = [self.local(p) for p in pts]
        out = []
        for a, b in zip(q, q[1:] + q[:1]):
            ina, inb = a[2] >= self.NEAR, b[2] >= self.NEAR
            if ina:
                out.append(a)
            if ina != inb:
                t = (self.NEAR - a[2]) / (b[2] - a[2])
                out.append(tuple(lerp(a[k], b[k], t) for k in range(3)))
        return [self.screen(p) for p in out] if len(out) >= 3 else None

    def poly(self, pts, fill, stroke="ink", sw=None, opacity=None):
        s = self.project(pts)
        return kit.poly(s, fill, stroke, sw, opacity) if s else ""

    def seg(self, a, b, stroke="ink", sw=None, opacity=None):
        qa, qb = self.local(a), self.local(b)
        if qa[2] < self.NEAR and qb[2] < self.NEAR:
            return ""
        if qa[2] < self.NEAR or qb[2] < self.NEAR:
            if qa[2] < self.NEAR:
                qa, qb = qb, qa
            t = (self.NEAR - qa[2]) / (qb[2] - qa[2])
            qb = tuple(lerp(qa[k], qb[k], t) for k in range(3))
        (x1, y1), (x2, y2) = self.screen(qa), self.screen(qb)
        return kit.seg(x1, y1, x2, y2, stroke, sw, opacity)

    def facing_plane(self, z, top, body):
        """Places a flat drawing on the wall at depth z that faces the camera. The drawing is in centimetres with
        x to the viewer's right from the set's centre line and y down from height top."""
        d = self.s * (z - self.z)
        if d < self.NEAR:
            return ""
        k = self.f / d
        tx = self.cx - k * self.s * self.x
        ty = self.cy - k * (top - self.y)
        return kit.group(body, f"translate({kit.fmt(tx)} {kit.fmt(ty)}) scale({kit.fmt(k)})")

    def depth(self, z):
        return self.s * (z - self.z)
