#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>

// An environment of the register (AMBIENTE): a room or area goods go to.
class TCadAmbientes {
    Q_GADGET
    MOVANTA_COLUNA(int, Codambiente, 0)
    MOVANTA_COLUNA(QString, Descricao, {})
};

// The share of a document item placed in one environment: one
// DOCUMENTOAMBIENTE row, naming an environment of the register (Ambiente,
// absent when Codambiente is 0) or a free description.
class TDocumentoambiente {
    Q_GADGET
    MOVANTA_COLUNA(int, Coddocumentoambiente, 0)
    MOVANTA_COLUNA(int, Codambiente, 0)
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codorc, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(int, Id_item, 0)
    MOVANTA_COLUNA(int, Orcdav, 0)
    MOVANTA_COLUNA(QString, Descambienteavulso, {})
public:
    const std::shared_ptr<TCadAmbientes>& GetAmbiente() const { return ambiente_; }
    void SetAmbiente(std::shared_ptr<TCadAmbientes> Valor) { ambiente_ = std::move(Valor); }

private:
    std::shared_ptr<TCadAmbientes> ambiente_;
};

// The environment rows of one item, in the order they were read; the list
// owns them.
class TColDocumentoambiente : public TListaDe<TDocumentoambiente> {
    Q_GADGET
public:
    TColDocumentoambiente() : TListaDe<TDocumentoambiente>(true) {}
    int Add(std::unique_ptr<TDocumentoambiente> Documento) { return Adicionar(Documento.release()); }
};
