/*
 * Models a carrier as one object with a property for each TRANSPT column it covers. Each
 * MOVANTA_COLUNA gives the type, the name and the starting value, and the DAO hands the whole
 * object to the generic insert and update. Texts start empty and the one number at 0, so a column
 * left unset is written with that value.
 */
#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/mapeamento.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

// A carrier: one TRANSPT row, keyed by Codtranspt.
class TTranspt {
    // Gives Qt property data without deriving from QObject, so carriers can still be copied and
    // kept by value in a QList.
    Q_GADGET
    MOVANTA_COLUNA(QString, Codtranspt, {})
    MOVANTA_COLUNA(QString, Nome, {})
    MOVANTA_COLUNA(QString, Codemfornece, {})
    MOVANTA_COLUNA(QString, Bairro, {})
    MOVANTA_COLUNA(QString, Cadfornecedor, {})
    MOVANTA_COLUNA(QString, Cep, {})
    MOVANTA_COLUNA(QString, Cgccpf, {})
    MOVANTA_COLUNA(QString, Codcidade, {})
    MOVANTA_COLUNA(QString, Contato, {})
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(QString, Fax, {})
    MOVANTA_COLUNA(QString, Fone, {})
    MOVANTA_COLUNA(QString, Inscest, {})
    MOVANTA_COLUNA(QString, Localatuacao, {})
    MOVANTA_COLUNA(QString, Pessoa_fj, {})
    MOVANTA_COLUNA(QString, Refcomercial, {})
    MOVANTA_COLUNA(QString, Email, {})
    MOVANTA_COLUNA(QString, Homepage, {})
    MOVANTA_COLUNA(QString, Placa, {})
    MOVANTA_COLUNA(QString, Inscmunicipal, {})
    MOVANTA_COLUNA(QString, Transporteproprio, {})
    MOVANTA_COLUNA(QString, Observacao, {})
    MOVANTA_COLUNA(int, Idtransptecom, 0)
    MOVANTA_COLUNA(QString, Integraecom, {})
    MOVANTA_COLUNA(QString, Numero, {})
};
