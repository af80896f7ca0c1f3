#pragma once

#include "model/estoque/movimento/cancela_fatur.h"

#include <QList>
#include <QString>

class TSQLConnection;

// What the result lists of a billing cancellation read: stock movements,
// financing, the order's total, receivables, cash rows, cheques and the
// invoices and orders of an invoice. Reads only; the invoice tables on the
// invoice connection, the rest on the main one.
class TConsultasCancelamentoListas {
public:
    TConsultasCancelamentoListas(TSQLConnection* Conexao, TSQLConnection* ConexaoNF)
        : conexao_(Conexao), conexaoNF_(ConexaoNF)
    {
    }

    int MovimentosEstoque(const QString& CodEmpresa, const QString& CodCliente, const QString& Documento);
    bool ExisteFinanciamento(const QString& CodEmpresa, const QString& CodVenda, const QString& TipoVenda);

    struct TPedido {
        bool Existe = false;
        QString TipoPedido, CodPedido;
        double TotalPedido = 0;
    };
    // The order header that is not "X".
    TPedido Pedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // The receivables of the key; only those of a positive value with
    // SomentePositivos.
    QList<TDadosReceber> Receber(const QString& CodEmpresa, const QString& NumDocOrig, bool SomentePositivos);
    // The cash rows of the key, of CODEMPRESA (or of CODEMPRESADESPESA with
    // PorEmpresaDespesa) equal to the branch; reversed ones only with
    // ComEstornados. The account code as stored.
    QList<TDadosCaixa> Caixa(const QString& CodEmpresa, const QString& NumDocOrig, bool PorEmpresaDespesa,
                             bool ComEstornados);
    QList<TDadosCheque> Cheques(const QString& CodEmpresa, const QString& NumDocOrig);

    struct TNumeroSerie {
        QString NumNF, Serie;
    };
    // The active invoices (number and series) that list one of the orders
    // of the given invoice.
    QList<TNumeroSerie> NotasDosMesmosPedidos(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The invoices of the branch with that number and series.
    QList<TDadosNF> Notas(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // FLAGMULTISERIES of the invoice; 0 when none.
    int FlagMultiSeries(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    QList<TDadosPedidoNF> PedidosDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

private:
    TSQLConnection* conexao_;
    TSQLConnection* conexaoNF_;
};
