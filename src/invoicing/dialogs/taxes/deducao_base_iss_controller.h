#pragma once

#include <QList>
#include <QString>
#include <memory>

class TNfsaidc;
class TVendaNF;

// A service sale of the billing run as the deduction dialog lists it.
struct TServicoDeducaoISS {
    int IdVenda = 0;           // its position in the run's list
    QString Descricao;         // its items' descriptions, at most 500 characters
    double Valor = 0;          // the service value before retentions
    double ValorDeducao = 0;
    QString NumNfRemessa;      // "GERADA": the remittance is issued in the same run
    QString SerieNfRemessa;
};

// A remitted product as the dialog lists it.
struct TProdutoDeducaoISS {
    QString CodProd;
    QString Descricao;
    double Valor = 0;          // the item's net total
};

// The product remittance invoice whose goods are deducted from a service
// invoice's ISS base: finding it among the issued invoices, whether another
// service invoice already refers to it, and the checks of the deduction
// dialog's fields. Keeps nothing; reads on the shared connection.
class TDeducaoBaseISSController {
public:
    static TDeducaoBaseISSController* getInstancia();

    // The issued invoice, or nullptr.
    std::shared_ptr<TNfsaidc> BuscaNFRemessa(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // Whether a service invoice's deduction already names that invoice.
    bool NFRemessaJaReferenciada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // The refusal of a deduction amount against the service's value, empty
    // when it may be kept.
    static QString VerificaValorDeducao(double Valor, double ValorServico);
    // The refusal of the remittance invoice for the service invoice's
    // customer, empty when it may be named. The series is normalised in
    // place (a number above 0 written with two digits).
    QString VerificaNFRemessa(const QString& CodEmpresa, const QString& NumNF, QString& Serie,
                              const QString& CodClienteServico);

    // One row per service sale (document kind other than 0) of Vendas, in
    // order.
    static QList<TServicoDeducaoISS> Servicos(const QList<TVendaNF*>& Vendas);
    // The items of the last goods sale (kind 0) of Vendas.
    static QList<TProdutoDeducaoISS> Produtos(const QList<TVendaNF*>& Vendas);
    // A saved row copied back into the sale at its position.
    static void Grava(const TServicoDeducaoISS& Linha, const QList<TVendaNF*>& Vendas);
    // The customer a remittance invoice must belong to: the first sale's.
    static QString ClienteServico(const QList<TVendaNF*>& Vendas);

private:
    TDeducaoBaseISSController() = default;
};
