#pragma once

#include <QString>

class TMotorDigEmNf;

// The configuration checks the entry form makes when it opens, when the
// payment term is accepted and when billing starts, so that an NF-e does
// not fail later: the branch's tax regime missing or contradicting the NF-e
// parameters, a clock that does not follow daylight saving, a service
// invoice without value; and two small routines of the billing start.
class TRegimeAmbienteDigEmNf {
public:
    explicit TRegimeAmbienteDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // The branch's NF-e parameters are in production.
    bool FAmbienteProducao();
    // True, after a warning, when the branch's tax regime is not set.
    bool FRegimeTributarioNaoInformado();
    // The regime contradicts the NF-e's regime code (NF-e configured only).
    bool FRegimeInconsistente();
    void PAvisaRegimeInconsistente();
    // Warns (by itself) when a cash-basis branch may not bill with the
    // typed term; the entry goes on.
    void PValidaPrazoRegimeCaixa();
    // At most once a day per installation, warns when the machine's clock
    // does not follow daylight saving.
    void PAvisaHorarioVerao();
    // A service invoice with an item or a total of zero is warned about;
    // billing goes on.
    void PAvisaValorZerado();
    bool FPedidoNaoFaturado(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido);
    // Asks the customer's fingerprint (the billing start reads the answer).
    void PLiberacaoBiometrica(const QString& CodCliente);
    // The NF-e still pending at the tax authority.
    void btnStatusNfeClick();

    // Billing asked the fingerprint release
    bool LiberacaoBiometrica() const { return liberacaoBiometrica_; }
    void DefinirLiberacaoBiometrica(bool Valor) { liberacaoBiometrica_ = Valor; }

private:
    TMotorDigEmNf& m_;
    bool liberacaoBiometrica_ = false;
};
