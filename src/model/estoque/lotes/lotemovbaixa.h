#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "model/estoque/lotes/lotes.h"

#include <QDateTime>
#include <QString>
#include <memory>

// One LOTEMOVBAIXA row: what one document line takes from one lot. It
// carries the quantity the line has written off, the quantity it only
// reserves while the document is edited and the quantity expected once a
// reservation was released; the database turns these rows into the
// written-off and reserved totals of the lot's entries (LOTES).
//
// Lote is the lot entry or lot group the row draws on, shared with whoever
// else holds it; it is no column. Dates are written as days, "no date" as
// the zero date. ID_Lote and the columns of a lot change were added by later
// upgrades and are read and written only where the table has them.
class TLotemovbaixa {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, Tipomov, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(QString, CodProd, {})
    MOVANTA_COLUNA(QString, CodCliente, {})
    MOVANTA_COLUNA(QDateTime, Dt_movimento, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Quantenviadacons, 0)
    MOVANTA_COLUNA(double, Quantfatemcons, 0)
    MOVANTA_COLUNA(QString, Doctoorig, {})
    MOVANTA_COLUNA(int, Id_item, 0)
    MOVANTA_COLUNA(double, Quantreservada, 0)
    MOVANTA_COLUNA(QString, Codlote, {})
    MOVANTA_COLUNA(double, QuantPrevista, 0)
    MOVANTA_COLUNA_F(int, ID_Lote, 0, "nova")
    MOVANTA_COLUNA(QDateTime, Dt_Fabricacao, {})
    MOVANTA_COLUNA(QDateTime, Dt_Validade, {})
    MOVANTA_COLUNA_F(QString, CodLoteOrigem, {}, "nova")
    MOVANTA_COLUNA_F(QDateTime, DataAlteracaoLote, {}, "nova")
    MOVANTA_COLUNA_F(QString, HoraAlteracaoLote, {}, "nova")
    MOVANTA_COLUNA_F(QString, UsuarioQueAlterouLote, {}, "nova")

public:
    const std::shared_ptr<TLotes>& GetLote() const { return lote_; }
    void SetLote(std::shared_ptr<TLotes> Valor) { lote_ = std::move(Valor); }

private:
    std::shared_ptr<TLotes> lote_;
};

// Lot movements in the order read or added, shared with whoever else holds
// them: emptying or dropping the list leaves the rows others hold alive.
class TColLotemovbaixa : public TListaCompartilhadaDe<TLotemovbaixa> {
    Q_GADGET
public:
    using TListaCompartilhadaDe<TLotemovbaixa>::Adicionar;
    // A row made by the caller; the list shares it from then on.
    int Adicionar(TLotemovbaixa* Mov) { return Adicionar(std::shared_ptr<TLotemovbaixa>(Mov)); }
};
