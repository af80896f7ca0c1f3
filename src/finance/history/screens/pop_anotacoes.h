#pragma once

#include <QMenu>

class QAction;

// The right-button menu of the history's receivables and invoice grids:
// annotations, the fiscal documents behind the row and the settlement.
// The page that shows it sets the items before it pops up.
class TPopAnotacoes : public QMenu {
    Q_OBJECT

public:
    explicit TPopAnotacoes(QWidget* Pai);

    QAction* ExibirAnotacoes1;
    QAction* ReImprimirDanfe1;
    QAction* ReImprimirDanfeNFSe;
    QAction* ReenviarEmail1;
    QAction* EfetuarLiquidacao1;

    // Hides and disables the three fiscal items.
    void EscondeItensFiscais();
};
