#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/mapeamento.h"
#include "model/pagamentos/cartoes/cartconcompl.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

// A card administrator or a covenant through which a sale can be paid: one
// CARTCON row. It names the customer its receivables are raised against,
// its payment term and due day, fees and rates, the bank account and cash
// accounts that receive its money and its codes in other systems, and owns
// its per-branch contract rates (CARTCONCOMPL).
//
// A new one has empty texts, zero numbers, card model -1 ("none") and an
// empty rate list; one read from the table is built without its
// constructor, so a NULL card model reads as 0.
class TCartcon {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codigo, {})
    MOVANTA_COLUNA(QString, Tipo, {})
    MOVANTA_COLUNA(QString, Nome, {})
    MOVANTA_COLUNA(double, Percdesc, 0)
    MOVANTA_COLUNA(QString, Telefone, {})
    MOVANTA_COLUNA(QString, Contato, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Observacao, {})
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA(int, Diavencimento, 0)
    MOVANTA_COLUNA(QString, Credauto, {})
    MOVANTA_COLUNA(QString, Codbanco, {})
    MOVANTA_COLUNA(QString, Codagen, {})
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA(double, Outrastxs, 0)
    MOVANTA_COLUNA(double, Vlrcomprovante, 0)
    MOVANTA_COLUNA(QString, Contacxa, {})
    MOVANTA_COLUNA(double, Taxadefl, 0)
    MOVANTA_COLUNA(int, Bandeira, 0)
    MOVANTA_COLUNA(QString, Centrocusto, {})
    MOVANTA_COLUNA(int, Diascompensacao, 0)
    MOVANTA_COLUNA(QString, Contacxaretencao, {})
    MOVANTA_COLUNA(int, Numeroparcelas, 0)
    MOVANTA_COLUNA(double, Indice, 0)
    MOVANTA_COLUNA(QString, Desativado, {})
    MOVANTA_COLUNA(QString, Cartaodebito, {})
    MOVANTA_COLUNA(double, Taxamensalantecip, 0)
    MOVANTA_COLUNA(QString, Tipocartao, {})
    MOVANTA_COLUNA(QString, Importadoportoseguro, {})
    MOVANTA_COLUNA(QDateTime, Version, {})
    MOVANTA_COLUNA(QString, Cod_conv_java, {})
    MOVANTA_COLUNA(QString, Cod_conv_plano_java, {})
    MOVANTA_COLUNA(QString, Cod_filial_java, {})
    MOVANTA_COLUNA(int, Id_filial_java, 0)
    MOVANTA_COLUNA(QString, Tipobandeira, {})
    MOVANTA_COLUNA(QString, Tipo_java, {})
    MOVANTA_COLUNA(int, Formapagamentoecom, 0)
    MOVANTA_COLUNA(int, Numeroparcelaecom, 0)
    Q_PROPERTY(TColCartconcompl* ColCartconcompl READ GetColCartconcompl)
    MOVANTA_COLUNA(int, ModeloCartao, -1)
    MOVANTA_COLUNA(int, TipoConvenio, 0)
    MOVANTA_COLUNA(int, IDOperadora, 0)
    MOVANTA_COLUNA(QString, ContaCxaAntecipacao, {})
    MOVANTA_COLUNA(int, Revisar, 0)
    MOVANTA_COLUNA_F(int, IntegraSmartTef, 0, "coluna=INTEGRA_SMART_TEF")

public:
    TCartcon() = default;
    explicit TCartcon(db::SemConstrutor) {}

    TColCartconcompl* GetColCartconcompl() const { return colCartconcompl_.get(); }
    // Replaces (and frees) the rates held.
    void SetColCartconcompl(std::unique_ptr<TColCartconcompl> Lista) { colCartconcompl_ = std::move(Lista); }

private:
    std::unique_ptr<TColCartconcompl> colCartconcompl_ = std::make_unique<TColCartconcompl>();
};
