// The pictograms of the command panel, the map filters, the windows' markers and the journal: what a button, a
// marker or an entry is about, drawn with the draw list's primitives, since the game ships no pictures.
#pragma once

#include <imgui.h>

#include <string>
#include <string_view>

// The pictogram of an "Icon_*" picture name's rest ("Map", "Rule_Book", "Land_Forces"), or empty when none is drawn.
std::string IconPictogram(std::string_view what);
// The pictogram of a journal entry's picture name ("TF_Orders_Join_Battle", "Under_Construction2"), or empty.
std::string EventPictogram(std::string_view what);
// Draws the pictogram in the ink inside the rectangle; paper is the ground it lies on. False for no pictogram.
bool DrawPictogram(ImDrawList* list, const std::string& shape, ImVec2 a, ImVec2 b, ImU32 ink, ImU32 paper);
