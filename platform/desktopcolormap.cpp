/*
 * Gives the program's X11 windows their screen's default colormap when they use its root visual.
 * useDesktopColormap treats the windows that already have a native window, and its
 * application-wide event filter treats later ones as their surfaces are created. It needs the
 * application object: called earlier it does nothing, and a later call can still install the
 * filter.
 */
#include "platform/desktopcolormap.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace sb {
namespace {

void adoptDesktopColormap(QWindow* w) {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    const auto id = xcb_window_t(w->winId());
    xcb_get_window_attributes_reply_t* attr =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    if (!attr) return;
    // Only a window of the desktop's own visual can take its colormap; a
    // translucent window of another visual keeps the one it was made with.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
        if (it.data->root_visual != attr->visual || attr->colormap == it.data->default_colormap) continue;
        const uint32_t colormap = it.data->default_colormap;
        xcb_change_window_attributes(c, id, XCB_CW_COLORMAP, &colormap);
        xcb_flush(c);
        break;
    }
    // xcb allocates the reply with malloc and leaves it to the caller to free; the loop ends with
    // break, not return, to get here.
    std::free(attr);
#else
    Q_UNUSED(w);
#endif
}

class ColormapWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(ev)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            if (auto* w = qobject_cast<QWindow*>(obj)) adoptDesktopColormap(w);
        // False lets the event go on to the window.
        return false;
    }
};

} // namespace

void useDesktopColormap() {
    static ColormapWatch* watch = nullptr;
    if (watch || !qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    watch = new ColormapWatch(qGuiApp);
    qGuiApp->installEventFilter(watch);
    // winId() would create a native window for one that has none yet, so those are left to the
    // filter.
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle()) adoptDesktopColormap(w);
}

} // namespace sb
