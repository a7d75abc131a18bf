// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/affichage.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <optional>

// Xlib's macros (None, Bool, Status...) clash with Qt's names: these come last.
#ifdef NORVA_AVEC_XRANDR
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#endif

namespace norva {

#if defined(NORVA_AVEC_XRANDR) && QT_CONFIG(xcb)

namespace {

// The X11 connection Qt uses, when the program runs on X11 and the server has RandR.
Display* affichagex11()
{
    // The X11 native interface exists only under Qt's xcb platform, so a Wayland or offscreen run
    // leaves here with null and the callers below take it as "cannot switch".
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* affichage = x11 ? x11->display() : nullptr;
    int baseevenements = 0;
    int baseerreurs = 0;
    // The order of the tests matters: RandR is queried only once there is a connection. The two
    // bases must be passed, though nothing here handles RandR events or errors.
    if (!affichage || !XRRQueryExtension(affichage, &baseevenements, &baseerreurs))
        return nullptr;
    return affichage;
}

// The default screen's size configuration, read fresh for each use.
class Configuration {
public:
    explicit Configuration(Display* affichage)
        : affichage_(affichage), racine_(DefaultRootWindow(affichage)),
          configuration_(XRRGetScreenInfo(affichage, racine_))
    {
    }
    ~Configuration()
    {
        // XRRGetScreenInfo may have returned null, the case valide() reports; the other methods
        // need a valid configuration, so callers test it first.
        if (configuration_)
            XRRFreeScreenConfigInfo(configuration_);
    }
    // A copy would free the same configuration twice.
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    bool valide() const { return configuration_ != nullptr; }

    // The position in this list is the SizeID that appliquer() takes, so no entry may be dropped,
    // sorted or merged.
    std::vector<ModeAffichage> modes() const
    {
        int nombre = 0;
        // The array belongs to the configuration and is not freed here; the sizes are copied out
        // of it.
        XRRScreenSize* tailles = XRRConfigSizes(configuration_, &nombre);
        std::vector<ModeAffichage> modes;
        for (int i = 0; i < nombre; ++i)
            modes.push_back({tailles[i].width, tailles[i].height});
        return modes;
    }

    SizeID tailleactuelle(Rotation& rotation) const
    {
        return XRRConfigCurrentConfiguration(configuration_, &rotation);
    }

    bool appliquer(SizeID taille, Rotation rotation)
    {
        // The server refuses a request based on an outdated configuration, which is why each
        // operation builds its own Configuration.
        Status etat = XRRSetScreenConfig(affichage_, configuration_, racine_, taille, rotation,
                                         CurrentTime);
        // Sends the request and waits until the server has handled it; False leaves the queued
        // events for Qt.
        XSync(affichage_, False);
        return etat == RRSetConfigSuccess;
    }

private:
    Display* affichage_;
    Window racine_;
    XRRScreenConfiguration* configuration_;
};

struct ModeInitial {
    SizeID taille;
    Rotation rotation;
};

// The mode in force before the first switch, kept until it is restored.
std::optional<ModeInitial>& modeinitial()
{
    static std::optional<ModeInitial> mode;
    return mode;
}

}

std::vector<ModeAffichage> modesaffichage()
{
    Display* affichage = affichagex11();
    if (!affichage)
        return {};
    Configuration configuration(affichage);
    return configuration.valide() ? configuration.modes() : std::vector<ModeAffichage>{};
}

bool changeraffichage(int largeur, int hauteur)
{
    Display* affichage = affichagex11();
    if (!affichage)
        return false;
    Configuration configuration(affichage);
    if (!configuration.valide())
        return false;
    const auto modes = configuration.modes();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        // When a size is listed twice, the first one is taken.
        if (modes[i] != ModeAffichage{largeur, hauteur})
            continue;
        Rotation rotation = 0;
        // Read before the switch: this is the mode to go back to, and its rotation is kept for the
        // new size.
        const SizeID actuelle = configuration.tailleactuelle(rotation);
        if (!configuration.appliquer(static_cast<SizeID>(i), rotation))
            return false;
        // Only the first successful switch is recorded. Going from 1920x1080 to 1024x768 and then
        // to 800x600 still restores 1920x1080.
        if (!modeinitial())
            modeinitial() = ModeInitial{actuelle, rotation};
        return true;
    }
    return false;
}

bool retabliraffichage()
{
    if (!modeinitial())
        return true;
    Display* affichage = affichagex11();
    if (!affichage)
        return false;
    Configuration configuration(affichage);
    if (!configuration.valide() ||
        !configuration.appliquer(modeinitial()->taille, modeinitial()->rotation))
        return false;
    // Forgotten only after a successful restore, so a failed one can be tried again; the next
    // switch then records its own starting mode.
    modeinitial().reset();
    return true;
}

#else

std::vector<ModeAffichage> modesaffichage() { return {}; }

bool changeraffichage(int, int) { return false; }

// True because no switch can have happened in this build, so there is nothing to restore.
bool retabliraffichage() { return true; }

#endif

}
