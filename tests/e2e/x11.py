# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
"""The two things a window manager would do for the learner on a bare X server: give a top-level
window the keyboard focus, and ask it to close (the title bar's close button sends
WM_DELETE_WINDOW)."""

import ctypes
import ctypes.util

_xlib = ctypes.CDLL(ctypes.util.find_library('X11'))
_Display = ctypes.c_void_p
_Window = ctypes.c_ulong
_Atom = ctypes.c_ulong

_xlib.XOpenDisplay.restype = _Display
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XCloseDisplay.argtypes = [_Display]
_xlib.XDefaultRootWindow.restype = _Window
_xlib.XDefaultRootWindow.argtypes = [_Display]
_xlib.XQueryTree.argtypes = [_Display, _Window, ctypes.POINTER(_Window), ctypes.POINTER(_Window),
                             ctypes.POINTER(ctypes.POINTER(_Window)),
                             ctypes.POINTER(ctypes.c_uint)]
_xlib.XFetchName.argtypes = [_Display, _Window, ctypes.POINTER(ctypes.c_char_p)]
_xlib.XFree.argtypes = [ctypes.c_void_p]
_xlib.XSetInputFocus.argtypes = [_Display, _Window, ctypes.c_int, ctypes.c_ulong]
_xlib.XInternAtom.restype = _Atom
_xlib.XInternAtom.argtypes = [_Display, ctypes.c_char_p, ctypes.c_int]
_xlib.XSync.argtypes = [_Display, ctypes.c_int]

_REVERT_TO_PARENT = 2
_CURRENT_TIME = 0
_CLIENT_MESSAGE = 33
_NO_EVENT_MASK = 0


class _ClientMessage(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', _Display), ('window', _Window), ('message_type', _Atom),
                ('format', ctypes.c_int), ('data', ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [('xclient', _ClientMessage), ('pad', ctypes.c_long * 24)]


_xlib.XSendEvent.argtypes = [_Display, _Window, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(_Event)]


class _Connection:
    def __enter__(self):
        self.display = _xlib.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError('cannot open the X display')
        return self.display

    def __exit__(self, *exc):
        _xlib.XSync(self.display, 0)
        _xlib.XCloseDisplay(self.display)


def _top_level(display, title):
    root = _xlib.XDefaultRootWindow(display)
    root_return, parent_return = _Window(), _Window()
    children = ctypes.POINTER(_Window)()
    count = ctypes.c_uint()
    _xlib.XQueryTree(display, root, ctypes.byref(root_return), ctypes.byref(parent_return),
                     ctypes.byref(children), ctypes.byref(count))
    try:
        for i in range(count.value):
            name = ctypes.c_char_p()
            if _xlib.XFetchName(display, children[i], ctypes.byref(name)) and name.value:
                found = name.value.decode('latin-1') == title
                _xlib.XFree(name)
                if found:
                    return children[i]
    finally:
        if children:
            _xlib.XFree(children)
    raise LookupError('no top-level window titled %r' % title)


def focus_window(title):
    with _Connection() as display:
        _xlib.XSetInputFocus(display, _top_level(display, title), _REVERT_TO_PARENT, _CURRENT_TIME)


def close_window(title):
    with _Connection() as display:
        window = _top_level(display, title)
        event = _Event()
        event.xclient.type = _CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = _xlib.XInternAtom(display, b'WM_PROTOCOLS', 0)
        event.xclient.format = 32
        event.xclient.data[0] = _xlib.XInternAtom(display, b'WM_DELETE_WINDOW', 0)
        event.xclient.data[1] = _CURRENT_TIME
        _xlib.XSendEvent(display, window, 0, _NO_EVENT_MASK, ctypes.byref(event))
