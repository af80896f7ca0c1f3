#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TColPerfilimposto_filial;
class TColPerfilimposto_operacao;
class TColPerfilimposto_tributacao;
class TColPerfilimposto_tributacao_uf;
class TPerfilimposto_operacao;
class TPerfilimposto_tributacao;

// A tax profile (a PERFILIMPOSTO row): a named tax treatment that applies,
// for its branches and operation types, instead of the product's, the
// operation's and the states' tax data, to the products linked to it.
//
// Read in full, it holds its branches, operations and taxation rows (each
// with its per-state rows); chosen for an item, it holds the operation row
// that matched, the taxation row selected and that taxation's per-state
// rows. A new profile has all six, empty. The profile owns everything it
// holds; a setter takes ownership of what it is given.
class TPerfilimposto {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    // Only active profiles are chosen for an item.
    MOVANTA_COLUNA(bool, Ativo, false)
    MOVANTA_COLUNA(QString, Descricao, {})

public:
    TPerfilimposto();
    ~TPerfilimposto();
    TPerfilimposto(const TPerfilimposto&) = delete;
    TPerfilimposto& operator=(const TPerfilimposto&) = delete;

    TColPerfilimposto_filial* GetFiliais() const { return filiais_.get(); }
    void SetFiliais(std::unique_ptr<TColPerfilimposto_filial> Filiais);
    TColPerfilimposto_operacao* GetOperacoes() const { return operacoes_.get(); }
    void SetOperacoes(std::unique_ptr<TColPerfilimposto_operacao> Operacoes);
    TColPerfilimposto_tributacao* GetTributacoes() const { return tributacoes_.get(); }
    void SetTributacoes(std::unique_ptr<TColPerfilimposto_tributacao> Tributacoes);
    TPerfilimposto_operacao* GetOperacao() const { return operacao_.get(); }
    void SetOperacao(std::unique_ptr<TPerfilimposto_operacao> Operacao);
    TPerfilimposto_tributacao* GetTributacao() const { return tributacao_.get(); }
    void SetTributacao(std::unique_ptr<TPerfilimposto_tributacao> Tributacao);
    TColPerfilimposto_tributacao_uf* GetTributacoesUF() const { return tributacoesUF_.get(); }
    void SetTributacoesUF(std::unique_ptr<TColPerfilimposto_tributacao_uf> TributacoesUF);

private:
    std::unique_ptr<TColPerfilimposto_filial> filiais_;
    std::unique_ptr<TColPerfilimposto_operacao> operacoes_;
    std::unique_ptr<TColPerfilimposto_tributacao> tributacoes_;
    std::unique_ptr<TPerfilimposto_operacao> operacao_;
    std::unique_ptr<TPerfilimposto_tributacao> tributacao_;
    std::unique_ptr<TColPerfilimposto_tributacao_uf> tributacoesUF_;
};

// A list of profiles (header columns only); the list owns them.
class TColPerfilimposto : public TListaDe<TPerfilimposto> {
public:
    TColPerfilimposto() : TListaDe<TPerfilimposto>(true) {}
    int Adiciona(TPerfilimposto* Linha) { return Adicionar(Linha); }
};
