// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/classe.h"

#include "admin/bilanregles.h"
#include "admin/choixdossier.h"
#include "admin/choixinscriptions.h"
#include "core/catalogue.h"
#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/polices.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

namespace norva {
namespace {

// Shows a group's learners in a sortable table and writes that table to a file. `charger` picks
// the learners' files, has `lireclasse` turn them into `lignes_`, lets `remplir` build the cells,
// then scales and shows the screen. Cells carry hidden values in item roles: a sort key, the two
// speeds the chart column paints, and on the name cell an index into `lignes_`. `exporter` uses
// that index to follow the order on screen, so `lignes_` and the table must be refilled together.
// `charger` has to run before an export, as it sets both the lines and the group's name.
constexpr int roletri = Qt::UserRole;
constexpr int roledebut = Qt::UserRole + 1;
constexpr int rolemaintenant = Qt::UserRole + 2;
// On the name cell: the learner's line in lignes_, wherever the sorting put the row.
constexpr int roleligne = Qt::UserRole + 3;

// Columns before the activities' three columns each.
enum Colonne { colnom, coldebut, colmaintenant, colgraphique, collivres, colactivites };

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// A cell sorted by its key (a number, or the text for the names) rather than by what it shows.
class Cellule : public QTableWidgetItem {
public:
    // The key goes under its own role, so the text can be blank or carry a unit while the sort
    // still compares numbers.
    Cellule(const QString& texte, double cle) : QTableWidgetItem(texte)
    {
        setData(roletri, cle);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setTextAlignment(Qt::AlignCenter);
    }
    // Sets no key, which makes `operator<` compare names by their text.
    explicit Cellule(const QString& nom) : QTableWidgetItem(nom) { setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); }

    bool operator<(const QTableWidgetItem& autre) const override
    {
        const QVariant a = data(roletri);
        const QVariant b = autre.data(roletri);
        // Numbers are compared only if both cells have a key; as texts, "100" would come before
        // "20".
        if (a.isValid() && b.isValid())
            return a.toDouble() < b.toDouble();
        // Compares by the user's locale, so that accented names are not ordered by raw character
        // code.
        return QString::localeAwareCompare(text(), autre.text()) < 0;
    }
};

// A number shown, or nothing; the missing ones sort first.
Cellule* nombre(int n, bool present) { return new Cellule(present ? QString::number(n) : QString(), present ? n : -1); }

// Each learner's reading speed, start -> now, on one scale for the whole group (from a little
// below its slowest speed to a little above its fastest): a grey dot at the start, an arrow to
// now, green when he reads faster, orange when slower.
class GraphiqueVitesse : public QStyledItemDelegate {
public:
    // The margin of 10 keeps the top above the bottom even when all speeds are equal, so the
    // division in `paint` never meets zero. Speeds from 40 to 120 give a scale of 30 to 130; with
    // no measured speed it runs from 0 to 10.
    GraphiqueVitesse(int minimum, int maximum, QObject* parent)
        : QStyledItemDelegate(parent), bas_(std::max(0, minimum - 10)), haut_(std::max(minimum, maximum) + 10)
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class paints the cell's background and selection first; the chart goes on top
        // of them.
        QStyledItemDelegate::paint(p, option, index);
        const int debut = index.data(roledebut).toInt();
        const int maintenant = index.data(rolemaintenant).toInt();
        // Without both speeds there is no arrow to draw, and the cell stays as the base class
        // painted it.
        if (debut <= 0 || maintenant <= 0)
            return;
        const QRectF r = QRectF(option.rect).adjusted(6, 0, -6, 0);
        const double y = r.center().y();
        // Maps a speed to a horizontal position: on a scale of 30 to 130, 80 falls in the middle.
        // The width is a double, so the division keeps its fraction.
        auto x = [&](int v) { return r.left() + r.width() * (v - bas_) / (haut_ - bas_); };
        // The view uses the same painter for other cells; the pen, brush and smoothing set below
        // must be undone by `restore`.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QColor(0xc8, 0xc8, 0xc8), 1));
        p->drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        const QColor trait = maintenant >= debut ? QColor(0x1b, 0x8a, 0x3c) : QColor(0xe0, 0x6c, 0x00);
        // Sizes follow the row's height, so the arrow and dot grow with the screen's scale.
        const double d = r.height() / 5;
        p->setPen(QPen(trait, std::max(1.5, d / 2)));
        p->drawLine(QPointF(x(debut), y), QPointF(x(maintenant), y));
        // Puts the base of the arrowhead behind its tip: to the left when the speed rose or stayed
        // equal, to the right when it fell.
        const double sens = maintenant >= debut ? 1 : -1;
        QPainterPath pointe;
        pointe.moveTo(x(maintenant), y);
        pointe.lineTo(x(maintenant) - sens * d * 1.6, y - d);
        pointe.lineTo(x(maintenant) - sens * d * 1.6, y + d);
        pointe.closeSubpath();
        p->fillPath(pointe, trait);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0x70, 0x70, 0x70));
        // Drawn last so that the start remains visible over the line, even when both speeds are
        // equal and the arrowhead is at the same place.
        p->drawEllipse(QPointF(x(debut), y), d * 0.8, d * 0.8);
        p->restore();
    }

private:
    int bas_;
    int haut_;
};

}

// Positions and sizes here are for a scale of 1; `charger` applies the real scale once the table
// is filled. The child widgets have this screen as parent, so Qt deletes them with it.
classe::classe(Programme& programme, QWidget* zone) : QWidget(zone), programme_(programme)
{
    setObjectName(ecrans::classe.qnom());
    setGeometry(0, 0, 640, 443);
    peindrefond(this, 0xE0E0E0);

    titre_ = new QLabel(this);
    titre_->setObjectName("Titre");
    titre_->setGeometry(0, 0, 640, 20);
    titre_->setAlignment(Qt::AlignCenter);
    titre_->setFont(police("Arial", 9, true));
    titre_->setStyleSheet("color: white; background: #000080;");

    QString lettres;
    // The break after index 3 splits the activities over two lines, leaving the third for the
    // sorting hint.
    for (const FicheActivite& f : catalogue)
        lettres += QString("%1 : %2%3").arg(QChar(f.lettre)).arg(versqstring(f.titre)).arg(f.index == 3 ? "\n" : "     ");
    legende_ = new QLabel(lettres + u("\nCliquer sur le titre d'une colonne pour ranger les élèves dans cet ordre."), this);
    legende_->setObjectName("Etiquette1");
    legende_->setGeometry(10, 22, 620, 44);
    legende_->setFont(police("Arial", 8));

    tableau_ = new QTableWidget(this);
    tableau_->setObjectName("Tableau");
    tableau_->setGeometry(10, 68, 620, 330);
    tableau_->setFont(police("Arial", 8));
    tableau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableau_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableau_->verticalHeader()->hide();
    tableau_->horizontalHeader()->setFont(police("Arial", 7, true));

    exporter_ = new QPushButton(u("&Exporter…"), this);
    exporter_->setObjectName("Commande1(0)");
    exporter_->setGeometry(10, 406, 200, 26);
    fermer_ = new QPushButton(u("&Fermer"), this);
    fermer_->setObjectName("Commande1(1)");
    fermer_->setGeometry(430, 406, 200, 26);
    for (QPushButton* b : {exporter_, fermer_})
        b->setFont(police("MS Sans Serif", 9, true));
    connect(exporter_, &QPushButton::clicked, this, &classe::exporter);
    connect(fermer_, &QPushButton::clicked, this, &classe::fermer);
}

void classe::charger()
{
    const Module11& g = programme_.g;
    // The cast gives null when the screen is absent or does not implement the interface; no
    // learner then counts as chosen and the whole list is taken.
    const auto* liste = dynamic_cast<ChoixInscriptions*>(programme_.fenetre().ecran(ecrans::inscription.qnom()));
    std::vector<std::string> noms;
    std::vector<std::string> fichiers;
    // The limit keeps `i` inside `listefichiers`, whatever the registration screen reports. An
    // empty file list gives -1 and the loop does not run.
    const int dernier = std::min<int>(liste ? liste->dernier() : int(g.listefichiers.size()) - 1,
                                      int(g.listefichiers.size()) - 1);
    for (int i = 0; i <= dernier; ++i)
        if (liste && liste->choisi(i)) {
            // The names may be fewer than the files; an empty name then keeps both lists paired by
            // index.
            noms.push_back(i < int(g.listenoms.size()) ? g.listenoms[i] : std::string());
            fichiers.push_back(g.listefichiers[i]);
        }
    // No learner chosen means the whole group, not an empty table.
    if (fichiers.empty()) {
        noms = g.listenoms;
        fichiers = g.listefichiers;
    }
    lignes_ = lireclasse(g, noms, fichiers);
    // The group is read from the first file's folder alone and is empty if that folder does not
    // have the expected form.
    groupe_ = fichiers.empty() ? std::string() : groupefichier(fichiers.front());
    titre_->setText(u("Vue d'ensemble du groupe ") + versqstring(groupe_) + " (" + QString::number(lignes_.size())
                    + (lignes_.size() > 1 ? u(" élèves)") : u(" élève)")));
    // Comes before the scaling and the widths below, because it creates the columns that they set.
    remplir();
    mettreaechelle(this, g.echelle);
    // Adding 0.5 rounds to the nearest pixel: 150 at a scale of 1.25 is 187.5 and becomes 188.
    const auto largeur = [&](int pixels) { return int(pixels * g.echelle + 0.5); };
    tableau_->verticalHeader()->setDefaultSectionSize(largeur(20));
    tableau_->setColumnWidth(colnom, largeur(150));
    tableau_->setColumnWidth(coldebut, largeur(56));
    tableau_->setColumnWidth(colmaintenant, largeur(62));
    tableau_->setColumnWidth(colgraphique, largeur(110));
    tableau_->setColumnWidth(collivres, largeur(40));
    for (int c = colactivites; c < tableau_->columnCount(); ++c)
        tableau_->setColumnWidth(c, largeur(50));
    // Every caption keeps room for the sort arrow the column shows once chosen.
    for (int c = 0; c < tableau_->columnCount(); ++c)
        tableau_->setColumnWidth(c, std::max(tableau_->columnWidth(c), tableau_->horizontalHeader()->sectionSizeHint(c)));
    placerecran(this);
    show();
    raise();
    tableau_->setFocus();
}

void classe::remplir()
{
    QStringList titres = {u("Élève"), u("Vitesse\nau début"), u("Vitesse\nmaintenant"), u("Début → maintenant"),
                          u("Livres\nlus")};
    // Activity a takes columns 5 + 3a to 7 + 3a: finished, passed, average. Activity 2 has 11, 12
    // and 13. The tooltips and cells below rely on this order.
    for (const FicheActivite& f : catalogue)
        for (const char* quoi : {"\nterminées", "\nréussies", "\nmoyenne"})
            titres << QChar(f.lettre) + u(quoi);
    tableau_->setColumnCount(int(titres.size()));
    tableau_->setHorizontalHeaderLabels(titres);
    for (int a = 0; a < int(catalogue.size()); ++a) {
        const QString nom = versqstring(catalogue[a].titre);
        tableau_->horizontalHeaderItem(colactivites + 3 * a)->setToolTip(nom + u(" : leçons terminées"));
        tableau_->horizontalHeaderItem(colactivites + 3 * a + 1)->setToolTip(
            nom + u(" : leçons réussies (") + versqstring(textecritere(programme_.g.criterereussite)) + ")");
        tableau_->horizontalHeaderItem(colactivites + 3 * a + 2)->setToolTip(nom + u(" : moyenne des leçons terminées"));
    }

    // A maximum of 0 means no learner with both speeds has been met yet. The first one then sets
    // the minimum directly, which would otherwise stay at 0. Speeds 60 to 75, then 50 to 40, give
    // 40 and 75.
    int minimum = 0;
    int maximum = 0;
    for (const LigneClasse& l : lignes_)
        if (l.vitesseinitiale > 0 && l.vitesselecture > 0) {
            minimum = maximum == 0 ? std::min(l.vitesseinitiale, l.vitesselecture)
                                   : std::min({minimum, l.vitesseinitiale, l.vitesselecture});
            maximum = std::max({maximum, l.vitesseinitiale, l.vitesselecture});
        }
    // The view does not take ownership of a delegate, so the table is passed as its parent to have
    // it deleted.
    tableau_->setItemDelegateForColumn(colgraphique, new GraphiqueVitesse(minimum, maximum, tableau_));

    // With sorting on, setting a cell could move its row at once, and the next cells would land on
    // another learner's line.
    tableau_->setSortingEnabled(false);
    tableau_->setRowCount(int(lignes_.size()));
    for (int r = 0; r < int(lignes_.size()); ++r) {
        const LigneClasse& l = lignes_[r];
        auto* nom = new Cellule(versqstring(l.nom));
        // Remembers the learner's place in `lignes_`, since the row number stops matching it after
        // a sort.
        nom->setData(roleligne, r);
        // An unreadable file still gets a row, with its name in red; its book and lesson counts
        // are left blank instead of showing 0.
        if (!l.lisible) {
            nom->setForeground(QColor(0xb0, 0, 0));
            nom->setToolTip(versqstring(cp1252(u8"Le fichier de cet utilisateur est abîmé.")));
        }
        tableau_->setItem(r, colnom, nom);
        tableau_->setItem(r, coldebut, nombre(l.vitesseinitiale, l.vitesseinitiale > 0));
        tableau_->setItem(r, colmaintenant, nombre(l.vitesselecture, l.vitesselecture > 0));
        const bool mesure = l.vitesseinitiale > 0 && l.vitesselecture > 0;
        // The chart sorts by the gain: 60 to 75 gives 15, and a loss is negative. The key -1e9
        // puts learners without both speeds below any real loss.
        auto* graphique = new Cellule(QString(), mesure ? l.vitesselecture - l.vitesseinitiale : -1e9);
        graphique->setData(roledebut, l.vitesseinitiale);
        graphique->setData(rolemaintenant, l.vitesselecture);
        if (mesure)
            graphique->setToolTip(QString("%1 → %2 mots/minute").arg(l.vitesseinitiale).arg(l.vitesselecture));
        tableau_->setItem(r, colgraphique, graphique);
        tableau_->setItem(r, collivres, nombre(l.nblivres, l.lisible));
        for (int a = 0; a < int(catalogue.size()); ++a) {
            const ResultatActivite& ra = l.activites[a];
            tableau_->setItem(r, colactivites + 3 * a, nombre(ra.terminees, l.lisible));
            tableau_->setItem(r, colactivites + 3 * a + 1, nombre(ra.reussies, l.lisible));
            // A negative average shows as blank and also serves as the key, so these learners sort
            // before an average of 0.
            auto* moyenne = new Cellule(ra.moyenne >= 0 ? QString("%1 %").arg(ra.moyenne) : QString(), ra.moyenne);
            tableau_->setItem(r, colactivites + 3 * a + 2, moyenne);
        }
    }
    // Turning sorting on sorts by the header's current column straight away, so the order by name
    // has to be set after it.
    tableau_->setSortingEnabled(true);
    tableau_->sortItems(colnom, Qt::AscendingOrder);
}

void classe::exporter()
{
    const Module11& g = programme_.g;
    const QString dossier = choisirdossier(this, u("Choisir le dossier où enregistrer le tableau du groupe"),
                                           versqstring(g.dossiereleves));
    // The teacher gave up the choice: nothing is written and no message appears.
    if (dossier.isEmpty())
        return;
    // An earlier export is never replaced: the new one takes the next free name.
    const std::string base = verscp1252(QDir(dossier).filePath(u("Groupe ") + versqstring(groupe_) + u(" - vue d'ensemble")));
    std::string chemin = base + ".csv";
    // Tries "….csv", then "… (2).csv", "… (3).csv" and so on, until a name is free.
    for (int n = 2; fichiers::existe(chemin); ++n)
        chemin = base + " (" + std::to_string(n) + ").csv";
    const QString fl = versqstring(g.finligne);
    const QString nom = QDir::toNativeSeparators(versqstring(chemin));
    // The file lists the learners in the order the teacher sorted the table.
    std::vector<LigneClasse> affichees;
    // Reads the index kept on each name cell; using the row number itself would export the order
    // of loading.
    for (int r = 0; r < tableau_->rowCount(); ++r)
        affichees.push_back(lignes_[static_cast<std::size_t>(tableau_->item(r, colnom)->data(roleligne).toInt())]);
    // On failure the table stays open and unchanged, so the teacher can export again to another
    // folder.
    if (fichiers::ecrireatomique(chemin, exportcsv(affichees, g.criterereussite)))
        boitemessage(u("Le tableau du groupe est enregistré dans le fichier :") + fl + fl + nom,
                     versqstring(g.titremessage), Icone::information);
    else
        boitemessage(u("Impossible d'enregistrer le fichier «") + nom + u("».") + fl + fl
                         + u("Choisir un autre dossier, puis recommencer."),
                     versqstring(g.titremessage), Icone::avertissement);
    // Reached after success and failure alike, once the message is closed, so the keyboard stays
    // on the export button.
    exporter_->setFocus();
}

// Leaves the closing to the main window, which is given the screen's identifier.
void classe::fermer() { programme_.fenetre().fermerecran(ecrans::classe); }

}
