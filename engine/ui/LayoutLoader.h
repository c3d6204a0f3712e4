#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Builds the nodes of a layout file under a root the size of the screen. A missing or damaged file is logged and
/// gives an empty root. Find the nodes with `root->require<Button>("name")`.
///
/// A layout is JSON: {"children": [node, ...]}. A node is an object whose "type" gives its class and further keys:
///
///     "node"      Node        (the default)
///     "color"     ColorLayer  the whole screen unless it has a "size"
///     "image"     Sprite      "picture"
///     "frame"     NineSlice   "picture", "size", "inset"
///     "text"      Label       "text", "fontSize", "bold" (true), "box": [width, height], "maxWidth", "outlined",
///                             "align": left | center | right, "verticalAlign": top | center | bottom
///     "button"    Button      "picture", "pressed", "disabled", "enabled"; for a title "text", "fontSize", "textColor"
///     "checkbox"  CheckBox    "picture", "mark", "selected", "enabled"
///     "slider"    Slider      "picture", "fill", "thumb", "percent"
///     "scroll"    ScrollView  "size", "contentHeight"; its children go into the content
///
/// Any node may have "name", "tag", "at": [x, y], "anchor": [x, y], "size": [width, height], "scale", "rotation", "z",
/// "visible", "color": "#rrggbb" or "#rrggbbaa", "opacity" and "children". A child's "at" counts from the lower-left
/// corner of its parent's box, so under a plain "node" at (0, 0) it is in screen coordinates. Later children lie on
/// top.
Node* loadLayout(const std::string& fileName);

}  // namespace engine
