// Everything that moves down the shaft: the obstacles, the items and the side columns.
#pragma once

#include "ilvo/game.h"
#include "ilvo/kinds.h"

namespace ilvo {

void DrawColumns(Game& game);

// Counts a waiting item's timer down, and releases the item when it runs low.
void RunItemTimer(RoundState& round, const ItemKind& kind);

void UpdateObstacles(Game& game);
void UpdateExtraLife(Game& game);
void UpdateBonusAndColumns(Game& game);

// Erases the item, and lets it wait at the top with a new place and a new timer.
void RespawnItem(Game& game, const ItemKind& kind);

}  // namespace ilvo
