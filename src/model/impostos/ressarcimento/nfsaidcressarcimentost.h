#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TColNfsaidiressarcimentost;

// The header of an ICMS ST refund invoice (an NFSAIDCRESSARCIMENTOST row):
// the outgoing invoice by which the branch claims back the ST it paid on an
// entry, with the collection document and the refunded amount. Itens is no
// column: the invoice's item rows, none until whoever reads the header
// loads them.
class TNfsaidcressarcimentost {
    Q_GADGET
    MOVANTA_TABELA("dia")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QDateTime, Dt_emissao, {})
    MOVANTA_COLUNA(QString, Numnfentrada, {})
    MOVANTA_COLUNA(QString, Serienfentrada, {})
    MOVANTA_COLUNA(QString, Motivo, {})
    MOVANTA_COLUNA(QString, Responsavel, {})
    MOVANTA_COLUNA(QString, Modelo, {})
    MOVANTA_COLUNA(QString, Numdoctoarrecadacao, {})
    MOVANTA_COLUNA(double, Valoricmsst, 0)
    MOVANTA_COLUNA(QString, Codfornece, {})
public:
    TNfsaidcressarcimentost();
    ~TNfsaidcressarcimentost();
    TNfsaidcressarcimentost(const TNfsaidcressarcimentost&) = delete;
    TNfsaidcressarcimentost& operator=(const TNfsaidcressarcimentost&) = delete;

    TColNfsaidiressarcimentost* GetItens() const { return itens_.get(); }
    void SetItens(std::unique_ptr<TColNfsaidiressarcimentost> Valor);

private:
    std::unique_ptr<TColNfsaidiressarcimentost> itens_;
};

// Refund invoice headers; the list owns them.
class TColNfsaidcressarcimentost : public TListaDe<TNfsaidcressarcimentost> {
    Q_GADGET
public:
    TColNfsaidcressarcimentost() : TListaDe(true) {}
    int Add(std::unique_ptr<TNfsaidcressarcimentost> Linha) { return Adicionar(Linha.release()); }
};
