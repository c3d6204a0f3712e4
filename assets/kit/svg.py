"""SVG primitives. Each returns a string, so drawings are composed with `+`. The y axis points down.

Keyword arguments become attributes: `stroke_width=2` gives stroke-width="2".
"""

import hashlib
import html
import re

SANS = "Noto Sans CJK SC"
SERIF = "Noto Serif CJK SC"
BRUSH = "LXGW WenKai"

_definitions = {}


def element(tag, body="", **attributes):
    pairs = "".join(
        f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{pairs}>{body}</{tag}>"


def define(tag, body, **attributes):
    """Declares a gradient, filter, clip path or pattern and returns its url(). The id is a hash of the content."""
    name = "d" + hashlib.sha1(f"{tag}{body}{attributes}".encode()).hexdigest()[:12]
    if name not in _definitions:
        _definitions[name] = element(tag, body, id=name, **attributes)
    return f"url(#{name})"


def _used_definitions(body, found):
    for name in re.findall(r"url\(#(d[0-9a-f]{12})\)", body):
        if name not in found:
            found[name] = _definitions[name]
            _used_definitions(found[name], found)
    return found


def document(w, h, body):
    definitions = element("defs", "".join(_used_definitions(body, {}).values()))
    return element("svg", definitions + body, xmlns="http://www.w3.org/2000/svg", viewBox=f"0 0 {w} {h}")


def rect(x, y, w, h, fill="none", r=0, **attributes):
    return element("rect", x=x, y=y, width=w, height=h, rx=max(r, 0), fill=fill, **attributes)


def circle(x, y, r, fill="none", **attributes):
    return element("circle", cx=x, cy=y, r=r, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill="none", **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(d, fill="none", **attributes):
    return element("path", d=d, fill=fill, **attributes)


def line(d, colour, width, **attributes):
    """An open path stroked with round ends."""
    return path(d, stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **attributes)


def polygon(points, fill="none", **attributes):
    return path("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z", fill, **attributes)


def text(x, y, string, size, fill, font=SANS, anchor="middle", weight="bold", **attributes):
    """Plain text whose middle height is at y."""
    style = dict(font_family=font, font_size=size, font_weight=weight, text_anchor=anchor)
    return element("text", html.escape(string), x=x, y=y + size * 0.365, fill=fill, **style, **attributes)


def text_width(string, size):
    """A close estimate, for making room."""
    return size * sum(0.56 if character.isascii() else 1 for character in string)


def group(body, **attributes):
    return element("g", body, **attributes)


def at(x, y, body, scale=1, rotate=0, **attributes):
    """Moves `body`'s origin to (x, y). `scale` is a number or (sx, sy); `rotate` is clockwise degrees."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return group(body, transform=f"translate({x:.3f} {y:.3f}) rotate({rotate}) scale({sx:.4f} {sy:.4f})", **attributes)


def clip(shape, body):
    return group(body, clip_path=define("clipPath", shape))


def _stops(stops):
    """A stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity)."""
    result = ""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        result += element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
    return result


def linear(*stops, to=(0, 1)):
    """A gradient fill from the top left corner towards `to`: downwards unless told otherwise."""
    return define("linearGradient", _stops(stops), x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*stops, centre=(0.5, 0.5), r=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=r)


def filtered(body, primitives, margin=50):
    """Applies filter primitives, which may draw `margin` per cent outside `body`'s box."""
    box = dict(x=f"-{margin}%", y=f"-{margin}%", width=f"{100 + 2 * margin}%", height=f"{100 + 2 * margin}%")
    return group(body, filter=define("filter", primitives, color_interpolation_filters="sRGB", **box))


def blur(body, amount):
    return filtered(body, element("feGaussianBlur", stdDeviation=amount))


def shadow(body, dy=3, soft=2, opacity=0.45, colour="#000"):
    """`body` over its own soft shadow."""
    return filtered(
        body,
        element("feGaussianBlur", stdDeviation=soft)
        + element("feOffset", dy=dy, result="outline")
        + element("feFlood", flood_color=colour, flood_opacity=opacity)
        + element("feComposite", in2="outline", operator="in")
        + element("feMerge", '<feMergeNode/><feMergeNode in="SourceGraphic"/>'),
    )


def glow(body, colour="#ffd95a", soft=5):
    return shadow(body, 0, soft, 1, colour)


def shade(body, brightness=1.0, saturation=1.0):
    """`body` darker, lighter or greyer: the pressed and disabled looks of any drawing."""
    channels = "".join(element("feFunc" + c, type="linear", slope=brightness) for c in "RGB")
    grey = element("feColorMatrix", type="saturate", values=saturation)
    return filtered(body, grey + element("feComponentTransfer", channels), margin=20)
