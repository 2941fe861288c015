/*
 * Skips empty entries in the list; nothing here switches the objects off again.
 */
#include "game/story/EnvironmentEnabler.h"

void EnvironmentEnabler::OnEnable()
{
    for (const auto& go : env)
        if (go) go->SetActive(true);
}
