// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_flush.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace rodaluz
{

void flushToDisplay()
{
    // Other platforms may offer the X11 interface too, without a connection of their own.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        xcb_flush(connection);
}

} // namespace rodaluz
