// The land combat, combat loss and attrition tables drawn into the current ImGui window, read from
// the rules' own tables so that what the player reads is what the game plays.
#pragma once

// Each call draws one table whose columns share the given width.
void DrawLandCombatTable(float width);  // the letters of a roll at each odds class
void DrawCombatLossTable(float width);  // the steps and morale a letter costs, by strength
void DrawAttritionTable(float width);   // the steps a die face costs, by force size
