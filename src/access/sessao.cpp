/*
 * Holds the state of one login: branch, user, movement date, access levels and computer name. The
 * setters for branch, user, movement date and accounting also write the shared ValoresLogin, so a
 * change to one of them must reach both places. The getters that hand out pointers raise while
 * their object is missing, and the short methods at the end are built on them. getInstancia
 * creates the object on first use and registers it with sessaoAtual; the destructor undoes the
 * registration and blanks the login values.
 */
#include "access/sessao.h"

#include "access/cadusua_dao.h"
#include "core/conexao.h"
#include "core/conversao_texto.h"
#include "core/datas.h"
#include "core/excecao.h"
#include "core/funcoes.h"
#include "core/relogio.h"
#include "core/valores_login.h"
#include "refdata/filiais_dao.h"

namespace {
TSessao* instancia = nullptr;
}

TSessao* TSessao::getInstancia()
{
    if (!instancia) {
        instancia = new TSessao();
        sessaoAtual::registrar(instancia);
    }
    return instancia;
}

void TSessao::destruirInstancia()
{
    delete instancia;
    instancia = nullptr;
}

TSessao::~TSessao()
{
    // Another session may have been registered meanwhile; only this object's own registration is
    // withdrawn.
    if (sessaoAtual::atual() == this)
        sessaoAtual::registrar(nullptr);
    ValoresLogin() = TValoresLogin();
}

void TSessao::DefineFilial(const QString& CodEmpresa)
{
    // The old branch goes before the search, so a failed or fruitless search leaves none here or
    // in the login values. Pointers taken from RetornaFilial end at this point.
    filial_.reset();
    ValoresLogin().FilialLogada.clear();
    try {
        filial_ = TFiliaisDao(TConexao::getInstancia()->GetConexao()).Busca(CodEmpresa);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao definir a filial logada.\r") + MensagemDe(e));
    }
    if (filial_)
        ValoresLogin().FilialLogada = filial_->GetCodempresa();
}

TFiliais* TSessao::RetornaFilial()
{
    if (!filial_)
        throw Exception(QString::fromUtf16(sessaoAtual::TextoFilialNaoDefinida));
    return filial_.get();
}

void TSessao::DefineUsuario(const QString& Usuario)
{
    // The search fills a local first, so an exception keeps the previous user. A search that finds
    // nobody does replace that user, with null and a blank UsuarioLogado.
    std::unique_ptr<TCadusua> usuario;
    try {
        usuario = TCadusuaDao(TConexao::getInstancia()->GetConexao()).BuscaUsuario(Usuario);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao definir usuário logado.\r") + MensagemDe(e));
    }
    usuario_ = std::move(usuario);
    ValoresLogin().UsuarioLogado = usuario_ ? usuario_->GetUsuario() : QString();
}

TCadusua* TSessao::RetornaUsuario()
{
    if (!usuario_)
        throw Exception(QString::fromUtf16(sessaoAtual::TextoUsuarioNaoDefinido));
    return usuario_.get();
}

void TSessao::DefineDataMovimento(const QDateTime& Data)
{
    dataMovimento_ = Data;
    ValoresLogin().DataMovimento = datas::ehDataZero(Data) ? QString() : Data.toString(QStringLiteral("dd/MM/yyyy"));
}

QDateTime TSessao::RetornaDataMovimento()
{
    // A zero date becomes today at midnight through the setter, so the login values receive it too
    // and later calls repeat the same day.
    if (datas::ehDataZero(dataMovimento_))
        DefineDataMovimento(QDateTime(relogio::hoje(), QTime(0, 0)));
    return dataMovimento_;
}

void TSessao::DefineContabilidade(bool ContasPorFilial, const QString& MascaraContabil)
{
    ValoresLogin().ContasPorFilial = ContasPorFilial;
    ValoresLogin().MascaraContabil = MascaraContabil;
}

void TSessao::DefineNivelAcesso(const QString& Nivel, const QString& NomeForm)
{
    if (!niveisAcesso_)
        niveisAcesso_ = std::make_unique<TColNivelAcesso>();
    // Text that yields no integer counts as 0, as does a number out of range: "2" stores 2, "7"
    // stores 0.
    int nivel = conversaoTexto::lerInteiro(Nivel).value_or(0);
    if (nivel < 0 || nivel > 3)
        nivel = 0;
    const int indice = niveisAcesso_->IndiceNivelAcesso(NomeForm);
    if (indice >= 0) {
        niveisAcesso_->GetItem(indice)->SetNivel(nivel);
        niveisAcesso_->Mover(indice, niveisAcesso_->Count() - 1);
    } else {
        niveisAcesso_->Adicionar(new TNivelAcesso(NomeForm, nivel));
    }
}

TColNivelAcesso* TSessao::RetornaNiveisAcesso()
{
    if (!niveisAcesso_)
        throw Exception(QString::fromUtf16(sessaoAtual::TextoNiveisNaoDefinidos));
    return niveisAcesso_.get();
}

void TSessao::LimpaNiveisAcesso()
{
    niveisAcesso_.reset();
}

QString TSessao::RetornaNomeComputador()
{
    if (nomeComputador_.isEmpty())
        nomeComputador_ = TFuncoes::RetornarNomeComputador();
    return nomeComputador_;
}

QString TSessao::CodigoFilial()
{
    return RetornaFilial()->GetCodempresa();
}

QString TSessao::CnpjFilial()
{
    return RetornaFilial()->GetCgc();
}

QString TSessao::NomeFilial()
{
    return RetornaFilial()->GetNomeempresa();
}

QString TSessao::NomeUsuario()
{
    return RetornaUsuario()->GetUsuario();
}

int TSessao::NivelAcesso(const QString& NomeForm)
{
    return RetornaNiveisAcesso()->RetornaNivelAcesso(NomeForm).GetNivel();
}

QString TSessao::NomeComputador()
{
    return RetornaNomeComputador();
}
