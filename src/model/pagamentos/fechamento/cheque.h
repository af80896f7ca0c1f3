#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

// One cheque of a sale as the sale screens hold it, field for field the
// cheque row of a DAV. Its issue and good-for dates are texts "dd/mm/yyyy";
// setting either works out its kind: "PREDATADO" when it is good for a
// later day than it was issued, "A VISTA" otherwise, "XX" while either text
// is not a date.
class TCheque {
    Q_GADGET
    MOVANTA_COLUNA(double, Valor, 0)
public:
    QString GetDtEmissao() const { return dtEmissao_; }
    void SetDtEmissao(const QString& Texto);
    QString GetDtEntrada() const { return dtEntrada_; }
    void SetDtEntrada(const QString& Texto);
    // The first 14 characters of CnpjCpf.
    QString GetCnpjCpf() const;

    QString CodCliente;
    QString Sacado;
    QString PessoaFJ;
    QString CnpjCpf;
    QString Telefone;
    QString CodBanco;
    QString NomeBanco;
    QString CodAgencia;
    QString Conta;
    QString NumCheque;
    QString Tipo;
    QString DigAgencia;
    QString DigConta;
    QString DigCheque;
    QString Lancado;
    QString Historico;
    QString CodAdmCartao;

private:
    void DefinirTipo();

    QString dtEmissao_;
    QString dtEntrada_;
};

// The cheques of a sale; it owns them and takes no cheque twice.
class TColCheques : public TListaDe<TCheque> {
    Q_GADGET
public:
    TColCheques() : TListaDe<TCheque>(true) {}

    // Appends the cheque and answers true; a cheque of the same bank,
    // agency, account and number as a listed one is refused (and dropped)
    // with the information "Cheque já Informado!", answering false.
    bool Adicionar(std::unique_ptr<TCheque> Cheque);
    // The sum of the cheques' values; a failure is raised as "Erro ao obter
    // total geral dos cheques." + carriage return + the cause.
    double GetValorTotal() const;
};
