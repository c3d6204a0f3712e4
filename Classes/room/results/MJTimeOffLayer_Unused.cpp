// The list's tap handlers: its rows are for reading only.

#include "room/results/MJTimeOffLayer.h"

void MJTimeOffLayer::MyTableCellTouched(engine::TableView&, engine::TableCell&, engine::Vec2) {}

void MJTimeOffLayer::OnTouchEndedevent(engine::ScrollView&, const engine::Touch&) {}
