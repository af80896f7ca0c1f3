#pragma once

#include <memory>

class TMotorDigEmNf;
class TNfSaidcCreditoICMS;

// The single "item" of an ICMS credit note ("Item Crédito ICMS"): the checks
// of its description, credit value, fiscal observations and SPED adjustment
// code, their field exits, the group's commands and the row of
// NFSAIDC_CREDITO_ICMS (the credit object of the document's sale). The
// header save creates the row with the key and the date in its own
// transaction; the commands only ever update it.
class TCreditoIcmsDigEmNf {
public:
    explicit TCreditoIcmsDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    bool FValidaDescricaoCredito();
    bool FValidaValorCreditoICMS();
    bool FValidaObsFiscal();
    bool FValidaCodAjusteSPED();
    void edtDescricaoExit();
    void edtVlrCreditoICMSExit();
    void edtObsFiscalExit();
    void edtCodAjusteSPEDExit();
    void btnInforClick();

    // --- commands of the group ---------------------------------------------
    void btnIncluirClick();
    void btnAlterarClick();
    void btnOKClick();
    void btnCancelarClick();
    // The items shown: the stored row read and shown, Inclusão offered while
    // there is no credit yet, Alteração once there is.
    void PMostraItemCredito();

    // --- storage -------------------------------------------------------------
    void PCarregaCreditoICMS();
    void PPreencheCreditoICMS(bool IncluiCampos);
    void PAtualizaCreditoICMS();
    void PExcluiCreditoICMS();
    void PMostraCreditoICMS();
    // The row a new header creates (key and date only), written in the
    // caller's transaction; nothing for another operation.
    void PGravaCreditoNovoCabecalho(const QString& CodEmpresa, const QString& CodPedido);

private:
    bool preenchido(const char* Campo, const char* Mensagem);
    void aoSairComEnter(bool (TCreditoIcmsDigEmNf::*Checagem)());
    bool operacaoCredito() const;
    bool faturado() const;
    bool temCredito() const;
    void habilitaGrupo(bool Editando);
    void consultaGrupo();

    TMotorDigEmNf& m_;
};
