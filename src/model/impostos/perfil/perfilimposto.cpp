/*
 * Builds a tax profile with all its parts and replaces them one by one. The profile is the sole
 * owner of each part: a setter moves the new object in and destroys the old one, so a pointer
 * taken earlier from the matching getter is no longer valid.
 */
#include "model/impostos/perfil/perfilimposto.h"

#include "model/impostos/perfil/perfilimposto_filial.h"
#include "model/impostos/perfil/perfilimposto_operacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"

// Creates all six parts, so the getters return non-null pointers until a setter is given nullptr.
TPerfilimposto::TPerfilimposto()
    : filiais_(std::make_unique<TColPerfilimposto_filial>()),
      operacoes_(std::make_unique<TColPerfilimposto_operacao>()),
      tributacoes_(std::make_unique<TColPerfilimposto_tributacao>()),
      operacao_(std::make_unique<TPerfilimposto_operacao>()),
      tributacao_(std::make_unique<TPerfilimposto_tributacao>()),
      tributacoesUF_(std::make_unique<TColPerfilimposto_tributacao_uf>())
{
}

// Defined here because the header only declares the part types, and unique_ptr needs them complete
// to delete them.
TPerfilimposto::~TPerfilimposto() = default;

void TPerfilimposto::SetFiliais(std::unique_ptr<TColPerfilimposto_filial> Filiais) { filiais_ = std::move(Filiais); }

void TPerfilimposto::SetOperacoes(std::unique_ptr<TColPerfilimposto_operacao> Operacoes)
{
    operacoes_ = std::move(Operacoes);
}

void TPerfilimposto::SetTributacoes(std::unique_ptr<TColPerfilimposto_tributacao> Tributacoes)
{
    tributacoes_ = std::move(Tributacoes);
}

void TPerfilimposto::SetOperacao(std::unique_ptr<TPerfilimposto_operacao> Operacao) { operacao_ = std::move(Operacao); }

void TPerfilimposto::SetTributacao(std::unique_ptr<TPerfilimposto_tributacao> Tributacao)
{
    tributacao_ = std::move(Tributacao);
}

void TPerfilimposto::SetTributacoesUF(std::unique_ptr<TColPerfilimposto_tributacao_uf> TributacoesUF)
{
    tributacoesUF_ = std::move(TributacoesUF);
}
