#pragma once
// Qt's own connection to the X server, for the few requests Qt has no call for.

// Qt first: its native interface declares the connection type that xcb defines.
#include <QGuiApplication>

#include <xcb/xcb.h>

namespace qkv {

// None away from X: only where Qt shows the windows on X, as the offscreen platform may hold an X
// connection too.
inline xcb_connection_t* qtX11Connection() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

}  // namespace qkv
