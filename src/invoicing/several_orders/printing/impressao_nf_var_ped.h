#pragma once

#include <QString>
#include <QStringList>

class IDialogosNfVarPed;
class TMotorNfVarPed;

// The printing of the several-orders invoices on pre-printed forms: those
// of the last billing, or an invoice issued earlier printed again.
class TImpressaoNfVarPed {
public:
    explicit TImpressaoNfVarPed(TMotorNfVarPed& Motor) : m_(Motor) {}

    // The invoices a billing wrote, in print order, with their series; the
    // series of its service invoices and whether it made one. When the
    // branch's NF-e runs in production, or the services of a branch
    // without NFS-e go on the continuous form that the layout prints them
    // on, only the service invoices of the billing are printed.
    void DefineNotasImpressao(const QStringList& Notas, const QStringList& Series, const QString& SerieServico,
                              bool GerouServico);
    // Prints them: "S" in USAIMPRESSAONFNOVA hands both lists to the invoice
    // print module; otherwise the screen's own layout walk prints them
    // (TImpressaoFormularioNfVarPed). "C" in the destination asked stops the
    // printing only. Reads only.
    void PImprimeNota(IDialogosNfVarPed& Dialogos);
    bool FSomenteServicosImpressao();
    // "&Reimpressão": an invoice issued earlier printed again; writes
    // nothing and leaves the series "U" and the screen cleared.
    void BtReimpressaoClick(IDialogosNfVarPed& Dialogos);

    // The invoices of the last billing (or of a reprint).
    const QStringList& NotasImpressao() const { return NotasImpressao_; }
    // The order (type, code) of the invoice last reprinted.
    const QStringList& PedidoReimpressao() const { return PedidoReimpressao_; }

private:
    TMotorNfVarPed& m_;
    QStringList NotasImpressao_;
    QStringList SeriesImpressao_;
    QString SerieServicoImpressao_;
    bool GerouServicoImpressao_ = false;
    QStringList PedidoReimpressao_;
};
