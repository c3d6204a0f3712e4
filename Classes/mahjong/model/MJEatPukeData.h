#pragma once

#include <algorithm>
#include <vector>

/// One way to chow a discard.
struct MJEatPukeData {
    std::vector<int> m_ValueList;  ///< The three tile ids of the run, the claimed one included.
    int m_EatValue = 0;            ///< The claimed tile id.
    int m_Reserved = 0;

    /// Sorts the run and drops repeated ids.
    void OrderInhanValue() {
        std::sort(m_ValueList.begin(), m_ValueList.end());
        m_ValueList.erase(std::unique(m_ValueList.begin(), m_ValueList.end()), m_ValueList.end());
    }
};
