#pragma once

// What nearly every screen's source file needs.

#include "engine/actions/Actions.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
