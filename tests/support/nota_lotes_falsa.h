/*
 * Feeds the lot dialogs with an invoice form that has no screen behind it. Getters over public
 * fields let a test change the case, while the ones returning literals fix the order, branch and
 * product. The two lot tables live inside the object and are handed out by address, so a dialog
 * and the test work on the same rows. Rows put in by adicionar() carry the same branch and product
 * codes that CodEmpresa() and CodProd() answer.
 */
#pragma once

#include "core/interface/pesquisa/client_data_set.h"
#include "model/estoque/lotes/digitacao_nota_lotes.h"

#include <QString>

class TSQLConnection;

// The invoice entry form as the lot dialogs see it: an exit invoice of
// order "51"/"00000100" of branch "01" for product "000001" (lot-controlled,
// sold in "UN", the unit box hidden), stock moved, lot control on. Tests set
// the fields they need; the lot tables start empty.
struct NotaLotesFalsa : IDigitacaoNotaLotes {
    // The connection is only borrowed: it is stored and handed back by Conexao(), never freed
    // here, so it must outlive the dialogs that use it.
    explicit NotaLotesFalsa(TSQLConnection* Cn) : cn(Cn)
    {
        // Both tables get their columns here, before adicionar() or a dialog can look fields up by
        // name; the flag differs between the item's lots and the candidates.
        CriarTabelaLotesNota(lotes, false);
        CriarTabelaLotesNota(pesquisa, true);
    }

    TSQLConnection* Conexao() override { return cn; }
    QString TpOperacao() const override { return tpOperacao; }
    QString DevVenda() const override { return devVenda; }
    QString DevCmp() const override { return devCmp; }
    QString DevolucaoVariosPedidos() const override { return variosPedidos; }
    QString AtualEst() const override { return atualEst; }
    int AvisaNaoExisteLote() const override { return avisaNaoExisteLote; }
    int ConfLoteSaida() const override { return confLoteSaida; }
    QString ParaFatControleLote() const override { return QStringLiteral("S"); }
    QString CodEmpresa() const override { return QStringLiteral("01"); }
    QString TipoPedido() const override { return QStringLiteral("51"); }
    QString CodPedido() const override { return QStringLiteral("00000100"); }
    QString CodProd() const override { return QStringLiteral("000001"); }
    QString ProdutoControleLote() const override { return QStringLiteral("S"); }
    QString ProdutoTipoProd() const override { return QStringLiteral("P"); }
    QString ProdutoUnidadeSaida() const override { return QStringLiteral("UN"); }
    bool UnidadeVisivel() const override { return unidadeVisivel; }
    QString Unidade() const override { return unidade; }
    QString TipoPedidoDevol() const override { return tipoPedidoDevol; }
    QString CodPedidoDevol() const override { return codPedidoDevol; }
    QString CodFornecCliente() const override { return codFornecCliente; }
    // The pointers refer to members, so they are valid only while this object lives.
    TClientDataSet* MvLotesTmp() override { return &lotes; }
    TClientDataSet* MvLotesTmpPesquisa() override { return &pesquisa; }

    // A row of the item's lots (or of the candidates); dates 'YYYY-MM-DD'.
    static void adicionar(TClientDataSet& Tabela, const QString& Lote, double Quantidade,
                          const QString& Validade = QStringLiteral("2027-01-31"))
    {
        // Append opens a new row and Post closes it; the fields must be set between the two.
        // Repeated lots are not checked for here, so two calls with the same lot post two rows.
        Tabela.Append();
        Tabela.FieldByName(QStringLiteral("CODEMPRESA")).SetValue(QStringLiteral("01"));
        Tabela.FieldByName(QStringLiteral("CODPROD")).SetValue(QStringLiteral("000001"));
        Tabela.FieldByName(QStringLiteral("CODLOTE")).SetValue(Lote);
        Tabela.FieldByName(QStringLiteral("QUANTIDADE")).SetValue(Quantidade);
        Tabela.FieldByName(QStringLiteral("DT_FABRICACAO")).SetValue(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        // Validade must follow yyyy-MM-dd exactly: "2027-01-31" becomes midnight of that day,
        // while "31/01/2027" does not parse and gives an invalid date.
        Tabela.FieldByName(QStringLiteral("DT_VALIDADE"))
            .SetValue(QDateTime(QDate::fromString(Validade, QStringLiteral("yyyy-MM-dd")), QTime(0, 0)));
        Tabela.Post();
    }

    TSQLConnection* cn;
    QString tpOperacao = QStringLiteral("S");
    QString devVenda = QStringLiteral("N");
    QString devCmp = QStringLiteral("N");
    QString variosPedidos = QStringLiteral("N");
    QString atualEst = QStringLiteral("S");
    int avisaNaoExisteLote = 0;
    int confLoteSaida = 0;
    bool unidadeVisivel = false;
    QString unidade = QStringLiteral("UN");
    QString tipoPedidoDevol;
    QString codPedidoDevol;
    QString codFornecCliente;
    TClientDataSet lotes;
    TClientDataSet pesquisa;
};
