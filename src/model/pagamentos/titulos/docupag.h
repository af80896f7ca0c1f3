#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>

// A payable document: one DOCUPAG row, an amount a branch owes a supplier,
// keyed by Codempresa, Tipodocto, Coddocto and Codfornec. Situacao is "1"
// while open and "2" once paid; its entry and payments are MOVIPAG rows. The
// dates are days; a date not given is stored as no date (NULL).
class TDocupag {
    Q_GADGET
    MOVANTA_TABELA("dia")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipodocto, {})
    MOVANTA_COLUNA(QString, Coddocto, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(QString, Codmoeda, {})
    MOVANTA_COLUNA(double, Valordocto, 0)
    MOVANTA_COLUNA(double, Valordesc, 0)
    MOVANTA_COLUNA(double, Valorpago, 0)
    MOVANTA_COLUNA(double, Jurosmulta, 0)
    MOVANTA_COLUNA(double, Jurosmultabo, 0)
    MOVANTA_COLUNA(QDateTime, Dt_emissao, {})
    MOVANTA_COLUNA(QDateTime, Dt_vencimento, {})
    MOVANTA_COLUNA(QString, Situacao, {})
    MOVANTA_COLUNA(QString, Sist_manu, {})
    MOVANTA_COLUNA(QString, Contacxa, {})
    MOVANTA_COLUNA(QString, Emitiuap, {})
    MOVANTA_COLUNA(QString, Numeroap, {})
    MOVANTA_COLUNA(QString, Tipocontabil, {})
    MOVANTA_COLUNA(QString, Historico, {})
    MOVANTA_COLUNA(QString, Codbcopgto, {})
    MOVANTA_COLUNA(QString, Codcart, {})
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(QString, Numord, {})
    MOVANTA_COLUNA(QString, Ordem, {})
    MOVANTA_COLUNA(QDateTime, Dt_entrada, {})
    MOVANTA_COLUNA(QDateTime, Dt_vencini, {})
    MOVANTA_COLUNA(QDateTime, Datateste, {})
    MOVANTA_COLUNA(QString, Centrocusto, {})
    MOVANTA_COLUNA(QString, Doctorecebido, {})
    MOVANTA_COLUNA(QString, Doctofornec, {})
    MOVANTA_COLUNA_F(QString, Anotacoes, {}, "blob")
    MOVANTA_COLUNA(int, Codproj, 0)
    MOVANTA_COLUNA(QString, Abateuprevisao, {})
};

// Payable documents gathered by a caller that keeps them: the list does not
// free them.
class TColDocupag : public TListaDe<TDocupag> {
    Q_GADGET
public:
    TColDocupag() : TListaDe<TDocupag>(false) {}
    int Adiciona(TDocupag* Item) { return Adicionar(Item); }
};
