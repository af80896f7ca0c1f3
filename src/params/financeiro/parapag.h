#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's payables parameters: the single PARAPAG row (the
// operations that enter and settle payable documents, the default bank,
// agency and account, what document entry asks for, how settlements make
// cash and bank entries). One property per column, named as the column and
// in the table's order, except Parcpagariguais, which holds
// PERMITEPARCELASPAGARDATASIGUAIS. The table's professional-payment and
// payroll-import columns are not carried.
class TParapag {
    Q_GADGET
    MOVANTA_COLUNA(QString, Usardtmov, {})
    MOVANTA_COLUNA(QString, Opentdocpagar, {})
    MOVANTA_COLUNA(QString, Opliqdocpagar, {})
    MOVANTA_COLUNA(QString, Numeroap, {})
    MOVANTA_COLUNA(QString, Exigeap, {})
    MOVANTA_COLUNA(QString, Entbcocart, {})
    MOVANTA_COLUNA(QString, Codcartnomi, {})
    MOVANTA_COLUNA(QString, Codcartfor, {})
    MOVANTA_COLUNA(QString, Codcartcomp, {})
    MOVANTA_COLUNA(QString, Codbancopad, {})
    MOVANTA_COLUNA(QString, Codagenpad, {})
    MOVANTA_COLUNA(QString, Contapad, {})
    MOVANTA_COLUNA(QString, Peddtentrada, {})
    MOVANTA_COLUNA(QString, Pedjurosmulta, {})
    MOVANTA_COLUNA(QString, Utdt_vencini, {})
    MOVANTA_COLUNA(QString, Infcentrocusto, {})
    MOVANTA_COLUNA(QString, Predatadolancamoviban, {})
    MOVANTA_COLUNA(QString, Liberadataemissao, {})
    MOVANTA_COLUNA(QString, Contacxjurosrel, {})
    MOVANTA_COLUNA(QString, Emitereciboliqind, {})
    MOVANTA_COLUNA(QString, Liqchgeracxunico, {})
    MOVANTA_COLUNA(int, Liqloteumdoctobanco, 0)
    MOVANTA_COLUNA(QString, Predatgerarcaixa2forma, {})
    MOVANTA_COLUNA(QString, Usafiliaisliqcheque, {})
    MOVANTA_COLUNA(QString, Manterobservacaodocto, {})
    MOVANTA_COLUNA(QString, Imprimirobsrecibo, {})
    MOVANTA_COLUNA(QString, Permiteliqdatainfemissao, {})
    MOVANTA_COLUNA_F(QString, Parcpagariguais, {}, "coluna=PERMITEPARCELASPAGARDATASIGUAIS")
    MOVANTA_COLUNA(QString, Informarhistoricoentdoc, {})
    MOVANTA_COLUNA(QString, Ent_doc_varias_filiais, {})
    MOVANTA_COLUNA(double, Txinadimplencia, 0)
    MOVANTA_COLUNA(int, PermiteCntCaixaLiquidacao, 0)
};

// Loads the PARAPAG row on the connection given (not owned), in whatever
// transaction the caller holds on it. Nothing here writes the table.
class TParapagDao : public TDaoParametros<TParapag> {
public:
    explicit TParapagDao(TSQLConnection* Conexao);

    // The first row, or nullptr when the table is empty. No column is
    // optional: a missing one, like any database error, passes to the caller
    // unchanged.
    std::unique_ptr<TParapag> Busca();
};
