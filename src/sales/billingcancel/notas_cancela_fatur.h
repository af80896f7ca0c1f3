#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// The invoice rows of the order: deleted, or kept as cancelled.
class TNotasCancelaFatur {
public:
    explicit TNotasCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TNotasCancelaFatur();
    TNotasCancelaFatur(const TNotasCancelaFatur&) = delete;
    TNotasCancelaFatur& operator=(const TNotasCancelaFatur&) = delete;

    void PCancelaNFSaida(bool& Resultado, bool PreVenda, bool ReaproveitaInicial, bool PorNota, bool OpcaoNota2,
                         bool Contingencia);
    // Accounting removal for the order header (the run, before the money
    // steps) and for each invoice row (the step).
    void PExcluiLancamentosContabeis(const TPedidoc& Pedido);
    void PExcluiContabilizacaoFutura(const TPedidoc& Pedido);
    bool FNotaMultiSeries(const QString& NumNF, const QString& Serie);
    // Set by the step.
    bool TemNotas() const { return temNotas_; }
    bool NumeroNFeRegistrado() const { return !numerosNFe_.isEmpty(); }
    const QStringList& NumerosNFe() const { return numerosNFe_; }
    const QStringList& SeriesNFe() const { return seriesNFe_; }

private:
    TContextoCancelaFatur& c_;
    bool temNotas_ = false;
    QStringList numerosNFe_, seriesNFe_;
};
