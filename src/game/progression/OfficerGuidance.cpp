/*
 * Makes a new controller the shared instance, replacing the one built before it.
 */
#include "game/progression/OfficerGuidance.h"

OfficerGuidance::OfficerGuidance() { instance = this; }
