#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>

// One event of a payable document: a MOVIPAG row, keyed by the document
// (Codempresa, Tipodocto, Coddocto, Codfornec), Numord and Tipomov ("1"
// entry, "4" payment). Datahora is the moment written "ddmmyyyyhhMM". The
// dates are days; a date not given is stored as no date (NULL). A new row is
// empty.
class TMovipag {
    Q_GADGET
    MOVANTA_TABELA("dia")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipodocto, {})
    MOVANTA_COLUNA(QString, Coddocto, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(QString, Numord, {})
    MOVANTA_COLUNA(QString, Tipomov, {})
    MOVANTA_COLUNA(QDateTime, Dt_movimento, {})
    MOVANTA_COLUNA(QDateTime, Dt_vencimento, {})
    MOVANTA_COLUNA(double, Valordesc, 0)
    MOVANTA_COLUNA(double, Valormov, 0)
    MOVANTA_COLUNA(double, Jurosmulta, 0)
    MOVANTA_COLUNA(QString, Numdocpgto, {})
    MOVANTA_COLUNA(QString, Codbancopgto, {})
    MOVANTA_COLUNA(QString, Codagenpgto, {})
    MOVANTA_COLUNA(QString, Contapgto, {})
    MOVANTA_COLUNA(QString, Nomebancopgto, {})
    MOVANTA_COLUNA(QString, Sist_manu, {})
    MOVANTA_COLUNA(QString, Contacxa, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QString, Datahora, {})
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(QString, Codformapgto, {})
    MOVANTA_COLUNA(QString, Estornado, {})
    MOVANTA_COLUNA(QString, Numord2, {})
    MOVANTA_COLUNA(int, Ordemliqpagar, 0)
    MOVANTA_COLUNA(QString, Observacao, {})
};

// Movements of payable documents gathered to be written together. The list
// holds its rows without owning them: whoever made them frees them.
class TColMovipag : public TListaDe<TMovipag> {
    Q_GADGET
public:
    TColMovipag() : TListaDe<TMovipag>(false) {}
};
