#pragma once

#include <array>
#include <vector>

/// One meld of a decomposed hand.
struct MJZuheParaA {
    enum Type { kNone, kSequence, kPung, kPair };

    Type type = kNone;
    int kind = 0;                    ///< For a sequence, its lowest kind.
    std::array<int, 4> wildFills{};  ///< The kinds that wild tiles stand for; 0 where none does.

    /// A sequence.
    void SetShunZi(int lowest) { set(kSequence, lowest); }
    /// A sequence in which wild tiles stand for `a`, `b` and `c`.
    void SetShunZi_Laizi(int lowest, int a, int b, int c) {
        SetShunZi(lowest);
        wildFills = {a, b, c, wildFills[3]};
    }
    /// A pung.
    void SetKeZi(int pungKind) { set(kPung, pungKind); }
    /// A pung that holds `wilds` wild tiles.
    void SetKeZi_Laizi(int pungKind, int wilds) {
        SetKeZi(pungKind);
        for (int i = 0; i < wilds && i < std::ssize(wildFills); ++i) wildFills[i] = pungKind;
    }
    /// A pair.
    void SetDuiZi(int pairKind) { set(kPair, pairKind); }

private:
    void set(Type newType, int newKind) {
        type = newType;
        kind = newKind;
    }
};

/// One decomposition of a hand.
using MJZuheParaList = std::vector<MJZuheParaA>;
