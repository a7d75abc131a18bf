// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/commun/banqueicones.h"

#include "core/programme.h"
#include "platform/images.h"

#include <algorithm>
#include <array>

// The pictures are compiled into this static library; their resource must be named from outside
// any namespace to be linked in.
static void chargerressourceicones() { Q_INIT_RESOURCE(iconesactivites); }

namespace norva::banqueicones {
namespace {

struct Banque {
    std::array<QImage, nombredessins> dessins;
    bool lue = false;
};

// The one bank shared by the whole program, created empty at the first call.
Banque& banque()
{
    static Banque instance;
    return instance;
}

bool valide(int numero)
{
    return numero >= 0 && numero < nombredessins;
}

// A path into the compiled pictures, which are made known to Qt first.
QString ressource(const QString& nom)
{
    chargerressourceicones();
    return QStringLiteral(":/icones/") + nom;
}

QString cheminimage(const char* nom)
{
    return ressource(QStringLiteral("cadre/%1.svg").arg(QLatin1String(nom)));
}

}

// Reads the pictures once; later calls only check them. The result is true when every picture was
// loaded.
bool charger()
{
    Banque& b = banque();
    if (!b.lue) {
        for (int numero = 0; numero < nombredessins; ++numero)
            b.dessins[numero] = chargerimage(chemindessin(numero));
        // Set even if some pictures failed: they are not tried again, and each later call still
        // returns false.
        b.lue = true;
    }
    return std::none_of(b.dessins.begin(), b.dessins.end(), [](const QImage& d) { return d.isNull(); });
}

QImage dessin(int numero)
{
    if (!valide(numero))
        return {};
    // Loads the whole bank at the first request, so callers need not call `charger` beforehand.
    charger();
    return banque().dessins[numero];
}

QImage dessin(int numero, QSize taille)
{
    const QImage image = dessin(numero);
    // Nothing to scale, no usable size or the right size already: the picture is returned as it
    // is.
    if (image.isNull() || !taille.isValid() || image.size() == taille)
        return image;
    // Stretched to the exact size without keeping proportions or smoothing the pixels.
    return image.scaled(taille, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString chemindessin(int numero)
{
    if (!valide(numero))
        return {};
    // The number is padded to three digits: 7 gives "007.ico".
    return ressource(QStringLiteral("%1.ico").arg(numero, 3, 10, QLatin1Char('0')));
}

QString imagebouton(int index)
{
    static const char* const noms[] = {"quitter", "continuer", "plusdetemps", "moinsdetemps"};
    if (index < 0 || index > 3)
        return {};
    return cheminimage(noms[index]);
}

QString imagemarque(int index)
{
    if (index < 0 || index > 1)
        return {};
    return cheminimage(index == 0 ? "bonne" : "mauvaise");
}

QString imageindice()
{
    return cheminimage("pointeur");
}

void enregistrerbanqueicones(Programme& programme)
{
    // This entry opens no widget: it loads the bank and returns null.
    programme.enregistrerecran(ecrans::banqueicones, [](Programme&, QWidget*) -> QWidget* {
        charger();
        return nullptr;
    });
}

}
