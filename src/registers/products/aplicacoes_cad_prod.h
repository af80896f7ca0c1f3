#pragma once

#include "registers/products/consultas_produtos_complementos.h"

#include <QList>
#include <QString>
#include <qnamespace.h>

class IPortaCadProd;
class TCustomConnection;
struct TContextoCadProd;

// The page "&Aplicações" of the product register without the window: every
// application with a tick for the product on screen, the search that
// filters the list as typed ("Iniciando" or "Contendo"), the ticking, and
// the rewrite of the product's PRODAPLIC rows from the ticks when the
// product is saved. The list is read again only after the code changed;
// ticks live in memory until the save.
class TAplicacoesCadProd {
public:
    // The grid's columns: the tick ("S"/"N") and the application's text.
    static const QString ColunaMarcada;
    static const QString ColunaAplicacao;

    TAplicacoesCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta);

    // The product code changed: the list no longer matches it.
    void CodProdChange() { desatualizada_ = true; }
    // Reads the list for the code on screen when it is stale.
    void PCarregaAplicacoes();
    void TabAplicShow();
    bool ListaAberta() const { return aberta_; }
    // The list closed (the operation abandoned): the grid is emptied, the
    // ticks made in memory are dropped and the next showing reads the list
    // again.
    void PFechaAplicacoes();

    // The search applied to the list shown (text changed, search edit left,
    // option clicked).
    void PFiltraAplicacoes();
    void edtBuscaAplicChange() { PFiltraAplicacoes(); }
    void edtBuscaAplicExit() { PFiltraAplicacoes(); }
    void rgpOpcaoPesqClick() { PFiltraAplicacoes(); }

    // Toggles the tick of the grid's current row.
    void PMarcaAplicacao();
    // A click on a cell of the grid's column (empty: the tick column).
    void dbgAplicacoesCellClick(const QString& Coluna);
    // A key pressed in the grid; true when the grid must not handle it
    // itself (Tab, Ctrl+Delete, Enter and Space are the page's).
    bool dbgAplicacoesKeyDown(int Tecla, Qt::KeyboardModifiers Modificadores);

    // Rewrites the product's PRODAPLIC rows from the ticks, every row of the
    // list whatever the search shows, on Conexao in the caller's transaction.
    // Database errors reach the caller; the grid is given back as it was.
    void PGravaListaAplic(TCustomConnection* Conexao, const QString& CodProd);

private:
    void mostrar(int Linha);
    // The index in lista_ of the grid's current row, -1 without one.
    int atual() const;

    TContextoCadProd& ctx_;
    IPortaCadProd& porta_;
    QList<produtos::TAplicacaoProduto> lista_;
    // The indexes in lista_ of the rows the search shows, in order.
    QList<int> visiveis_;
    bool aberta_ = false;
    bool desatualizada_ = true;
};
