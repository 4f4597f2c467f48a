// Turns outside text (a game name, a nickname, a cloud document id) into one safe file-name component.
#pragma once

#include <string>
#include <string_view>

// Path separators, control characters and the characters desktop file systems refuse become "_";
// "", "." and ".." become "_"; the result is at most 180 bytes and never leaves its folder.
std::string ToSafeFileName(std::string_view text);
