// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/feuille13.h"

#include "livres/banqueindex.h"
#include "platform/contraste.h"
#include "platform/surface.h"

#include "gestionlivrestest.h"

#include <QImage>
#include <QLabel>

#include <map>

namespace norva::tests {
namespace {

// Drives the questionnaire editor through its own widgets: keys and clicks go in, and the tests
// compare the message boxes, the fields on screen and the records read back from the bank. The
// fixture goes through the code list, where chosen rows open editable or read only, while the
// creation tests open the empty form directly. Each test writes its bank before the screen opens.
// The list is ordered by code, so with these three books row 0 is BAT1, questionnaire 1, and row 2
// is LOUP, questionnaire 0. Replies to expected message boxes are queued in filet before the
// action that raises them.
const std::vector<Livre> classe = {
    {"LOUP", "Le Loup et l'agneau", 1, 3, 4, 12},
    {"BAT1", "BATEAU", 2, 4},
    {"BAT2", "Bateau ivre", 1, 2, 3, 9},
};

// The colour most of the picture shows, and the contrast with it of the one that stands out
// most: how well a text reads on what lies behind it.
double contrastetexte(const QImage& image)
{
    std::map<std::uint32_t, int> compte;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++compte[depuisqcolor(image.pixelColor(x, y))];
    // The image must hold at least one pixel, or there is no entry to take the ground colour from.
    const auto fond = std::max_element(compte.begin(), compte.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    // 1 is the ratio of a colour with itself, the lowest there is. The maximum is kept because
    // smoothed letter edges blend into the ground, while the core of the strokes gives the true
    // contrast.
    double meilleur = 1;
    for (const auto& [couleur, n] : compte)
        meilleur = std::max(meilleur, rapportcontraste(couleur, fond));
    return meilleur;
}

class Editeur : public GestionLivres {
protected:
    // Index 0 is the code, 1 and 2 the lowest and highest level, 3 the title, 4 the question, 5 to
    // 8 its answers, 9 and 10 the statistics seen when reading.
    QWidget* boite(int i) const { return controle(QString("Texte2(%1)").arg(i)); }
    QString texte(int i) const
    {
        if (auto* q = qobject_cast<QPlainTextEdit*>(boite(i)))
            return q->toPlainText();
        return static_cast<QLineEdit*>(boite(i))->text();
    }
    void saisir(int i, const QString& t) const
    {
        boite(i)->setFocus();
        if (auto* q = qobject_cast<QPlainTextEdit*>(boite(i)))
            q->selectAll();
        else
            static_cast<QLineEdit*>(boite(i))->selectAll();
        // Delete removes the selection by itself, so an empty t clears the field; keyClicks would
        // type nothing and leave the old text.
        QTest::keyClick(boite(i), Qt::Key_Delete);
        QTest::keyClicks(boite(i), t);
    }
    QStringList item() const
    {
        QStringList l;
        for (int i = 4; i <= 8; ++i)
            l << texte(i);
        return l;
    }
    std::string slot(int numero, int k)
    {
        // Reads through a copy, so whatever the call sets in its Module11 does not reach the
        // fixture's banque.
        Module11 g = banque;
        return itemfiche(lirequestionnaire(g, numero).fiche, k);
    }
    // Opens the chosen rows of the code list in the editor, editable or read only.
    void editer(std::initializer_list<int> rangs, bool modifier = true)
    {
        chercher(1, "A", "Z");
        choisir(rangs);
        cliquer(bouton("Commande1", modifier ? 1 : 0));
    }
};

TEST_F(Editeur, LevelsAreCheckedBeforeAnythingIsWritten)
{
    livres(classe);
    ouvrir(0);
    editer({0});
    EXPECT_EQ(texte(0), "BAT1");
    EXPECT_EQ(item(), (QStringList{"Question 1", "Juste 1", "Faux 1", "Autre 1", ""}));
    tests::sauverecran(ecran(), "feuille13-editeur");

    // 13 and 1 are also in the wrong order, yet the range message is expected: the range is
    // checked before the order. The last member is the level box that must get the focus back.
    const struct {
        const char* bas;
        const char* haut;
        const char8_t* message;
        int boite;
    } cas[] = {
        {"3", "1", u8"Placer le plus petit des deux nombres à gauche.", 1},
        {"13", "1", u8"Écrire un nombre entre 0 et 12.", 1},
        {"1", "13", u8"Écrire un nombre entre 0 et 12.", 2},
        {"x", "1", u8"Écrire un nombre entre 0 et 12.", 1},
    };
    const std::string avant = lireindex(banque, 1);
    for (const auto& c : cas) {
        saisir(1, c.bas);
        saisir(2, c.haut);
        filet.ajouter(Reponse::ok);
        cliquer(bouton("Commande4", 0));
        EXPECT_EQ(filet.boites().back().texte, u(c.message)) << c.bas << " " << c.haut;
        EXPECT_TRUE(boite(c.boite)->hasFocus()) << c.bas << " " << c.haut;
        EXPECT_EQ(controle<QLabel>("Etiquette4(4)")->text(), u(u8"Question de l'item 1"));
    }
    EXPECT_EQ(lireindex(banque, 1), avant);

    // Empty levels count as 0 and are accepted: the boxes are filled in, the index holds one
    // character per level, and the editor moves on to item 2.
    saisir(1, "");
    saisir(2, "");
    cliquer(bouton("Commande4", 0));
    EXPECT_EQ(texte(1), "0");
    EXPECT_EQ(texte(2), "0");
    EXPECT_EQ(lireindex(banque, 1).substr(debutniveaux, 2), "00");
    EXPECT_EQ(controle<QLabel>("Etiquette4(4)")->text(), u(u8"Question de l'item 2"));
}

TEST_F(Editeur, TheLevelHintShowsWithTheLevelBoxesAndReadsOnTheGround)
{
    livres(classe);
    ouvrir(0);
    editer({0});
    auto* indication = controle<QLabel>("Etiquette3");
    const QString texteindication = u(u8"Indiquer les niveaux scolaires auxquels ce livre convient (entre 0 et 12).");
    for (int i : {1, 2}) {
        // Going through the title empties the hint, so each level box has to bring it back by
        // itself.
        boite(3)->setFocus();
        EXPECT_EQ(indication->text(), "");
        boite(i)->setFocus();
        ASSERT_EQ(indication->text(), texteindication) << i;
    }
    EXPECT_TRUE(indication->isVisible());
    const QImage vue = ecran()->grab().toImage();
    const qreal ratio = vue.devicePixelRatio();
    const QRect zone = indication->geometry();
    // The grabbed image is in device pixels and the label's geometry in logical ones. With a ratio
    // of 2, a label at x 10 starts at pixel 20.
    const QImage zoneindication = vue.copy(QRect(zone.topLeft() * ratio, zone.size() * ratio));
    EXPECT_EQ(depuisqcolor(zoneindication.pixelColor(0, 0)), Feuille13::fond);
    EXPECT_GE(contrastetexte(zoneindication), contrasteminimal);
}

TEST_F(Editeur, ItemsNeedThreeAnswersAndAreStoredWithoutRemainders)
{
    livres(classe);
    ouvrir(0);
    editer({0});

    // Item 1 has three answers, in boxes 5 to 7, so clearing box 7 leaves two, one short of the
    // minimum.
    saisir(7, "");
    filet.ajouter(Reponse::ok);
    cliquer(bouton("Commande4", 0));
    EXPECT_EQ(filet.boites().back().texte, u(u8"Chaque item doit offrir au moins 3 choix de réponses."));
    EXPECT_TRUE(boite(7)->hasFocus());

    // A shortened item keeps nothing of what it held.
    saisir(4, "Qui ?");
    saisir(5, "Lui");
    saisir(6, "Elle");
    saisir(7, "Eux");
    saisir(8, "");
    cliquer(bouton("Commande4", 0));
    // The fields are joined by backslashes and padded to the slot's full length. The empty fourth
    // answer adds no separator.
    EXPECT_EQ(slot(1, 1), ajuster("Qui ?\\Lui\\Elle\\Eux", tailleitem));
    cliquer(bouton("Commande4", 1));
    EXPECT_EQ(item(), (QStringList{"Qui ?", "Lui", "Elle", "Eux", ""}));

    // A question cleared leaves its item as it was.
    cliquer(bouton("Commande4", 0));
    const std::string deuxieme = slot(1, 2);
    saisir(4, "");
    cliquer(bouton("Commande4", 0));
    EXPECT_EQ(slot(1, 2), deuxieme);

    // Line breaks and backslashes never reach an item.
    saisir(4, "Une\\question");
    // The backslash separates the fields of a stored item, so one typed into a text would split it
    // in two.
    EXPECT_EQ(texte(4), "Unequestion");
    saisir(5, "a\\b");
    EXPECT_EQ(texte(5), "ab");

    filet.ajouter(Reponse::ok);
    QTest::mouseClick(boite(0), Qt::LeftButton);
    EXPECT_TRUE(filet.boites().back().texte.startsWith(u(u8"Cette option ne permet pas de modifier le code du livre.")));
    EXPECT_TRUE(boite(1)->hasFocus());
}

TEST_F(Editeur, MovesBetweenTheChosenQuestionnairesAndBackToTheList)
{
    livres(classe);
    ouvrir(0);
    // Rows 0 and 2 leave BAT2 out, so next and previous have to step between BAT1 and LOUP alone.
    editer({0, 2});
    EXPECT_EQ(texte(0), "BAT1");
    EXPECT_TRUE(bouton("Commande4", 2)->isEnabled());
    EXPECT_FALSE(bouton("Commande4", 3)->isEnabled());
    EXPECT_FALSE(bouton("Commande4", 1)->isEnabled());
    cliquer(bouton("Commande4", 2));
    EXPECT_EQ(texte(0), "LOUP");
    EXPECT_FALSE(bouton("Commande4", 2)->isEnabled());
    EXPECT_TRUE(bouton("Commande4", 3)->isEnabled());
    // Nineteen clicks lead from item 1 to item 20, the last one, where the button that goes
    // forward is disabled.
    for (int k = 1; k < 20; ++k)
        cliquer(bouton("Commande4", 0));
    EXPECT_FALSE(bouton("Commande4", 0)->isEnabled());
    cliquer(bouton("Commande4", 3));
    EXPECT_EQ(texte(0), "BAT1");
    cliquer(bouton("Commande4", 6));
    EXPECT_TRUE(liste()->isVisible());
    EXPECT_FALSE(boite(0)->isVisible());
    EXPECT_EQ(statut(), u(u8"Liste des codes de « A » à « Z » - (3 items)"));
    cliquer(bouton("Commande1", 7));
    nettoyer();
    EXPECT_NE(programme->fenetre().ecran("Feuille1"), nullptr);
}

TEST_F(Editeur, ReadingShowsTheStatisticsAndRefusesEveryKey)
{
    livres(classe);
    ouvrir(0);
    // LOUP has 4 readers and 12 points: an average of 3 out of 5, shown as 6 out of 10.
    editer({2}, false);
    EXPECT_EQ(texte(0), "LOUP");
    EXPECT_EQ(texte(9), "4");
    EXPECT_EQ(texte(10), "6 / 10");
    EXPECT_TRUE(boite(9)->isVisible());
    EXPECT_FALSE(bouton("Commande4", 4)->isEnabled());
    QTest::keyClicks(boite(4), "xyz");
    EXPECT_EQ(texte(4), "Question 1");
    tests::sauverecran(ecran(), "feuille13-lecture");
    const std::string avant = slot(0, 1);
    cliquer(bouton("Commande4", 0));
    EXPECT_EQ(slot(0, 1), avant);
}

TEST_F(Editeur, CreationTakesAFreeNumberOrOpensTheExistingCode)
{
    livres(classe);
    {
        Module11 g = banque;
        // Frees BAT1's number, so the new questionnaire must take 1 rather than 3, the next one
        // after the bank's end.
        libererquestionnaire(g, 1);
    }
    ouvrir(1);
    EXPECT_FALSE(bouton("Commande4", 2)->isVisible());
    EXPECT_FALSE(bouton("Commande4", 6)->isVisible());
    EXPECT_EQ(bouton("Commande4", 3)->text(), u(u8"Rédiger un autre questionnaire"));
    EXPECT_TRUE(boite(0)->hasFocus());
    tests::sauverecran(ecran(), "feuille13-creation");

    filet.ajouter(Reponse::ok);
    boite(1)->setFocus();
    ASSERT_EQ(filet.boites().size(), 1u);
    EXPECT_EQ(filet.boites().back().texte, u(u8"Pour créer un questionnaire,\r\nil faut d'abord lui donner un code."));

    saisir(0, "neuf");
    EXPECT_EQ(texte(0), "NEUF");
    boite(1)->setFocus();
    // The number is given as soon as the code box is left, before anything is saved.
    EXPECT_EQ(programme->g.numquestionnaire, 1);
    saisir(4, "Qui ?");
    saisir(5, "Lui");
    saisir(6, "Elle");
    saisir(7, "Eux");
    filet.ajouter(Reponse::ok);
    cliquer(bouton("Commande4", 0));
    EXPECT_EQ(filet.boites().back().texte, u(u8"Écrire le titre du livre"));
    EXPECT_TRUE(boite(3)->hasFocus());
    saisir(3, "Le nouveau livre");
    cliquer(bouton("Commande4", 0));
    EXPECT_EQ(entete(1).code, "NEUF");
    EXPECT_EQ(entete(1).titre, "Le nouveau livre");

    // One item only: the teacher is warned before leaving it.
    filet.ajouter(Reponse::non);
    cliquer(bouton("Commande4", 3));
    EXPECT_TRUE(filet.boites().back().texte.startsWith(u(u8"Ce questionnaire contient moins de 3 items complets")));
    EXPECT_EQ(texte(0), "NEUF");
    filet.ajouter(Reponse::oui);
    // On Oui the form empties and -1 says that no questionnaire is open.
    cliquer(bouton("Commande4", 3));
    EXPECT_EQ(texte(0), "");
    EXPECT_EQ(programme->g.numquestionnaire, -1);

    // A code the bank already holds opens its questionnaire, here number 0, in place of starting a
    // new one.
    saisir(0, "LOUP");
    boite(1)->setFocus();
    EXPECT_EQ(texte(3), "Le Loup et l'agneau");
    EXPECT_EQ(item(), (QStringList{"Question 1", "Juste 1", "Faux 1", "Autre 1", ""}));
    EXPECT_EQ(programme->g.numquestionnaire, 0);
    tests::sauverecran(ecran(), "feuille13-creation-existant");
}

TEST_F(Editeur, AFullBankTakesNoNewQuestionnaire)
{
    std::string index;
    // Fills every number with a distinct code, so NOUVEAU is neither found nor given a place.
    for (int n = 0; n < maxquestionnaires; ++n)
        index += enregistrementindex("C" + std::to_string(n), "Titre", 1, 2);
    dossier.ecrire("index.liv", index);
    ouvrir(1);
    EXPECT_EQ(programme->fenetre().windowTitle(), "NORVA-LIVRES  --  20 000 questionnaires");
    saisir(0, "NOUVEAU");
    filet.ajouter(Reponse::ok);
    boite(1)->setFocus();
    ASSERT_EQ(filet.boites().size(), 1u);
    EXPECT_EQ(filet.boites().back().texte, u(u8"Le logiciel contient le maximum de questionnaires (20 000)."));
    EXPECT_TRUE(boite(0)->hasFocus());
    // Numbers start at 0, so the last one is one below the maximum; an unchanged value shows that
    // nothing was added.
    EXPECT_EQ(programme->g.dernierindex, maxquestionnaires - 1);
}

}
}
