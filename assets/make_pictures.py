#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilds every picture under assets/pictures from Debian-packaged sources and our own drawings.
#
# Run with Debian's Python (it needs python3-pil and python3-numpy), from anywhere, after
# `scripts/setup --pictures` has installed the sources:
#     /usr/bin/python3 assets/make_pictures.py [--contact-sheet FILE]
# Sources: stellarium-data (photographs and texture maps), openclipart-svg (clip art, rendered by
# rsvg-convert from librsvg2-bin); everything else is drawn here. The output is deterministic, so a
# rerun on the same packages changes no committed file. Which pictures there are and the size each
# is stored at come from assets/pictures.tsv.

import argparse
import csv
import functools
import math
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = Path(__file__).resolve().parent
OUT = HERE / "pictures"
TABLE = HERE / "pictures.tsv"
STELLARIUM = Path("/usr/share/stellarium")
CLIPART = Path("/usr/share/openclipart/svg")
FONTS = Path("/usr/share/fonts/truetype/dejavu")
SS = 3  # supersampling factor for everything drawn with PIL

# Notes window background, so that its pictures sit on the page without a visible box.
CREAM = (255, 251, 240)


# ---------------------------------------------------------------- helpers


def font(name, size):
    return ImageFont.truetype(str(FONTS / name), size)


def down(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


def save_jpeg(img, rel, quality=90, progressive=False):
    path = OUT / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    img.convert("RGB").save(path, "JPEG", quality=quality, optimize=True,
                            progressive=progressive, subsampling="4:2:0")
    return path


def lerp_colour(c0, c1, t):
    t = np.clip(t, 0.0, 1.0)[..., None]
    return np.asarray(c0, float) * (1 - t) + np.asarray(c1, float) * t


def vertical_gradient(w, h, top, bottom):
    t = np.linspace(0, 1, h)[:, None].repeat(w, axis=1)
    return Image.fromarray(lerp_colour(top, bottom, t).astype(np.uint8))


def to_image(a):
    return Image.fromarray(np.clip(a, 0, 255).astype(np.uint8))


def starfield(w, h, seed, count=None, brightness=1.0, base=(2, 3, 10)):
    """A black sky with small stars of several sizes and faintly tinted colours."""
    rng = np.random.default_rng(seed)
    sky = np.zeros((h, w, 3), float) + base
    n = count if count is not None else int(w * h / 260)
    ys, xs = rng.integers(0, h, n), rng.integers(0, w, n)
    mags = rng.random(n) ** 4  # many faint stars, few bright ones
    tints = np.array([[255, 235, 210], [210, 225, 255], [255, 255, 255], [255, 215, 180]], float)
    for x, y, m in zip(xs, ys, mags):
        c = tints[rng.integers(0, len(tints))] * (0.25 + 0.75 * m) * brightness
        sky[y, x] = np.maximum(sky[y, x], c)
        if m > 0.55:  # brighter stars bleed into their neighbours
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if 0 <= x + dx < w and 0 <= y + dy < h:
                    sky[y + dy, x + dx] = np.maximum(sky[y + dy, x + dx], c * 0.45)
    return sky


def glow(arr, cx, cy, radius, colour, strength=1.0, spikes=0.0):
    """Adds a soft star glow (and optional diffraction spikes) to a float image in place."""
    h, w, _ = arr.shape
    y, x = np.mgrid[0:h, 0:w]
    d2 = ((x - cx) ** 2 + (y - cy) ** 2) / (radius ** 2)
    g = np.exp(-d2 * 2.5) + 0.25 * np.exp(-d2 * 0.35)
    if spikes:
        dx, dy = np.abs(x - cx), np.abs(y - cy)
        g += spikes * (np.exp(-dy / (radius * 0.06)) * np.exp(-dx / (radius * 2.2)) +
                       np.exp(-dx / (radius * 0.06)) * np.exp(-dy / (radius * 2.2)))
    arr += g[..., None] * np.asarray(colour, float) * strength
    return arr


def svg_image(rel, width):
    """Renders an openclipart SVG to RGBA at the given width, trimmed to what it draws."""
    with tempfile.TemporaryDirectory() as tmp:
        png = Path(tmp) / "clip.png"
        subprocess.run(["rsvg-convert", "-w", str(width), str(CLIPART / rel), "-o", str(png)],
                       check=True)
        img = Image.open(png).convert("RGBA")
        img.load()
    return img.crop(img.getchannel("A").getbbox())


def paste_fit(base, sprite, box, anchor=(0.5, 0.5)):
    """Scales an RGBA sprite to fit inside box (x0, y0, x1, y1) and pastes it at the anchor."""
    x0, y0, x1, y1 = box
    s = min((x1 - x0) / sprite.width, (y1 - y0) / sprite.height)
    sp = sprite.resize((max(1, round(sprite.width * s)), max(1, round(sprite.height * s))),
                       Image.LANCZOS)
    px = round(x0 + (x1 - x0 - sp.width) * anchor[0])
    py = round(y0 + (y1 - y0 - sp.height) * anchor[1])
    base.paste(sp, (px, py), sp)
    return (px, py, px + sp.width, py + sp.height)


def soft_ellipse_layer(size, boxes, colour, blur, alpha=255):
    layer = Image.new("L", size, 0)
    d = ImageDraw.Draw(layer)
    for b in boxes:
        d.ellipse(b, fill=alpha)
    layer = layer.filter(ImageFilter.GaussianBlur(blur))
    solid = Image.new("RGB", size, colour)
    return solid, layer


def crop_aspect(img, w, h, centre=(0.5, 0.5), zoom=1.0):
    """Crops the largest region of img with aspect w:h (divided by zoom) around centre."""
    iw, ih = img.size
    aspect = w / h
    cw, ch = (iw, iw / aspect) if iw / ih < aspect else (ih * aspect, ih)
    cw, ch = cw / zoom, ch / zoom
    cx = min(max(centre[0] * iw, cw / 2), iw - cw / 2)
    cy = min(max(centre[1] * ih, ch / 2), ih - ch / 2)
    return img.crop((round(cx - cw / 2), round(cy - ch / 2),
                     round(cx + cw / 2), round(cy + ch / 2))).resize((w, h), Image.LANCZOS)


# ---------------------------------------------------------------- globes and sky maps


def sample(tex, u, v):
    """Bilinear sample of an HxWx3 float texture at normalised u (wraps) and v (clamps)."""
    th, tw, _ = tex.shape
    x = (u % 1.0) * tw - 0.5
    y = np.clip(v, 0, 1) * th - 0.5
    x0 = np.floor(x).astype(int)
    y0 = np.floor(y).astype(int)
    fx, fy = (x - x0)[..., None], (y - y0)[..., None]
    x0 %= tw
    x1 = (x0 + 1) % tw
    y0c, y1c = np.clip(y0, 0, th - 1), np.clip(y0 + 1, 0, th - 1)
    return (tex[y0c, x0] * (1 - fx) * (1 - fy) + tex[y0c, x1] * fx * (1 - fy) +
            tex[y1c, x0] * (1 - fx) * fy + tex[y1c, x1] * fx * fy)


def load_texture(rel, size=None):
    img = Image.open(STELLARIUM / rel).convert("RGB")
    if size:
        img = img.resize(size, Image.LANCZOS)
    return np.asarray(img, float)


def globe(tex, w, h, radius, centre_lon, centre_lat, light, tilt=0.0, oblate=1.0,
          cx=None, cy=None, background=None, ambient=0.04, gamma=1.0):
    """Renders an equirectangular texture map as a lit sphere seen from afar, into a float image.

    The texture's left edge is longitude -180 and its centre longitude 0; centre_lon and
    centre_lat say which point of the map faces the viewer, tilt turns the pole on the screen."""
    cx = w / 2 if cx is None else cx
    cy = h / 2 if cy is None else cy
    out = np.zeros((h, w, 3)) if background is None else background.copy()
    y, x = np.mgrid[0:h, 0:w]
    sx = (x + 0.5 - cx) / radius
    sy = -(y + 0.5 - cy) / (radius * oblate)
    ct, st = math.cos(tilt), math.sin(tilt)
    sx, sy = sx * ct - sy * st, sx * st + sy * ct
    r2 = sx ** 2 + sy ** 2
    inside = r2 < 1.0
    sz = np.sqrt(np.clip(1 - r2, 0, 1))
    # turn the view vector into the body frame: first by latitude, then by longitude
    la, lo = math.radians(centre_lat), math.radians(centre_lon)
    by = sy * math.cos(la) + sz * math.sin(la)
    bz = -sy * math.sin(la) + sz * math.cos(la)
    lat = np.arcsin(np.clip(by, -1, 1))
    lon = np.arctan2(sx, bz) + lo
    colour = sample(tex, lon / (2 * math.pi) + 0.5, 0.5 - lat / math.pi)
    if gamma != 1.0:
        colour = 255 * (colour / 255) ** gamma
    lx, ly, lz = np.asarray(light, float) / np.linalg.norm(light)
    nx, ny = (x + 0.5 - cx) / radius, -(y + 0.5 - cy) / radius
    lam = np.clip(nx * lx + ny * ly + sz * lz, 0, 1)
    shade = ambient + (1 - ambient) * lam ** 0.8
    lit = colour * shade[..., None]
    # soft anti-aliased edge
    edge = np.clip((1 - np.sqrt(r2)) * radius * 1.5, 0, 1)[..., None]
    out = np.where(inside[..., None], lit * edge + out * (1 - edge), out)
    return out


GAL_TO_EQ = np.array([[-0.0548755604, 0.4941094279, -0.8676661490],
                      [-0.8734370902, -0.4448296300, -0.1980763734],
                      [-0.4838350155, 0.7469822445, 0.4559837762]])


def sky_projection(w, h, fov_x, centre, roll, to_equatorial):
    """RA and Dec (degrees) of every pixel of a gnomonic view of the sky of horizontal field fov_x.

    centre is (lon, lat) in the frame that to_equatorial converts from (galactic or equatorial)."""
    y, x = np.mgrid[0:h, 0:w]
    f = (w / 2) / math.tan(math.radians(fov_x / 2))
    px = -(x + 0.5 - w / 2) / f  # the sky is seen from inside: east is to the left
    py = -(y + 0.5 - h / 2) / f
    cr, sr = math.cos(roll), math.sin(roll)
    px, py = px * cr - py * sr, px * sr + py * cr
    lon0, lat0 = map(math.radians, centre)
    # basis at the centre of view
    c = np.array([math.cos(lat0) * math.cos(lon0), math.cos(lat0) * math.sin(lon0), math.sin(lat0)])
    east = np.array([-math.sin(lon0), math.cos(lon0), 0.0])
    north = np.cross(c, east)
    v = c[None, None, :] + px[..., None] * east + py[..., None] * north
    v /= np.linalg.norm(v, axis=2, keepdims=True)
    if to_equatorial is not None:
        v = v @ to_equatorial.T
    ra = np.degrees(np.arctan2(v[..., 1], v[..., 0])) % 360
    dec = np.degrees(np.arcsin(np.clip(v[..., 2], -1, 1)))
    return ra, dec


def milky_way(ra, dec):
    """Samples Stellarium's all-sky Milky Way panorama (equatorial, RA increasing to the left)."""
    tex = load_texture("textures/milkyway.png")
    # the galactic centre (RA 266.4) lies at u = 0.496 in this map
    u = 0.496 + (266.4 - ra) / 360.0
    v = (90.0 - dec) / 180.0
    return sample(tex, u, v)


def equatorial_to_pixel(ra, dec, w, h, fov_x, centre, roll):
    """Inverse of sky_projection for an equatorial view: the pixel where a star appears."""
    lon0, lat0 = map(math.radians, centre)
    c = np.array([math.cos(lat0) * math.cos(lon0), math.cos(lat0) * math.sin(lon0), math.sin(lat0)])
    east = np.array([-math.sin(lon0), math.cos(lon0), 0.0])
    north = np.cross(c, east)
    r, d = math.radians(ra), math.radians(dec)
    v = np.array([math.cos(d) * math.cos(r), math.cos(d) * math.sin(r), math.sin(d)])
    v = v / v.dot(c)
    px, py = v.dot(east), v.dot(north)
    cr, sr = math.cos(-roll), math.sin(-roll)
    px, py = px * cr - py * sr, px * sr + py * cr
    f = (w / 2) / math.tan(math.radians(fov_x / 2))
    return w / 2 - px * f, h / 2 - py * f


# ---------------------------------------------------------------- ways of travelling


def car(w, h):
    W, H = w * SS, h * SS
    img = vertical_gradient(W, H, (120, 175, 230), (215, 235, 250)).convert("RGBA")
    d = ImageDraw.Draw(img)
    horizon = int(H * 0.55)
    d.polygon([(0, horizon), (W * 0.3, horizon - H * 0.12), (W * 0.6, horizon - H * 0.04),
               (W * 0.85, horizon - H * 0.14), (W, horizon - H * 0.06), (W, horizon)],
              fill=(110, 150, 110))
    d.rectangle((0, horizon, W, H), fill=(105, 150, 80))
    road_top = int(H * 0.66)
    d.rectangle((0, road_top, W, H), fill=(80, 82, 88))
    d.rectangle((0, road_top, W, road_top + SS * 3), fill=(200, 200, 200))
    dash_y = int(H * 0.88)
    for x in range(0, W, W // 5):
        d.rectangle((x, dash_y, x + W // 10, dash_y + 3 * SS), fill=(240, 240, 230))
    sprite = svg_image("transportation/car_jamin_ellis_.svg", W)
    paste_fit(img, sprite, (W * 0.06, H * 0.2, W * 0.94, H * 0.93), anchor=(0.5, 1.0))
    return down(img.convert("RGB"), w, h)


def plane(w, h):
    W, H = w * SS, h * SS
    img = vertical_gradient(W, H, (60, 120, 200), (175, 210, 245))
    for (bx, by, bw, bh, a) in ((0.05, 0.7, 0.45, 0.25, 200), (0.55, 0.78, 0.5, 0.3, 220),
                                (0.7, 0.08, 0.3, 0.12, 150)):
        boxes = [(W * (bx + i * bw / 4), H * (by - (i % 2) * bh / 3), W * (bx + i * bw / 4 + bw / 2),
                  H * (by + bh - (i % 2) * bh / 3)) for i in range(3)]
        solid, mask = soft_ellipse_layer((W, H), boxes, (250, 250, 252), 6 * SS, a)
        img.paste(solid, (0, 0), mask)
    sprite = svg_image("transportation/vehicles/aircraft_jarno_vasamaa2.svg", W)
    img = img.convert("RGBA")
    paste_fit(img, sprite, (W * 0.04, H * 0.05, W * 0.96, H * 0.95))
    return down(img.convert("RGB"), w, h)


def saturn_v(d, cx, top, height):
    """Draws the Saturn V on a draw context; returns the y of its engine bells."""
    u = height
    white, black, grey = (245, 245, 240), (25, 25, 28), (190, 190, 195)

    def band(y0, y1, w0, w1, colour):
        d.polygon([(cx - w0 * u / 2, top + y0 * u), (cx + w0 * u / 2, top + y0 * u),
                   (cx + w1 * u / 2, top + y1 * u), (cx - w1 * u / 2, top + y1 * u)], fill=colour)

    d.line((cx, top, cx, top + 0.075 * u), fill=(200, 60, 40), width=max(1, int(0.008 * u)))
    band(0.06, 0.085, 0.004, 0.02, (200, 60, 40))  # escape tower
    band(0.085, 0.12, 0.02, 0.036, white)  # command module cover
    band(0.12, 0.2, 0.036, 0.06, white)  # service module fairing
    band(0.2, 0.42, 0.06, 0.06, white)  # third stage
    band(0.33, 0.35, 0.06, 0.06, black)
    band(0.42, 0.46, 0.06, 0.091, white)  # interstage
    band(0.46, 0.68, 0.091, 0.091, white)  # second stage
    band(0.66, 0.69, 0.091, 0.091, black)
    band(0.69, 0.95, 0.091, 0.091, white)  # first stage
    band(0.69, 0.73, 0.091, 0.091, black)
    # roll pattern: alternate quarters black on the first stage
    for y0, y1 in ((0.77, 0.86),):
        d.polygon([(cx, top + y0 * u), (cx + 0.0455 * u, top + y0 * u),
                   (cx + 0.0455 * u, top + y1 * u), (cx, top + y1 * u)], fill=black)
    d.polygon([(cx - 0.0455 * u, top + 0.86 * u), (cx, top + 0.86 * u), (cx, top + 0.95 * u),
               (cx - 0.0455 * u, top + 0.95 * u)], fill=black)
    for side in (-1, 1):  # fins and engine fairings
        d.polygon([(cx + side * 0.0455 * u, top + 0.9 * u), (cx + side * 0.075 * u, top + 0.985 * u),
                   (cx + side * 0.0455 * u, top + 0.975 * u)], fill=grey)
    band(0.95, 0.985, 0.085, 0.1, (60, 60, 65))
    return top + 0.985 * u


def flame(img, cx, y, width, length, smoke_seed=1):
    W, H = img.size
    layer = Image.new("RGB", (W, H), 0)
    mask = Image.new("L", (W, H), 0)
    dl, dm = ImageDraw.Draw(layer), ImageDraw.Draw(mask)
    for frac, colour in ((1.0, (255, 120, 20)), (0.75, (255, 190, 60)), (0.45, (255, 250, 210))):
        wf, lf = width * frac, length * frac
        dl.polygon([(cx - wf / 2, y), (cx + wf / 2, y), (cx + wf * 0.1, y + lf),
                    (cx - wf * 0.1, y + lf)], fill=colour)
        dm.polygon([(cx - wf / 2, y), (cx + wf / 2, y), (cx + wf * 0.1, y + lf),
                    (cx - wf * 0.1, y + lf)], fill=255)
    mask = mask.filter(ImageFilter.GaussianBlur(width * 0.08))
    layer = layer.filter(ImageFilter.GaussianBlur(width * 0.05))
    img.paste(layer, (0, 0), mask)
    rng = np.random.default_rng(smoke_seed)
    boxes = []
    for _ in range(26):  # billowing exhaust clouds spreading sideways at the pad
        sx = cx + rng.normal(0, width * 2.2)
        sy = y + length * (0.55 + rng.random() * 0.6)
        r = width * (0.5 + rng.random() * 0.8)
        boxes.append((sx - r, sy - r * 0.8, sx + r, sy + r * 0.8))
    solid, m = soft_ellipse_layer((W, H), boxes, (235, 228, 220), width * 0.15, 235)
    img.paste(solid, (0, 0), m)
    shade, m2 = soft_ellipse_layer((W, H), [(b[0], b[1] + (b[3] - b[1]) * 0.5, b[2], b[3] + 4)
                                            for b in boxes[::2]], (170, 160, 155), width * 0.3, 120)
    img.paste(shade, (0, 0), m2)


def rocket(w, h):
    W, H = w * SS, h * SS
    img = vertical_gradient(W, H, (70, 120, 185), (200, 215, 235))
    d = ImageDraw.Draw(img)
    height = H * 0.74
    cx = W * 0.55
    top = H * 0.02
    # launch umbilical tower beside the rocket
    tx0, tx1 = cx - height * 0.17, cx - height * 0.1
    red = (170, 55, 40)
    lw = max(1, int(SS * 1.5))
    d.rectangle((tx0, top + height * 0.05, tx0 + 2 * SS, H), fill=red)
    d.rectangle((tx1, top + height * 0.05, tx1 + 2 * SS, H), fill=red)
    steps = 14
    for i in range(steps):
        y0 = top + height * 0.05 + i * (H - top - height * 0.05) / steps
        y1 = y0 + (H - top - height * 0.05) / steps
        d.line((tx0, y0, tx1, y1), fill=red, width=lw)
        d.line((tx1, y0, tx0, y1), fill=red, width=lw)
        d.line((tx0, y0, tx1, y0), fill=red, width=lw)
    d.rectangle((tx0 - 4 * SS, top + height * 0.02, tx1 + 6 * SS, top + height * 0.06), fill=red)
    # the rocket on a layer of its own, so that only its pixels get the cylinder's shading
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    bottom = saturn_v(ImageDraw.Draw(layer), cx, top, height)
    arr = np.asarray(layer, float)
    half = 0.0455 * height
    t = np.clip((np.arange(W) - cx) / half, -1, 1)
    shade = 0.72 + 0.28 * np.cos((t + 0.35) * 1.3)
    arr[..., :3] *= shade[None, :, None]
    rocket_layer = Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGBA")
    img.paste(rocket_layer, (0, 0), rocket_layer)
    flame(img, cx, bottom, height * 0.1, height * 0.3)
    return down(img, w, h)


def voyager_probe(img, cx, cy, scale, angle_deg=-12):
    """Voyager: the great white dish over its ten-sided bus, the booms and the RTGs."""
    W, H = img.size
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    s = scale
    boom = (175, 165, 140, 255)
    # magnetometer boom up and to the right, thin and long
    d.line((cx + 0.1 * s, cy + 0.35 * s, cx + 1.9 * s, cy - 0.55 * s), fill=boom, width=max(1, int(s * 0.018)))
    # RTG boom to the lower left with three generators
    ex, ey = cx - 1.1 * s, cy + 0.85 * s
    d.line((cx - 0.1 * s, cy + 0.45 * s, ex, ey), fill=boom, width=max(1, int(s * 0.03)))
    for k in range(3):
        px = cx - 0.45 * s - k * 0.22 * s
        py = cy + 0.58 * s + k * 0.09 * s
        d.rounded_rectangle((px - 0.1 * s, py - 0.05 * s, px + 0.1 * s, py + 0.06 * s),
                            radius=0.03 * s, fill=(70, 70, 75, 255), outline=(140, 140, 140, 255))
    # science boom to the right with the scan platform
    sx, sy = cx + 1.0 * s, cy + 0.55 * s
    d.line((cx + 0.2 * s, cy + 0.45 * s, sx, sy), fill=boom, width=max(1, int(s * 0.03)))
    d.rectangle((sx - 0.12 * s, sy - 0.08 * s, sx + 0.12 * s, sy + 0.1 * s), fill=(90, 85, 80, 255))
    d.rectangle((sx + 0.04 * s, sy - 0.16 * s, sx + 0.16 * s, sy - 0.02 * s), fill=(40, 40, 45, 255))
    # bus: a gold-foiled ten-sided box below the dish
    bus = [(cx + 0.32 * s * math.cos(a), cy + 0.45 * s + 0.13 * s * math.sin(a))
           for a in np.linspace(0, 2 * math.pi, 11)[:-1]]
    d.polygon(bus, fill=(160, 125, 55, 255))
    d.rectangle((cx - 0.32 * s, cy + 0.42 * s, cx + 0.32 * s, cy + 0.62 * s), fill=(150, 115, 50, 255))
    d.polygon([(cx + 0.32 * s * math.cos(a), cy + 0.62 * s + 0.13 * s * math.sin(a))
               for a in np.linspace(0, math.pi, 6)], fill=(120, 90, 40, 255))
    # the dish, seen slightly from the front: an ellipse with a shaded bowl
    dish = (cx - 0.85 * s, cy - 0.2 * s, cx + 0.85 * s, cy + 0.45 * s)
    d.ellipse(dish, fill=(235, 235, 230, 255), outline=(150, 150, 150, 255), width=max(1, int(s * 0.02)))
    d.ellipse((cx - 0.7 * s, cy - 0.12 * s, cx + 0.7 * s, cy + 0.4 * s), fill=(215, 215, 210, 255))
    d.ellipse((cx - 0.45 * s, cy - 0.02 * s, cx + 0.45 * s, cy + 0.34 * s), fill=(200, 200, 196, 255))
    # sub-reflector on three struts
    for ax in (-0.6, 0.0, 0.6):
        d.line((cx + ax * s, cy + (0.28 if ax == 0 else 0.12) * s, cx, cy - 0.32 * s),
               fill=(120, 120, 120, 255), width=max(1, int(s * 0.015)))
    d.ellipse((cx - 0.1 * s, cy - 0.38 * s, cx + 0.1 * s, cy - 0.28 * s), fill=(225, 225, 220, 255))
    layer = layer.rotate(angle_deg, resample=Image.BICUBIC, center=(cx, cy))
    img.paste(layer, (0, 0), layer)


def voyager(w, h):
    W, H = w * SS, h * SS
    sky = starfield(W, H, seed=7, count=int(w * h / 40))
    sky = glow(sky, W * 0.05, H * 0.1, H * 0.25, (120, 110, 90), 0.5)  # the far-off Sun
    img = to_image(sky)
    voyager_probe(img, W * 0.45, H * 0.42, min(W / 3.4, H / 1.9))
    return down(img, w, h)


def sun_disc(arr, cx, cy, r, seed=3):
    """A limb-darkened, mottled Sun with a corona glow, added to a float image."""
    h, w, _ = arr.shape
    y, x = np.mgrid[0:h, 0:w]
    d = np.sqrt((x - cx) ** 2 + (y - cy) ** 2) / r
    rng = np.random.default_rng(seed)
    noise = rng.random((h // 6 + 2, w // 6 + 2))
    noise = np.asarray(Image.fromarray((noise * 255).astype(np.uint8)).resize((w, h), Image.BICUBIC),
                       float) / 255
    mu = np.sqrt(np.clip(1 - d ** 2, 0, 1))
    limb = 0.35 + 0.65 * mu ** 0.6
    col = lerp_colour((235, 90, 10), (255, 235, 150), limb * (0.85 + 0.15 * noise))
    corona = np.exp(-np.clip(d - 1, 0, None) * 5)[..., None] * np.array([255, 170, 60], float)
    inside = (d < 1)[..., None]
    edge = np.clip((1 - d) * r, 0, 1)[..., None]
    arr[:] = np.where(inside, col * edge + (arr + corona) * (1 - edge), arr + corona * 0.8)
    return arr


def parker_probe(img, cx, cy, s):
    """Parker Solar Probe facing left: the white heat shield, the body behind it, swept-back wings."""
    W, H = img.size
    d = ImageDraw.Draw(img)
    # solar array wings, swept back behind the shield
    blue = (30, 50, 120)
    d.polygon([(cx + 0.25 * s, cy - 0.25 * s), (cx + 0.55 * s, cy - 0.75 * s),
               (cx + 0.75 * s, cy - 0.7 * s), (cx + 0.45 * s, cy - 0.2 * s)], fill=blue,
              outline=(160, 170, 200))
    d.polygon([(cx + 0.25 * s, cy + 0.25 * s), (cx + 0.55 * s, cy + 0.75 * s),
               (cx + 0.75 * s, cy + 0.7 * s), (cx + 0.45 * s, cy + 0.2 * s)], fill=blue,
              outline=(160, 170, 200))
    # body: a truss cone then a hexagonal bus wrapped in gold and black foil
    d.polygon([(cx + 0.05 * s, cy - 0.45 * s), (cx + 0.3 * s, cy - 0.3 * s),
               (cx + 0.3 * s, cy + 0.3 * s), (cx + 0.05 * s, cy + 0.45 * s)], fill=(110, 110, 115))
    d.rectangle((cx + 0.3 * s, cy - 0.3 * s, cx + 0.85 * s, cy + 0.3 * s), fill=(200, 160, 60))
    d.rectangle((cx + 0.3 * s, cy - 0.3 * s, cx + 0.85 * s, cy - 0.18 * s), fill=(40, 40, 45))
    d.rectangle((cx + 0.85 * s, cy - 0.12 * s, cx + 0.95 * s, cy + 0.12 * s), fill=(150, 150, 155))
    d.line((cx + 0.6 * s, cy + 0.3 * s, cx + 0.75 * s, cy + 0.55 * s), fill=(200, 200, 200),
           width=max(1, int(0.02 * s)))
    d.ellipse((cx + 0.68 * s, cy + 0.5 * s, cx + 0.86 * s, cy + 0.62 * s), fill=(220, 220, 220))
    # heat shield: a thick white disc seen nearly edge-on, lit orange by the Sun on its face
    d.ellipse((cx - 0.12 * s, cy - 0.62 * s, cx + 0.1 * s, cy + 0.62 * s), fill=(235, 235, 235))
    d.ellipse((cx - 0.16 * s, cy - 0.62 * s, cx + 0.04 * s, cy + 0.62 * s), fill=(255, 225, 170))


def parker(w, h):
    W, H = w * SS, h * SS
    sky = starfield(W, H, seed=11, count=int(w * h / 60))
    sun_disc(sky, -W * 0.25, H * 0.5, W * 0.62)
    img = to_image(sky)
    parker_probe(img, W * 0.58, H * 0.5, min(H * 0.55, W * 0.42))
    return down(img, w, h)


def starship(img, cx, cy, length, hull=(200, 205, 215), engine=(110, 190, 255), angle=0.0):
    """Our own imagined starship flying to the right: a long wedge hull with swept wings."""
    W, H = img.size
    L = length
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    dark = tuple(int(c * 0.55) for c in hull)
    mid = tuple(int(c * 0.78) for c in hull)
    # rear wing (far side), darker
    d.polygon([(cx - 0.15 * L, cy - 0.02 * L), (cx - 0.42 * L, cy - 0.2 * L),
               (cx - 0.5 * L, cy - 0.2 * L), (cx - 0.38 * L, cy + 0.0 * L)], fill=dark + (255,))
    # main hull
    d.polygon([(cx + 0.5 * L, cy), (cx + 0.1 * L, cy - 0.07 * L), (cx - 0.45 * L, cy - 0.09 * L),
               (cx - 0.5 * L, cy - 0.05 * L), (cx - 0.5 * L, cy + 0.06 * L),
               (cx - 0.3 * L, cy + 0.08 * L), (cx + 0.2 * L, cy + 0.04 * L)], fill=hull + (255,))
    d.polygon([(cx + 0.5 * L, cy), (cx + 0.2 * L, cy + 0.04 * L), (cx - 0.3 * L, cy + 0.08 * L),
               (cx - 0.5 * L, cy + 0.06 * L), (cx - 0.5 * L, cy + 0.01 * L)], fill=mid + (255,))
    # near wing
    d.polygon([(cx - 0.05 * L, cy + 0.04 * L), (cx - 0.38 * L, cy + 0.27 * L),
               (cx - 0.48 * L, cy + 0.27 * L), (cx - 0.4 * L, cy + 0.06 * L)], fill=mid + (255,))
    d.line((cx - 0.1 * L, cy + 0.06 * L, cx - 0.4 * L, cy + 0.25 * L), fill=dark + (255,),
           width=max(1, int(L * 0.006)))
    # cockpit canopy and panel lines
    d.polygon([(cx + 0.3 * L, cy - 0.025 * L), (cx + 0.14 * L, cy - 0.06 * L),
               (cx + 0.05 * L, cy - 0.06 * L), (cx + 0.12 * L, cy - 0.02 * L)], fill=(40, 70, 110, 255))
    for fx in (-0.05, -0.2, -0.35):
        d.line((cx + fx * L, cy - 0.08 * L, cx + fx * L + 0.02 * L, cy + 0.06 * L),
               fill=dark + (255,), width=max(1, int(L * 0.004)))
    # engine nozzles
    for ey in (-0.045, 0.0, 0.045):
        d.rectangle((cx - 0.53 * L, cy + (ey - 0.018) * L, cx - 0.49 * L, cy + (ey + 0.018) * L),
                    fill=(70, 72, 80, 255))
    if angle:
        layer = layer.rotate(angle, resample=Image.BICUBIC, center=(cx, cy))
    # engine glow behind the nozzles
    arr = np.asarray(img, float)
    for ey in (-0.045, 0.0, 0.045):
        ang = math.radians(angle)
        ox, oy = -0.55 * L, ey * L
        gx = cx + ox * math.cos(ang) + oy * math.sin(ang)
        gy = cy - ox * math.sin(ang) + oy * math.cos(ang)
        glow(arr, gx, gy, L * 0.06, engine, 1.3)
    img.paste(to_image(arr))
    img.paste(layer, (0, 0), layer)


def spaceship(w, h, seed=21, stars=True):
    W, H = w * SS, h * SS
    sky = starfield(W, H, seed=seed, count=int(w * h / 50)) if stars else np.zeros((H, W, 3))
    img = to_image(sky)
    starship(img, W * 0.5, H * 0.5, min(W * 0.86, H * 2.6), angle=8)
    return down(img, w, h)


def warp(w, h):
    W, H = w * SS, h * SS
    rng = np.random.default_rng(5)
    img = Image.new("RGB", (W, H), (3, 4, 16))
    d = ImageDraw.Draw(img)
    cx, cy = W * 0.55, H * 0.5
    for _ in range(260):  # stars smeared into streaks radiating from the direction of flight
        a = rng.random() * 2 * math.pi
        r0 = rng.random() ** 0.7 * max(W, H) * 0.7 + 10 * SS
        ln = r0 * (0.15 + rng.random() * 0.35)
        c = int(120 + rng.random() * 135)
        col = (int(c * 0.8), int(c * 0.9), 255)
        d.line((cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + (r0 + ln) * math.cos(a),
                cy + (r0 + ln) * math.sin(a)), fill=col, width=max(1, int(SS * (0.5 + rng.random()))))
    arr = np.asarray(img, float)
    y, x = np.mgrid[0:H, 0:W]
    # the warp bubble: a bright blue shell around the ship
    e = np.sqrt(((x - cx) / (W * 0.36)) ** 2 + ((y - cy) / (H * 0.34)) ** 2)
    arr += (np.exp(-((e - 1) / 0.08) ** 2) * 0.9 + np.exp(-e ** 2 * 1.5) * 0.25)[..., None] * \
        np.array([90, 160, 255], float)
    img = to_image(arr)
    starship(img, cx, cy, W * 0.5, angle=0)
    return down(img, w, h)


def tunnel(W, H, cx, cy, seed=2):
    """A swirling tunnel receding to a bright point, in blues and violets."""
    y, x = np.mgrid[0:H, 0:W]
    dx, dy = (x - cx) / H, (y - cy) / H
    r = np.sqrt(dx ** 2 + dy ** 2) + 1e-6
    th = np.arctan2(dy, dx)
    depth = 1.0 / r
    swirl = np.sin(th * 5 + depth * 2.2) * 0.5 + 0.5
    swirl2 = np.sin(th * 9 - depth * 3.1 + 1.3) * 0.5 + 0.5
    bands = np.sin(np.log(r) * 9) * 0.5 + 0.5
    v = (0.55 * swirl + 0.25 * swirl2 + 0.2 * bands)
    fade_in = np.clip(1.4 - r * 1.6, 0, 1)  # the tunnel mouth fades into space
    core = np.exp(-r * 12)
    colour = lerp_colour((40, 20, 120), (120, 190, 255), v) * (0.35 + 0.65 * v)[..., None]
    arr = colour * fade_in[..., None] + core[..., None] * np.array([255, 250, 240]) * 1.4
    return arr


def wormhole(w, h, planet=False, flash=False):
    W, H = w * SS, h * SS
    sky = starfield(W, H, seed=31, count=int(w * h / 45))
    cx = W * (0.55 if not planet else 0.5)
    cy = H * 0.5
    t = tunnel(W, H, cx, cy)
    y, x = np.mgrid[0:H, 0:W]
    mask = np.clip(1.3 - np.hypot(x - cx, y - cy) / (H * 0.75), 0, 1)[..., None]
    arr = sky * (1 - mask) + t * mask + sky * 0.3
    if planet:
        rng = np.random.default_rng(4)
        bands = rng.random(64)
        tex = np.zeros((64, 128, 3))
        for i in range(64):
            tex[i] = lerp_colour((150, 90, 60), (230, 190, 140), np.array(bands[i]))
        arr = globe(tex, W, H, H * 0.55, 0, 10, (0.6, 0.3, 0.75), cx=W * 0.06, cy=H * 0.72,
                    background=arr, ambient=0.02)
    if flash:
        glow(arr, W * 0.88, H * 0.3, H * 0.22, (255, 240, 220), 1.6, spikes=1.2)
        glow(arr, W * 0.88, H * 0.3, H * 0.5, (120, 160, 255), 0.5)
    img = to_image(arr)
    ship_len = H * (0.55 if planet else 0.45)
    starship(img, cx - H * 0.45, cy + H * 0.22, ship_len, angle=14)
    return down(img, w, h)


# ---------------------------------------------------------------- destinations


def moon(w, h):
    W, H = w * SS, h * SS
    sky = starfield(W, H, seed=41, count=int(w * h / 70), brightness=0.6)
    tex = load_texture("textures/moon_4k.jpg", (2048, 1024))
    arr = globe(tex, W, H, min(W, H) * 0.46, 0, 0, (-0.35, 0.2, 0.92), background=sky,
                ambient=0.03, gamma=1.7)
    return down(to_image(arr), w, h)


def ring_opacity(r):
    """Our own simple radial profile of Saturn's rings (in planet radii): C, B, Cassini gap, A."""
    o = np.zeros_like(r)
    o = np.where((r > 1.24) & (r < 1.52), 0.25, o)
    o = np.where((r >= 1.52) & (r < 1.95), 0.95 - 0.2 * np.abs(r - 1.75), o)
    o = np.where((r >= 2.03) & (r < 2.27), 0.7, o)
    o = np.where((r > 2.21) & (r < 2.225), 0.2, o)
    return o


def saturn(w, h):
    W, H = w * SS, h * SS
    sky = starfield(W, H, seed=51, count=int(w * h / 90), brightness=0.5)
    R = W * 0.205
    cx, cy = W / 2, H / 2
    tilt = math.radians(22)  # how far the rings are opened towards us
    rot = math.radians(-14)  # the ring plane leans on the screen
    tex = load_texture("textures/saturn.png")
    light = (-0.45, 0.3, 0.84)
    # the globe's pole leans towards us by the ring opening
    planet = globe(tex, W, H, R, 0, -math.degrees(tilt), light, tilt=rot, oblate=0.9,
                   background=sky, ambient=0.05)
    y, x = np.mgrid[0:H, 0:W]
    sx = (x + 0.5 - cx) / R
    sy = -(y + 0.5 - cy) / R
    sx, sy = sx * math.cos(rot) - sy * math.sin(rot), sx * math.sin(rot) + sy * math.cos(rot)
    v = sy / math.sin(tilt)
    rr = np.sqrt(sx ** 2 + v ** 2)
    z_ring = -v * math.cos(tilt)
    z_planet = np.sqrt(np.clip(1 - sx ** 2 - (sy / 0.9) ** 2, 0, 1))
    on_planet = sx ** 2 + (sy / 0.9) ** 2 < 1
    visible = ~on_planet | (z_ring > z_planet)
    # the planet's shadow falls across the rings behind it
    shadow = (np.abs(sx + 0.2) < 0.9) & (v > 0) & (v < 2.3) & ~on_planet
    op = ring_opacity(rr) * visible
    ring_col = lerp_colour((150, 130, 100), (235, 215, 175), (rr - 1.2) / 1.1)
    ring_col = ring_col * np.where(shadow, 0.25, 1.0)[..., None]
    arr = planet * (1 - op[..., None]) + ring_col * op[..., None]
    return down(to_image(arr), w, h)


def pluto(w, h):
    W, H = w * SS, h * SS
    sky = starfield(W, H, seed=61, count=int(w * h / 80), brightness=0.5)
    tex = load_texture("textures/pluto.png")
    # the bright heart-shaped plain faces us
    arr = globe(tex, W, H, min(W, H) * 0.45, 0, 15, (-0.4, 0.25, 0.88), background=sky,
                ambient=0.03)
    return down(to_image(arr), w, h)


def photo(rel, w, h, centre, zoom, gain=1.0):
    img = Image.open(STELLARIUM / rel).convert("RGB")
    out = crop_aspect(img, w, h, centre, zoom)
    if gain != 1.0:
        out = to_image(np.asarray(out, float) * gain)
    return out


def lmc(w, h):
    tiles = [Image.open(STELLARIUM / f"nebulae/default/lmc_{i:02d}.png").convert("RGB")
             for i in range(1, 17)]
    t = tiles[0].width
    mosaic = Image.new("RGB", (4 * t, 4 * t))
    for i, tile in enumerate(tiles):
        mosaic.paste(tile, ((i % 4) * t, (i // 4) * t))
    # the bar of the cloud with the Tarantula Nebula at its eastern end
    return to_image(np.asarray(crop_aspect(mosaic, w, h, (0.47, 0.55), 1.35), float) * 1.15)


def centre(w, h):
    S = 2
    ra, dec = sky_projection(w * S, h * S, 60, (0.0, 0.0), 0.0, GAL_TO_EQ)
    arr = milky_way(ra, dec) * 1.25
    arr += starfield(w * S, h * S, seed=71, count=int(w * h / 14), brightness=0.8)
    glow(arr, w * S / 2, h * S / 2, h * S * 0.08, (255, 220, 160), 0.35)
    return down(to_image(arr), w, h)


STARS_NEAR_ALPHA_CEN = [  # name, RA, Dec (J2000 degrees), glow radius, colour
    ("Alpha Centauri", 219.90, -60.83, 1.0, (255, 240, 210)),
    ("Hadar", 210.96, -60.37, 0.75, (200, 215, 255)),
    ("Acrux", 186.65, -63.10, 0.55, (205, 220, 255)),
    ("Mimosa", 191.93, -59.69, 0.5, (205, 220, 255)),
    ("Gacrux", 187.79, -57.11, 0.5, (255, 200, 160)),
    ("Delta Crucis", 183.79, -58.75, 0.35, (210, 225, 255)),
    ("Epsilon Crucis", 185.34, -60.40, 0.22, (255, 220, 190)),
]


def alpha_centauri(w, h):
    S = 2
    W, H = w * S, h * S
    view = ((205.0, -60.0), 0.0)
    ra, dec = sky_projection(W, H, 44, view[0], view[1], None)
    arr = milky_way(ra, dec) * 1.4
    arr += starfield(W, H, seed=81, count=int(w * h / 10), brightness=0.8)
    for name, sra, sdec, size, colour in STARS_NEAR_ALPHA_CEN:
        px, py = equatorial_to_pixel(sra, sdec, W, H, 44, view[0], view[1])
        if name == "Alpha Centauri":
            glow(arr, px, py, H * 0.09, colour, 1.8, spikes=1.0)
        else:
            glow(arr, px, py, H * 0.05 * size, colour, 1.5 * size + 0.3)
    return down(to_image(arr), w, h)


# ---------------------------------------------------------------- strips, splash and notes


def current_technology_strip(w, h):
    """Five pictures side by side, each drawn for its own narrow cell."""
    makers = [car, plane, rocket, voyager, parker]
    gap = 2
    widths = [(w - gap * 4) // 5 + (1 if i < (w - gap * 4) % 5 else 0) for i in range(5)]
    img = Image.new("RGB", (w, h), (20, 20, 24))
    x = 0
    for make, cw in zip(makers, widths):
        img.paste(make(cw, h), (x, 0))
        x += cw + gap
    return img


def splash(w, h):
    """Farstride's title over a calendar page crossed by a flashlight's beam.

    Drawn at twice the main window's client area (777 x 657); stored at exactly that area, it is
    decoded with no scaling and drawn with no stretch, and as drawn for screens of twice the
    density."""
    W, H = 1554, 1314
    sky = starfield(W, H, seed=91, count=2600, base=(6, 10, 32))
    img = to_image(sky)
    d = ImageDraw.Draw(img)
    # calendar page, slightly turned
    page = Image.new("RGBA", (560, 640), (0, 0, 0, 0))
    p = ImageDraw.Draw(page)
    p.rounded_rectangle((0, 0, 559, 639), radius=18, fill=(250, 248, 240, 255))
    p.rounded_rectangle((0, 0, 559, 150), radius=18, fill=(190, 40, 45, 255))
    p.rectangle((0, 120, 559, 150), fill=(190, 40, 45, 255))
    for rx in (120, 440):  # binder rings
        p.ellipse((rx - 16, 14, rx + 16, 46), fill=(60, 60, 70, 255))
    p.text((280, 95), "JANUARY", font=font("DejaVuSans-Bold.ttf", 58), fill=(255, 255, 255, 255),
           anchor="mm")
    small = font("DejaVuSans-Bold.ttf", 30)
    for i, dname in enumerate("MTWTFSS"):
        p.text((52 + i * 76, 190), dname, font=small, fill=(120, 120, 130, 255), anchor="mm")
    num = font("DejaVuSans.ttf", 34)
    for day in range(1, 32):
        col = (day + 2) % 7
        row = (day + 2) // 7
        colour = (190, 40, 45, 255) if col >= 5 else (40, 40, 50, 255)
        p.text((52 + col * 76, 250 + row * 76), str(day), font=num, fill=colour, anchor="mm")
    page = page.rotate(6, resample=Image.BICUBIC, expand=True)
    img.paste(page, (860, 420), page)
    # flashlight in the lower left, pointing up and to the right across the page
    beam = Image.new("L", (W, H), 0)
    bd = ImageDraw.Draw(beam)
    ox, oy = 330, 1110
    bd.polygon([(ox, oy - 40), (ox, oy + 40), (W + 200, 380), (W + 200, -250)], fill=150)
    beam = beam.filter(ImageFilter.GaussianBlur(30))
    warm = Image.new("RGB", (W, H), (255, 240, 170))
    img = Image.composite(warm, img, beam)
    arr = np.asarray(img, float)
    glow(arr, ox + 10, oy, 70, (255, 245, 200), 1.5)
    img = to_image(arr)
    torch = Image.new("RGBA", (420, 130), (0, 0, 0, 0))
    t = ImageDraw.Draw(torch)
    t.rounded_rectangle((0, 25, 300, 105), radius=20, fill=(55, 58, 68, 255))
    for gx in range(30, 270, 30):  # grip ridges
        t.rectangle((gx, 25, gx + 10, 105), fill=(35, 37, 45, 255))
    t.polygon([(290, 20), (400, 0), (400, 130), (290, 110)], fill=(170, 175, 185, 255))
    t.rectangle((395, 0, 419, 130), fill=(255, 245, 200, 255))
    t.rounded_rectangle((120, 8, 170, 30), radius=6, fill=(200, 40, 40, 255))
    torch = torch.rotate(22, resample=Image.BICUBIC, expand=True)
    img.paste(torch, (ox - torch.width + 40, oy - torch.height // 2 + 40), torch)
    d = ImageDraw.Draw(img)
    d.text((W / 2, 150), "Farstride", font=font("DejaVuSerif-Bold.ttf", 150),
           fill=(255, 255, 255), anchor="mm")
    d.text((W / 2, 285), "How far is one light year?", font=font("DejaVuSans.ttf", 64),
           fill=(200, 215, 255), anchor="mm")
    d.text((W / 2, H - 60), "Click to begin", font=font("DejaVuSans.ttf", 44),
           fill=(170, 180, 210), anchor="mm")
    return img.resize((w, h), Image.LANCZOS)


def formula(w, h):
    """t1 = t * sqrt(1 - v^2 / c^2), set as a printed formula on the notes page."""
    S = 4
    W, H = w * S, h * S
    img = Image.new("RGB", (W, H), CREAM)
    d = ImageDraw.Draw(img)
    ink = (20, 20, 30)
    it = font("DejaVuSerif-Italic.ttf", int(H * 0.3))
    rm = font("DejaVuSerif.ttf", int(H * 0.3))
    sub = font("DejaVuSerif.ttf", int(H * 0.17))
    sup = font("DejaVuSerif.ttf", int(H * 0.16))
    mid = H * 0.5
    x = W * 0.05
    d.text((x, mid), "t", font=it, fill=ink, anchor="lm")
    x += d.textlength("t", font=it)
    d.text((x + S * 2, mid + H * 0.09), "1", font=sub, fill=ink, anchor="lm")
    x += d.textlength("1", font=sub) + W * 0.035
    d.text((x, mid), "=", font=rm, fill=ink, anchor="lm")
    x += d.textlength("=", font=rm) + W * 0.035
    d.text((x, mid), "t", font=it, fill=ink, anchor="lm")
    x += d.textlength("t", font=it) + W * 0.02
    # radical sign
    lw = max(2, int(H * 0.018))
    top, bottom = H * 0.08, H * 0.92
    rx0 = x
    d.line([(rx0, mid + H * 0.02), (rx0 + W * 0.015, mid - H * 0.02), (rx0 + W * 0.04, bottom),
            (rx0 + W * 0.07, top), (W * 0.95, top)], fill=ink, width=lw, joint="curve")
    x = rx0 + W * 0.085
    d.text((x, mid), "1", font=rm, fill=ink, anchor="lm")
    x += d.textlength("1", font=rm) + W * 0.03
    d.text((x, mid), "\u2212", font=rm, fill=ink, anchor="lm")
    x += d.textlength("\u2212", font=rm) + W * 0.03
    # fraction v^2 / c^2
    fx0 = x
    fw = d.textlength("v", font=it) + d.textlength("2", font=sup) + W * 0.01
    d.line([(fx0, mid), (fx0 + fw + W * 0.03, mid)], fill=ink, width=lw)
    for letter, yc in (("v", mid - H * 0.17), ("c", mid + H * 0.19)):
        lx = fx0 + W * 0.015
        d.text((lx, yc), letter, font=it, fill=ink, anchor="lm")
        d.text((lx + d.textlength(letter, font=it) + S, yc - H * 0.1), "2", font=sup, fill=ink,
               anchor="lm")
    right = fx0 + fw + W * 0.06
    img = img.crop((0, 0, int(min(W, right + W * 0.05)), H))
    framed = Image.new("RGB", (W, H), CREAM)
    framed.paste(img, ((W - img.width) // 2, 0))
    return down(framed, w, h)


def warp_illustration(w, h):
    """Space-time as a blue sheet folded back on itself, so that A and B come close."""
    S = 4
    W, H = w * S, h * S
    img = Image.new("RGB", (W, H), CREAM)
    sheet = Image.new("L", (W, H), 0)
    sd = ImageDraw.Draw(sheet)
    thick = H * 0.07
    x0, x1 = W * 0.12, W * 0.7
    ytop, ybot = H * 0.22, H * 0.78
    r_out = (ybot - ytop) / 2 + thick
    r_in = (ybot - ytop) / 2 - thick
    mid = (ytop + ybot) / 2
    sd.rectangle((x0, ytop - thick, x1, ytop + thick), fill=255)
    sd.rectangle((x0, ybot - thick, x1, ybot + thick), fill=255)
    sd.pieslice((x1 - r_out, mid - r_out, x1 + r_out, mid + r_out), -90, 90, fill=255)
    sd.pieslice((x1 - r_in, mid - r_in, x1 + r_in, mid + r_in), -90, 90, fill=0)
    # grid lines across the sheet, following the fold
    grid = Image.new("L", (W, H), 0)
    gd = ImageDraw.Draw(grid)
    lw = max(1, int(S * 0.8))
    for gx in np.arange(x0, x1, W * 0.06):
        gd.line((gx, ytop - thick, gx, ytop + thick), fill=255, width=lw)
        gd.line((gx, ybot - thick, gx, ybot + thick), fill=255, width=lw)
    for a in np.linspace(-75, 75, 6):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        gd.line((x1 + r_in * ca, mid + r_in * sa, x1 + r_out * ca, mid + r_out * sa), fill=255, width=lw)
    for rr in (r_in + thick, ):
        gd.arc((x1 - rr, mid - rr, x1 + rr, mid + rr), -90, 90, fill=255, width=lw)
        gd.line((x0, ytop, x1, ytop), fill=255, width=lw)
        gd.line((x0, ybot, x1, ybot), fill=255, width=lw)
    blue = vertical_gradient(W, H, (70, 130, 230), (30, 70, 170))
    img = Image.composite(blue, img, sheet)
    lighter = Image.new("RGB", (W, H), (170, 205, 255))
    img = Image.composite(lighter, img, ImageChops.multiply(grid, sheet))
    d = ImageDraw.Draw(img)
    ax = W * 0.22
    lab = font("DejaVuSans-Bold.ttf", int(H * 0.13))
    for y, label in ((ytop, "A"), (ybot, "B")):
        d.ellipse((ax - S * 6, y - S * 6, ax + S * 6, y + S * 6), fill=(255, 210, 60),
                  outline=(120, 60, 0), width=S)
        # labels sit on the page beside the sheet, outside the fold
        d.text((x0 - S * 4, y), label, font=lab, fill=(20, 20, 40), anchor="rm")
    # the short cut across the fold
    for yy in np.arange(ytop + S * 10, ybot - S * 14, S * 9):
        d.line((ax, yy, ax, yy + S * 5), fill=(200, 40, 40), width=S * 2)
    d.polygon([(ax - S * 6, ybot - S * 16), (ax + S * 6, ybot - S * 16), (ax, ybot - S * 7)],
              fill=(200, 40, 40))
    return down(img, w, h)


def app_icon(w, h):
    """The program's icon: light leaving a star and striding across space to another."""
    S = 4
    W, H = w * S, h * S
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).rounded_rectangle((S * 6, S * 6, W - S * 6, H - S * 6), radius=S * 44,
                                           fill=255)
    sky = starfield(W, H, seed=101, count=900, base=(10, 16, 48))
    y = np.linspace(0, 1, H)[:, None, None]
    sky = sky + (1 - y) * np.array([20, 30, 60])
    glow(sky, W * 0.2, H * 0.62, H * 0.22, (255, 200, 90), 1.6)
    glow(sky, W * 0.82, H * 0.3, H * 0.1, (190, 215, 255), 1.6, spikes=0.35)
    img = to_image(sky)
    d = ImageDraw.Draw(img)
    sx, sy = W * 0.2, H * 0.62
    d.ellipse((sx - H * 0.13, sy - H * 0.13, sx + H * 0.13, sy + H * 0.13), fill=(255, 215, 90))
    ex, ey = W * 0.78, H * 0.33
    # the light's path, marked off like a measuring tape
    lw = S * 7
    ax0, ay0 = sx + H * 0.15, sy - H * 0.07
    ax1, ay1 = ex - H * 0.06, ey + H * 0.03
    d.line((ax0, ay0, ax1, ay1), fill=(255, 235, 150), width=lw)
    ln = math.hypot(ax1 - ax0, ay1 - ay0)
    nx, ny = -(ay1 - ay0) / ln, (ax1 - ax0) / ln
    for i in range(1, 6):
        px, py = ax0 + (ax1 - ax0) * i / 6, ay0 + (ay1 - ay0) * i / 6
        d.line((px - nx * S * 12, py - ny * S * 12, px + nx * S * 12, py + ny * S * 12),
               fill=(255, 235, 150), width=S * 4)
    ux, uy = (ax1 - ax0) / ln, (ay1 - ay0) / ln
    tip = (ax1 + ux * H * 0.08, ay1 + uy * H * 0.08)
    d.polygon([tip, (ax1 + nx * H * 0.06, ay1 + ny * H * 0.06),
               (ax1 - nx * H * 0.06, ay1 - ny * H * 0.06)], fill=(255, 235, 150))
    img = img.convert("RGBA")
    img.putalpha(mask)
    return img.resize((w, h), Image.LANCZOS)


# ---------------------------------------------------------------- the set


# How each listed picture is made, given the size it is stored at.
MAKERS = {
    "main/imgCar.jpg": car,
    "main/imgPlane.jpg": plane,
    "main/imgRocket.jpg": rocket,
    "main/imgVoyager.jpg": voyager,
    "main/imgParkerSolarProbe.jpg": parker,
    "main/imgSpaceship.jpg": spaceship,
    "main/imgWarp.jpg": warp,
    "main/imgWormhole.jpg": wormhole,
    "main/imgMoon.jpg": moon,
    "main/imgSaturn.jpg": saturn,
    "main/imgPluto.jpg": pluto,
    "main/imgAlpha.jpg": alpha_centauri,
    "main/imgOrion.jpg": lambda w, h: photo("nebulae/default/m42.png", w, h, (0.6, 0.3), 2.0, 1.2),
    "main/imgLagoon.jpg": lambda w, h: photo("nebulae/default/m8.png", w, h, (0.62, 0.48), 1.6, 1.15),
    "main/imgCentre.jpg": centre,
    "main/imgLMC.jpg": lmc,
    "main/imgAndromeda.jpg": lambda w, h: photo("nebulae/default/m31.png", w, h, (0.5, 0.5), 1.25),
    "main/imgWhirlpool.jpg": lambda w, h: photo("nebulae/default/m51-vasey.png", w, h, (0.5, 0.53), 1.8, 1.15),
    "diy/imgCurrTech.jpg": current_technology_strip,
    "diy/imgMillenium.jpg": lambda w, h: spaceship(w, h, stars=False),
    "diy/imgWormhole.jpg": lambda w, h: wormhole(w, h, planet=True, flash=True),
    "splash/Image1.jpg": splash,
    "notes/Image1.jpg": formula,
    "notes/Image3.jpg": warp_illustration,
    "app/MAINICON.png": app_icon,
}


def read_table():
    """The rows of assets/pictures.tsv: file, stored width and height, credit."""
    with TABLE.open(newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


# A picture's version for screens of twice the pixel density is named as Qt names them,
# "Image1@2x.jpg" beside "Image1.jpg", and is made as the picture is, at its own size.
DENSE = "@2x"
DENSE_QUALITY = 80


def picture_of(rel):
    return rel.replace(DENSE, "")


def build():
    """Every listed picture: its file and how to make it at the size it is stored at."""
    table = read_table()
    unmatched = {picture_of(row["file"]) for row in table} ^ MAKERS.keys()
    if unmatched:
        sys.exit(f"{TABLE.name} and this script do not list the same pictures: "
                 f"{', '.join(sorted(unmatched))}")
    return [(row["file"], functools.partial(MAKERS[picture_of(row["file"])], int(row["width"]),
                                            int(row["height"])))
            for row in table]


# Sizes of the desktop's hicolor icon theme that the installed program provides.
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def desktop_icons():
    """The icon padded to a square (the desktop expects square icons), at each theme size."""
    icon = Image.open(OUT / "app/MAINICON.png").convert("RGBA")
    side = max(icon.size)
    square = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    square.paste(icon, ((side - icon.width) // 2, (side - icon.height) // 2))
    for n in ICON_SIZES:
        path = HERE / "icons" / f"{n}x{n}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        square.resize((n, n), Image.LANCZOS).save(path, "PNG", optimize=True)
        print(f"icons/{path.name}: {path.stat().st_size} bytes")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--contact-sheet", type=Path,
                        help="also write a PNG of every picture at its on-screen size")
    parser.add_argument("only", nargs="*", help="rebuild only these outputs (e.g. main/imgCar.jpg)")
    args = parser.parse_args()
    for rel, make in build():
        if args.only and rel not in args.only:
            continue
        img = make()
        if rel.endswith(".png"):
            path = OUT / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            img.save(path, "PNG", optimize=True)
        else:
            # Twice the pixels hide the artefacts of a lower quality, which keeps the package small.
            save_jpeg(img, rel, quality=DENSE_QUALITY if DENSE in rel else 90,
                      progressive=rel == "notes/Image1.jpg")
        print(f"{rel}: {img.width} x {img.height}, {(OUT / rel).stat().st_size} bytes")
    if not args.only or "app/MAINICON.png" in args.only:
        desktop_icons()
    total = sum(p.stat().st_size for p in OUT.rglob("*") if p.is_file())
    print(f"total {total} bytes")
    if args.contact_sheet:
        contact_sheet(args.contact_sheet)


def contact_sheet(path):
    """Every picture scaled to its on-screen frame, as the windows stretch it."""
    # the splash at half the main window, the icon at half size, to keep the sheet small
    frames = {"splash/Image1.jpg": (389, 329), "app/MAINICON.png": (150, 123)}
    cells = []
    with tempfile.TemporaryDirectory() as tmp:
        for rel, _ in build():
            if DENSE in rel:
                continue
            img = Image.open(OUT / rel).convert("RGB")
            fw, fh = frames.get(rel, (img.width // 2, img.height // 2))
            cell = Path(tmp) / (rel.replace("/", "_") + ".png")
            img.resize((fw, fh), Image.LANCZOS).save(cell)
            cells.append(str(cell))
        subprocess.run(["montage", *cells, "-geometry", "+6+6", "-tile", "6x",
                        "-background", "#808080", str(path)], check=True)
    print(f"contact sheet: {path}")


if __name__ == "__main__":
    sys.exit(main())
