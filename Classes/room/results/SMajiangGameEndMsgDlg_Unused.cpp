// Nothing calls this at present: the table hands the dialog a whole `HandResult`.

#include "room/results/SMajiangGameEndMsgDlg.h"

// Packs the separate values into a `HandResult` and hands it to the other `InitData`, so both
// build the dialog in the same way. The containers arrive by value and are moved on, which spares
// a second copy.
void SMajiangGameEndMsgDlg::InitData(int endKind, int ownChair, int markedChair, std::vector<int> birds,
                                     std::map<int, int> birdHits, std::vector<int> /*winners*/,
                                     std::map<int, All_Shou_Valuex_List_Data> tiles,
                                     std::map<int, std::string> nicknames, std::map<int, int> scores, bool roomFinished,
                                     std::map<int, int> winningTiles,
                                     std::map<int, USerGameEndAll_Hupai_Gang_Tip_Info> summaries) {
    // The cast does not check `endKind`: 1 is won and 2 is drawn. The initialisers must follow the
    // order of the struct's fields, as C++ demands.
    InitData({.ending = static_cast<HandResult::Ending>(endKind),
              .ownChair = ownChair,
              .markedChair = markedChair,
              .roomFinished = roomFinished,
              .birds = std::move(birds),
              .birdHits = std::move(birdHits),
              .tiles = std::move(tiles),
              .nicknames = std::move(nicknames),
              .scores = std::move(scores),
              .winningTiles = std::move(winningTiles),
              .summaries = std::move(summaries)});
}
