#pragma once

#include "core/db/coluna_modelo.h"

#include <QObject>

#include <QString>

// What the user is told for an answer of the tax authority: the rule's text
// and a friendlier advice, per status code or per XML tag name (one
// MENSAGENSNFE row).
class TMensagemnfe {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codigo, {})
    MOVANTA_COLUNA(QString, Tipo, {})
    MOVANTA_COLUNA_F(QString, DescricaoRegra, {}, "coluna=DESCRICAO_REGRA,blob")
    MOVANTA_COLUNA_F(QString, MensagemAmigavel, {}, "blob")
};
