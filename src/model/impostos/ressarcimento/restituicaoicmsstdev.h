#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TColRestituicaoicmsstentdev;

// The ICMS ST restitution of a return to the supplier (a
// RESTITUICAOICMSSTDEV row): the return document, its invoice and NF-e
// access key. Entradas is no column: the entry invoices whose ST the
// return claims back. A new restitution has an empty list of its own; a
// restitution read with its entries has none when it has no entry rows.
// The database gives a new row its Id, so writes never name it.
class TRestituicaoicmsstdev {
    Q_GADGET
    MOVANTA_COLUNA_F(int, Id, 0, "leitura")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Numnfdevolucao, {})
    MOVANTA_COLUNA(QString, Serienfdevolucao, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Chavenfedevolucao, {})
public:
    TRestituicaoicmsstdev();
    ~TRestituicaoicmsstdev();
    TRestituicaoicmsstdev(const TRestituicaoicmsstdev&) = delete;
    TRestituicaoicmsstdev& operator=(const TRestituicaoicmsstdev&) = delete;

    TColRestituicaoicmsstentdev* GetEntradas() const { return entradas_.get(); }
    void SetEntradas(std::unique_ptr<TColRestituicaoicmsstentdev> Valor);

private:
    std::unique_ptr<TColRestituicaoicmsstentdev> entradas_;
};

// The restitutions of a return document; the list owns them.
class TColRestituicaoicmsstdev : public TListaDe<TRestituicaoicmsstdev> {
    Q_GADGET
public:
    TColRestituicaoicmsstdev() : TListaDe(true) {}
    int Add(std::unique_ptr<TRestituicaoicmsstdev> Linha) { return Adicionar(Linha.release()); }
};
