/*
 * Moves the header of a tax profile between the screen's controls and the profile object held in
 * memory. Carregar takes ownership of a profile read and fills the controls from it;
 * PPreencheCabecalho goes the other way, validating the description and writing the controls into
 * the held profile, or into a new one in an inclusion. Failures are marked in the shared state,
 * where the save path can see them. Limpar ends the cycle by freeing the profile and blanking the
 * controls.
 */
#include "registers/taxes/perfil/cabecalho_perfil_imposto.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_filial.h"
#include "model/impostos/perfil/perfilimposto_operacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "registers/taxes/perfil/estado_perfil_imposto.h"
#include "registers/taxes/perfil/visao_perfil_imposto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCabCodigo = u"edtCodigo"_s;
const QString kCabDescricao = u"edtDescricao"_s;
const QString kCabAtivo = u"chkAtivo"_s;

}  // namespace

TCabecalhoPerfilImposto::TCabecalhoPerfilImposto(IVisaoPerfilImposto& Visao, TEstadoPerfilImposto& Estado)
    : visao_(Visao), estado_(Estado)
{
}

// Defined here because the header only declares TPerfilimposto, and unique_ptr needs the complete
// type to delete it.
TCabecalhoPerfilImposto::~TCabecalhoPerfilImposto() = default;

QString TCabecalhoPerfilImposto::Codigo() const
{
    return visao_.Texto(kCabCodigo).trimmed();
}

int TCabecalhoPerfilImposto::CodigoNumero() const
{
    // The whole text has to be a number: both an empty code and "12a" give 0.
    return Codigo().toInt();
}

void TCabecalhoPerfilImposto::Carregar(std::unique_ptr<TPerfilimposto> Perfil,
                                       std::unique_ptr<TColPerfilimposto_filial> Filiais,
                                       std::unique_ptr<TColPerfilimposto_operacao> Operacoes,
                                       std::unique_ptr<TColPerfilimposto_tributacao> Tributacoes)
{
    // The profile held before is freed at this point, even when the new one is null. In that case
    // the controls are left as they were and the lists passed in are freed on return.
    perfil_ = std::move(Perfil);
    if (!perfil_)
        return;
    perfil_->SetFiliais(std::move(Filiais));
    perfil_->SetOperacoes(std::move(Operacoes));
    perfil_->SetTributacoes(std::move(Tributacoes));
    visao_.DefinirTexto(kCabCodigo, QString::number(perfil_->GetId()));
    visao_.DefinirTexto(kCabDescricao, perfil_->GetDescricao());
    visao_.DefinirTexto(kCabAtivo, perfil_->GetAtivo() ? u"S"_s : u"N"_s);
}

const TColPerfilimposto_filial* TCabecalhoPerfilImposto::Filiais() const
{
    // The list belongs to the profile, so the pointer is valid only until Limpar or the next
    // Carregar.
    return perfil_ ? perfil_->GetFiliais() : nullptr;
}

const TColPerfilimposto_operacao* TCabecalhoPerfilImposto::Operacoes() const
{
    return perfil_ ? perfil_->GetOperacoes() : nullptr;
}

const TColPerfilimposto_tributacao* TCabecalhoPerfilImposto::Tributacoes() const
{
    return perfil_ ? perfil_->GetTributacoes() : nullptr;
}

bool TCabecalhoPerfilImposto::Completo() const
{
    // Presence is what counts here, not content: a list that was read but has no items still
    // passes.
    return perfil_ && Filiais() && Operacoes() && Tributacoes();
}

void TCabecalhoPerfilImposto::Limpar()
{
    perfil_.reset();
    visao_.DefinirTexto(kCabCodigo, {});
    visao_.DefinirTexto(kCabDescricao, {});
    visao_.DefinirTexto(kCabAtivo, u"N"_s);
}

void TCabecalhoPerfilImposto::Habilitar(bool Sim)
{
    visao_.Habilitar(kCabDescricao, Sim);
    visao_.Habilitar(u"lblDescricao"_s, Sim);
    visao_.Habilitar(kCabAtivo, Sim);
}

bool TCabecalhoPerfilImposto::FValidaDescricao()
{
    if (!visao_.Texto(kCabDescricao).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(u"Descrição do Perfil de Imposto não pode ficar em branco."_s);
    // The mark is only ever set in this class, never cleared, so whoever starts a new save has to
    // reset it first.
    estado_.FalhaCabecalho = true;
    visao_.Focar(kCabDescricao);
    return false;
}

void TCabecalhoPerfilImposto::PPreencheCabecalho()
{
    try {
        if (!FValidaDescricao())
            return;
        // A profile already held is reused, so a second save attempt in the same inclusion fills
        // the same object instead of replacing it.
        if (estado_.Modo == TEstadoPerfilImposto::Inclusao && !perfil_)
            perfil_ = std::make_unique<TPerfilimposto>();
        if (!perfil_) {
            // An alteration without the profile read has nothing to save.
            estado_.FalhaCabecalho = true;
            return;
        }
        perfil_->SetDescricao(visao_.Texto(kCabDescricao).trimmed());
        perfil_->SetAtivo(visao_.Texto(kCabAtivo) == u"S"_s);
    } catch (const std::exception& e) {
        // Any standard exception raised above is rethrown as Exception with the header named in
        // front, keeping the original message at the end.
        throw Exception(u"Falha ao gravar os dados do cabeçalho do Perfil de Imposto: "_s
                        + QString::fromUtf8(e.what()));
    }
}
