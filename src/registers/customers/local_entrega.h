#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// One delivery place of a customer (a LOCAL_ENTREGA row), besides the
// standard delivery address kept in the customer's own row. Cidade (the
// city's name) and Gravado (1 for a stored row, 0 for the standard address)
// are no columns and are never written.
class TLocalEntrega {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, CodCliente, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, CEP, {})
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, Numero, {})
    MOVANTA_COLUNA(QString, Complemento, {})
    MOVANTA_COLUNA(QString, Bairro, {})
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(QString, CodCidade, {})
public:
    QString Cidade;
    int Gravado = 0;
};

class TColLocalEntrega : public TListaDe<TLocalEntrega> {
    Q_GADGET
public:
    TColLocalEntrega() : TListaDe<TLocalEntrega>(true) {}
    int Adiciona(TLocalEntrega* Item) { return Adicionar(Item); }
};
