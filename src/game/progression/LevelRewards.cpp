/*
 * Adds up a win's stars, from 1 to 3; finishing exactly at par still earns the time star.
 */
#include "game/progression/LevelRewards.h"

int LevelRewards::Stars(double seconds, double parSeconds, int earlierFailures)
{
    int stars = 1;
    if (seconds <= parSeconds) ++stars;
    if (earlierFailures <= 0) ++stars;
    return stars;
}
