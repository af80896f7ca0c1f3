/*
 * Passes the profile's taxation calls on to two panels: the general taxes and the per-state grid.
 * Calls about one taxation's fields go to the general panel's Motor(), while those ending in UF go
 * to the state panel's. Mostrar fills both and keeps its own copy of the taxation, which TravarST
 * later uses to fill the general controls again; Limpar drops that copy.
 */
#include "registers/taxes/screens/impostos_tributacao_tela.h"

#include "core/screens/num_edit.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "registers/taxes/screens/perfil/painel_tributacao_uf.h"
#include "registers/taxes/screens/perfil/painel_tributacoes_gerais.h"

TImpostosTributacaoTela::TImpostosTributacaoTela(TPainelTributacoesGerais& Gerais, TPainelTributacaoUF& PorUF,
                                                 std::function<bool()> EmConsulta)
    : gerais_(Gerais), porUF_(PorUF), emConsulta_(std::move(EmConsulta))
{
}

TImpostosTributacaoTela::~TImpostosTributacaoTela() = default;

void TImpostosTributacaoTela::Habilitar(bool Sim)
{
    gerais_.Motor().Habilitar(Sim);
    // In consultation the grid stays enabled even when Sim is false. The callback is tested first
    // because calling an empty std::function throws.
    porUF_.setEnabled(Sim || (emConsulta_ && emConsulta_()));
}

void TImpostosTributacaoTela::Limpar()
{
    // With no copy held, TravarST does nothing until Mostrar is called again.
    mostrada_.reset();
    gerais_.Motor().Limpar();
    porUF_.Motor().LimparGrade();
}

void TImpostosTributacaoTela::Mostrar(const TPerfilimposto_tributacao& Tributacao)
{
    // A copy rather than a pointer, so TravarST does not depend on the caller's object still
    // existing or being unchanged.
    mostrada_ = std::make_unique<TPerfilimposto_tributacao>(Tributacao);
    gerais_.Motor().PreencheControles(Tributacao);
    porUF_.Motor().LimparGrade();
    porUF_.Motor().PMostraTributacaoUF(Tributacao.GetId());
}

bool TImpostosTributacaoTela::Validar()
{
    // The general taxes are checked first, and when they are refused the state rows are not
    // checked at all.
    return gerais_.Motor().FValidaTributacao() && porUF_.Motor().FValidaTributacaoUF();
}

void TImpostosTributacaoTela::Copiar(TPerfilimposto_tributacao& Tributacao)
{
    // Covers the general taxes alone; the state rows leave through GravarUF or LinhasUF.
    gerais_.Motor().PreencheModelo(Tributacao);
}

void TImpostosTributacaoTela::GravarUF(int IdTributacao)
{
    porUF_.Motor().PGravaTributacaoUF(IdTributacao);
}

void TImpostosTributacaoTela::ExcluirUF(int IdTributacao)
{
    porUF_.Motor().ExcluiTributacao(IdTributacao);
}

void TImpostosTributacaoTela::LimparUF()
{
    // Limpar does not make this call, so a caller that wants the stored state rows discarded as
    // well has to call both.
    porUF_.Motor().LimparArmazenadas();
}

void TImpostosTributacaoTela::CarregarUF(int IdTributacao, const QString& TipoTributacao,
                                         const TColPerfilimposto_tributacao_uf& Linhas)
{
    porUF_.Motor().CarregaDoModelo(IdTributacao, TipoTributacao, Linhas);
}

bool TImpostosTributacaoTela::TemUF() const
{
    // Asks the store of state rows and not the grid, so the answer does not depend on which
    // taxation is on display.
    return !porUF_.Motor().Armazenadas().isEmpty();
}

std::unique_ptr<TColPerfilimposto_tributacao_uf> TImpostosTributacaoTela::LinhasUF(int IdTributacao, int IdPerfil)
{
    return porUF_.Motor().PreencheLinhasModelo(IdTributacao, IdPerfil);
}

void TImpostosTributacaoTela::TravarST()
{
    // Filling the controls again in the alteration sub-mode locks the exit
    // PIS and COFINS fields their S.T. boxes stand for.
    if (mostrada_)
        gerais_.Motor().PreencheControles(*mostrada_);
}

void TImpostosTributacaoTela::FocarAliqIPI()
{
    // A disabled or hidden field cannot usefully take the focus, so in those cases it stays where
    // it is.
    if (gerais_.edtAliqIPI->isEnabled() && gerais_.isVisible())
        gerais_.edtAliqIPI->setFocus(Qt::OtherFocusReason);
}

void TImpostosTributacaoTela::DefinirAliqIPI(double Aliquota)
{
    gerais_.DefinirValor(QStringLiteral("edtAliqIPI"), Aliquota);
}

void TImpostosTributacaoTela::MostrarICMSUFDest(bool Sim)
{
    gerais_.Motor().MostrarICMSUFDest(Sim);
}
