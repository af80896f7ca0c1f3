#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// The one-to-one complement of a product (a PRODUTODETALHE row): its PIS and
// COFINS settings for sales and purchases, the Simples Nacional CSOSN, the
// codes of service invoices, the reductions of the ICMS substitution base,
// the fixed tax base value, the maximum sale price and bonus points. The
// product owns one; the tax engine and the invoice issuers read it.
class TProdutodetalhe {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Controlereceituario, {})
    MOVANTA_COLUNA(QString, Codigoatividade, {})
    MOVANTA_COLUNA(QString, Codigolistaservico, {})
    MOVANTA_COLUNA(int, Codpromocao, 0)
    MOVANTA_COLUNA(QString, Espelhomercserv, {})
    MOVANTA_COLUNA(QString, Importadoportoseguro, {})
    MOVANTA_COLUNA(double, Aliqpis, 0)
    MOVANTA_COLUNA(QString, Pis_cst, {})
    MOVANTA_COLUNA(int, Pis_st, 0)
    MOVANTA_COLUNA(double, Aliqcofins, 0)
    MOVANTA_COLUNA(QString, Cofins_cst, {})
    MOVANTA_COLUNA(int, Cofins_st, 0)
    MOVANTA_COLUNA(QString, Codcsosn, {})
    MOVANTA_COLUNA(double, Precomaxvenda, 0)
    MOVANTA_COLUNA(int, Pontobonus, 0)
    MOVANTA_COLUNA(QString, Reduzbcicmsfrete, {})
    MOVANTA_COLUNA(QString, Pisent_cst, {})
    MOVANTA_COLUNA(QString, Cofinsent_cst, {})
    MOVANTA_COLUNA(int, Pisent_st, 0)
    MOVANTA_COLUNA(int, Cofinsent_st, 0)
    MOVANTA_COLUNA(double, Aliqpisent, 0)
    MOVANTA_COLUNA(double, Aliqcofinsent, 0)
    MOVANTA_COLUNA(QString, Tributacao, {})
    MOVANTA_COLUNA(QString, Codcfps, {})
    MOVANTA_COLUNA(QString, Codigonbs, {})
    MOVANTA_COLUNA(QString, Codcidade_usonfse, {})
    MOVANTA_COLUNA(double, Percbaseredst, 0)
    MOVANTA_COLUNA(double, Percbaseredst1, 0)
    MOVANTA_COLUNA(double, Percbaseredst2, 0)
    MOVANTA_COLUNA(double, Percbaseredst3, 0)
    MOVANTA_COLUNA(double, Percbaseredst4, 0)
    MOVANTA_COLUNA(int, Incidempdobem, 0)
    MOVANTA_COLUNA(int, Tributacaomonofasica, 0)
    MOVANTA_COLUNA(double, Vlrpautafiscal, 0)
};
