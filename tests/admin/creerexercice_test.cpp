// SPDX-License-Identifier: GPL-3.0-or-later
#include "gestiontest.h"

#include "learner/banquelecons.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace norva {
namespace {

enum { A, B, C, D, E, F, G, H };

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr const char* nomecran = "creerexercice";

// Where a lesson lies in the bank, as the bank's own tests fix it.
struct Place {
    std::size_t debut;
    std::size_t largeur;
    int nbitems;
};

Place place(int activite, int n)
{
    Module11 b;
    b.activite = activite;
    b.numlecon = n;
    placerlecon(b, false);
    return {static_cast<std::size_t>(b.positionlecon - 1), static_cast<std::size_t>(b.largeuritem), b.nbitems};
}

std::string cadre(const std::string& texte, std::size_t largeur) { return texte + std::string(largeur - texte.size(), ' '); }

class EditeurLecons : public tests::GestionTest {
protected:
    void TearDown() override { fichiers::essais::interrompreecriture({}); }

    // The editor of an activity, from its entry of "Modifier des leçons" on the identification
    // screen (the program is started the first time).
    void ouvrir(int activite)
    {
        if (!programme)
            demarrer();
        choisir(menus().exercice[activite]);
        ASSERT_NE(ecran(nomecran), nullptr);
    }

    // E has no menu entry of its own (its entry only explains where its lessons come from): its
    // editor is opened as the entry would open it.
    void ouvrirquilles()
    {
        if (!programme)
            demarrer();
        g().activite = E;
        programme->ouvrirecran(ecrans::creerexercice);
        programme->fenetre().fermerecran(ecrans::identification);
        avancer(1);
        ASSERT_NE(ecran(nomecran), nullptr);
    }

    void ouvrirlecon(int activite, int n)
    {
        remplir(activite, n);
        if (activite == E)
            ouvrirquilles();
        else
            ouvrir(activite);
        choisirlecon(n);
    }

    void choisirlecon(int n)
    {
        liste()->setCurrentIndex(n - 1);
        cliquer("Commande1");
        ASSERT_TRUE(boite(0)->isVisible());
    }

    QComboBox* liste() const { return controle<QComboBox>(nomecran, "Liste1"); }
    QPlainTextEdit* boite(int i) const { return controle<QPlainTextEdit>(nomecran, QString("Texte2(%1)").arg(i)); }
    QGroupBox* cadre1(int i) const { return controle<QGroupBox>(nomecran, QString("Cadre1(%1)").arg(i)); }
    QLabel* etiquette(const char* nom) const { return controle<QLabel>(nomecran, nom); }
    QPushButton* bouton(const char* nom) const { return controle<QPushButton>(nomecran, nom); }
    QString message() const { return etiquette("Etiquette7")->text(); }
    void cliquer(const char* nom)
    {
        QTest::mouseClick(bouton(nom), Qt::LeftButton);
        nettoyer();
    }

    // Replaces the text of box i as the teacher does: everything selected, then typed.
    void taper(int i, const QString& texte)
    {
        boite(i)->selectAll();
        QTest::keyClick(boite(i), Qt::Key_Delete);
        tests::frapper(boite(i), texte);
    }

    std::string banque() const { return dossier.lire("LECONS.LEC"); }

    // Every item of the lesson filled with one its activity accepts, so that a page is refused
    // only for what a test types.
    void remplir(int activite, int n) const
    {
        const char* valides[] = {"1 2 3 4", "5 6", "7 8 (9)", "Le chat/dort bien.", "Un texte libre",
                                 "J'ai quatre pattes/*et je fais miaou./un chat", "Le ciel est bleu.v", "Un texte libre"};
        lecon(activite, n, std::vector<std::string>(place(activite, n).nbitems, valides[activite]));
    }

    std::vector<std::string> lecture(int activite, int n) const
    {
        Module11 b;
        b.dossierlogiciel = dossier.chemin();
        b.activite = activite;
        b.numlecon = n;
        lirelecon(b);
        EXPECT_EQ(b.codeerreur, 0);
        return {b.itemslecon.begin() + 1, b.itemslecon.begin() + 1 + b.nbitems};
    }
};

TEST_F(EditeurLecons, OpensOnTheLessonChoice)
{
    ouvrir(C);
    EXPECT_EQ(g().formeactive, 0);
    EXPECT_EQ(programme->fenetre().windowTitle(), u("Modifier des leçons"));
    for (QAction* menu : {menus().gestionnaire->menuAction(), menus().quitte->menuAction(), menus().lecons->menuAction(),
                          menus().couleur->menuAction(), menus().bilan, menus().aide, menus().infor[1]})
        EXPECT_FALSE(menu->isEnabled()) << menu->objectName().toStdString();
    EXPECT_EQ(etiquette("Etiquette2(0)")->text(), u("50 leçons"));
    EXPECT_EQ(etiquette("Etiquette2(1)")->text(), u("Activité : Le train"));
    EXPECT_EQ(etiquette("Etiquette2(2)")->text(), u("5 items"));
    EXPECT_EQ(etiquette("Etiquette6")->text(), u("Numéro des leçons"));
    EXPECT_TRUE(liste()->hasFocus());
    EXPECT_EQ(liste()->count(), 50);
    EXPECT_EQ(liste()->currentText(), "1");
    EXPECT_TRUE(bouton("Commande1")->isVisible());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(cadre1(i)->isVisible()) << i;
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(bouton(QString("Commande3(%1)").arg(i).toLatin1())->isVisible()) << i;
    // Leaving needs no lesson chosen.
    EXPECT_TRUE(bouton("Commande3(5)")->isVisible());
    tests::sauverecran(ecran(nomecran), "creerexercice-choix");

    cliquer("Commande3(5)");
    EXPECT_EQ(ecran(nomecran), nullptr);
    EXPECT_NE(ecran(ecrans::identification.nom()), nullptr);
}

TEST_F(EditeurLecons, ANumberOutsideTheLessonsIsRefused)
{
    ouvrir(B);
    std::size_t boites = 0;
    for (const char* texte : {"0", "56", ""}) {
        liste()->setEditText(texte);
        filet.ajouter(Reponse::ok);
        QTest::keyClick(liste(), Qt::Key_Return);
        ASSERT_EQ(filet.boites().size(), ++boites) << texte;
        EXPECT_EQ(filet.boites().back(), (BoiteMessage{u("Choisir un numéro\r\nentre 1 et 55."), "Message",
                                                      Icone::avertissement, Boutons::ok}));
        EXPECT_TRUE(liste()->isVisible());
        EXPECT_TRUE(liste()->hasFocus());
    }
    // Letters cannot be typed in the list.
    liste()->setEditText("");
    tests::frapper(liste(), "1a2");
    EXPECT_EQ(liste()->currentText(), "12");
    QTest::keyClick(liste(), Qt::Key_Return);
    EXPECT_EQ(etiquette("Etiquette2(0)")->text(), u("Leçon 12"));
}

TEST_F(EditeurLecons, ALessonShowsItsItemsFiveAtATime)
{
    ouvrir(F);
    lecon(F, 13, {"J'ai quatre pattes/*et je fais miaou./un chat", "", "", "", "", "", "", "", "", "", "", "",
                  "", "", "", "", "Je vole/*dans le ciel bleu./un oiseau"});
    choisirlecon(13);
    EXPECT_EQ(etiquette("Etiquette2(0)")->text(), u("Leçon 13"));
    EXPECT_EQ(etiquette("Etiquette2(2)")->text(), u("20 items"));
    EXPECT_FALSE(liste()->isVisible());
    EXPECT_EQ(cadre1(0)->title(), u("ITEM # 1 (Maximum :  70 caractères)"));
    EXPECT_EQ(boite(0)->toPlainText(), u("J'ai quatre pattes/*et je fais miaou./un chat"));
    EXPECT_TRUE(boite(0)->hasFocus());
    EXPECT_EQ(message(), u("Écrire une phrase en séparant chaque groupe de mots par un « / ».  Le dernier groupe est la "
                           "réponse.\nDiviser également la phrase entre 2 et 4 parties en utilisant des astérisques."));
    EXPECT_TRUE(bouton("Commande3(1)")->isEnabled());
    EXPECT_FALSE(bouton("Commande3(2)")->isEnabled());
    tests::sauverecran(ecran(nomecran), "creerexercice-page");

    // The items are never blank on a page of F: the page is refused before it changes.
    cliquer("Commande3(1)");
    EXPECT_EQ(cadre1(0)->title(), u("ITEM # 1 (Maximum :  70 caractères)"));
    EXPECT_TRUE(boite(1)->hasFocus());
    EXPECT_EQ(message(), u("La phrase 2 contient moins de 20 caractères.\nUne phrase doit compter au moins 20 "
                           "caractères."));
    tests::sauverecran(ecran(nomecran), "creerexercice-refus");

    // E has no checks: lesson 13 of F is lesson 63 of E; its pages go freely from 1 to 16.
    cliquer("Commande3(5)");
    ouvrirquilles();
    choisirlecon(63);
    EXPECT_EQ(boite(0)->toPlainText(), u("J'ai quatre pattes/*et je fais miaou./un chat"));
    EXPECT_EQ(message(), "");
    for (int premier : {6, 11, 16}) {
        cliquer("Commande3(1)");
        EXPECT_EQ(cadre1(0)->title(), u("ITEM # %1 (Maximum :  70 caractères)").arg(premier));
    }
    EXPECT_FALSE(bouton("Commande3(1)")->isEnabled());
    EXPECT_TRUE(bouton("Commande3(2)")->isEnabled());
    EXPECT_EQ(boite(1)->toPlainText(), u("Je vole/*dans le ciel bleu./un oiseau"));
    cliquer("Commande3(2)");
    EXPECT_EQ(cadre1(4)->title(), u("ITEM # 15 (Maximum :  70 caractères)"));
}

// Each activity: one lesson changed through the screen, and the bank differs from before in
// exactly that lesson's bytes.
TEST_F(EditeurLecons, SavingChangesOnlyTheLessonsBytes)
{
    struct Cas {
        int activite;
        int lecon;
        int page; // pages to move on before typing
        int boite;
        const char* tape;
        const char* stocke;
        const char* ecran;
    };
    const Cas cas[] = {
        {A, 50, 0, 2, "ba da pa ta", "ba da pa ta", nullptr},
        {B, 1, 0, 4, "5 31 88 0", "5 31 88 0", nullptr},
        {C, 27, 0, 0, "3 17 3 (40)", "3 17 3 (40)", nullptr},
        {D, 12, 1, 0, "Le chat/boit/du lait.", "Le chat/boit/du lait.", "creerexercice-forteresse"},
        {E, 113, 3, 4, "Le ciel est bleu.v", "Le ciel est bleu.v", nullptr},
        {F, 65, 0, 3, "J'ai quatre pattes/*et je fais miaou./un chat", "J'ai quatre pattes/*et je fais miaou./un chat",
         nullptr},
        {G, 45, 2, 1, "La mer/ est *verte.V", "La mer est verte.v", "creerexercice-tableau"},
        {H, 3, 0, 0, "n'importe quel texte", "n'importe quel texte", nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.activite);
        ouvrirlecon(c.activite, c.lecon);
        const std::string avant = banque();
        for (int p = 0; p < c.page; ++p)
            cliquer("Commande3(1)");
        taper(c.boite, u(c.tape));
        if (c.ecran)
            tests::sauverecran(ecran(nomecran), c.ecran);
        cliquer("Commande3(4)");
        ASSERT_EQ(ecran(nomecran), nullptr);
        EXPECT_NE(ecran(ecrans::identification.nom()), nullptr);

        const Place p = place(c.activite, c.lecon);
        std::string attendue = avant;
        const int item = 5 * c.page + c.boite;
        attendue.replace(p.debut + item * p.largeur, p.largeur, cadre(depuisutf8(c.stocke), p.largeur));
        EXPECT_EQ(banque(), attendue);
    }
}

// Lessons stored once serve two activities: what is saved for one is read by the other.
TEST_F(EditeurLecons, SharedLessonsAreWrittenOnce)
{
    struct Cas {
        int activite, n, autre, lautre;
    };
    const Cas cas[] = {{H, 3, F, 3}, {E, 17, D, 12}, {E, 115, G, 45}, {D, 5, E, 5}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.activite);
        ouvrirlecon(c.activite, c.n);
        taper(0, u("Un chat/dort ici.v"));
        cliquer("Commande3(4)");
        EXPECT_EQ(lecture(c.autre, c.lautre), lecture(c.activite, c.n));
        EXPECT_EQ(lecture(c.autre, c.lautre)[0], "Un chat/dort ici.v");
    }
}

TEST_F(EditeurLecons, ARefusedItemWritesNothing)
{
    struct Cas {
        int activite;
        int boite;
        const char* tape;
        const char* refus;
    };
    const Cas cas[] = {
        {A, 2, "", "L'item 3 contient 0 élément.\nIl doit contenir 4 numéros ou 4 groupes de lettres."},
        {A, 0, "ba da pa 7", "L'item 1 contient des chiffres et des lettres.\nUn item doit contenir 4 numéros ou 4 "
                             "groupes de lettres."},
        {B, 1, "", "L'item 2 contient 0 élément.\nIl doit contenir 2 à 4 numéros."},
        {C, 3, "1 2 (0)", "L'item 4 contient un élément qui n'est pas un nombre.\nTous les éléments doivent être des "
                          "nombres."},
        {D, 4, "Le chat/d", "La phrase 5 contient moins de 10 caractères.\nUne phrase doit compter au moins 10 "
                            "caractères."},
        {F, 0, "", "La phrase 1 contient moins de 20 caractères.\nUne phrase doit compter au moins 20 caractères."},
        {G, 1, "Le ciel est bleu. x", "La phrase 2 ne se termine pas par la lettre «f» (fausse) ou «v» "
                                      "(vraie).\nÉcrire «f» ou «v» après le point"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.activite);
        ouvrirlecon(c.activite, 2);
        const std::string avant = banque();
        taper(c.boite, u(c.tape));
        for (const char* bouton : {"Commande3(4)", "Commande3(3)", "Commande3(1)"}) {
            if (!this->bouton(bouton)->isEnabled())
                continue;
            cliquer(bouton);
            ASSERT_NE(ecran(nomecran), nullptr) << bouton;
            EXPECT_EQ(message(), u(c.refus)) << bouton;
            EXPECT_TRUE(boite(c.boite)->hasFocus()) << bouton;
            EXPECT_EQ(cadre1(0)->title().left(8), u("ITEM # 1")) << bouton;
        }
        cliquer("Commande3(5)");
        EXPECT_EQ(banque(), avant);
    }
}

// A page whose five boxes are blank leaves without writing anything, even in an activity that
// refuses blank items.
TEST_F(EditeurLecons, SavingABlankPageWritesNothing)
{
    ouvrirlecon(A, 7);
    const std::string avant = banque();
    for (int i = 0; i < 5; ++i)
        taper(i, " ");
    cliquer("Commande3(4)");
    EXPECT_EQ(ecran(nomecran), nullptr);
    EXPECT_EQ(banque(), avant);
}

TEST_F(EditeurLecons, KeysCheckTheItemAndMoveBetweenBoxes)
{
    ouvrirlecon(A, 3);
    taper(0, "12 45 7");
    QTest::keyClick(boite(0), Qt::Key_Return);
    EXPECT_EQ(boite(0)->toPlainText(), "12 45 7");
    EXPECT_TRUE(boite(0)->hasFocus());
    EXPECT_EQ(message(), u("L'item 1 contient 3 éléments.\nIl doit contenir 4 numéros ou 4 groupes de lettres."));
    // Upward, a refused item keeps the focus too; the first box has no box above it.
    QTest::keyClick(boite(0), Qt::Key_Up);
    EXPECT_TRUE(boite(0)->hasFocus());

    tests::frapper(boite(0), " 8");
    QTest::keyClick(boite(0), Qt::Key_Down);
    EXPECT_TRUE(boite(1)->hasFocus());
    EXPECT_EQ(message(), u("Écrire quatre numéros de dessins ou quatre ensembles de lettres dans chaque item.\n"
                           "Séparer chacun des quatre éléments par un espace."));

    // A blank box lets the focus go up without a refusal.
    taper(1, "   ");
    QTest::keyClick(boite(1), Qt::Key_Up);
    EXPECT_TRUE(boite(0)->hasFocus());
    EXPECT_EQ(message().left(6), u("Écrire"));

    taper(4, "1 2 3 4");
    QTest::keyClick(boite(4), Qt::Key_Enter);
    EXPECT_TRUE(boite(0)->hasFocus()); // after the fifth, the first
    EXPECT_EQ(boite(4)->toPlainText(), "1 2 3 4");
}

TEST_F(EditeurLecons, ABoxTakesNoMoreThanTheItemWidth)
{
    ouvrirlecon(G, 1);
    taper(0, u("Le chat a des plumes et des ailes.f"));
    EXPECT_EQ(boite(0)->toPlainText(), u("Le chat a des plumes et "));

    // Pasted text keeps to the width; line breaks become spaces, characters the bank cannot
    // store are left out.
    boite(1)->clear();
    QApplication::clipboard()->setText(u("Il\nfait ☃ chaud.v et la suite"));
    boite(1)->paste();
    EXPECT_EQ(boite(1)->toPlainText(), u("Il fait  chaud.v et la s"));

    // The widest items, 135 characters, show whole in their box.
    cliquer("Commande3(5)");
    ouvrirlecon(F, 65);
    const QString phrase = u("Je suis un animal de la ferme/*qui vit dans un enclos/*avec ses petits/*et qui mange du "
                             "foin/*toute la journée au soleil./une vache");
    taper(2, phrase + u(" brune"));
    EXPECT_EQ(boite(2)->toPlainText(), (phrase + u(" brune")).left(135));
    EXPECT_EQ(cadre1(2)->title(), u("ITEM # 3 (Maximum :  135 caractères)"));
    tests::sauverecran(ecran(nomecran), "creerexercice-long");
}

// Each page is written as the teacher moves on, so "Choisir une autre leçon" keeps what was typed
// and proposes the next lesson.
TEST_F(EditeurLecons, PagingSavesTheLesson)
{
    ouvrirlecon(G, 8);
    taper(0, u("Le ciel est bleu.v"));
    cliquer("Commande3(1)");
    EXPECT_EQ(lecture(G, 8)[0], "Le ciel est bleu.v");
    // An accepted statement shows as it is stored.
    taper(0, u("La neige/ est *noire.F"));
    QTest::keyClick(boite(0), Qt::Key_Return);
    EXPECT_EQ(boite(0)->toPlainText(), u("La neige est noire.f"));
    EXPECT_TRUE(boite(1)->hasFocus());
    taper(0, u("La neige est noire.F"));
    cliquer("Commande3(3)");
    EXPECT_EQ(lecture(G, 8)[5], "La neige est noire.f");
    EXPECT_TRUE(liste()->isVisible());
    EXPECT_EQ(liste()->currentText(), "9");
    EXPECT_EQ(etiquette("Etiquette2(0)")->text(), u("45 leçons"));

    // A double click on the list opens the lesson as "Choisir" does.
    liste()->setCurrentIndex(7);
    QTest::mouseDClick(liste()->lineEdit(), Qt::LeftButton);
    nettoyer();
    ASSERT_TRUE(boite(0)->isVisible());
    EXPECT_EQ(etiquette("Etiquette2(0)")->text(), u("Leçon 8"));
    EXPECT_EQ(boite(0)->toPlainText(), u("Le ciel est bleu.v"));
    cliquer("Commande3(1)");
    EXPECT_EQ(boite(0)->toPlainText(), u("La neige est noire.f"));
}

// A write the bank refuses is offered again; giving up keeps the page and the bank as they were,
// and the next save writes everything.
TEST_F(EditeurLecons, AFailedWriteIsOfferedAgainAndLosesNothing)
{
    ouvrirlecon(D, 30);
    const std::string avant = banque();
    int echecs = 0;
    fichiers::essais::interrompreecriture([&echecs](const std::string&) {
        ++echecs;
        return false;
    });
    taper(0, u("Le chat/boit/du lait."));
    filet.ajouter(Reponse::reessayer);
    filet.ajouter(Reponse::annuler);
    cliquer("Commande3(4)");
    const QString texte = u("Impossible d'enregistrer la leçon 30 dans le fichier «")
                          + QString::fromStdString(dossier.chemin("LECONS.LEC"))
                          + u("».\r\n\r\nLes items restent à l'écran : vérifiez que le fichier n'est pas protégé "
                              "en écriture et que le disque n'est pas plein, puis appuyez sur «Réessayer».");
    ASSERT_EQ(filet.boites().size(), 2u);
    EXPECT_EQ(filet.boites()[0], (BoiteMessage{texte, "Message", Icone::avertissement, Boutons::reessayerannuler}));
    EXPECT_EQ(echecs, 2);
    EXPECT_NE(ecran(nomecran), nullptr);
    EXPECT_EQ(boite(0)->toPlainText(), u("Le chat/boit/du lait."));
    EXPECT_EQ(banque(), avant);
    tests::sauverecran(ecran(nomecran), "creerexercice-echec");

    // The next page is not shown while its lesson is unsaved; then the disk is back.
    filet.ajouter(Reponse::annuler);
    cliquer("Commande3(1)");
    EXPECT_EQ(cadre1(0)->title().left(8), u("ITEM # 1"));
    fichiers::essais::interrompreecriture({});
    cliquer("Commande3(1)");
    EXPECT_EQ(cadre1(0)->title().left(8), u("ITEM # 6"));
    taper(0, u("Le chien/court/dans le pré."));
    filet.ajouter(Reponse::reessayer);
    fichiers::essais::interrompreecriture([&echecs](const std::string&) { return ++echecs > 4; });
    cliquer("Commande3(4)");
    EXPECT_EQ(ecran(nomecran), nullptr);
    EXPECT_EQ(lecture(D, 30)[0], "Le chat/boit/du lait.");
    EXPECT_EQ(lecture(D, 30)[5], depuisutf8("Le chien/court/dans le pré."));
}

// Another computer saves the lesson while the teacher has it open: she is asked before her save
// goes over it; giving up keeps the other computer's lesson and her page, trying again writes hers.
TEST_F(EditeurLecons, ALessonChangedOnAnotherComputerIsNotWrittenOverUnasked)
{
    ouvrirlecon(D, 30);
    std::vector<std::string> ailleurs = lecture(D, 30);
    ailleurs[7] = "Un autre/ordinateur/a change ceci.";
    lecon(D, 30, ailleurs);
    taper(0, u("Le chat/boit/du lait."));
    filet.ajouter(Reponse::annuler);
    cliquer("Commande3(1)");
    const QString texte = u("La leçon 30 a été modifiée sur un autre ordinateur depuis que vous l'avez ouverte.\r\n\r\n"
                            "Appuyez sur «Réessayer» pour enregistrer vos items à la place de cette modification, ou "
                            "sur «Annuler» pour ne pas les enregistrer.");
    ASSERT_EQ(filet.boites().size(), 1u);
    EXPECT_EQ(filet.boites()[0], (BoiteMessage{texte, "Message", Icone::avertissement, Boutons::reessayerannuler}));
    EXPECT_EQ(lecture(D, 30), ailleurs);
    EXPECT_EQ(cadre1(0)->title().left(8), u("ITEM # 1"));
    EXPECT_EQ(boite(0)->toPlainText(), u("Le chat/boit/du lait."));

    filet.ajouter(Reponse::reessayer);
    cliquer("Commande3(1)");
    EXPECT_EQ(cadre1(0)->title().left(8), u("ITEM # 6"));
    EXPECT_EQ(lecture(D, 30)[0], "Le chat/boit/du lait.");
    // Her own save is no change of another computer: the next page is saved without a question.
    cliquer("Commande3(4)");
    EXPECT_EQ(filet.boites().size(), 2u);
    EXPECT_EQ(ecran(nomecran), nullptr);
}

// On a larger screen the editor grows with it, and the widest items still show whole.
TEST_F(EditeurLecons, TheEditorGrowsWithTheScreen)
{
    demarrer(tests::ecranpixels(1280, 960));
    ouvrirlecon(F, 60);
    const int largeur = boite(0)->width();
    taper(0, u("Je suis un animal/de la ferme/*qui vit dans/un enclos/*avec mes petits/*et qui mange/du "
               "foin/*toute la journée au soleil./une vache"));
    QTest::keyClick(boite(0), Qt::Key_Return);
    EXPECT_EQ(message().left(6), u("Écrire"));
    EXPECT_TRUE(boite(1)->hasFocus());
    EXPECT_GE(largeur, 2 * 404 - 2);
    EXPECT_LE(boite(0)->document()->size().height() * boite(0)->fontMetrics().lineSpacing(), boite(0)->height());
    tests::sauverecran(ecran(nomecran), "creerexercice-1280");
}

// A bank gone since the start cannot be read: the teacher is told, and stays on the choice.
TEST_F(EditeurLecons, ABankThatCannotBeReadIsReported)
{
    ouvrir(A);
    std::filesystem::remove(dossier.chemin("LECONS.LEC"));
    filet.ajouter(Reponse::ok);
    cliquer("Commande1");
    ASSERT_EQ(filet.boites().size(), 1u);
    EXPECT_EQ(filet.boites()[0].texte, u("Impossible de lire cette leçon dans le fichier «LECONS.LEC»."));
    EXPECT_TRUE(liste()->isVisible());
    EXPECT_FALSE(cadre1(0)->isVisible());
}

}
}
