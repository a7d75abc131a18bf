// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/parametre.h"

#include "admin/creationdossier.h"
#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/parametres.h"
#include "core/programme.h"
#include "platform/contraste.h"
#include "platform/cp1252.h"
#include "platform/surface.h"
#include "platform/messages.h"
#include "platform/minuterie.h"
#include "platform/polices.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include <algorithm>
#include <vector>

namespace norva {
namespace {

// One frame of options, in the order Enter walks through them; the options of the frames are
// numbered on from one frame to the next (option1(0) .. option1(21)).
struct Groupe {
    // Index of the frame in cadres_ and the number in its object name, unrelated to its position
    // in the list. The list uses 0 to 4 and 6 to 8, each once; 5 belongs to the folder frame.
    int cadre;
    const char* titre;
    const char* question;
    std::vector<const char*> options;
    // The field of Module11 this frame edits. Through this pointer, one loop shows every frame and
    // one loop saves them all, with no code per parameter.
    int Module11::*parametre;
    // A flag is -1 for "Oui" and 0 for "Non"; any other parameter is the value of its first
    // option plus the rank of the option chosen.
    bool drapeau;
    // Value stored for the first option: with -1, criterelivre holds -1 for "0 %", 0 for "30 %"
    // and 3 for "60 %". It plays no part for a flag.
    int premiere;
    QRect place;       // design pixels
    // Height of the question in design pixels. The row of options starts 22 below it, so a
    // question of 44 puts the row at 66 and needs a frame of at least 86.
    int hauteurquestion;
};

// The position in this list is the group index used everywhere else: in debutgroupe, in the
// "groupe" property of the buttons and in the walk with Enter. Moving or adding an entry or an
// option therefore renumbers the options that follow. The frame of reprisepermise also offers
// "Oui" and "Non" but is no flag: it stores the ranks 0 and 1.
const std::vector<Groupe>& groupes()
{
    static const std::vector<Groupe> liste = {
        {1, "Le menu «LEÇONS»", "Les leçons seront-elles accessibles à partir du menu?",
         {"Oui", "Non"}, &Module11::menulecons, true, -1, {8, 30, 308, 74}, 30},
        {3, "L'inscription immédiate",
         "L'utilisateur pourra-t-il créer son fichier en complétant la fiche d'inscription "
         "présentée au départ?",
         {"Oui", "Non"}, &Module11::inscriptionimmediate, true, -1, {8, 108, 308, 74}, 30},
        {2, "L'activité «LES QUILLES»",
         "Par défaut, l'activité «LES QUILLES» fera-t-elle partie du programme de l'élève?",
         {"Oui", "Non"}, &Module11::quillesdefaut, true, -1, {8, 186, 308, 74}, 30},
        {4, "L'activité «LA FORTERESSE»",
         "Par défaut, les phrases de l'activité               «La forteresse» resteront-elles "
         "affichées?",
         {"Oui", "Non"}, &Module11::motsrestentdefaut, true, -1, {8, 264, 308, 74}, 30},
        {6, "Le critère de réussite d'une activité",
         "Pour qu'une activité soit considérée comme réussie, l'élève devra obtenir au moins ...",
         {"50%", "60%", "70%", "80%"}, &Module11::criterereussite, false, 0, {324, 30, 308, 74}, 30},
        {0, "Critère pour inclure un livre",
         "Dans Norva-livres, un livre sera inclus dans la liste de l'élève si le résultat du "
         "questionnaire est égal ou supérieur à ... (0 % = tous les livres)",
         {"0 %", "30 %", "40 %", "50 %", "60 %"}, &Module11::criterelivre, false, -1,
         {324, 108, 308, 88}, 44},
        {8, "Reprise des questionnaires",
         "L'élève pourra-t-il reprendre un questionnaire qui n'atteint pas le critère ci-dessus?",
         {"Oui", "Non"}, &Module11::reprisepermise, false, 0, {324, 200, 308, 74}, 30},
        {7, "L'impression d'un certificat de lecteur",
         "Dans Norva-livres, l'élève pourra imprimer un certificat indiquant le total de ses "
         "livres ...",
         {"à tous les 5 livres", "à tous les 10 livres", "jamais"}, &Module11::certificatfrequence,
         false, 0, {324, 278, 308, 74}, 30},
    };
    return liste;
}

// Number of the first option of a group, found by adding up the options of the groups before it.
// For group 5 (criterelivre) that is 2 + 2 + 2 + 2 + 4 = 12, so its five options are option1_[12]
// to option1_[16].
int debutgroupe(int groupe)
{
    int debut = 0;
    for (int g = 0; g < groupe; ++g)
        debut += int(groupes()[g].options.size());
    return debut;
}

const int cadredossier = 5;
const QRect placedossier(324, 356, 308, 82);

const char* const titrecaption = "NORVA -- Modifier les paramètres";
const char* const entetenormal =
    "Dans le guide, la section «modifier les paramètres» précise chacun des choix.";
const char* const entetepremiere =
    "Les options ci-dessous conviennent à la plupart des utilisateurs du logiciel.";

// For the UTF-8 literals shown directly by the widgets. Texts taken from Module11 or built for a
// message are Windows-1252 and go through versqstring instead.
QString texte(const char* utf8) { return QString::fromUtf8(utf8); }

QFont policeecran(double points, bool gras = false) { return police("MS Sans Serif", points, gras); }

void colorer(QWidget* w, const QColor& fond)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    w->setPalette(p);
    // Without this a plain child widget does not paint its own Window colour, and the palette set
    // above would not show.
    w->setAutoFillBackground(true);
}

// &HBBGGRR of the frames' teal.
constexpr std::uint32_t teal = 0x808000;

// Frames in teal (&H808000), their caption on a darker band across the top; drawn by a style
// sheet so that the band and the caption's margin grow with the screen.
void dessinercadre(QGroupBox* cadre, double echelle)
{
    // Scales a design length, rounded to the nearest pixel but never below 1, so that a border
    // does not vanish on a small screen: 6 at scale 1.5 gives 9, and 1 at scale 0.4 gives 1.
    auto px = [echelle](double design) { return std::max(1, int(design * echelle + 0.5)); };
    // The background #008080 is the constant teal written in RRGGBB order. The text colour is
    // computed from the constant, so the two must be changed together.
    cadre->setStyleSheet(QString("QGroupBox { background: #008080; border: %1px solid #004848; margin: 0; padding: 0; }"
                                 "QGroupBox::title { subcontrol-origin: border; subcontrol-position: top left;"
                                 " left: 0; top: 0; padding: %2px %3px; color: white; background: #005f5f; }"
                                 "QLabel, QRadioButton { color: %4; }")
                             .arg(px(1)).arg(px(1)).arg(px(6))
                             .arg(versqcolor(encrelisible(teal)).name()));
}

// A question holding a run of blanks wants its line broken there: the label is made just wide
// enough for what follows the blanks, so the blanks end the first line.
void couperauxblancs(QLabel* question)
{
    // Five blanks in a row are the mark of a wanted break; single spaces between words do not
    // trigger it.
    const QString blancs(5, ' ');
    const int debut = question->text().indexOf(blancs);
    if (debut < 0)
        return;
    const QString suite = question->text().mid(debut).trimmed();
    // One average character of slack keeps the second part from wrapping again. The measure uses
    // the label's current font, so the label must already be at the screen's scale.
    const int largeur = question->fontMetrics().horizontalAdvance(suite) + question->fontMetrics().averageCharWidth();
    // The label is only ever narrowed, so it cannot spill out of its frame.
    question->resize(std::min(question->width(), largeur), question->height());
}

// The folder box takes only what the parameter file can hold and read back.
class FiltreDossier : public QValidator {
public:
    using QValidator::QValidator;
    // Answers only Invalid or Acceptable. Invalid makes the line edit refuse the typed or pasted
    // text as a whole. An empty box is Acceptable, so Enter still emits returnPressed there;
    // prendredossier deals with the empty folder when saving.
    State validate(QString& saisie, int&) const override
    {
        for (QChar c : saisie) {
            const std::string octet = verscp1252(QString(c));
            // A character that converts to "?" without being one has no Windows-1252 equivalent
            // and is refused. The others are judged on their single byte.
            if ((octet == "?" && c != u'?') || !caracteredossier(static_cast<unsigned char>(octet[0])))
                return Invalid;
        }
        return Acceptable;
    }
};

std::string questiondossier(const std::string& fl)
{
    return cp1252(u8"Le nom du dossier où les fichiers des élèves") + fl
           + cp1252(u8"seront enregistrés a été modifié.") + fl + fl
           + cp1252(u8"Toutes les inscriptions faites antérieurement") + fl
           + cp1252(u8"ne pourront plus être utilisées.") + fl + fl
           + cp1252(u8"Voulez-vous toujours modifier le dossier") + fl
           + cp1252(u8"des fichiers des élèves?");
}

// The path is already in Windows-1252, so it is inserted as it is between the converted pieces;
// the caller converts the whole message once.
std::string echececriture(const std::string& chemin, const std::string& fl)
{
    return cp1252(u8"Impossible d'enregistrer les paramètres dans le fichier «") + chemin
           + cp1252(u8"».") + fl + fl
           + cp1252(u8"Les choix faits restent en vigueur jusqu'à la fermeture du logiciel.");
}

}

// Builds the widgets at design size, without reading any parameter. Scaling is left to charger,
// and the values to afficherparametres.
parametre::parametre(Programme& programme, QWidget* zone)
    : QWidget(zone), programme_(programme), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    setObjectName(ecrans::parametre.qnom());
    // The design surface of every screen, 640 x 443: the menu bar takes the rest of the display.
    setGeometry(0, 0, 640, 443);
    colorer(this, QColor(0xC0, 0xC0, 0xC0));

    etiquette2_ = new QLabel(this);
    etiquette2_->setObjectName("Etiquette2");
    etiquette2_->setGeometry(8, 6, 624, 22);
    etiquette2_->setAlignment(Qt::AlignCenter);
    etiquette2_->setFont(policeecran(10, true));
    etiquette2_->setStyleSheet("color: #000080;");

    auto cadre = [this](int numero, const char* titre, const char* question, const QRect& place,
                        int hauteurquestion) {
        auto* nouveau = new QGroupBox(texte(titre), this);
        nouveau->setObjectName(QString("Cadre(%1)").arg(numero));
        nouveau->setGeometry(place);
        nouveau->setFont(policeecran(8, true));
        cadres_[numero] = nouveau;
        auto* etiquette = new QLabel(texte(question), nouveau);
        etiquette->setObjectName(QString("Etiquette1(%1)").arg(numero));
        etiquette->setGeometry(10, 20, place.width() - 20, hauteurquestion);
        etiquette->setWordWrap(true);
        etiquette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        etiquette->setFont(policeecran(8));
        return nouveau;
    };

    int numero = 0;
    for (int groupe = 0; groupe < int(groupes().size()); ++groupe) {
        const Groupe& description = groupes()[groupe];
        QGroupBox* c = cadre(description.cadre, description.titre, description.question,
                             description.place, description.hauteurquestion);
        std::vector<QRadioButton*> options;
        int largeurs = 0;
        for (const char* legende : description.options) {
            // Radio buttons exclude one another among those of the same parent, so making the
            // frame their parent gives one choice per frame.
            auto* option = new QRadioButton(texte(legende), c);
            option->setObjectName(QString("option1(%1)").arg(numero));
            option->setFont(policeecran(8));
            // Tells eventFilter which frame the key came from.
            option->setProperty("groupe", groupe);
            option->installEventFilter(this);
            // The numbering runs on across the frames in list order, which is what debutgroupe
            // relies on to find a button again.
            option1_[numero++] = option;
            options.push_back(option);
            largeurs += option->sizeHint().width();
        }
        // The options share the frame's width, each followed by an equal share of what is left.
        const int disponible = description.place.width() - 20;
        // With a frame 308 wide, 288 pixels are available; two options taking 90 together are each
        // followed by (288 - 90) / 2 = 99. When the captions are too wide the gap is 0, and the
        // options touch instead of overlapping.
        const int ecart = std::max(0, (disponible - largeurs) / int(options.size()));
        int x = 12;
        for (QRadioButton* option : options) {
            option->setGeometry(x, 22 + description.hauteurquestion, option->sizeHint().width(), 20);
            x += option->sizeHint().width() + ecart;
        }
    }

    QGroupBox* c = cadre(cadredossier, "Le dossier des fichiers",
                         "Les fichiers des élèves sont sauvegardés dans le dossier suivant :",
                         placedossier, 30);
    texte1_ = new QLineEdit(c);
    texte1_->setObjectName("Texte1");
    texte1_->setGeometry(10, 50, placedossier.width() - 20, 26);
    texte1_->setFont(policeecran(9));
    texte1_->setMaxLength(80);
    texte1_->setValidator(new FiltreDossier(texte1_));
    connect(texte1_, &QLineEdit::returnPressed, this, [this] { commande1_[0]->setFocus(); });

    const char* legendes[2] = {"&Enregistrer ces paramètres", "&Annuler les modifications"};
    for (int i = 0; i < 2; ++i) {
        commande1_[i] = new QPushButton(texte(legendes[i]), this);
        commande1_[i]->setObjectName(QString("Commande1(%1)").arg(i));
        commande1_[i]->setGeometry(8, 352 + 44 * i, 308, 36);
        commande1_[i]->setFont(policeecran(9));
        // Enter on a focused button presses it, as Enter in the folder box leads there.
        commande1_[i]->setAutoDefault(true);
    }
    connect(commande1_[0], &QPushButton::clicked, this, &parametre::enregistrer);
    // Cancelling puts the values held in Module11 back on the screen, which stays open.
    connect(commande1_[1], &QPushButton::clicked, this, &parametre::afficherparametres);

    connect(minuterie1_, &Minuterie::tic, this, [this] {
        // The timer is stopped at its first tick, so the values are filled in once per opening and
        // do not overwrite later choices.
        minuterie1_->setactif(false);
        afficherparametres();
    });
}

void parametre::charger()
{
    Module11& g = programme_.g;
    g.formeactive = ecrans::parametre.code();
    // Scaling comes first: the style sheets are computed for the same scale, and couperauxblancs
    // measures the enlarged fonts.
    mettreaechelle(this, g.echelle);
    for (QGroupBox* cadre : cadres_)
        dessinercadre(cadre, g.echelle);
    for (QLabel* question : findChildren<QLabel*>())
        couperauxblancs(question);
    placerecran(this);

    MDI1& fenetre = programme_.fenetre();
    fenetre.definirtitre(texte(titrecaption));
    if (premiereutilisation()) {
        etiquette2_->setText(texte(entetepremiere));
        // On first use the user cannot leave through the menus before the parameters are saved;
        // enregistrer turns these two back on.
        fenetre.activermenus(false);
        fenetre.activerredemarrer(false);
    } else {
        etiquette2_->setText(texte(entetenormal));
    }
    fenetre.activerquitte(true);

    show();
    // The shortest delay: the values and the focus are set once the event loop runs again, after
    // the screen is shown.
    minuterie1_->setintervalle(1);
    minuterie1_->setactif(true);
}

bool parametre::premiereutilisation() const { return programme_.g.modegestion == -99; }

void parametre::afficherparametres()
{
    const Module11& g = programme_.g;
    Module11 defauts;
    parametrespardefaut(defauts);
    texte1_->setText(versqstring(g.dossiereleves));
    for (int groupe = 0; groupe < int(groupes().size()); ++groupe) {
        const Groupe& description = groupes()[groupe];
        const int valeur = g.*description.parametre;
        // Turns the stored value into a rank. Any flag other than 0 counts as "Oui", so a flag
        // always has a valid rank. Otherwise the first value is subtracted: criterelivre at 2
        // gives rank 3, "50 %", while 7 would give 8, beyond the last rank 4, and falls back to
        // the default.
        int rang = description.drapeau ? (valeur != 0 ? 0 : 1) : valeur - description.premiere;
        // A value no option stands for (a damaged file) shows the default, which saving keeps.
        if (rang < 0 || rang >= int(description.options.size()))
            rang = defauts.*description.parametre - description.premiere;
        // Checking one option unchecks the others of its frame, so this also undoes choices not
        // yet saved.
        option1_[debutgroupe(groupe) + rang]->setChecked(true);
    }
    optionchoisie(0)->setFocus();
}

// Rank of the checked option within its frame, or -1 when none is checked, as before the first
// filling.
int parametre::rangchoisi(int groupe) const
{
    const int debut = debutgroupe(groupe);
    for (int rang = 0; rang < int(groupes()[groupe].options.size()); ++rang)
        if (option1_[debut + rang]->isChecked())
            return rang;
    return -1;
}

QRadioButton* parametre::optionchoisie(int groupe) const
{
    // With nothing checked, the first option of the frame stands in, so there is always a button
    // to give the focus to.
    return option1_[debutgroupe(groupe) + std::max(rangchoisi(groupe), 0)];
}

// After the last frame the focus goes to the folder box, where Enter leads on to the save button.
void parametre::cadresuivant(int groupe)
{
    if (groupe + 1 < int(groupes().size()))
        optionchoisie(groupe + 1)->setFocus();
    else
        texte1_->setFocus();
}

bool parametre::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            cadresuivant(objet->property("groupe").toInt());
            // The key is consumed here, so Enter only moves the focus and does not reach the radio
            // button.
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void parametre::enregistrer()
{
    // When the folder is refused the screen stays open, with the focus back in the folder box.
    if (!enregistrerparametres())
        return;
    if (premiereutilisation()) {
        programme_.fenetre().activermenus(true);
        programme_.fenetre().activerredemarrer(true);
    }
    programme_.ouvrirecran(ecrans::identification);
    programme_.fenetre().fermerecran(ecrans::parametre);
}

bool parametre::enregistrerparametres()
{
    // The folder comes first because it is the only step that can stop the saving: on failure no
    // parameter has been changed yet.
    if (!prendredossier())
        return false;
    Module11& g = programme_.g;
    for (int groupe = 0; groupe < int(groupes().size()); ++groupe) {
        const Groupe& description = groupes()[groupe];
        const int rang = rangchoisi(groupe);
        if (description.drapeau)
            g.*description.parametre = rang == 0 ? -1 : 0;
        else if (rang >= 0)
            g.*description.parametre = description.premiere + rang;
    }
    // A failed write does not hold the screen back: the choices are already in Module11 and stay
    // in force for this session.
    ecrirefichiers();
    return true;
}

// The result tells whether saving may go on, not whether the folder changed: keeping the old
// folder also gives true. On first use there is no question, and the folder is created even if the
// proposed one was left as it was.
bool parametre::prendredossier()
{
    Module11& g = programme_.g;
    // Stored absolute: a relative folder would follow the current folder of the moment.
    const std::string dossier = dossierabsolu(dossiersaisi(verscp1252(texte1_->text())), g.dossierlogiciel);
    if (!premiereutilisation()) {
        if (dossier == g.dossiereleves)
            return true;
        const Reponse reponse = boitemessage(versqstring(questiondossier(g.finligne)),
                                             versqstring(g.titremessage), Icone::question, Boutons::ouinon,
                                             Reponse::non);
        // Declining keeps the old folder, but the options chosen in the frames are still saved.
        if (reponse != Reponse::oui)
            return true;
    }
    // The empty case is tested first, so creerniveaux is never called without a folder.
    if (dossier.empty() || !creerniveaux(dossier)) {
        boitemessage(versqstring(cp1252(u8"Impossible de créer le dossier indiqué.")),
                     versqstring(g.titremessage), Icone::avertissement, Boutons::ok);
        texte1_->setFocus();
        return false;
    }
    // Assigned only once the folder exists, so a failed creation leaves the previous one in use.
    g.dossiereleves = dossier;
    return true;
}

void parametre::ecrirefichiers()
{
    Module11& g = programme_.g;
    // Both files receive the same parameters, and each has its own retries: giving up on the first
    // does not prevent the second from being written.
    for (const char* nom : {"defaut", "defaut1"}) {
        const std::string chemin = g.dossierlogiciel + nom;
        ecrireparametres(g, chemin);
        // ecrireparametres reports through g.codeerreur, tested before the message box, so nothing
        // is shown after a success. The loop ends when a write succeeds or the user stops
        // retrying.
        while (g.codeerreur != 0
               && boitemessage(versqstring(echececriture(chemin, g.finligne)), versqstring(g.titremessage),
                               Icone::avertissement, Boutons::reessayerannuler)
                      == Reponse::reessayer)
            ecrireparametres(g, chemin);
    }
}

}
