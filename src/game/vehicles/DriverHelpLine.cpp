/*
 * Draws one fixed label each time the GUI is drawn.
 */
#include "game/vehicles/DriverHelpLine.h"

#include "platform/ui/GUI.h"

void DriverHelpLine::OnGUI() { engine::GUI::Label(kPlace, kText); }
