#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// One contact of a customer (a CLIENTECONTATOS row): a person or mailbox and
// the kinds of documents e-mailed to it. The NF-e, quotation and counter-sale
// switches are the texts "S"/"N" as stored; the slip and service-order
// switches are the integers 1/0. The number is given by the database when
// the row is inserted.
class TClientecontatos {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Contato, {})
    MOVANTA_COLUNA(QString, Departamento, {})
    MOVANTA_COLUNA(QString, Telefone, {})
    MOVANTA_COLUNA(QString, Email, {})
    MOVANTA_COLUNA(QString, Fax, {})
    MOVANTA_COLUNA(QString, Enviaremailnfe, {})
    MOVANTA_COLUNA_F(int, Codclientecontatos, 0, "leitura")
    MOVANTA_COLUNA(QString, Enviaremailorcamento, {})
    MOVANTA_COLUNA(QString, Enviaremailpdv, {})
    MOVANTA_COLUNA(int, Enviaremailboleto, 0)
    MOVANTA_COLUNA(int, Enviaremailos, 0)
};

// The contacts a read gives, in the database's order; the list owns them.
class TColClientecontatos : public TListaDe<TClientecontatos> {
    Q_GADGET
public:
    TColClientecontatos() : TListaDe<TClientecontatos>(true) {}
    TClientecontatos* GetItem(int Indice) const { return TListaDe<TClientecontatos>::GetItem(Indice); }
    int Add(TClientecontatos* Contato) { return Adicionar(Contato); }
};
