#include "UnitePrincipal.h"

#include "Accessibility.h"
#include "Comparator.h"

#include <memory>

// What each experiment answers, said to a screen reader after the student
// moves an input from the keyboard: the decoder's levels and code after its
// input, the code N and the comparators that switched after U, the output
// and its state after E+ or E-, the current after R, the node voltages after
// Vréf, the thresholds after the converter's Vréf.
namespace {

QString levels(const QList<TLabel *> &labels)
{
    QString shown;
    for (const TLabel *label : labels)
        shown += label->caption();
    return shown;
}

}  // namespace

void TFicheCAN::answerReaders()
{
    using Accessibility::answer;
    answer(ValeurRef, BarValeurRef, [this] {
        return tr("Va %1, Vb %2, Vc %3, Vd %4, Ve %5").arg(V5->text(), V4->text(), V3->text(), V2->text(), V1->text());
    });
    answer(ValeurR, BarResistance, [this] { return tr("courant %1").arg(AffichagemA->text()); });

    answer(VEp, VrEp, [this] { return comparatorAnswer(); });
    answer(VEm, VrEm, [this] { return comparatorAnswer(); });

    answer(VrTrackBar, VrTrackBar, [this] {
        return tr("niveaux A B C D : %1, code %2")
            .arg(levels({LabelA, LabelB, LabelC, LabelD}).split(QString(), Qt::SkipEmptyParts).join(u' '),
                 VrCounter1->shownText());
    });

    answer(AffichageVref, TrackVRef, [this] {
        return tr("seuils Va %1, Vb %2, Vc %3, Vd %4").arg(Va->text(), Vb->text(), Vc->text(), Vd->text());
    });
    // The comparators that switched since the last answer: the student
    // hears which threshold U has just crossed.
    auto before = std::make_shared<QString>(levels({LabelAf, LabelBf, LabelCf, LabelDf}));
    answer(VU, VrTrackU, [this, before] {
        const QString now = levels({LabelAf, LabelBf, LabelCf, LabelDf});
        QStringList switched;
        for (int i = 0; i < now.size() && i < before->size(); ++i)
            if (now.at(i) != before->at(i))
                switched << tr("comparateur %1 à %2").arg(QChar(u'A' + i), now.at(i));
        *before = now;
        const QString code = tr("code N %1").arg(VrE0E1E2f->shownText());
        return switched.isEmpty() ? code : code + QStringLiteral(", ") + switched.join(QStringLiteral(", "));
    });
}

QString TFicheCAN::comparatorAnswer() const
{
    switch (Comparator::output(VrEp->position(), VrEm->position())) {
    case Comparator::Output::PositiveRail:
        return tr("sortie Vs %1, saturée en haut").arg(Vs->text());
    case Comparator::Output::NegativeRail:
        return tr("sortie Vs %1, saturée en bas").arg(Vs->text());
    case Comparator::Output::Zero:
        break;
    }
    return tr("sortie Vs %1, entrées égales").arg(Vs->text());
}
