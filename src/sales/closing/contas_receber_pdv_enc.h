#pragma once

#include <QString>
#include <memory>

class TCdoperc;
class TMotorPDVEnc;

// The page "Contas a Receber" (`TabReceber`): client, term, document type,
// surcharge and value, the installments screen, the credit-limit release;
// at the closing the receivables, their integration rows, the order's
// document type and the cash rows of the part paid at once.
class TContasReceberPDVEnc {
public:
    explicit TContasReceberPDVEnc(TMotorPDVEnc& Motor);
    ~TContasReceberPDVEnc();

    // F9.
    void BtReceberClick();
    // Enter on the client box; the buttons call CodClienteExit2 directly.
    bool CodClienteExit();
    bool CodClienteExit2();
    // Enter on the term box or its lookup.
    bool CodPrazoExit();
    bool CodPrazoExit2();
    // Typing in the term box: its lookup shows the term typed.
    void CodPrazoChange();
    // The term's lookup entered with an empty code drops its list down; a
    // pick with the mouse moves on and checks the term.
    void MostraPrazoEnter();
    void MostraPrazoCloseUp(const QString& CodPrazo);
    void ValorRecEnter();
    bool ValorRecExit();
    bool FValidaValorReceber();
    void BtOkRecClick();
    void BtCancRecClick();
    void BtParcelasClick();
    // The release password of the page left: Enter asks the release; any
    // other exit (not to the request button) hides the field again.
    void SenhaLibRecExit(const QString& ProximoFoco);
    // The closing's receivables, inside its transaction: the documents,
    // their integration rows, the order's document type and the cash rows.
    void PGravaReceber();
    void PGeraIntegracaoReceber(const QString& CodEmpresa, const QString& NumDocOrig);
    // Questions the closing step asks are asked before the transaction.
    bool PerguntasAntesDaGravacao();
    void Limpar();

private:
    bool senhaLiberacaoConfere() const;
    // The operation of the counter sale (PARAPED.CodOperLanc); none when
    // it is not registered.
    std::unique_ptr<TCdoperc> operacao() const;
    // The installments by hand; DoOk: asked by the page's OK (the client is
    // checked there already).
    void parcelas(bool DoOk);
    void gravarCaixa();

    TMotorPDVEnc& m_;
    // CLIENTE.PrazoPgtoLiberado of the client looked up last.
    QString prazosCliente_;
    // A remote approval of the credit limit was found: the page is
    // released once, without the password being put in the field.
    bool liberadoRemoto_ = false;
    // The answers the closing step needs, asked before its transaction:
    // receivables for no client or the walk-in client, and the cash rows
    // of the part paid at once when the operation asks for them.
    bool gerarDocumentos_ = true;
    bool gerarCaixa_ = false;
};
