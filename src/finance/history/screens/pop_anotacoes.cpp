/*
 * Fills the history's context menu with five named actions, which stay reachable through public
 * pointers so that the page showing it can adjust them. One method takes the fiscal actions away
 * together.
 */
#include "finance/history/screens/pop_anotacoes.h"

#include <QAction>

using namespace Qt::Literals::StringLiterals;

namespace {

QAction* item(QMenu& Menu, const QString& Nome, const QString& Texto)
{
    QAction* a = Menu.addAction(Texto);
    // The object name lets the action be found by name among the menu's children.
    a->setObjectName(Nome);
    return a;
}

}  // namespace

TPopAnotacoes::TPopAnotacoes(QWidget* Pai) : QMenu(Pai)
{
    setObjectName(u"PopAnotacoes"_s);
    ExibirAnotacoes1 = item(*this, u"ExibirAnotacoes1"_s, u"&Exibir Anotações"_s);
    ReImprimirDanfe1 = item(*this, u"ReImprimirDanfe1"_s, u"Re&imprimir DANFE (NF-e)"_s);
    ReImprimirDanfeNFSe = item(*this, u"ReImprimirDanfeNFSe"_s, u"Reimprimir DANFE (NFS-e)"_s);
    ReenviarEmail1 = item(*this, u"ReenviarEmail1"_s, u"Reenviar Email"_s);
    EfetuarLiquidacao1 = item(*this, u"EfetuarLiquidacao1"_s, u"Efetuar Liquidação"_s);
    // Starts greyed out; it cannot be chosen until a caller enables it.
    EfetuarLiquidacao1->setEnabled(false);
}

void TPopAnotacoes::EscondeItensFiscais()
{
    for (QAction* a : {ReImprimirDanfe1, ReImprimirDanfeNFSe, ReenviarEmail1}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
}
