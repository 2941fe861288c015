/*
 * Tells whether a win count is due for the prompt: 3, 8 and 13 are, since (8 - 3) % 5 is 0.
 */
#include "game/progression/RatingSchedule.h"

bool RatingSchedule::Due(int levelsWon)
{
    if (levelsWon < kFirstPrompt) return false;
    return (levelsWon - kFirstPrompt) % kInterval == 0;
}
