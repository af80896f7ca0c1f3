#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TProduto;
class TPerfilimposto_tributacao;
class TPerfilimposto_tributacao_uf;

// A product linked to a tax profile (a PERFILIMPOSTO_ITENS row). The
// product itself is there when the links were read with their products;
// the taxation and per-state rows start empty. The link owns all three.
class TPerfilimposto_itens {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(int, Id_perfilimposto, 0)
    MOVANTA_COLUNA(QString, Codprod, {})

public:
    TPerfilimposto_itens();
    ~TPerfilimposto_itens();
    TPerfilimposto_itens(const TPerfilimposto_itens&) = delete;
    TPerfilimposto_itens& operator=(const TPerfilimposto_itens&) = delete;

    TProduto* GetProduto() const { return produto_.get(); }
    void SetProduto(std::unique_ptr<TProduto> Produto);
    TPerfilimposto_tributacao* GetTributacao() const { return tributacao_.get(); }
    TPerfilimposto_tributacao_uf* GetTributacaoUF() const { return tributacaoUF_.get(); }

private:
    std::unique_ptr<TProduto> produto_;
    std::unique_ptr<TPerfilimposto_tributacao> tributacao_;
    std::unique_ptr<TPerfilimposto_tributacao_uf> tributacaoUF_;
};

// The product links; the list owns them.
class TColPerfilimposto_itens : public TListaDe<TPerfilimposto_itens> {
public:
    TColPerfilimposto_itens() : TListaDe<TPerfilimposto_itens>(true) {}
    int Adiciona(TPerfilimposto_itens* Linha) { return Adicionar(Linha); }
};
