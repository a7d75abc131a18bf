// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/feuille3.h"

#include "activities/forteresse/forteresseregles.h"
#include "core/catalogue.h"
#include "core/mdi1.h"
#include "platform/arrondi.h"
#include "platform/boiteimage.h"
#include "platform/cp1252.h"

#include "support/ecrans.h"
#include "support/programmetest.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace norva {
namespace {

using tests::ecranpixels;

// Drives the lesson chooser with mouse events and checks its layout, its colours, the run it
// starts and what stays on disk. The fixture first brings back the identification screen through
// revenir, which also keeps the bytes of the learner file; choisiractivite then opens the chooser,
// presser marks lessons and relacher presses a picture button. Whole lessons are played by waiting
// for the screen to be ready, clicking, and waiting for it to change. Results are read back from
// g(), from pixels grabbed from the labels and from the file's bytes.
constexpr int A = 0, D = 3, E = 4;

// The first two are label backgrounds, the other three the colours of the number: yellow for a
// lesson never finished, black for one passed, blue for one finished below the criterion.
const QColor nonchoisie(0x00, 0x80, 0x80);
const QColor choisie(0xC0, 0x00, 0xC0);
const QColor jaune(0xFF, 0xFF, 0x00);
const QColor noir(0x00, 0x00, 0x00);
const QColor bleu(0x00, 0x00, 0xFF);

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Controls are found by object name with the index in brackets: nom("Image5", 1) gives
// "Image5(1)".
QString nom(const char* tableau, int i) { return QString("%1(%2)").arg(tableau).arg(i); }

// The status character of a percent.
char pourcent(int p) { return static_cast<char>(48 + p); }

// Binary mode keeps every byte as it is on disk, so two results are equal only if the contents are
// identical. A file that cannot be opened gives an empty string, not an error.
std::string octets(const std::string& chemin)
{
    std::ifstream fichier(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}

// The match is exact: a blended pixel on the edge of a digit does not count, so the text needs at
// least one pixel of the pure colour.
bool contient(const QImage& image, const QColor& couleur)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == couleur)
                return true;
    return false;
}

// MARIE DUPONT has finished her run: she identifies, is told so, and the identification screen
// comes back with her card open for MOTS and her results in memory. From there she, or anyone,
// opens the lesson chooser.
class EcranChoixLecons : public tests::ProgrammeTest {
protected:
    // The empty lesson list makes identification end at once with the "terminé" box. The scripted
    // answer has to exist before identifier is called, because the box is answered during that
    // call. etat lets a test set results or options in the learner's record.
    void revenir(const std::function<void(Module11&)>& etat = {}, const MesureEcran& mesure = ecranpixels(640, 480))
    {
        eleve("", etat);
        RepondeurScripte fin{Reponse::ok};
        identifier(mesure);
        ASSERT_EQ(fin.boites().size(), 1u);
        EXPECT_EQ(fin.boites()[0].texte, u("Tu as terminé les leçons choisies."));
        ASSERT_NE(feuille1(), nullptr);
        // Read after identification, so that later comparisons show just what the chooser and its
        // runs did to the file.
        fichier_ = octets(chemineleve());
    }

    // The activity's picture on the identification screen, pressed and released.
    void choisiractivite(int activite)
    {
        // Checking the picture first makes a failure point at it, and not at the chooser that did
        // not open.
        auto* image = feuille1()->findChild<BoiteImage*>(nom("Image5", activite));
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->isVisible());
        ASSERT_TRUE(image->isEnabled());
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
        nettoyer();
        ASSERT_NE(feuille3(), nullptr);
        ASSERT_EQ(feuille1(), nullptr);
    }

    // Both screens are looked up at every call, as they come and go during a test. Null means the
    // screen is not open; do not keep the pointer across a change of screen.
    QWidget* feuille1() const { return ecran(ecrans::identification.nom()); }
    QWidget* feuille3() const { return ecran(ecrans::choixlecons.nom()); }

    // Null has two meanings here: the chooser is closed, or it has no child with that name and
    // type. Tests use the second to prove that a control was not made.
    template <typename T = QWidget> T* controle(const QString& n) const
    {
        return feuille3() ? feuille3()->findChild<T*>(n) : nullptr;
    }

    // The label of lesson k: tall for 1 to 60, short beyond.
    QLabel* etiquette(int k) const
    {
        // Lessons count from 1 and both label arrays from 0: lesson 60 is Etiquette3(59), lesson
        // 61 is Etiquette2(0) and lesson 115 is Etiquette2(54).
        return controle<QLabel>(k <= 60 ? nom("Etiquette3", k - 1) : nom("Etiquette2", k - 61));
    }

    // At (2, 2) the press lands on the label itself, since the picture inside it starts at (4, 3).
    // This overload sends no release; the one below completes the click.
    void presser(QWidget* w) const { QTest::mousePress(w, Qt::LeftButton, {}, QPoint(2, 2)); }
    void presser(int k) const
    {
        presser(etiquette(k));
        QTest::mouseRelease(etiquette(k), Qt::LeftButton, {}, QPoint(2, 2));
    }

    // Release of a picture button of the chooser: 0 continue, 1 cancel, 2 quit.
    void relacher(int bouton)
    {
        QTest::mouseClick(controle(nom("Image5", bouton)), Qt::LeftButton, {}, QPoint(10, 10));
        nettoyer();
    }

    // The sampled point lies above and to the left of the picture, so it shows the label's
    // background and not the drawing.
    static QColor fond(QLabel* l) { return l->grab().toImage().pixelColor(2, 2); }
    static bool ecrit(QLabel* l, const QColor& couleur) { return contient(l->grab().toImage(), couleur); }
    // A line under the whole number: a row inside the label's border holds a run of its colour
    // as wide as the number, which no digit has.
    static bool souligne(QLabel* l, const QColor& couleur)
    {
        const QImage image = l->grab().toImage();
        // Two pixels less than the text's advance leave room for a line slightly shorter than the
        // number: if "13" measured 16 pixels, a run of 14 would be enough.
        const int largeur = QFontMetrics(l->font()).horizontalAdvance(l->text()) - 2;
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1, suite = 0; x < image.width() - 1; ++x) {
                // Any pixel of another colour starts the count again, so separate strokes on one
                // row do not add up.
                suite = image.pixelColor(x, y) == couleur ? suite + 1 : 0;
                if (suite >= largeur)
                    return true;
            }
        return false;
    }

    // Turns positions given for a 640-wide screen into expected pixels. With a scale of 2, x = 76
    // becomes 152 and a width of 33 becomes 66. Each of the four values is rounded on its own, so
    // rounding a right edge instead could differ by a pixel.
    QRect place(int x, int y, int largeur, int hauteur) const
    {
        const double s = g().echelle;
        return QRect(arrondi(x * s), arrondi(y * s), arrondi(largeur * s), arrondi(hauteur * s));
    }

    // Plays the lesson of "Les jumeaux" on show, the model's twin pressed at every trial, and
    // goes on from the end-of-lesson screen.
    void jouerjumeaux()
    {
        // Squares 0 to 3 are the choices and 4 is the model. The lookup is repeated each time
        // because the screen can close between two steps; it then gives null, which attend reads
        // as "not ready".
        const auto carre = [this](int i) {
            QWidget* ecran = this->ecran(fiche(A).ecran);
            return ecran ? ecran->findChild<QWidget*>(nom("Image1", i)) : nullptr;
        };
        const auto attend = [&] { return carre(0) && carre(0)->isVisible(); };
        while (ecran(fiche(A).ecran)) {
            // Either event may come next: a new trial, or the end of the lesson, which closes the
            // screen. Waiting for the trial alone would fail after the last one.
            ASSERT_TRUE(avancerjusqua([&] { return !ecran(fiche(A).ecran) || attend(); }));
            if (!ecran(fiche(A).ecran))
                break;
            // The twin is recognised by having the same accessible name as the model, so the test
            // does not depend on where it was placed.
            for (int i = 0; i < 4; ++i)
                if (carre(i)->accessibleName() == carre(4)->accessibleName()) {
                    QTest::mouseClick(carre(i), Qt::LeftButton, {}, QPoint(20, 20));
                    break;
                }
            // Waits for the squares to go before looping; otherwise the same trial could be
            // clicked twice.
            ASSERT_TRUE(avancerjusqua([&] { return !attend(); }));
        }
        continuerfelicite();
    }

    // Plays the lesson of "La forteresse" on show, the right ending chosen for every sentence.
    void jouerforteresse()
    {
        const auto controle = [this](const QString& n) {
            QWidget* ecran = this->ecran(fiche(D).ecran);
            return ecran ? ecran->findChild<QWidget*>(n) : nullptr;
        };
        while (ecran(fiche(D).ecran)) {
            // The closed-screen test must stay first: once the screen is gone controle returns
            // null, and the short circuit keeps it from being dereferenced.
            ASSERT_TRUE(avancerjusqua([&] { return !ecran(fiche(D).ecran) || controle("Image5(1)")->isVisible(); }));
            if (!ecran(fiche(D).ecran))
                break;
            avancer(100);
            QTest::mouseClick(controle("Image5(1)"), Qt::LeftButton, {}, QPoint(10, 10));
            // The click on Image5(1) leads to the four endings; the first button becoming visible
            // shows that they are there.
            ASSERT_TRUE(avancerjusqua([&] { return controle("Commande1(0)")->isVisible(); }));
            // The expected ending is worked out from the current item, so the order of the
            // sentences does not matter. It is converted to a QString to be compared with the
            // button's text.
            const QString fin = versqstring(forteresse::texteboutonfin(g().itemslecon[g().itemcourant]));
            for (int i = 0; i < 4; ++i) {
                auto* bouton = static_cast<QPushButton*>(controle(nom("Commande1", i)));
                if (bouton->text() == fin) {
                    QTest::mouseClick(bouton, Qt::LeftButton);
                    break;
                }
            }
            ASSERT_TRUE(avancerjusqua([&] { return !ecran(fiche(D).ecran) || !controle("Commande1(0)")->isVisible(); }));
        }
        continuerfelicite();
    }

    void continuerfelicite()
    {
        QWidget* felicite = ecran(ecrans::felicite.nom());
        ASSERT_NE(felicite, nullptr);
        QTest::mouseClick(felicite->findChild<QWidget*>("Image5(1)"), Qt::LeftButton, {}, QPoint(10, 10));
        nettoyer();
    }

    // The learner file as it was when the identification screen came back.
    std::string fichier_;
};

TEST_F(EcranChoixLecons, TheGridOfAColoursEachLessonByTheLearnersLastResult)
{
    // Each pass starts again from revenir with another screen size, so the second checks that
    // positions and sizes follow the scale.
    for (auto [largeur, hauteur] : {std::pair{640, 480}, {1920, 1080}}) {
        SCOPED_TRACE(largeur);
        revenir(
            [](Module11& e) {
                // The status string holds one character per lesson: pourcent(100) is character 148
                // and pourcent(50) is 98. emplacementlecon gives the index for an activity and a
                // lesson number counted from 1.
                e.etatlecons[emplacementlecon(fiche(A), 2)] = pourcent(100);
                e.etatlecons[emplacementlecon(fiche(A), 3)] = pourcent(50);
                e.etatlecons[emplacementlecon(fiche(A), 13)] = pourcent(50);
                e.etatlecons[emplacementlecon(fiche(A), 50)] = pourcent(60);
            },
            ecranpixels(largeur, hauteur));
        choisiractivite(A);
        const double s = g().echelle;
        EXPECT_EQ(g().formeactive, 3);
        EXPECT_EQ(programme->fenetre().windowTitle(), u("NORVA -- Les jumeaux"));
        EXPECT_EQ(feuille3()->size(), QSize(arrondi(640 * s), arrondi(443 * s)));

        auto* consigne = controle<QLabel>("Etiquette1");
        EXPECT_EQ(consigne->text(), u("Choisir une ou plusieurs leçons."));
        EXPECT_EQ(consigne->y(), 15) << "a screen position, not grown with the screen";
        EXPECT_EQ(controle<QLabel>("Etiquette4(0)")->text(), u("Numéro : leçon terminée et réussie"));
        EXPECT_EQ(controle<QLabel>("Etiquette4(1)")->text(), u("Numéro : leçon terminée mais pas réussie"));
        EXPECT_EQ(controle("Etiquette5"), nullptr) << "D only";

        for (int k = 1; k <= 50; ++k) {
            SCOPED_TRACE(k);
            QLabel* l = etiquette(k);
            ASSERT_NE(l, nullptr);
            EXPECT_TRUE(l->isVisible());
            EXPECT_EQ(l->text(), QString::number(k));
            // Fifteen labels to a row, 37 apart, with rows 71 apart. Lesson 50 has 49 % 15 = 4 and
            // 49 / 15 = 3, so it stands at x = 76 + 148 = 224 and y = 55 + 213 = 268 before
            // scaling.
            EXPECT_EQ(l->geometry(), place(76 + 37 * ((k - 1) % 15), 55 + 71 * ((k - 1) / 15), 33, 55));
            auto* dessin = l->findChild<QWidget*>(nom("Dessin1", k - 1));
            ASSERT_NE(dessin, nullptr);
            // The picture is a child of its label, so its position is relative to the label and
            // the same for all fifty.
            EXPECT_EQ(dessin->geometry(), place(4, 3, 26, 26));
        }
        EXPECT_EQ(etiquette(51), nullptr);
        EXPECT_EQ(controle("Etiquette2(0)"), nullptr);

        EXPECT_EQ(fond(etiquette(1)), nonchoisie);
        EXPECT_TRUE(ecrit(etiquette(1), jaune)) << "never finished";
        EXPECT_TRUE(ecrit(etiquette(2), noir)) << "100 % passes";
        EXPECT_FALSE(ecrit(etiquette(2), bleu));
        EXPECT_TRUE(ecrit(etiquette(3), bleu)) << "50 % is below the criterion of 60 %";
        EXPECT_TRUE(souligne(etiquette(13), bleu)) << "a number not passed is underlined";
        // Lesson 12 was never finished: its yellow number has no line, which belongs to finished
        // lessons that were not passed.
        EXPECT_FALSE(souligne(etiquette(12), jaune));
        EXPECT_TRUE(ecrit(etiquette(50), noir)) << "60 % passes";
        EXPECT_FALSE(souligne(etiquette(50), noir));
        EXPECT_FALSE(ecrit(etiquette(50), jaune));

        const Menus& m = programme->fenetre().menus();
        EXPECT_FALSE(m.lecons->menuAction()->isEnabled());
        EXPECT_FALSE(m.gestionnaire->menuAction()->isEnabled());
        EXPECT_FALSE(m.couleur->menuAction()->isEnabled());
        EXPECT_FALSE(m.infor[1]->isEnabled());
        EXPECT_TRUE(m.aide->isEnabled());
        tests::sauverecran(feuille3(), QString("choixlecons-jumeaux-%1").arg(largeur));
    }
}

TEST_F(EcranChoixLecons, LesQuillesLaysIts115LessonsInCloserRowsWithShortLabelsFrom61)
{
    for (auto [largeur, hauteur] : {std::pair{640, 480}, {1920, 1080}}) {
        SCOPED_TRACE(largeur);
        revenir(
            [](Module11& e) {
                // In these flags 0 stands for no and -1 for yes. The chooser of E must open even
                // though the learner's programme leaves it out.
                e.avecquilles = 0;
                e.etatlecons[emplacementlecon(fiche(E), 61)] = pourcent(100);
                e.etatlecons[emplacementlecon(fiche(E), 115)] = pourcent(20);
            },
            ecranpixels(largeur, hauteur));
        choisiractivite(E);
        EXPECT_EQ(controle<QLabel>("Etiquette1")->y(), 3);
        EXPECT_EQ(etiquette(1)->geometry(), place(76, 30, 33, 55));
        // Rows are 61 apart here instead of 71, so lesson 16 opens the second row at 30 + 61 = 91.
        EXPECT_EQ(etiquette(16)->geometry(), place(76, 91, 33, 55));
        EXPECT_EQ(etiquette(60)->geometry(), place(76 + 37 * 14, 30 + 61 * 3, 33, 55));
        EXPECT_EQ(etiquette(61)->geometry(), place(76, 30 + 61 * 4, 33, 20));
        EXPECT_EQ(etiquette(76)->geometry(), place(76, 30 + 61 * 4 + 27, 33, 20));
        // Counted from lesson 61, this is index 54: column 54 % 15 = 9 and row 54 / 15 = 3, the
        // short rows being 27 apart. That gives x = 409 and y = 355 before scaling.
        EXPECT_EQ(etiquette(115)->geometry(), place(76 + 37 * 9, 30 + 61 * 4 + 27 * 3, 33, 20));
        EXPECT_EQ(etiquette(61)->text(), "61");
        EXPECT_EQ(etiquette(115)->text(), "115");
        EXPECT_EQ(controle("Etiquette2(55)"), nullptr);
        EXPECT_EQ(etiquette(61)->findChild<QWidget*>(), nullptr) << "short labels carry no picture";

        // Lessons 60 and 61 sit on either side of the change of label array and have different
        // statuses, so an index wrong by one would show in their colours.
        EXPECT_TRUE(ecrit(etiquette(61), noir)) << "lesson 61's own status";
        EXPECT_TRUE(ecrit(etiquette(1), jaune));
        EXPECT_TRUE(ecrit(etiquette(115), bleu));
        EXPECT_TRUE(ecrit(etiquette(60), jaune));
        tests::sauverecran(feuille3(), QString("choixlecons-quilles-%1").arg(largeur));
    }
}

TEST_F(EcranChoixLecons, LessonsRunInLessonOrderWhateverTheOrderTheyWereChosenIn)
{
    revenir();
    choisiractivite(A);
    for (int k : {5, 2, 9})
        presser(k);
    for (int k : {2, 5, 9})
        EXPECT_EQ(fond(etiquette(k)), choisie) << k;
    EXPECT_EQ(fond(etiquette(1)), nonchoisie);
    tests::sauverecran(feuille3(), "choixlecons-jumeaux-choisies-640");

    relacher(0);
    // Two characters per lesson, the activity's letter then 100 plus the number: lesson 2 is 'A'
    // followed by character 102. rangliste is then 0, the first entry of this list.
    EXPECT_EQ(g().listelecons, std::string("A") + char(102) + "A" + char(105) + "A" + char(109));
    EXPECT_EQ(g().rangliste, 0);
    EXPECT_EQ(feuille3(), nullptr);
    ASSERT_NE(ecran(fiche(A).ecran), nullptr);
    EXPECT_EQ(g().numlecon, 2);
    EXPECT_EQ(g().nomeleve, "") << "a free run: no learner file to write";
    EXPECT_EQ(programme->fenetre().windowTitle(), u("NORVA -- Les jumeaux -- Leçon 2"));
}

TEST_F(EcranChoixLecons, ALessonPressedTwiceIsGivenUpAndItsPictureChoosesItToo)
{
    revenir();
    choisiractivite(A);
    presser(4);
    EXPECT_EQ(fond(etiquette(4)), choisie);
    presser(4);
    EXPECT_EQ(fond(etiquette(4)), nonchoisie);

    // Lessons 4 to 6 share a picture; a press on the picture of lesson 5 chooses lesson 5.
    QWidget* dessin = etiquette(5)->findChild<QWidget*>("Dessin1(4)");
    QTest::mouseClick(dessin, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(fond(etiquette(5)), choisie);
    EXPECT_EQ(fond(etiquette(4)), nonchoisie);

    // A double click as the system delivers it (down, up, double click, up) chooses once.
    QLabel* l = etiquette(6);
    // The click chooses lesson 6. If the double-click event that follows counted as another press,
    // the lesson would be given up again and the label would return to its first colour.
    QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(2, 2));
    QMouseEvent double_(QEvent::MouseButtonDblClick, QPointF(2, 2), l->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(l, &double_);
    QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(fond(l), choisie);

    relacher(0);
    // Lesson 4 was chosen and then given up, so it must leave no trace in the list.
    EXPECT_EQ(g().listelecons, std::string("A") + char(105) + "A" + char(106));
    EXPECT_NE(ecran(fiche(A).ecran), nullptr);
}

TEST_F(EcranChoixLecons, ContinueWithNothingChosenExplainsHowToChoose)
{
    revenir();
    choisiractivite(A);
    RepondeurScripte aide{Reponse::ok};
    relacher(0);
    ASSERT_EQ(aide.boites().size(), 1u);
    EXPECT_EQ(aide.boites()[0].texte,
              u("Pour choisir une leçon, il faut pointer avec la souris.\r\n\r\n"
                "Pour annuler une leçon déjà choisie, il suffit de la sélectionner une seconde fois.\r\n\r\n"
                "On peut effectuer plusieurs choix."));
    EXPECT_EQ(aide.boites()[0].icone, Icone::information);
    EXPECT_NE(feuille3(), nullptr) << "the chooser stays";
    EXPECT_EQ(g().listelecons, "");
}

// The whole road: a run of A, then one of D, from the chooser; the results reach the status
// string in memory and the chooser's colours, never the learner file.
TEST_F(EcranChoixLecons, RunsOfAAndDArePlayedAndTheLearnerFileStaysAsItWas)
{
    revenir();
    choisiractivite(A);
    // Pressed in the order 2, 1, yet the run must begin with lesson 1.
    presser(2);
    presser(1);
    relacher(0);
    ASSERT_NE(ecran(fiche(A).ecran), nullptr);
    EXPECT_EQ(g().numlecon, 1);
    jouerjumeaux();
    ASSERT_NE(ecran(fiche(A).ecran), nullptr);
    EXPECT_EQ(g().numlecon, 2);
    {
        // The answer is set up before the last lesson is played, because the closing box appears
        // inside jouerjumeaux. The first lesson needs none: it leads straight to lesson 2.
        RepondeurScripte fin{Reponse::ok};
        jouerjumeaux();
        ASSERT_EQ(fin.boites().size(), 1u);
        EXPECT_EQ(fin.boites()[0].texte, u("Tu as terminé les leçons choisies."));
    }
    ASSERT_NE(feuille1(), nullptr);
    // The results are looked up in memory and the file is compared byte by byte: the first must
    // have changed and the second must not.
    EXPECT_EQ(g().etatlecons[emplacementlecon(fiche(A), 1)], pourcent(100));
    EXPECT_EQ(g().etatlecons[emplacementlecon(fiche(A), 2)], pourcent(100));
    EXPECT_EQ(octets(chemineleve()), fichier_);

    choisiractivite(D);
    EXPECT_EQ(programme->fenetre().windowTitle(), u("NORVA -- La forteresse"));
    presser(1);
    relacher(0);
    ASSERT_NE(ecran(fiche(D).ecran), nullptr);
    {
        // One lesson was chosen, so the closing box comes after the first lesson played.
        RepondeurScripte fin{Reponse::ok};
        jouerforteresse();
        ASSERT_EQ(fin.boites().size(), 1u);
    }
    ASSERT_NE(feuille1(), nullptr);
    EXPECT_EQ(g().etatlecons[emplacementlecon(fiche(D), 1)], pourcent(100));
    EXPECT_EQ(octets(chemineleve()), fichier_);

    // The chooser of A now shows the two lessons passed.
    choisiractivite(A);
    // Lesson 3 was not played and stays yellow, which shows that the colours follow each lesson's
    // own result.
    EXPECT_TRUE(ecrit(etiquette(1), noir));
    EXPECT_TRUE(ecrit(etiquette(2), noir));
    EXPECT_TRUE(ecrit(etiquette(3), jaune));

    // Quitting saves the learner when there is one to save: not after a free run. The day's
    // summary counts the lessons all the same.
    RepondeurScripte bilan{Reponse::ok};
    relacher(2);
    EXPECT_EQ(fins, 1);
    ASSERT_EQ(bilan.boites().size(), 1u);
    EXPECT_EQ(bilan.boites()[0].titre, "BILAN");
    // Two lessons of A and one of D make three. startsWith leaves the rest of the summary free.
    EXPECT_TRUE(bilan.boites()[0].texte.startsWith(u("Aujourd'hui, tu as terminé 3 leçons.")));
    EXPECT_EQ(octets(chemineleve()), fichier_);
}

// A learner without a sequence stays in memory, file and all, when the chooser opens: the
// chooser's empty last name is what keeps her file from the free run's results.
TEST_F(EcranChoixLecons, ALearnerStillInMemoryDoesNotGetTheFreeRunsResults)
{
    revenir();
    // These fields are set by hand after revenir and before the chooser opens, because opening it
    // is what empties nomeleve. With enregistrer at -1, a save is asked for, and the file must
    // still come out unchanged.
    g().numsequence = 0;
    g().prenomeleve = "MARIE";
    g().nomeleve = "DUPONT";
    g().fichiereleve = chemineleve();
    g().enregistrer = -1;
    choisiractivite(A);
    EXPECT_EQ(g().fichiereleve, chemineleve()) << "kept: the learner has no sequence";
    EXPECT_EQ(g().nomeleve, "");
    // The first name survives and takes the place of NORVA in the title; the last name alone is
    // emptied.
    EXPECT_EQ(programme->fenetre().windowTitle(), u("MARIE -- Les jumeaux"));
    presser(1);
    relacher(0);
    RepondeurScripte fin{Reponse::ok};
    jouerjumeaux();
    ASSERT_EQ(fin.boites().size(), 1u);
    EXPECT_EQ(g().etatlecons[emplacementlecon(fiche(A), 1)], pourcent(100));
    EXPECT_EQ(octets(chemineleve()), fichier_);
}

TEST_F(EcranChoixLecons, LessonsOfLesQuillesAreTakenEvenOutsideTheLearnersProgramme)
{
    revenir([](Module11& e) { e.avecquilles = 0; });
    EXPECT_EQ(g().avecquilles, 0);
    choisiractivite(E);
    // Opening the chooser of E turns the flag on in memory, so the run does not skip the lessons
    // about to be chosen.
    EXPECT_EQ(g().avecquilles, -1);
    presser(1);
    // Prepared for the case where a box appears; if the lesson's screen opens, the answer stays
    // unused.
    RepondeurScripte reponses{Reponse::ok};
    relacher(0);
    // The lesson is not passed over: its screen opens, or, while the program has none, the run
    // waits before it.
    if (!ecran(fiche(E).ecran)) {
        ASSERT_EQ(reponses.boites().size(), 1u);
        EXPECT_TRUE(reponses.boites()[0].texte.contains(u("Les quilles")));
    }
    // Holds in both cases: the run is still on its first lesson and has not moved past it.
    EXPECT_EQ(g().rangliste, 0);
}

struct CasMots {
    int motsrestentdefaut;
    const char* texte;
};

TEST_F(EcranChoixLecons, TheLessonsMenuOpensLaForteresseWithItsNoticeAboutTheWords)
{
    // Each case pairs the default with the notice it must produce: 0 hides the words after
    // reading, -1 leaves them on show.
    const CasMots cas[] = {{0, "Après leur lecture, les mots seront cachés."},
                           {-1, "Après leur lecture, les mots resteront affichés."}};
    for (const CasMots& c : cas) {
        SCOPED_TRACE(c.texte);
        revenir();
        // Must be set after revenir, which identifies the learner anew, and before the menu entry
        // is triggered, since opening the chooser carries this default into motsrestent.
        g().motsrestentdefaut = c.motsrestentdefaut;
        QAction* entree = programme->fenetre().menus().activite[D];
        ASSERT_TRUE(entree->isEnabled());
        entree->trigger();
        nettoyer();
        ASSERT_NE(feuille3(), nullptr);
        EXPECT_EQ(g().activite, D);
        EXPECT_EQ(g().motsrestent, c.motsrestentdefaut);
        auto* mots = controle<QLabel>("Etiquette5");
        ASSERT_NE(mots, nullptr);
        EXPECT_EQ(mots->text(), u(c.texte));
        tests::sauverecran(feuille3(), QString("choixlecons-forteresse-%1").arg(c.motsrestentdefaut ? "restent" : "caches"));
    }
}

TEST_F(EcranChoixLecons, CancelBringsBackTheIdentificationScreen)
{
    revenir();
    choisiractivite(A);
    // A lesson is marked first, so that the empty list below proves the choice was dropped and not
    // merely absent.
    presser(3);
    relacher(1);
    EXPECT_EQ(feuille3(), nullptr);
    ASSERT_NE(feuille1(), nullptr);
    EXPECT_EQ(g().formeactive, 1);
    EXPECT_EQ(g().listelecons, "");
}

TEST_F(EcranChoixLecons, APressOrAMoveOverTheScreenClosesTheResultsReport)
{
    revenir();
    choisiractivite(A);
    g().bilanouvert = EtatBilan::ouvert;
    QTest::mouseMove(feuille3(), QPoint(5, 300));
    EXPECT_EQ(g().bilanouvert, EtatBilan::ouvert) << "a move closes only a report closed by its own button";
    QTest::mouseClick(feuille3(), Qt::LeftButton, {}, QPoint(5, 300));
    EXPECT_EQ(g().bilanouvert, EtatBilan::ferme);

    g().bilanouvert = EtatBilan::fermeparbouton;
    // The pointer is already at this point after the click above, so the move is built by hand and
    // sent straight to the chooser.
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(5, 300), feuille3()->mapToGlobal(QPointF(5, 300)),
                            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(feuille3(), &deplacement);
    EXPECT_EQ(g().bilanouvert, EtatBilan::ferme);
}

TEST_F(EcranChoixLecons, OpenedOverAnActivityTheChooserStaysEmpty)
{
    revenir();
    // With an activity's code in formeactive, the chooser is still created and returned, but it
    // builds no controls, stays hidden and leaves formeactive alone.
    g().formeactive = fiche(D).code;
    QWidget* choix = programme->ouvrirecran(ecrans::choixlecons);
    ASSERT_NE(choix, nullptr);
    EXPECT_EQ(choix->findChildren<QWidget*>().size(), 0);
    EXPECT_FALSE(choix->isVisible());
    EXPECT_EQ(g().formeactive, fiche(D).code);
}

}
}
