"""The list of everything that the build makes. Modules add to it while they are imported."""

import json
import subprocess
from collections import namedtuple

from .svg import document

SCALE = 2  # Pixels per design point; the engine assumes it of every picture.

Output = namedtuple("Output", "recipe make")
outputs = {}


class AssetError(Exception):
    """A mistake in the sources of the resources."""


def output(name, recipe, make):
    """Registers res/`name`. `make(path)` writes it, and runs again whenever `repr(recipe)` changes."""
    if name in outputs:
        raise AssetError(f"{name} is registered twice")
    outputs[name] = Output(recipe, make)


def render(w, h, body, path, scale=SCALE):
    command = ["rsvg-convert", "--unlimited", "-w", str(round(w * scale)), "-h", str(round(h * scale)), "-o", path]
    subprocess.run(command, input=document(w, h, body).encode(), check=True, capture_output=True)


def picture(name, w, h, body):
    """Registers a picture of w × h design points; `body` is SVG with the origin at the top left."""
    output(name, (w, h, SCALE, body), lambda path: render(w, h, body, path))


def layout(name, tree):
    """Registers the layout `name`.csb."""
    content = json.dumps(tree, ensure_ascii=False)
    output(name.removesuffix(".csb") + ".csb", content, lambda path: path.write_text(content, encoding="utf-8"))
