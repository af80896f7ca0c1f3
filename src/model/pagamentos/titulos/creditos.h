#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TFiliais;
class TColCreditos;

// One CREDITOS row: a credit the store owes a customer (record kind "C",
// document of use "0" / "00000000") or one use of it (kind "M", the document
// that used it). The branch is the branch object (CODEMPRESA); the branch
// where the credit arose is CodEmpresaOrigem, written as the row's own branch
// when empty. Its three dates are written as days, "no date" as the zero
// date. Besides the columns: the part of the balance the sale being closed
// takes (ValorUtilizar) and the credit's uses, filled by the credit lookup.
// A new credit has no branch, every text empty and every number and date
// zero.
class TCreditos {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Tipodocumento, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Tiporegistro, {})
    MOVANTA_COLUNA(QString, Tipodocumentobaixa, {})
    MOVANTA_COLUNA(QString, Documentobaixa, {})
    MOVANTA_COLUNA(QDateTime, Datamovimento, datas::dataZero())
    MOVANTA_COLUNA(double, Valormovimento, 0)
    MOVANTA_COLUNA(double, Valoraproveitado, 0)
    MOVANTA_COLUNA(QString, Usualteracao, {})
    MOVANTA_COLUNA(QString, Usuarioinc, {})
    MOVANTA_COLUNA(QDateTime, Datahorainc, datas::dataZero())
    MOVANTA_COLUNA(QString, Formorigemregistro, {})
    MOVANTA_COLUNA(QString, Numvalecompras, {})
    MOVANTA_COLUNA(QDateTime, Validade, datas::dataZero())
    MOVANTA_COLUNA(double, Valorreservado, 0)
    MOVANTA_COLUNA(int, Idfechamentocaixa, 0)
    MOVANTA_COLUNA(QString, Codturno, {})
    MOVANTA_COLUNA(QString, CodEmpresaOrigem, {})

public:
    TCreditos();
    ~TCreditos();

    // Back to the state of a new credit.
    void Limpar();

    const std::shared_ptr<TFiliais>& GetFilial() const { return filial_; }
    void SetFilial(std::shared_ptr<TFiliais> Valor) { filial_ = std::move(Valor); }
    // The branch object's code; empty without a branch.
    QString CodEmpresa() const;

    double ValorUtilizar = 0;
    std::shared_ptr<TColCreditos> Movimentos;

    // What is left of the credit: its value less what has been used.
    double Saldo() const { return m_Valormovimento - m_Valoraproveitado; }

private:
    std::shared_ptr<TFiliais> filial_;
};

// Credits of a customer. The lists the DAO reads own their rows; a list
// made with Dono false only points at rows others keep (the credits a sale
// picked out of the customer's list).
class TColCreditos : public TListaDe<TCreditos> {
    Q_GADGET
public:
    explicit TColCreditos(bool Dono = true) : TListaDe<TCreditos>(Dono) {}

    // The sum of ValorUtilizar over the credit rows ("C") of the list, use
    // rows ignored; 0 for no list. A missing row is raised as "Erro ao obter
    // total de créditos utilizados." + carriage return + the cause.
    static double TotalUtilizado(const TColCreditos* Lista);
};
