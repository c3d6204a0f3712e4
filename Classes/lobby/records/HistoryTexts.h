#pragma once

#include "engine/scene/Label.h"
#include "lobby/records/HistoryRecords.h"

/// "2024-03-09 09:30:05", or that in another format of the same six numbers.
std::string momentText(PlayMoment moment, const char* pattern = "%d-%02d-%02d %02d:%02d:%02d");
std::string roomNumberText(const PastRoom& room);

/// A player's name that keeps to its column: a long one shrinks a little, and is then cut short.
engine::Label* columnLabel(const std::string& text, float fontSize, engine::Color color);
