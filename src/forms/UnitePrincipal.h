#pragma once

#include "DecoderDisplay.h"
#include "MeasureChart.h"
#include "NotebookTable.h"
#include "TransferPoints.h"
#include "fields_UnitePrincipal.h"
#include "fields_UnitePrincipal_Comparateur.h"
#include "fields_UnitePrincipal_Decodeur.h"
#include "fields_UnitePrincipal_Fin.h"
#include "fields_UnitePrincipal_Presentation.h"
#include "fields_UnitePrincipal_Resistance.h"

#include <QWidget>

#include <array>
#include <optional>

class GraphWindow;
class MeasureTable;
class NotebookWindow;
class TBitBtn;
class TPanel;

// The main window: six pages, the converter's reference voltage and
// thresholds, and the handlers of every page. Each page's controls come from
// that page's own form description; all of them are fields of this form.
class TFicheCAN : public QWidget,
                  public Form::FicheCAN,
                  public Form::PagePresentation,
                  public Form::PageResistance,
                  public Form::PageComparateur,
                  public Form::PageDecodeur,
                  public Form::PageFin
{
    Q_OBJECT

public:
    TFicheCAN();
    ~TFicheCAN() override;

    // The panels that fill pages 0 to 4.
    TPanel *Panel6 = nullptr;  // Présentation
    TPanel *Panel5 = nullptr;  // Pont de résistance
    TPanel *Panel2 = nullptr;  // Comparateur
    TPanel *Panel1 = nullptr;  // Décodeur
    TPanel *Panel3 = nullptr;  // Montage complet

    // The complete converter's reference voltage and its four thresholds,
    // always 7/10, 5/10, 3/10 and 1/10 of it.
    int TensionRef = 10;
    double TensionA = 7.0;
    double TensionB = 5.0;
    double TensionC = 3.0;
    double TensionD = 1.0;

    // Window and navigation.
    void FormCreate(QObject *Sender);
    void PageControl1Change(QObject *Sender);

    // The decoder display groups: the decoder page's, the complete converter's.
    DecoderDisplay decoderGroup() const;
    DecoderDisplay finalGroup() const;

    // Décodeur: the five display states of the page's decoder group.
    void Bit_off();
    void BitD_on();
    void BitC_on();
    void BitB_on();
    void BitA_on();
    void VrTrackBarChange(QObject *Sender);

    // Montage complet.
    void TrackVRefChange(QObject *Sender);
    void VrTrackUChange(QObject *Sender);
    void Bit_off_final();
    void BitD_on_final();
    void BitC_on_final();
    void BitB_on_final();
    void BitA_on_final();

    // Graphe N(U): the entry on the complete converter page (Ctrl+G there)
    // and the graph window, built when first opened.
    TBitBtn *BtnGraphe = nullptr;
    void BtnGrapheClick(QObject *Sender);
    void toggleGraphe();
    GraphWindow *graphe() const;
    const TransferPoints &transferPoints() const { return m_transfer; }

    // The notebooks of the resistor ladder, comparator and decoder pages:
    // an entry on each page (Ctrl+M there), Ctrl+Entrée takes a row. Each
    // table lives while the program runs, its window built when first opened.
    enum class Carnet { Resistance, Comparateur, Decodeur };
    TBitBtn *BtnCarnetResistance = nullptr;
    TBitBtn *BtnCarnetComparateur = nullptr;
    TBitBtn *BtnCarnetDecodeur = nullptr;
    void toggleCarnet(Carnet page);
    void takeMeasure(Carnet page);
    NotebookWindow *carnet(Carnet page) const;
    MeasureTable *mesures(Carnet page);

    // F1: the keys of the page shown.
    QString keysHelp() const;
    void showKeysHelp();
    // Alt+O: the page's objectives read as one text.
    QString objectivesText() const;
    void readObjectives();

    // Pont de résistance.
    void BarValeurRefChange(QObject *Sender);
    void BarResistanceChange(QObject *Sender);

    // Comparateur.
    void comparateur();
    void VrEpChange(QObject *Sender);
    void VrEmChange(QObject *Sender);
    void btnmodif_polarisationClick(QObject *Sender);
    void setBias(const QString &plus, const QString &minus);

    // Whether the program may end now: true when no notebook holds rows the
    // student has neither saved nor copied, or when the student, asked,
    // saved them or chose to leave them.
    bool mayEnd();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showFirstValuesInUsersNumbers();
    void openToReaders();
    void answerReaders();
    QString comparatorAnswer() const;
    void connectPresentation();
    void connectResistance();
    void connectComparateur();
    void connectDecodeur();
    void connectFin();
    void connectGraphe();
    void connectAide();
    void connectCarnets();
    std::optional<Carnet> activeCarnet() const;
    bool converterNotebookMeant() const;
    QList<NotebookTable::Column> carnetColumns(Carnet page) const;
    std::optional<MeasureChart> carnetChart(Carnet page) const;
    void showTransferPointTaken();
    void showFinal(DecoderState state);
    void noteTransferPoint();
    void resetTransferPoints();

    DecoderState m_finalShown = DecoderState::Off;  // what the converter's group shows
    int m_lessonPage = 0;                           // the page shown before "Quitter"
    TransferPoints m_transfer;
    GraphWindow *m_graphe = nullptr;
    struct PageNotebook
    {
        MeasureTable *table = nullptr;
        NotebookWindow *window = nullptr;
    };
    std::array<PageNotebook, 3> m_carnets;
    // The bias voltages last confirmed, in volts, for the comparator's notebook.
    int m_biasPlus = 5;
    int m_biasMinus = 0;
};

extern TFicheCAN *FicheCAN;
