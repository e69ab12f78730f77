// Lists the controls of every form as the program builds them (uic's
// generated code), for tst_designer_forms to compare with QUiLoader's.
//
// Usage: compiled_forms <form>   (the form description's name, without .ui)
//        compiled_forms --kinds  (the control kinds' table: class, header, container)

#include "ControlKinds.h"
#include "ControlList.h"
#include "FontTable.h"
#include "TPanel.h"
#include "ui_UniteModifPolarisation.h"
#include "ui_UnitePrincipal.h"
#include "ui_UnitePrincipal_Comparateur.h"
#include "ui_UnitePrincipal_Decodeur.h"
#include "ui_UnitePrincipal_Fin.h"
#include "ui_UnitePrincipal_Presentation.h"
#include "ui_UnitePrincipal_Resistance.h"

#include <QApplication>
#include <QDialog>
#include <QTextStream>

namespace {
template <class Root, class Ui> QStringList built()
{
    Root root;
    Ui ui;
    ui.setupUi(&root);
    return controlList(&root);
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FontTable::installSubstitutes();  // as the plugin does in Designer
    const QString form = app.arguments().value(1);
    QStringList lines;
    if (form == QLatin1String("--kinds")) {
        for (const ControlKinds::Kind &kind : ControlKinds::all())
            lines << QStringLiteral("%1 %2 %3")
                         .arg(kind.className(), QString::fromLatin1(kind.header),
                              kind.container ? QStringLiteral("container") : QString());
    } else if (form == QLatin1String("UnitePrincipal"))
        lines = built<QWidget, Ui::FicheCAN>();
    else if (form == QLatin1String("UnitePrincipal_Presentation"))
        lines = built<TPanel, Ui::PagePresentation>();
    else if (form == QLatin1String("UnitePrincipal_Resistance"))
        lines = built<TPanel, Ui::PageResistance>();
    else if (form == QLatin1String("UnitePrincipal_Comparateur"))
        lines = built<TPanel, Ui::PageComparateur>();
    else if (form == QLatin1String("UnitePrincipal_Decodeur"))
        lines = built<TPanel, Ui::PageDecodeur>();
    else if (form == QLatin1String("UnitePrincipal_Fin"))
        lines = built<TPanel, Ui::PageFin>();
    else if (form == QLatin1String("UniteModifPolarisation"))
        lines = built<QDialog, Ui::DlgPolarisation>();
    else {
        QTextStream(stderr) << "unknown form: " << form << '\n';
        return 2;
    }
    QTextStream(stdout) << lines.join(QLatin1Char('\n')) << '\n';
    return 0;
}
