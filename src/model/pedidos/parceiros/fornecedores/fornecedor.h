/*
 * Holds a supplier's register data as typed columns with defaults, for database code to fill and
 * callers to read through getters. The credit controller, for instance, looks a supplier up by
 * Codcliente and takes its Codfornec. The object carries data alone and runs no queries or checks.
 */
#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// A supplier: one FORNECE row. Made by its constructor, its tax
// characteristic, regime and regime detail are 99 (not informed).
class TFornecedor {
    // Gives the class a static meta-object, through which Qt code can reach declared properties by
    // name, without making it a QObject. It has to stay inside the class for that meta-object to
    // be generated.
    Q_GADGET
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(QString, Nome, {})
    MOVANTA_COLUNA(QString, Nomefantasia, {})
    MOVANTA_COLUNA(QString, Bairro, {})
    MOVANTA_COLUNA(QString, Cep, {})
    MOVANTA_COLUNA(QString, Campolivre1, {})
    MOVANTA_COLUNA(QString, Campolivre2, {})
    MOVANTA_COLUNA(QString, Cgccpf, {})
    MOVANTA_COLUNA(QString, Codcidade, {})
    MOVANTA_COLUNA(QString, Codtipo, {})
    MOVANTA_COLUNA(QString, Contacx, {})
    MOVANTA_COLUNA(QString, Contato, {})
    MOVANTA_COLUNA(QString, Ctctbred, {})
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(QString, Fax, {})
    MOVANTA_COLUNA(QString, Fone, {})
    MOVANTA_COLUNA(QString, Inscest, {})
    MOVANTA_COLUNA(QString, Observacao, {})
    MOVANTA_COLUNA(QString, Pessoa_fj, {})
    MOVANTA_COLUNA(QString, Homepage, {})
    MOVANTA_COLUNA(QString, Email, {})
    MOVANTA_COLUNA(QString, Ativo, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Celular, {})
    MOVANTA_COLUNA(QString, Inscmunicipal, {})
    MOVANTA_COLUNA(QString, Tipofornece, {})
    MOVANTA_COLUNA(double, Comissao, 0)
    MOVANTA_COLUNA(QString, Complemento, {})
    MOVANTA_COLUNA(QString, Numero, {})
    MOVANTA_COLUNA(int, Caracteristica_Tributaria, 99)
    MOVANTA_COLUNA(int, RegimeTributario, 99)
    MOVANTA_COLUNA(int, Detalhe_Regime, 99)
    // 0 common, 1 insurer.
    MOVANTA_COLUNA(int, Identificacao, 0)
};
