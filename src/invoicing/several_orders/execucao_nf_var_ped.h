#pragma once

#include <QString>
#include <QStringList>

class IDialogosNfVarPed;
class TMotorNfVarPed;
struct TDadosFaturamentoNfVarPed;

// The billing run of the several-orders screen: the checks, the billing
// transaction (the invoices on paper, the merged order when no invoice is
// issued, or the electronic run) and what follows its commit.
class TExecucaoNfVarPed {
public:
    explicit TExecucaoNfVarPed(TMotorNfVarPed& Motor) : m_(Motor) {}

    // "&Faturar": the dashes of the additional data made plain, then the run.
    void BtFaturaClick(IDialogosNfVarPed& Dialogos);
    // The whole run: the checks, the billing transaction (paper invoices or
    // the merged order) and what follows its commit. Any failure is shown;
    // nothing of a failed run is kept.
    void PExecutaFaturamento(IDialogosNfVarPed& Dialogos);
    // How a failed run is told: an item of the signed NF-e named by its
    // code, a signing without root node sent to the certificate binding,
    // anything else with its reason.
    void PTrataFalhaFaturamento(const QString& Mensagem, IDialogosNfVarPed& Dialogos);
    // The checks before a billing; false after the refusal's message.
    bool FValidaFaturamento(IDialogosNfVarPed& Dialogos);
    // The electronic run after its checks: the emission's and the billing's.
    void PFaturaEletronica(IDialogosNfVarPed& Dialogos);
    // The checks of a paper run, the billing transaction and, after its
    // commit, the screen back to its empty state.
    void PValidaEFaturaSelecao(IDialogosNfVarPed& Dialogos);
    // The billing transaction and what follows its commit; reports through
    // messages. True when it committed.
    bool PFaturaSelecao(IDialogosNfVarPed& Dialogos);
    // Raises when the branch's data an invoice needs are blank.
    void PValidaDadosFilial();
    // No marked order has a service item.
    bool FSemItensServico();
    // What the screen holds for the billing, read from its fields.
    TDadosFaturamentoNfVarPed FDadosFaturamento();

    // The invoices (number, series) the last billing on paper wrote.
    const QStringList& NotasGeradas() const { return NotasGeradas_; }
    // The code of the merged order of the last billing without invoice.
    const QString& CodPedidoAgrupado() const { return CodPedidoAgrupado_; }
    // A billing is running: the screen cannot be closed.
    bool FaturamentoEmAndamento() const { return Faturando_; }

private:
    TMotorNfVarPed& m_;
    QStringList NotasGeradas_;
    QStringList SeriesGeradas_;
    QString CodPedidoAgrupado_;
    bool Faturando_ = false;
    // A run with a document on paper beside electronic ones gives the
    // pre-sales' reservations back inside its billing.
    bool LiberaReservasNoFaturamento_ = false;
    // A paper billing is under way: a second one does not start.
    bool GuardaFaturamento_ = false;
};
