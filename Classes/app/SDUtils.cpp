/*
 * Trims, searches and splits texts and merges containers, mostly by changing the caller's object
 * in place.
 */
#include "app/SDUtils.h"

std::string& SDUtils::trim2(std::string& text, const std::string& characters) {
    // If every character is to go, the search gives `npos`, and adding 1 wraps it to 0, so the
    // whole text is erased.
    text.erase(text.find_last_not_of(characters) + 1);
    return text.erase(0, text.find_first_not_of(characters));
}

void SDUtils::ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty `from` would match at every position and the loop would never end.
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool SDUtils::ISDigit(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
}

std::vector<int> SDUtils::GetDigitList(int number) {
    std::vector<int> digits;
    if (number < 0) return digits;
    for (const char digit : std::to_string(number)) digits.push_back(digit - '0');
    return digits;
}

// `source` is a copy, so a list can even be appended to itself.
void SDUtils::CopyIntList1(std::vector<int>& target, std::vector<int> source) {
    target.insert(target.end(), source.begin(), source.end());
}

void SDUtils::CopyIntMap1(std::map<int, int>& target, const std::map<int, int>& source) {
    for (const auto& [key, value] : source) target[key] = value;
}
