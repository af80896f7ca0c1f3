#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDate>
#include <QString>
#include <memory>

// Register J2 kept for the counter program's fiscal printer: one item of an
// invoice issued by this system (one ECF_REGISTROJ2 row, found by branch,
// invoice number, series and the three-digit item number). The ID is given
// by the database when the row is first written.
class TEcf_registroj2 {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Cnpj, {})
    MOVANTA_COLUNA(QDate, Dataemissao, {})
    MOVANTA_COLUNA(QString, Item, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(QString, Unidade, {})
    MOVANTA_COLUNA(double, Valorunit, 0)
    MOVANTA_COLUNA(double, Descitem, 0)
    MOVANTA_COLUNA(double, Acrescitem, 0)
    MOVANTA_COLUNA(double, Valortotliq, 0)
    MOVANTA_COLUNA(QString, Totalizadorparc, {})
    MOVANTA_COLUNA(int, Casasdecquant, 0)
    MOVANTA_COLUNA(int, Casasdecvalor, 0)
    MOVANTA_COLUNA(QString, Numnotafiscal, {})
    MOVANTA_COLUNA(QString, Serienotafiscal, {})
    MOVANTA_COLUNA(QString, Chaveacesso, {})
    MOVANTA_COLUNA(QString, Tipodoc, {})
};

// The J2 rows of an invoice; the list owns them, the caller owns the list.
class TColEcf_registroj2 : public TListaDe<TEcf_registroj2> {
    Q_GADGET
public:
    TColEcf_registroj2() : TListaDe<TEcf_registroj2>(true) {}
    TEcf_registroj2* Get(int Indice) const { return GetItem(Indice); }
    int Add(std::unique_ptr<TEcf_registroj2> Item) { return Adicionar(Item.release()); }
};
