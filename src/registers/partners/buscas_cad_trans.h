#pragma once

#include "core/interface/consulta_cep.h"
#include "refdata/consultas/cpf_cnpj_service.h"

#include <QString>
#include <functional>

class IVisaoCadTrans;
class TChecagensCadTrans;
class TConsultasTransportadoras;
struct TEstadoCadTrans;

// The web services the carrier register asks: the postal-code look-up and
// the taxpayer-data service. Each raises on a failure (the taxpayer
// service's text is meant for the user).
class IServicosCadTrans {
public:
    virtual ~IServicosCadTrans() = default;
    virtual TJSONConsultaCEP ConsultaCEP(const QString& Cep) = 0;
    virtual TJSONConsultaCNPJ ConsultaCNPJ(const QString& Cnpj) = 0;
};

// The installation's services: the registered postal-code look-up and the
// shared taxpayer-data service.
class TServicosCadTrans : public IServicosCadTrans {
public:
    TJSONConsultaCEP ConsultaCEP(const QString& Cep) override;
    TJSONConsultaCNPJ ConsultaCNPJ(const QString& Cnpj) override;
};

// The carrier register's look-ups while a carrier is typed: the address
// from the postal code (the web service first when the installation asks
// for it, the local table CEP otherwise or after it), the check of the
// postal code, and the company's data from its CNPJ.
class TBuscasCadTrans {
public:
    TBuscasCadTrans(IVisaoCadTrans& Visao, TEstadoCadTrans& Estado, TConsultasTransportadoras& Consultas,
                    TChecagensCadTrans& Checagens, IServicosCadTrans& Servicos);

    // The settings, read when asked: the web look-up on
    // (PARACAD.BuscaCEPBrasilApi), a postal code missing from the table CEP
    // refused (PARATLM.BloqueiaCepNaoCadastrado "S", read at every check).
    std::function<bool()> BuscaCepWeb = [] { return false; };
    std::function<bool()> BloqueiaCepNaoCadastrado = [] { return false; };

    void CepEnter();
    void CepExit();
    void btnCepClick() { PBuscaCep(); }
    void PBuscaCep();
    bool FBuscaCepWeb();
    void PBuscaCepLocal(const QString& Cep);
    bool FValidaCep();
    void PMascaraCep();

    void btnRecuperaCPFCNPJClick();
    void RecuperaCNPJ();

private:
    QString cepDigitado() const;
    void cidadeDaLinha(const QString& Cidade, const QString& Uf);

    IVisaoCadTrans& visao_;
    TEstadoCadTrans& estado_;
    TConsultasTransportadoras& consultas_;
    TChecagensCadTrans& checagens_;
    IServicosCadTrans& servicos_;
};
