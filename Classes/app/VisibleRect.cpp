#include "app/VisibleRect.h"

#include "engine/scene/Director.h"

engine::Size VisibleRect::getVisibleSize() {
    return engine::Director::instance().designSize();
}

engine::Vec2 VisibleRect::at(float widthFraction, float heightFraction) {
    const engine::Size size = getVisibleSize();
    return {size.width * widthFraction, size.height * heightFraction};
}
