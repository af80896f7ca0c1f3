#pragma once

#include <QString>

class IDialogosNfVarPed;
class TColVendaNF;
class TMotorNfVarPed;

// The money side of a billing of several orders: whether the bank
// integration is wanted, the digital-wallet payments of an order billed
// again, and what follows a billing: the duplicatas of the invoice's
// receivables and its bank slips.
class TFinanceiroNfVarPed {
public:
    explicit TFinanceiroNfVarPed(TMotorNfVarPed& Motor) : m_(Motor) {}

    // "Deseja gerar integração bancária?", asked once per run.
    void PPerguntaIntegracaoBancaria();
    // 0 not asked, 1 yes, 2 no.
    int IntegracaoBancaria() const { return IntegracaoBancaria_; }
    // The end of a run: the next one asks again.
    void EsqueceIntegracaoBancaria() { IntegracaoBancaria_ = 0; }
    // The order's digital-wallet payments deleted (nothing with a key
    // blank); a failure raised with "Ocorreu uma falha ao recriar o
    // pagamento digital.".
    void PExcluiPagamentoDigital(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // After an electronic run: the duplicatas and bank slips of the goods
    // invoice on the screen; a duplicata that cannot be printed is told and
    // no slip follows. Documentos (none: neither kind) tell the slips'
    // document type.
    void PImprimeBoletos(IDialogosNfVarPed& Dialogos, const TColVendaNF* Documentos);
    // After a paper run: the same for the invoice printed; a failure of
    // the duplicatas is raised.
    void PImprimeDuplicatasBoletosPapel(IDialogosNfVarPed& Dialogos, const TColVendaNF* Documentos);
    // The duplicatas of the receivables of NumDocOrig, after the print
    // destination "DUPLINF": one per receivable, or one for the whole
    // invoice when the sale settings ask for it.
    void PEmiteDuplicata(IDialogosNfVarPed& Dialogos, const QString& NumDocOrig);

private:
    // Duplicatas and slips of the receivables of NumDocOrig, the slips
    // looked up by Padrao.
    void imprimeDuplicatasBoletos(IDialogosNfVarPed& Dialogos, const QString& NumDocOrig, const QString& Padrao,
                                  bool MostraFalhaDuplicata, const TColVendaNF* Documentos);

    TMotorNfVarPed& m_;
    int IntegracaoBancaria_ = 0;
};
