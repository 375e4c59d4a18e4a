// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Sends the window system the requests the program has made so far. On X11 the toolkit holds a
// request such as a new window icon until it next draws something, which could be a second later,
// or never while the window is minimised.
#pragma once

namespace rodaluz
{

void flushToDisplay();

} // namespace rodaluz
