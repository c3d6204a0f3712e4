"""The drawing kit: one palette and the templates that every picture is composed from. See ../README.md."""

from .backdrops import *
from .controls import *
from .emblems import *
from .faces import *
from .icons import *
from .lettering import *
from .ornaments import *
from .palette import *
from .panels import *
from .registry import layout, output, picture
from .svg import *
from .tiles import *
