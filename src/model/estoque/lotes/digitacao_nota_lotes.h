#pragma once

#include <QString>

class TClientDataSet;
class TSQLConnection;

// What the lot dialogs read and write of the invoice entry form while it is
// open: its operation, billing parameters, order, current product, its
// in-memory lot tables and the return fields. The entry form implements it;
// the lot dialogs only call it.
class IDigitacaoNotaLotes {
public:
    virtual ~IDigitacaoNotaLotes() = default;

    // The attachment the entry form's transaction lives on: the dialogs
    // read through it, so they see the rows the form has not committed.
    virtual TSQLConnection* Conexao() = 0;

    // Operation flags (CDOPERC), each "S" or not, and its kind ("A" an
    // entry through an own document).
    virtual QString TpOperacao() const = 0;
    virtual QString DevVenda() const = 0;
    virtual QString DevCmp() const = 0;
    virtual QString DevolucaoVariosPedidos() const = 0;
    virtual QString AtualEst() const = 0;

    // Billing parameters (PARAFAT).
    virtual int AvisaNaoExisteLote() const = 0;
    virtual int ConfLoteSaida() const = 0;
    virtual QString ParaFatControleLote() const = 0;

    // The document's order (PEDIDOC).
    virtual QString CodEmpresa() const = 0;
    virtual QString TipoPedido() const = 0;
    virtual QString CodPedido() const = 0;

    // The current item's product (PRODUTO) and the item's unit box.
    virtual QString CodProd() const = 0;
    virtual QString ProdutoControleLote() const = 0;
    virtual QString ProdutoTipoProd() const = 0;
    virtual QString ProdutoUnidadeSaida() const = 0;
    virtual bool UnidadeVisivel() const = 0;
    virtual QString Unidade() const = 0;

    // The order being returned (may be blank) and the client's supplier code
    // (blank when it has none).
    virtual QString TipoPedidoDevol() const = 0;
    virtual QString CodPedidoDevol() const = 0;
    virtual QString CodFornecCliente() const = 0;

    // The item's lots (MvLotesTmp) and its candidate lots
    // (MvLotesTmpPesquisa), both made by CriarTabelaLotesNota.
    virtual TClientDataSet* MvLotesTmp() = 0;
    virtual TClientDataSet* MvLotesTmpPesquisa() = 0;
};

// Declares and opens the entry form's lot table: CODEMPRESA, TIPOMOV,
// DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, DT_FABRICACAO, DT_VALIDADE,
// DOCTOORIG and, unless it is the candidate table (Pesquisa), CODFORNEC,
// ID_ITEM and ID_ITEMIMPORTADO; ordered by expiry date, lot and origin
// document. Closing and creating it again empties it.
void CriarTabelaLotesNota(TClientDataSet& Tabela, bool Pesquisa);
