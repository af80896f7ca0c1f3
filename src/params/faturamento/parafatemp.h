#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// A branch's bank-slip settings for invoices: one PARAFATEMP row, keyed by
// CODEMPRESA. In force while PARAFAT's UsaParamPorFilial is 1, in place of
// PARAFAT's slip columns. The integer settings are item numbers:
// Impboletoaposfaturar 0 prints after billing, 1 not; TipoImpBoleto 0
// dot-matrix, 1 laser; TipoBoleto 0 personalised, 1 standard, 2 carnet;
// TipoMensagemBoleto 0 fixed, 1 title observation, 2 invoice number, 3 none;
// AgruparBoletos 1 groups the slips, 0 not.
//
// A new object holds empty texts and -1 ("not set") in the five integers; an
// empty Codempresa is the sign that the branch has no row.
class TParafatemp {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Bancoboletonf, {})
    MOVANTA_COLUNA(QString, Carteiraboletonf, {})
    MOVANTA_COLUNA(QString, Bancocartboletonf, {})
    MOVANTA_COLUNA(QString, Convenioboletonf, {})
    MOVANTA_COLUNA(QString, Impressoraboleto, {})
    MOVANTA_COLUNA(int, Impboletoaposfaturar, -1)
    MOVANTA_COLUNA(int, TipoImpBoleto, -1)
    MOVANTA_COLUNA(int, TipoBoleto, -1)
    MOVANTA_COLUNA(int, TipoMensagemBoleto, -1)
    MOVANTA_COLUNA(int, AgruparBoletos, -1)
    MOVANTA_COLUNA(QString, Agencia, {})
    MOVANTA_COLUNA(QString, Conta, {})
};

// Reads, inserts and updates PARAFATEMP rows on the connection given (not
// owned), in whatever transaction the caller holds there.
class TParafatempDAO : public TDaoParametros<TParafatemp> {
public:
    explicit TParafatempDAO(TSQLConnection* Conexao);

    // The branch's row as a new object (the caller owns it); for a branch
    // without a row, a new object with the initial values. Never nullptr.
    std::unique_ptr<TParafatemp> Busca(const QString& Codempresa);
    // Inserts the object as a new row; true. Raises "Ocorreu um erro ao
    // tentar inserir os dados da TParafatempDAO.\rMotivo: " and the reason.
    bool Inserir(const TParafatemp& Parafatemp);
    // Updates the row of the object's branch (its CODEMPRESA is never
    // changed); true when that row was found. Raises "Ocorreu um erro ao
    // tentar atualizar os dados da TParafatempDAO.\rMotivo: " and the reason.
    bool Atualizar(const TParafatemp& Parafatemp);
};
