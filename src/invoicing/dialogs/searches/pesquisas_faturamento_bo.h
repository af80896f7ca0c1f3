#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class TSQLConnection;

// A customer's invoice chosen to print again: filled by the invoice lookup,
// the number empty when nothing was chosen.
struct TNota {
    QString CodCliente;
    QString NumNf;
    QString Serie;
    QString DtEmissao;  // as the list shows it
};

// The invoices of a customer in a period, for printing again.
class TLocalizaNFsBO {
public:
    struct TNotaListada {
        QString NumNf;
        QString Serie;
        QDate DtEmissao;
        double TotalNf = 0;
    };
    explicit TLocalizaNFsBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The branch's invoices of the customer issued in the period, not
    // cancelled, newest number first.
    QList<TNotaListada> Notas(const QString& CodEmpresa, const QString& CodCliente, const QDate& Inicio,
                              const QDate& Fim);
    // Whether another invoice of the same order is an NF-e (a service
    // invoice is then printed again from the NF-e's own screen).
    bool PossuiNFeVinculada(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The customer's name; empty when the code is not registered.
    QString NomeCliente(const QString& CodCliente, bool& Existe);

private:
    TSQLConnection* conexao_;
};

// The orders of a customer in a period that wait for billing in the
// several-orders screen, with their values.
class TPedidosNaoFatBO {
public:
    struct TPedidoNaoFaturado {
        QString TipoPedido;
        QString CodPedido;
        QDateTime DataPedido;
        double Valor = 0;
    };
    explicit TPedidosNaoFatBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Exit authorisations ("66") of the branch and customer dated in the
    // period, not billed, without a sales order, whose operation moves
    // stock; without PermiteImpF12 "N" the ones closed by F12 are left
    // out. The value is the order's total with IPI, its discounts, freight,
    // insurance and expenses, plus the surcharge less the exchange discount.
    QList<TPedidoNaoFaturado> Pedidos(const QString& CodEmpresa, const QString& CodCliente, const QDateTime& Inicio,
                                      const QDateTime& Fim, const QString& PermiteImpF12);

private:
    TSQLConnection* conexao_;
};

// The order search of the invoice entry form ("Pesquisa de Pedidos").
class TDataPesqBO {
public:
    enum class TSituacao { Faturados = 0, NaoFaturados = 1, Ambos = 2 };
    struct TFiltro {
        QDate Inicio;
        QDate Fim;
        TSituacao Situacao = TSituacao::Ambos;
        QString CodCliente;  // empty: any customer
        QString NumNf;       // empty: any; else contained in the invoice number
    };
    struct TPedidoPesquisado {
        QString CodEmpresa;
        QString CodPedido;
        QDateTime DataPedido;
        QString CodCliente;
        QString Nome;
        double TotalPedido = 0;
        QString Faturado;
        QString NumNf;
        QString Serie;
    };
    explicit TDataPesqBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The entry form's orders ("51") of the branch dated in the period that
    // meet the filter, by number; those the quick-order screen made ("QX")
    // are left out.
    QList<TPedidoPesquisado> Pesquisa(const QString& CodEmpresa, const TFiltro& Filtro);

private:
    TSQLConnection* conexao_;
};
