#pragma once

#include "core/interface/visao_controles.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// "Redistribuição de Trocas na Entrega" as its engine sees it: the named
// controls, the orders grid and the items grid the engine keeps (shown again
// after each change, with the row of the cursor), the columns that follow the
// mode, and the end of the dialog.
class IVisaoRedistribuicaoEntregas : public IVisaoControles {
public:
    // Columns of the items grid, in this order.
    enum TColunaItem { ColProduto, ColDescricao, ColLote, ColTipo, ColData, ColStatus, ColSaldo, ColQuantidade };
    static constexpr int kColunasItens = 8;

    virtual void DefinirTitulo(const QString& Titulo) = 0;
    // One row per order ("Filial", "Tipo", "Cod.Pedido").
    virtual void MostrarPedidos(const QList<QStringList>& Linhas, int Atual) = 0;
    // One row per delivery item of the shown order, painted on its status
    // colour (invalid: the default one).
    virtual void MostrarItens(const QList<QStringList>& Linhas, const QList<QColor>& Cores, int Atual) = 0;
    virtual void DefinirTituloColuna(int Coluna, const QString& Titulo) = 0;
    // Hiding or showing a column; showing the lot column widens the dialog
    // by its width.
    virtual void MostrarColuna(int Coluna, bool Sim) = 0;
    // Both grids read only (consult mode).
    virtual void DefinirSomenteLeitura(bool Sim) = 0;
    // Closes the dialog; Aceito: the redistribution was accepted.
    virtual void Fechar(bool Aceito) = 0;
};
