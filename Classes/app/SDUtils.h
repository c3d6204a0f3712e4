#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Input.h"

/// Small helpers for texts, lists and touches.
class SDUtils {
public:
    /// Removes spaces, and nothing else, from both ends.
    static std::string& trim(std::string& text) { return trim2(text, " "); }
    static std::string& trim2(std::string& text, const std::string& characters);
    /// What has been put in is not searched again.
    static void ReplaceAll(std::string& text, const std::string& from, const std::string& to);
    /// True for an empty text too.
    static bool ISDigit(const std::string& text);
    /// The decimal digits, most significant first; none for a negative number.
    static std::vector<int> GetDigitList(int number);

    /// Appends `source`.
    static void CopyIntList1(std::vector<int>& target, std::vector<int> source);
    /// Adds the entries of `source`, replacing those with the same key.
    static void CopyIntMap1(std::map<int, int>& target, const std::map<int, int>& source);

    /// In design points from the lower left, as the engine already gives it.
    static engine::Vec2 GetTouchLocationGL(const engine::Touch& touch) { return touch.location; }
};
