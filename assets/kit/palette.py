"""Every colour of the game. A material has four tones, from its highlight to its outline."""

from collections import namedtuple

Material = namedtuple("Material", "light base dark edge")

RED = Material("#f4705a", "#cf2f27", "#931418", "#55090c")
GOLD = Material("#fff3bd", "#f5c451", "#cc8621", "#66380a")
JADE = Material("#6fdca6", "#1fa06b", "#0d6a48", "#063a29")
BLUE = Material("#7cc8f5", "#2c82cf", "#17509a", "#0b2a58")
VIOLET = Material("#c99bf2", "#8a4fcf", "#572a96", "#2c1154")
WOOD = Material("#b0713c", "#7c4422", "#4f2612", "#29120a")
IVORY = Material("#fffef8", "#f8f1dc", "#dfd0a9", "#8d7b55")
PAPER = Material("#fffaea", "#f9ebc9", "#ecd5a3", "#b98f55")
FELT = Material("#2b9670", "#17745a", "#0b4a3d", "#052a24")
NIGHT = Material("#2b6f7c", "#154553", "#0b2835", "#05141c")
GREY = Material("#d5d3cc", "#a19f99", "#73716c", "#42413e")

INK = "#5b3216"  # Text on paper.
CREAM = "#fff4d6"  # Text on lacquer, wood and felt.
WHITE = "#ffffff"
BLACK = "#000000"
