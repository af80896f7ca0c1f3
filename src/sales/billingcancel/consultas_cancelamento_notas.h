#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TSQLConnection;

// The NF-e complement of an invoice as the cancellation weighs it.
struct TComplementoNFeNota {
    bool Existe = false;
    bool StatusNulo = true;
    QString NumNF, Status, MotivoCanc;
};

// One invoice item as the ICMS given back reads it.
struct TItemIcmsNota {
    double AliqIcm = 0, BaseIcm = 0, Quantidade = 0, AliqIpi = 0, PrecoUnit = 0, DescontoVlr = 0;
};

// The invoice with what its ICMS given back needs: the header's discount,
// the customer's person kind and state, the operation and the items.
struct TDadosIcmsNota {
    double DescontoPerc = 0;
    QString PessoaFJ, EstadoCliente, CodOper;
    QList<TItemIcmsNota> Itens;
};

// The invoice-row reads of the billing cancellation over several tables or
// for one value. Each runs a statement of its own in the caller's
// transaction, on the connection it is given.
class TConsultasCancelamentoNotas {
public:
    // NUMERONF (trimmed) of the first incoming invoice of the branch that
    // names NumNF as its outgoing invoice and comes from the supplier linked
    // to the customer; empty when none.
    static QString NotaEntradaVinculada(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                        const QString& CodCliente);
    // Whether the invoice is linked to orders (NFEPEDI).
    static bool NotaTemPedidos(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                               const QString& Serie);
    // The invoices (number, series) of the branch linked to any order the
    // invoice is linked to, the invoice itself included, each once.
    static QList<QPair<QString, QString>> NotasDosMesmosPedidos(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                                const QString& NumNF, const QString& Serie);
    // The service series of the branch (FILIAISSERIESERVICO).
    static QStringList SeriesServico(TSQLConnection* Conexao, const QString& CodEmpresa);
    // Whether the invoice's RPS (its first LOTENFSE row, with its batch's
    // COMPLNFSE row) never reached the city: no NFS-e number and, by
    // default, neither an error list nor a protocol on the batch; PorStatus
    // asks for the RPS's status 7 instead. False without the rows.
    static bool RpsNaoEmitido(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                              const QString& SerieNF, bool PorStatus);
    // The invoice's NF-e complement, its series as given or zero-filled to
    // two digits (the NF-e send keeps either).
    static TComplementoNFeNota ComplementoNFe(TSQLConnection* Conexao, const QString& CodEmpresa,
                                              const QString& NumNF, const QString& Serie);
    // The invoice with its items, customer and operation.
    static TDadosIcmsNota DadosIcmsNota(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                        const QString& Serie);
    // Whether an item of the invoice is a product whose ICMS base is not
    // reduced on freight (PRODUTODETALHE.REDUZBCICMSFRETE "N").
    static bool TemProdutoSemReducaoFrete(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                          const QString& Serie);
    // FLAGMULTISERIES of the invoice is 1; false without the invoice.
    static bool NotaMultiSeries(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                const QString& Serie);
};
