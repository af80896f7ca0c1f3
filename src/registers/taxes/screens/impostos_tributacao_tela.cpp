#include "registers/taxes/screens/impostos_tributacao_tela.h"

#include "core/screens/controles_nomeados.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"

TImpostosTributacaoTela::TImpostosTributacaoTela(TControlesNomeados& Controles) : controles_(Controles) {}

TImpostosTributacaoTela::~TImpostosTributacaoTela() = default;

void TImpostosTributacaoTela::Habilitar(bool Sim)
{
    (void)Sim;
}

void TImpostosTributacaoTela::Limpar() {}

void TImpostosTributacaoTela::Mostrar(const TPerfilimposto_tributacao& Tributacao)
{
    (void)Tributacao;
}

bool TImpostosTributacaoTela::Validar()
{
    return true;
}

void TImpostosTributacaoTela::Copiar(TPerfilimposto_tributacao& Tributacao)
{
    (void)Tributacao;
}

void TImpostosTributacaoTela::GravarUF(int IdTributacao)
{
    (void)IdTributacao;
}

void TImpostosTributacaoTela::ExcluirUF(int IdTributacao)
{
    linhasUF_.remove(IdTributacao);
}

void TImpostosTributacaoTela::LimparUF()
{
    linhasUF_.clear();
}

void TImpostosTributacaoTela::CarregarUF(int IdTributacao, const TColPerfilimposto_tributacao_uf& Linhas)
{
    linhasUF_.insert(IdTributacao, std::shared_ptr<TColPerfilimposto_tributacao_uf>(Linhas.Copia()));
}

bool TImpostosTributacaoTela::TemUF() const
{
    for (const auto& l : linhasUF_)
        if (l && l->Count() > 0)
            return true;
    return false;
}

std::unique_ptr<TColPerfilimposto_tributacao_uf> TImpostosTributacaoTela::LinhasUF(int IdTributacao) const
{
    const auto l = linhasUF_.value(IdTributacao);
    return l ? l->Copia() : std::make_unique<TColPerfilimposto_tributacao_uf>();
}

void TImpostosTributacaoTela::TravarST() {}

void TImpostosTributacaoTela::FocarAliqIPI() {}

void TImpostosTributacaoTela::DefinirAliqIPI(double Aliquota)
{
    (void)Aliquota;
}

void TImpostosTributacaoTela::MostrarICMSUFDest(bool Sim)
{
    (void)Sim;
}
