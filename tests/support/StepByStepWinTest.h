#pragma once

#include <map>

/// The win tests written the plain way, rule by rule, with a copy of the count map at each step. The tests hold the
/// fast search against its answers and the benchmark against its time.
namespace stepbystep {

using CountMap = std::map<int, int>;

bool winsNormally(CountMap counts, int wilds);
bool winsXunWu(CountMap counts, int wilds);

}  // namespace stepbystep
