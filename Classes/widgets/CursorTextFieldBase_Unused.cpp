// Operations that no screen uses at present.

#include "widgets/CursorTextFieldBase.h"

void CursorTextFieldBase::setPosition(float& x, float& y) {
    setPosition(engine::Vec2{x, y});
}
