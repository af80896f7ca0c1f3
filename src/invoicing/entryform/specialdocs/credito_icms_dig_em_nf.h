#pragma once

class TMotorDigEmNf;

// The single "item" of an ICMS credit note ("Item Crédito ICMS"): the checks
// of its description, credit value, fiscal observations and SPED adjustment
// code, and their field exits.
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

private:
    bool preenchido(const char* Campo, const char* Mensagem);
    void aoSairComEnter(bool (TCreditoIcmsDigEmNf::*Checagem)());

    TMotorDigEmNf& m_;
};
