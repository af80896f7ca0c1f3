#pragma once

#include "refdata/consultas/cpf_cnpj_service.h"

#include <QString>

class IPortaEnderecosCliente;
class IVisaoCadClie;
class TChecagensCamposCliente;
class TEnderecosCliente;

// The taxpayer-data service as the customer register asks it: a company by
// its CNPJ digits, a person by CPF digits and birth date ("YYYY-MM-DD").
// A failure raises an exception whose text is meant for the user.
class IConsultaCPFCNPJCliente {
public:
    virtual ~IConsultaCPFCNPJCliente() = default;
    virtual TJSONConsultaCNPJ ConsultaCNPJ(const QString& Cnpj) = 0;
    virtual TJSONConsultaCPF ConsultaCPF(const QString& Cpf, const QString& DataNascimento) = 0;
};

// The installation's taxpayer-data service (TCPFCNPJService's shared
// instance).
class TConsultaCPFCNPJServico : public IConsultaCPFCNPJCliente {
public:
    TJSONConsultaCNPJ ConsultaCNPJ(const QString& Cnpj) override;
    TJSONConsultaCPF ConsultaCPF(const QString& Cpf, const QString& DataNascimento) override;
};

// The button by the CNPJ/CPF field: fills the screen from the official
// records of the number typed, a company's name, fantasy name, address,
// e-mail and phones, or a person's name and birth date. Nothing is saved
// until the user confirms the record. Works on the form's view, its field
// checks and addresses (none owned).
class TConsultaCNPJCliente {
public:
    TConsultaCNPJCliente(IVisaoCadClie& Visao, IPortaEnderecosCliente& Porta, TChecagensCamposCliente& Campos,
                         TEnderecosCliente& Enderecos, IConsultaCPFCNPJCliente& Servico);

    // By the person type: "J" the company's look-up, "F" the person's;
    // otherwise the user is asked for the type first.
    void btnRecuperaCPFCNPJClick();
    void PConsultaCNPJ();
    void PConsultaCPF();
    // With "Endereço único", the NF-e, billing and delivery addresses are
    // emptied (the save copies the main one into them again).
    void PLimpaEnderecosSecundarios();

    // "YYYY-MM-DD" as "DD/MM/YYYY"; an unreadable date raises an exception.
    static QString FConverteDataISO(const QString& Texto);

private:
    IVisaoCadClie& visao_;
    IPortaEnderecosCliente& porta_;
    TChecagensCamposCliente& campos_;
    TEnderecosCliente& enderecos_;
    IConsultaCPFCNPJCliente& servico_;
};
