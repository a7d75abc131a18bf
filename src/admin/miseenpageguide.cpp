// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/miseenpageguide.h"

namespace norva {
namespace {

constexpr double margedroite = 3000; // the line may use the page width less this
constexpr double margebas = 1300;    // the page number sits this far above the bottom
constexpr double reservebas = 400;   // no line starts below the bottom limit less this
constexpr double reserveblanc = 720; // nor a blank line this much higher

const std::string crlf = "\r\n";

struct Ligne {
    std::string texte;
    std::size_t suite; // where the remaining text resumes
    bool parlargeur;   // ended by the width rather than by CR LF
};

class Metteur {
public:
    Metteur(const std::string& texte, double largeurpage, double hauteurpage, const Mesure& mesure)
        : texte_(texte), largeur_(largeurpage - margedroite), bas_(hauteurpage - margebas),
          milieu_(largeurpage / 2 - 100), mesure_(mesure)
    {
    }

    Guideimprime executer()
    {
        for (;;) {
            const auto ligne = construireligne();
            if (!ligne) {
                imprimer(texte_.substr(debut_));
                numeroter();
                return std::move(resultat_);
            }
            const std::string t = ligne->texte.substr(std::min(ligne->texte.find_first_not_of(' '), ligne->texte.size()));
            if (!t.empty() && t[0] == '_') {
                debut_ = ligne->suite;
                fermerpage();
                continue;
            }
            // A page too short for one line still takes the line that opens it.
            const bool bas = y_ > bas_ - reservebas || (t.empty() && y_ > bas_ - reservebas - reserveblanc);
            if (bas && y_ > hautguide) {
                fermerpage();
                continue;
            }
            debut_ = ligne->suite;
            if (ligne->parlargeur)
                debut_ = std::min(texte_.find_first_not_of(' ', debut_), texte_.size());
            if (t.empty() && y_ == hautguide && resultat_.pages > 1)
                continue;
            imprimer(ligne->texte);
            y_ += pasguide;
        }
    }

private:
    // The next line from debut_, or nothing when no blank and no CR LF remain.
    std::optional<Ligne> construireligne() const
    {
        std::string candidate;
        std::size_t scan = debut_;
        for (;;) {
            const std::size_t blanc = texte_.find(' ', scan);
            const std::size_t fin = texte_.find(crlf, scan);
            if (fin != std::string::npos && fin < blanc) {
                const std::string morceau = texte_.substr(debut_, fin - debut_);
                if (!candidate.empty() && mesure_(morceau) >= largeur_)
                    return Ligne{candidate, debut_ + candidate.size(), true};
                return Ligne{morceau, fin + crlf.size(), false};
            }
            if (blanc == std::string::npos)
                return std::nullopt;
            const std::string morceau = texte_.substr(debut_, blanc + 1 - debut_);
            // A first word wider than the line stays whole: the line only ends before a word.
            if (!candidate.empty() && mesure_(morceau) >= largeur_)
                return Ligne{candidate, debut_ + candidate.size(), true};
            candidate = morceau;
            scan = blanc + 1;
        }
    }

    // A line at the left edge; a tab moves on to the next stop.
    void imprimer(const std::string& ligne)
    {
        double x = margeguide;
        std::size_t debut = 0;
        for (;;) {
            const std::size_t tab = ligne.find('\t', debut);
            const std::string morceau = ligne.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut);
            if (!morceau.empty())
                resultat_.morceaux.push_back({resultat_.pages, x, y_, morceau});
            if (tab == std::string::npos)
                return;
            x += mesure_(morceau);
            const int k = static_cast<int>((x - margeguide) / premiertaquet);
            x = margeguide + premiertaquet * (k + 1);
            debut = tab + 1;
        }
    }

    void numeroter()
    {
        if (resultat_.pages > 1)
            resultat_.morceaux.push_back({resultat_.pages, milieu_, bas_, " " + std::to_string(resultat_.pages)});
    }

    void fermerpage()
    {
        numeroter();
        ++resultat_.pages;
        y_ = hautguide;
    }

    const std::string& texte_;
    const double largeur_;
    const double bas_;
    const double milieu_;
    const Mesure& mesure_;
    std::size_t debut_ = 0;
    double y_ = hautguide;
    Guideimprime resultat_;
};

}

Guideimprime mettreenpage(const std::string& texte, double largeurpage, double hauteurpage,
                          const Mesure& mesure)
{
    return Metteur(texte, largeurpage, hauteurpage, mesure).executer();
}

}
