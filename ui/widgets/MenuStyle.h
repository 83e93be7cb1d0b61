// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Menus drawn whole at their window's scale (ui/widgets/ControlScale.h). The toolkit's style
// scales a menu's text with its font but draws the check marks, the radio marks and the arrows
// of submenus at their fixed sizes, small beside the text at 200 %. Here each item is laid out as
// the style lays it out at 100 % and drawn at the scale: marks, arrows, margins and text alike.
// The style drawn at 100 % is the application's.

class QMenu;

namespace obrotki {

// Draws `menu` and its items at the menu's scale from now on.
void DrawAtItsScale(QMenu& menu);

} // namespace obrotki
