#pragma once

#include "refdata/consultas/cpf_cnpj_service.h"

#include <QString>

class IVisaoCadForne;
class TSQLConnection;

// The taxpayer-data service as the supplier register asks it: a company by
// its CNPJ digits. A failure raises an exception whose text is meant for the
// user.
class IConsultaCNPJFornecedor {
public:
    virtual ~IConsultaCNPJFornecedor() = default;
    virtual TJSONConsultaCNPJ ConsultaCNPJ(const QString& Cnpj) = 0;
};

// The installation's taxpayer-data service (TCPFCNPJService's shared
// instance).
class TConsultaCNPJServicoFornecedor : public IConsultaCNPJFornecedor {
public:
    TJSONConsultaCNPJ ConsultaCNPJ(const QString& Cnpj) override;
};

// What the address look-ups ask of the form beyond its controls: the
// hourglass, the postal-code search dialog, and the register's own checks
// of the CNPJ/CPF and of the city that a look-up hands over to.
class IPortaEnderecosFornecedor {
public:
    virtual ~IPortaEnderecosFornecedor() = default;
    // The hourglass on while a look-up runs.
    virtual void CursorEspera(bool Ligado) = 0;
    // "Filtro de CEP", modal: the street, district, city code, state and
    // CEP chosen (all empty when cancelled).
    virtual void FiltrarCep(QString& Rua, QString& Bairro, QString& CodCidade, QString& Estado, QString& Cep) = 0;
    // The register's CNPJ/CPF check; false after its message.
    virtual bool FValidaCGCCPF() = 0;
    // The register's city check (the code padded, of the state); false
    // after its message.
    virtual bool FValidaCidade() = 0;
};

// The address and taxpayer look-ups of the supplier register's "Dados"
// page: the address from the postal code (the web service when the
// installation enables it, else the local CEP table), the postal-code
// search dialog (F11), and the company's data from its CNPJ. A look-up never
// blocks the form: the web one fails in silence, the local table says when
// a CEP is missing, the CNPJ one shows the service's text. Works on the
// form's view and the connection given (none owned).
class TEnderecosFornecedor {
public:
    TEnderecosFornecedor(IVisaoCadForne& Visao, IPortaEnderecosFornecedor& Porta, IConsultaCNPJFornecedor& Servico,
                         TSQLConnection* Conexao);

    // The CEP button and the CEP field's exit: the web service, else the
    // local table; the focus to the number when a street came, else to the
    // street; the CEP mask put back.
    void PBuscaCep();
    void btnCepClick() { PBuscaCep(); }
    // The address from the web service; false when it is off or the look-up
    // found nothing or failed (never a message).
    bool FBuscaCepWeb();
    // The address from the local CEP table ("CEP não encontrado." when the
    // table lacks it); nothing for an empty CEP.
    void PBuscaCepLocal(const QString& Cep);
    // F11: the postal-code search dialog.
    void PFiltroEndereco();
    // The CNPJ button: the company's name, address, e-mail and phones from
    // the official records.
    void PRecuperaDadosCNPJ();
    void btnRecuperaCNPJClick() { PRecuperaDadosCNPJ(); }

private:
    // The state's cities into the city list; the city of that name (upper
    // case) into CodCidade and the list. False when the state lacks it.
    bool localizaCidade(const QString& Estado, const QString& Cidade);

    IVisaoCadForne& visao_;
    IPortaEnderecosFornecedor& porta_;
    IConsultaCNPJFornecedor& servico_;
    TSQLConnection* conexao_;
};
