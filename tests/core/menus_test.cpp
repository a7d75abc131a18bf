// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/aide.h"
#include "core/mdi1.h"
#include "core/menusactions.h"
#include "core/menustotal.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"

#include "support/ecrans.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace norva {
namespace {

// Drives the main window's menu bar as a user would and checks captions, enabled states, help
// texts, colours, saving on quitting and the room menus take on the screen. The fixture runs a
// Programme on virtual time, registers plain coloured widgets in place of three screens, opens
// Feuille1 and then clears the record, so that ouverts holds only what the test itself opened.
// Entries are found by object name and triggered through choisir, which fails on a disabled one.
// Message boxes are answered by a RepondeurScripte, which also keeps them for comparison.
MesureEcran ecran(int largeur, int hauteur)
{
    return {largeur * 15.0, hauteur * 15.0, 15.0, 15.0};
}

// A screen that follows the colour at once, as the activity screens do.
class EcranColore : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Q_INVOKABLE lets the method be called by name through Qt's meta-object system, so the
    // program can reach it without knowing this class. That needs Q_OBJECT above and the .moc
    // include at the end of the file. The counter shows how many times a colour change arrived.
    Q_INVOKABLE void recolorer() { ++recolorages; }
    int recolorages = 0;
};

class Menubar : public ::testing::Test {
protected:
    // The clock turns virtual before any program exists, so nothing a program schedules can depend
    // on real time.
    Menubar() { Ordonnanceur::instance().horlogevirtuelle(true); }

    ~Menubar() override
    {
        // Same order as at the start of a test, reversed: the program goes while the clock is
        // still virtual, then whatever is left in the scheduler, then the virtual clock itself.
        programme.reset();
        Ordonnanceur::instance().vider();
        Ordonnanceur::instance().horlogevirtuelle(false);
    }

    // Readies a main window of the given size without the program's own demarrer, so there is no
    // title screen to wait for. A second call in the same test replaces the program, while fins
    // keeps its count.
    void demarrer(const MesureEcran& mesure = ecran(640, 480))
    {
        programme = std::make_unique<Programme>(mesure);
        programme->terminer = [this] { ++fins; };
        // Each maker builds a bare widget owned by the zone it receives. nom can be captured as a
        // pointer because it points to a literal, which outlives the loop.
        for (const char* nom : {"Feuille1", "Feuille3", "resultat"})
            programme->enregistrerecran(tests::ecrannomme(nom), [this, nom](Programme& p, QWidget* zone) {
                ouverts.push_back(nom);
                auto* e = new QWidget(zone);
                // The name lets a test find the widget again, as when the report test counts the
                // children called "resultat".
                e->setObjectName(nom);
                // The 640 x 480 design is scaled and rounded: at 2.25 the widget is 1440 x 1080.
                e->setGeometry(0, 0, qRound(640 * p.g.echelle), qRound(480 * p.g.echelle));
                // Without this a child widget does not paint its own background, and the palette
                // colour set below would not show.
                e->setAutoFillBackground(true);
                QPalette fond = e->palette();
                const int c = p.g.couleurfond;
                // The colour number holds red in its low byte, then green, then blue: 0xC0C000
                // gives red 0, green 192, blue 192.
                fond.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
                e->setPalette(fond);
                placerecran(e);
                e->show();
                return e;
            });
        // The scale is set by hand, and before ouvrirecran, because the makers above read it to
        // size their widgets.
        programme->g.echelle = calculerechelle(mesure).echelle;
        programme->initialiser();
        programme->fenetre().resize(largeurpixels(mesure), hauteurpixels(mesure));
        programme->fenetre().show();
        programme->ouvrirecran(tests::ecrannomme("Feuille1"));
        // Feuille1 was opened only to give the window a current screen; clearing the list keeps it
        // out of what the tests compare.
        ouverts.clear();
    }

    // Gives null if no entry has this name. The name is read as UTF-8 because some, such as
    // "activité(5)", have accents.
    QAction* entree(const char* nom) { return programme->fenetre().findChild<QAction*>(QString::fromUtf8(nom)); }

    // Triggers an entry as a click would. Triggering a disabled action does nothing, so the check
    // on isEnabled turns a silent miss into a failure. A failed ASSERT leaves this helper only;
    // the calling test goes on.
    void choisir(const char* nom)
    {
        QAction* a = entree(nom);
        ASSERT_NE(a, nullptr) << nom;
        ASSERT_TRUE(a->isEnabled()) << nom;
        a->trigger();
        // Screens closed by the entry may wait for deferred deletion; it is carried out here so
        // that the test sees only those that remain.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<Programme> programme;
    std::vector<std::string> ouverts;
    int fins = 0;
};

TEST_F(Menubar, EveryMenuAndEntryHasItsCaptionInOrder)
{
    demarrer();
    std::vector<QString> barre;
    for (QAction* a : programme->fenetre().menuBar()->actions())
        barre.push_back(a->objectName() + "=" + a->text());
    // The last item, total, has no caption yet: it gets one once lessons have been done.
    EXPECT_EQ(barre, (std::vector<QString>{"quitte=&Quitter", QString::fromUtf8("Leçons=&Leçons"), "bilan=&Bilan",
                                           "couleur=&Couleurs", "gestionnaire=&Gestionnaire", "info=&Informations",
                                           "aide=&Aide", "total="}));

    auto entrees = [this](const char* menu) {
        std::vector<QString> liste;
        // A separator is listed as its name and "-", so its place in the menu is checked along
        // with the captions.
        for (QAction* a : programme->fenetre().findChild<QMenu*>(QString::fromUtf8(menu))->actions())
            liste.push_back(a->isSeparator() ? a->objectName() + "=-" : a->objectName() + "=" + a->text());
        return liste;
    };
    auto u = [](const char* t) { return QString::fromUtf8(t); };
    EXPECT_EQ(entrees("quitte"), (std::vector<QString>{u("quitter(0)=&Redémarrer le logiciel"),
                                                       u("quitter(1)=&Quitter le logiciel")}));
    EXPECT_EQ(entrees("Leçons"),
              (std::vector<QString>{u("activité(0)=Les &jumeaux"), u("activité(1)=Le jeu de &cache-cache"),
                                    u("activité(2)=Le &train"), u("activité(3)=La &forteresse"),
                                    u("activité(4)=Les &quilles"), u("activité(5)=Le &pêcheur"),
                                    u("activité(6)=Le ta&bleau"), u("activité(7)=L'&avion")}));
    EXPECT_EQ(entrees("couleur"), (std::vector<QString>{u("scouleur(0)=&bleu"), u("scouleur(1)=&gris"),
                                                        u("scouleur(2)=gris &foncé"), u("scouleur(3)=blan&c"),
                                                        u("scouleur(4)=&violet"), u("scouleur(5)=&turquoise")}));
    // The names jump from gestion(8) to gestion(10). Entries are looked up by these names, so the
    // gap has to stay. The space that ends the caption of gestion(3) is compared too.
    EXPECT_EQ(entrees("gestionnaire"),
              (std::vector<QString>{u("gestion(0)=&Inscrire des utilisateurs"), u("gestion(1)=&Supprimer des inscriptions"),
                                    u("gestion(2)=&Modifier des inscriptions"), u("gestion(3)=&Afficher les résultats "),
                                    u("gestion(4)=-"), u("gestion(5)=Modifier les &paramètres"),
                                    u("gestion(6)=Modifier des &leçons"), u("gestion(7)=Créer une sé&quence de leçons"),
                                    u("gestion(8)=Modifier le m&ot de passe"), u("gestion(10)=&Créer des questionnaires"),
                                    u("gestion(11)=&Gérer les questionnaires"),
                                    u("gestion(12)=Impor&ter des questionnaires")}));
    // gestion(6) is an entry that opens a submenu; asking for a QMenu of that name gives the
    // submenu and its eight entries.
    EXPECT_EQ(entrees("gestion(6)"),
              (std::vector<QString>{u("exercice(0)=de l'activité «Les &jumeaux»"),
                                    u("exercice(1)=de l'activité «Le jeu de &cache-cache»"),
                                    u("exercice(2)=de l'activité «Le &train»"),
                                    u("exercice(3)=de l'activité «La &forteresse»"),
                                    u("exercice(4)=de l'activité «Les &quilles»"),
                                    u("exercice(5)=de l'activité «Le &pêcheur»"),
                                    u("exercice(6)=de l'activité «Le ta&bleau»"),
                                    u("exercice(7)=de l'activité «L'&avion»")}));
    EXPECT_EQ(entrees("info"), (std::vector<QString>{u("infor(0)=É&diteur"), u("infor(1)=&Guide")}));
    EXPECT_FALSE(entree("total")->isVisible());
}

TEST_F(Menubar, TheTotalItemCountsTheLessonsDone)
{
    // The state has one character per lesson, 550 in all, and '#' marks one not done. Any other
    // character counts, as '8' and 'x' do below. With no lesson done the text is empty.
    EXPECT_EQ(textetotal(std::string(550, '#')), "");
    std::string etat(550, '#');
    etat[0] = '8';
    EXPECT_EQ(versutf8(textetotal(etat)), "              Total : 1 leçon");
    // The last position, after the first one above, shows that the count covers the string from
    // end to end. It also brings the plural.
    etat[549] = 'x';
    EXPECT_EQ(versutf8(textetotal(etat)), "              Total : 2 leçons");

    demarrer();
    MDI1& f = programme->fenetre();
    f.definirtotal(versqstring(textetotal(etat)));
    EXPECT_TRUE(entree("total")->isVisible());
    EXPECT_EQ(entree("total")->text(), QString::fromUtf8("              Total : 2 leçons"));
    programme->initialiser();
    EXPECT_FALSE(entree("total")->isVisible()) << "a fresh start has no lesson done";
}

TEST_F(Menubar, InitialisingEnablesTheRestartEntry)
{
    demarrer();
    // Switched off first, so that the entry can be enabled below only by initialiser.
    programme->fenetre().activerredemarrer(false);
    EXPECT_FALSE(entree("quitter(0)")->isEnabled());
    programme->initialiser();
    EXPECT_TRUE(entree("quitter(0)")->isEnabled());
}

TEST_F(Menubar, ScreensSwitchMenusOnAndOff)
{
    demarrer();
    MDI1& f = programme->fenetre();
    const Menus& m = f.menus();
    f.activermenus(false);
    // The general switch covers these six. Quitting and the information menu stay available, and
    // activerquitte further down acts on the former alone.
    for (QAction* a : {m.gestionnaire->menuAction(), m.infor[1], m.bilan, m.couleur->menuAction(),
                       m.lecons->menuAction(), m.aide})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(m.quitte->menuAction()->isEnabled());
    EXPECT_TRUE(m.info->menuAction()->isEnabled());
    f.activermenus(true);
    // infor[1] stays off even when the rest is switched on, so the expected value is false for
    // that entry and true for the others.
    for (QAction* a : {m.gestionnaire->menuAction(), m.infor[1], m.bilan, m.couleur->menuAction(),
                       m.lecons->menuAction(), m.aide})
        EXPECT_EQ(a->isEnabled(), a != m.infor[1]) << a->objectName().toStdString() << " (no guide screen yet)";
    f.activerquitte(false);
    EXPECT_FALSE(m.quitte->menuAction()->isEnabled());
    f.definirtitre("NORVA -- Modifier le mot de passe");
    EXPECT_EQ(f.windowTitle(), "NORVA -- Modifier le mot de passe");
}

TEST_F(Menubar, HelpTextsFollowTheCurrentScreen)
{
    // One row per value of formeactive, with two for screen 1, whose help changes once the form is
    // shown.
    struct Cas {
        int formeactive;
        bool fiche;
        const char* texte; // nullptr: no help
        Icone icone;
    };
    // Texts are compared in full, line ends and double spaces included. Screen 3 is the only one
    // with the information icon. The five rows at the end have no text, so choosing help there
    // must show nothing.
    const Cas cas[] = {
        {1, false,
         "Appuyer sur le dessin ou le bouton\r\npour indiquer si tu désires ...\r\n\r\naméliorer ton habileté à lire "
         "(MOTS)\r\nou être interrogé sur un livre déjà lu (LIVRES).",
         Icone::avertissement},
        {1, true,
         "Remplir la fiche en indiquant d'abord\r\nnuméro d'un groupe entre 0 et 99.\r\n\r\nÉcrire ensuite ton prénom "
         "et ton nom.\r\n\r\nAprès chaque information, appuyer sur\r\nla touche TAB ou ENTER.\r\n",
         Icone::avertissement},
        {3, false,
         "Pour choisir une leçon, il faut pointer avec la souris.\r\n\r\nPour annuler une leçon déjà choisie, il suffit "
         "de la sélectionner une seconde fois.\r\n\r\nOn peut effectuer plusieurs choix.",
         Icone::information},
        {4, false,
         "Cette activité présente une phrase tronquée et quatre boutons contenant des mots.\r\n\r\nL'élève doit cliquer "
         "sur le bouton dont les mots complètent la phrase.\r\n\r\nChaque bonne réponse ajoute des pierres à une "
         "forteresse.",
         Icone::avertissement},
        {5, false,
         "Cette activité vise à développer la concentration et la mémoire visuelle.\r\n\r\nDeux à quatre dessins, "
         "formes ou lettres sont présentés au haut de l'écran.\r\n\r\nAprès avoir observé la position de chaque "
         "élément, le jeune appuie sur le bouton «CONTINUE».\r\n\r\nToutes les illustrations s'effacent sauf une.  "
         "Avec la souris, il faut placer l'illustration dans son carreau et cliquer.",
         Icone::avertissement},
        {6, false,
         "Cette activité vise à identifier les formes qui sont pareilles.\r\n\r\nLe carré de gauche présente un objet, "
         "une forme ou une lettre.\r\n\r\nUn des quatre boutons de droite contient ce même élément.\r\n\r\nLe jeune "
         "place le curseur sur ce bouton et clique avec la souris.",
         Icone::avertissement},
        {7, false,
         "Cette activité vise à développer l'habileté à lire en ordre, de gauche à droite, des figures et des lettres."
         "\r\n\r\nLe train transporte deux à quatre illustrations.\r\n\r\nAprès avoir mémorisé la suite des éléments, "
         "le jeune appuie sur le bouton « CONTINUE ».\r\n\r\nToutes les illustrations s'effacent.  Avec la souris, il "
         "faut placer chaque illustration dans son wagon en appuyant sur les boutons.",
         Icone::avertissement},
        {8, false,
         "Cette activité présente 6 ou 9 boutons contenant des mots, des phrases ou des points d'interrogation.\r\n\r\n"
         "Un à un, les boutons s'allument pour révéler leur contenu; puis, ils s'éteignent.\r\n\r\nL'élève doit ensuite "
         "cliquer sur le bouton qui contient les mots indiqués.\r\n\r\nChaque bonne réponse peut placer jusqu'à trois "
         "quilles sur le jeu.",
         Icone::avertissement},
        {9, false,
         "Cette activité affiche les paroles que pourrait dire un objet ou un animal.\r\n\r\nAprès la lecture du texte, "
         "six mots sont écrits sur des poissons.  L'élève déplace la flèche pour que l'hameçon soit devant la réponse;  "
         "puis, il appuie sur un bouton de la souris.\r\n\r\nSi la réponse est choisie au premier essai, le pêcheur "
         "attrape le poisson.  La leçon se termine quand douze poissons sont pêchés.",
         Icone::avertissement},
        {10, false,
         "Cette activité présente deux affirmations\r\n\r\nAprès leur lecture, l'élève indique pour chaque phrase si "
         "elle est vraie ou fausse.\r\n\r\nChaque bon choix ajoute des éléments à un tableau.  La leçon se termine "
         "quand le dessin est complété.",
         Icone::avertissement},
        {11, false,
         "Cette activité affiche plusieurs bouts de phrases.\r\n\r\nParmi ces segments, l'élève choisit ceux de la "
         "phrase qui définit le mot présenté au haut de l'écran.\r\n\r\nSi l'élément choisi est le bon, un avion vient "
         "le saisir et le dépose à la suite de la phrase.\r\n\r\nChaque bonne réponse permet d'accumuler des points.  "
         "La leçon se termine quand le total atteint 200.",
         Icone::avertissement},
        {0, false, nullptr, Icone::aucune},
        {13, false, nullptr, Icone::aucune},
        {20, false, nullptr, Icone::aucune},
        {30, false, nullptr, Icone::aucune},
        {40, false, nullptr, Icone::aucune},
    };
    demarrer();
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.formeactive) + (c.fiche ? " fiche" : ""));
        programme->g.formeactive = c.formeactive;
        // On screen 1, 0 selects the help for the form and -1 the help for the choice between
        // words and books.
        programme->g.choixmotslivres = c.fiche ? 0 : -1;
        // Made anew for each row, so its list holds the boxes of this row alone. An answer is
        // supplied only where a box is expected.
        RepondeurScripte repondeur;
        if (c.texte)
            repondeur.ajouter(Reponse::ok);
        choisir("aide");
        if (!c.texte) {
            EXPECT_TRUE(repondeur.boites().empty());
            continue;
        }
        // Comparing whole lists checks the text, title, icon and buttons at once, and also that
        // there was exactly one box.
        const std::vector<BoiteMessage> attendues{{QString::fromUtf8(c.texte), "Message", c.icone, Boutons::ok}};
        EXPECT_EQ(repondeur.boites(), attendues);
    }
}

TEST_F(Menubar, ColoursChangeTheBackgroundAndRepaintAScreenThatFollows)
{
    demarrer();
    // Built by hand instead of through a registered maker, so the test keeps a typed pointer to
    // read the counter. The zone owns it and deletes it with the window.
    auto* activite = new EcranColore(programme->fenetre().zoneecrans());
    activite->setObjectName("Feuille4");
    programme->g.formeactive = 4;
    // choisir fails on a disabled entry, so the colours are enabled before the loop.
    programme->fenetre().activercouleurs(true);
    // In the order of the entries, with red in the low byte: the last, 0x808000, has green and
    // blue at 128 and no red, which is turquoise.
    const int attendues[6] = {0xC0C000, 0xC0C0C0, 0x808080, 0xFFFFFF, 0x800080, 0x808000};
    for (int i = 0; i < 6; ++i) {
        choisir(QString("scouleur(%1)").arg(i).toUtf8().constData());
        EXPECT_EQ(programme->g.couleurfond, attendues[i]) << i;
        // One more call per choice: the screen is told of every change, and once only.
        EXPECT_EQ(activite->recolorages, i + 1);
    }
}

TEST_F(Menubar, ThePublisherGivesItsTwoAddresses)
{
    demarrer();
    RepondeurScripte repondeur{Reponse::ok};
    choisir("infor(0)");
    ASSERT_EQ(repondeur.boites().size(), 1u);
    const BoiteMessage& boite = repondeur.boites()[0];
    EXPECT_EQ(boite.titre, QString::fromUtf8("Éditeur"));
    EXPECT_EQ(boite.boutons, Boutons::ok);
    EXPECT_EQ(boite.texte, "Pour vous informer sur nos logiciels,\r\nvisitez un de nos sites Internet :\r\n"
                           "https://www.norva-lecture.fr/\r\nhttps://www.petite-bibliotheque.fr/\r\n\r\n");
}

TEST_F(Menubar, QuittingSavesTheLearnerThenEnds)
{
    demarrer();
    std::vector<std::string> ecrits;
    // Stands in for the real writing: the path is only recorded, so no learner file is touched.
    // The flag must still be set while the file is being written; it is back to 0 once the program
    // has quit.
    programme->ecrirefiche = [&](Module11& g, const std::string& chemin, const auto&) {
        ecrits.push_back(chemin);
        EXPECT_TRUE(g.enregistrer);
    };
    programme->g.fichiereleve = "/eleves/NORV#02/MARTIN";
    programme->g.enregistrer = -1;
    choisir("quitter(1)");
    EXPECT_EQ(ecrits, std::vector<std::string>{"/eleves/NORV#02/MARTIN"}) << "saved once";
    EXPECT_EQ(programme->g.enregistrer, 0);
    EXPECT_EQ(fins, 1);
}

TEST_F(Menubar, RestartForgetsTheLevelAndComesBackToIdentification)
{
    demarrer();
    // A level other than 0, so that the reset below can be seen.
    programme->g.niveauacces = 2;
    choisir("quitter(0)");
    EXPECT_EQ(programme->g.niveauacces, 0);
    // demarrer emptied the list, so this is a second opening of the identification; fins at 0
    // shows that restarting does not end the program.
    EXPECT_EQ(ouverts, std::vector<std::string>{"Feuille1"});
    EXPECT_EQ(fins, 0);
}

TEST_F(Menubar, TheLessonsMenuOpensTheChooserForItsActivity)
{
    demarrer();
    MDI1& f = programme->fenetre();
    f.activerlecons(true);
    // A leftover rank, so that its return to 0 shows the chooser starts from a clean state.
    programme->g.rangliste = 3;
    choisir("activité(5)");
    // The number in the entry's name is the activity stored: activité(5) gives 5.
    EXPECT_EQ(programme->g.activite, 5);
    EXPECT_EQ(programme->g.rangliste, 0);
    EXPECT_EQ(ouverts, std::vector<std::string>{"Feuille3"});
    // The chooser replaces the identification instead of lying over it, and the menus checked
    // below are off while it is open.
    EXPECT_EQ(f.ecran("Feuille1"), nullptr);
    EXPECT_NE(f.ecran("Feuille3"), nullptr);
    EXPECT_FALSE(f.menus().lecons->menuAction()->isEnabled());
    EXPECT_FALSE(f.menus().gestionnaire->menuAction()->isEnabled());
    EXPECT_FALSE(f.menus().infor[1]->isEnabled());
}

TEST_F(Menubar, TheReportOpensAfresh)
{
    demarrer();
    MDI1& f = programme->fenetre();
    f.activerbilan(true);
    choisir("bilan");
    // Only good until the next choice: the first report is then deleted, so this pointer must not
    // be used after it.
    QWidget* premier = f.ecran("resultat");
    ASSERT_NE(premier, nullptr);
    choisir("bilan");
    EXPECT_EQ(ouverts, (std::vector<std::string>{"resultat", "resultat"}));
    ASSERT_NE(f.ecran("resultat"), nullptr);
    // Holds because choisir carries out deferred deletions before returning; otherwise the old
    // report could still be counted.
    EXPECT_EQ(f.findChildren<QWidget*>("resultat").size(), 1) << "the old report is gone";
}

// The main window with one of its menus pulled down: the menu is a window of its own, so the
// picture lays it over the main window where it opened.
// Opens the menu as a click on its title would, checks that it opens wholly on the screen, and
// saves the picture of the window with the menu (and the lesson submenu of "Gestionnaire") open.
void photographiermenu(MDI1& fenetre, QMenu* menu, const QString& nom)
{
    QMenuBar* barre = fenetre.menuBar();
    // The title's rectangle is in the bar's coordinates while popup wants a position on the
    // screen, hence the conversion on the next line.
    const QRect titre = barre->actionGeometry(menu->menuAction());
    // popup returns at once, where exec would wait for a choice and block the test.
    menu->popup(barre->mapToGlobal(titre.bottomLeft()));
    // Lets the menu be laid out and placed before its geometry is read.
    QApplication::processEvents();
    // The window was given the size of the simulated screen, so its rectangle serves as the limit,
    // whatever display the tests really run on.
    EXPECT_TRUE(fenetre.geometry().contains(menu->geometry())) << nom.toStdString() << " opens off the screen";
    QPixmap image = fenetre.grab();
    {
        // The inner block destroys the painter before the picture is handed to the label, since a
        // pixmap should not be copied while it is still being painted.
        QPainter peintre(&image);
        peintre.drawPixmap(fenetre.mapFromGlobal(menu->pos()), menu->grab());
        // Only "Gestionnaire" has the submenu of lessons; for the other menus the condition is
        // false and nothing more is drawn.
        if (QMenu* sous = fenetre.menus().modifierlecons; menu == fenetre.menus().gestionnaire) {
            // Opens at the top right corner of its own entry, where it would appear beside the
            // menu.
            sous->popup(menu->mapToGlobal(menu->actionGeometry(sous->menuAction()).topRight()));
            QApplication::processEvents();
            // The system places a submenu wholly on the screen, beside its menu or over it: it
            // must be no wider than the screen.
            EXPECT_LE(sous->width(), fenetre.width()) << nom.toStdString() << ": submenu wider than the screen";
            peintre.drawPixmap(fenetre.mapFromGlobal(sous->pos()), sous->grab());
            sous->hide();
        }
    }
    menu->hide();
    // sauverecran takes a widget, so the picture is put in a label of exactly its size.
    QLabel photo;
    photo.setPixmap(image);
    photo.resize(image.size());
    tests::sauverecran(&photo, nom);
}

TEST_F(Menubar, EveryMenuOpensWhollyOnTheScreen)
{
    for (auto [largeur, hauteur] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
        // The second turn replaces the 640 x 480 window, so every pointer to menus must be taken
        // again from the new one.
        demarrer(ecran(largeur, hauteur));
        MDI1& f = programme->fenetre();
        // These makers build nothing, because from here on the test opens menus and no screen.
        // They are registered before the menus are switched on.
        for (const char* nom : {"Feuille3", "resultat", "inscription", "parametre", "sequence", "motpasse",
                                "creerexercice", "Feuille13", "document"})
            programme->enregistrerecran(tests::ecrannomme(nom), [](Programme&, QWidget*) { return nullptr; });
        f.activermenus(true);
        // 12 lessons done out of 550 (12 + 538) give the bar its total item as well, so the
        // pictures show the bar at its fullest.
        f.definirtotal(versqstring(textetotal(std::string(12, '9') + std::string(538, '#'))));
        const Menus& m = f.menus();
        const std::pair<QMenu*, const char*> menus[] = {
            {m.quitte, "quitte"}, {m.lecons, "lecons"}, {m.couleur, "couleur"}, {m.gestionnaire, "gestionnaire"}, {m.info, "info"}};
        // Each picture is named after its menu and screen size, for instance
        // "menus-quitte-640x480", so the two turns do not overwrite each other.
        for (auto [menu, nom] : menus)
            photographiermenu(f, menu, QString("menus-%1-%2x%3").arg(nom).arg(largeur).arg(hauteur));
    }
}

}
}

#include "menus_test.moc"
