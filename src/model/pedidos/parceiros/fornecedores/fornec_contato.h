#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// One person to talk to at a supplier (a FORNECCONTATOS row, keyed by the
// supplier and the name). Telephone and fax are stored as digits only.
class TFornecContato {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(QString, Contato, {})
    MOVANTA_COLUNA(QString, Departamento, {})
    MOVANTA_COLUNA(QString, Telefone, {})
    MOVANTA_COLUNA(QString, Email, {})
    MOVANTA_COLUNA(QString, Fax, {})
};

// The contacts a read gives, in the database's order; the list owns them.
class TColFornecContatos : public TListaDe<TFornecContato> {
    Q_GADGET
public:
    TColFornecContatos() : TListaDe<TFornecContato>(true) {}
    TFornecContato* GetItem(int Indice) const { return TListaDe<TFornecContato>::GetItem(Indice); }
    int Add(TFornecContato* Contato) { return Adicionar(Contato); }
};
