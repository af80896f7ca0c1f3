#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>

// One LOTES row: one entry of a lot into a branch's stock (which document
// brought which lot code, with its manufacture and expiry dates), the
// quantity that came in and what of it is written off and reserved; or,
// read grouped, a whole lot (every entry of one branch, product and lot
// code) with those quantities summed. Written-off and reserved quantities
// are kept by the database from the lot movements (LOTEMOVBAIXA).
//
// Dates are written as days; "no date" (the zero date) as the zero date.
// QtdeNFEntrada (the lot quantity of an entry invoice line) and
// ReferenciaProd (for the screens) are no columns.
class TLotes {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, Tipomov, {})
    MOVANTA_COLUNA(QString, CodFornec, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(QString, CodProd, {})
    MOVANTA_COLUNA(QString, Codlote, {})
    MOVANTA_COLUNA(QDateTime, Dt_fabricacao, {})
    MOVANTA_COLUNA(QDateTime, Dt_validade, {})
    MOVANTA_COLUNA(QDateTime, Dt_entrada, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Preco, 0)
    MOVANTA_COLUNA(double, Qtdebaixada, 0)
    MOVANTA_COLUNA_F(double, QtdeNFEntrada, 0, "fora")
    MOVANTA_COLUNA(double, Percgerminacao, 0)
    MOVANTA_COLUNA(QString, Partida, {})
    MOVANTA_COLUNA(QString, Numdocorig, {})
    MOVANTA_COLUNA(QString, Codfabr, {})
    MOVANTA_COLUNA(double, Precovenda, 0)
    MOVANTA_COLUNA(double, Precovenda2, 0)
    MOVANTA_COLUNA(double, Precovenda3, 0)
    MOVANTA_COLUNA(double, Precovenda4, 0)
    MOVANTA_COLUNA(double, QtdeReservada, 0)
    // Given by the database when the entry is inserted; older databases
    // lack the column.
    MOVANTA_COLUNA_F(int, ID, 0, "nova")
    MOVANTA_COLUNA_F(QString, ReferenciaProd, {}, "fora")

public:
    // What the entry (or the lot) has free: neither written off nor reserved.
    double QuantidadeLivre() const { return m_Quantidade - m_Qtdebaixada - m_QtdeReservada; }
};

// Lot entries or lots, in the order read or added. The rows are shared: a
// row lives while any list or movement (TLotemovbaixa) holds it, so
// emptying or dropping a list leaves the rows others hold alive.
class TColLotes : public TListaCompartilhadaDe<TLotes> {
    Q_GADGET
public:
    using TListaCompartilhadaDe<TLotes>::Adicionar;
    // A row made by the caller; the list shares it from then on.
    int Adicionar(TLotes* Lote) { return Adicionar(std::shared_ptr<TLotes>(Lote)); }
    // Takes every row out of the list.
    bool Limpar()
    {
        TListaCompartilhadaDe<TLotes>::Limpar();
        return true;
    }
    // Σ (Quantidade − Qtdebaixada) over the list; 0 for an empty list.
    double SaldoTotal() const;
};
