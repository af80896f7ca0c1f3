#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>

// An entry invoice whose ICMS ST a return to the supplier claims back (a
// RESTITUICAOICMSSTENTDEV row), with the supplier's CNPJ/CPF and the entry
// NF-e's access key; Idrestituicaoicmsstdev is the restitution it belongs
// to. The database numbers a row inserted with Id 0.
class TRestituicaoicmsstentdev {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnfdevolucao, {})
    MOVANTA_COLUNA(QString, Serienfdevolucao, {})
    MOVANTA_COLUNA(QString, Numnfentrada, {})
    MOVANTA_COLUNA(QString, Codfornecnfentrada, {})
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(int, Idrestituicaoicmsstdev, 0)
    MOVANTA_COLUNA(QString, Chavenfeentrada, {})
    MOVANTA_COLUNA(QString, Cgccpfentrada, {})
};

// The entry invoices of a restitution; the list owns them.
class TColRestituicaoicmsstentdev : public TListaDe<TRestituicaoicmsstentdev> {
    Q_GADGET
public:
    TColRestituicaoicmsstentdev() : TListaDe(true) {}
    int Add(std::unique_ptr<TRestituicaoicmsstentdev> Linha) { return Adicionar(Linha.release()); }
};
