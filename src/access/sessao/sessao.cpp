/*
 * Holds the login session and mirrors much of it into the shared ValoresLogin, which other
 * routines read without touching this object. The Define methods fill the state; the getters for
 * branch, user and levels raise until that has happened, while computer name, disk serial, session
 * id and movement date are filled on first request. The ISessaoAtual answers at the end go through
 * those same getters and so raise in the same cases. Loading branches, users or the server time
 * needs a working TConexao.
 */
#include "access/sessao/sessao.h"

#include "core/esquema/consultas_catalogo.h"

#include "access/usuarios/cadusua_dao.h"
#include "access/sessao/filial_bo.h"
#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/valores_login.h"
#include "core/texto/conversao_texto.h"
#include "refdata/filiais/filiais_dao.h"

#include <array>
#include <pwd.h>
#include <unistd.h>

namespace {
// Owned here and released only by destruirInstancia, after which the next getInstancia starts a
// blank session.
TSessao* instancia = nullptr;

// codigo is read as Latin-1 and nome as UTF-8, so accents belong only in nome.
struct DadosSistema {
    const char* codigo;
    const char* nome;
};

// One row per value of TSistema, in value order. KXQ is read as KXG and
// never written back.
const std::array<DadosSistema, 29> tabelaSistemas{{
    {"KWA", "Atendimento"},
    {"KXA", "Administração"},
    {"KXB", "Balcão"},
    {"KXC", "Contábil"},
    {"KXD", "Distribuição"},
    {"KWE", "Estoque"},
    {"KWB", "Bancos"},
    {"KWC", "Compras"},
    {"KXF", "Folha"},
    {"KXG", "Gestão"},
    {"KXH", "Hotel"},
    {"KX2", "Edição 2"},
    {"KXJ", "Jurídico"},
    {"KXK", "Kit"},
    {"ECF", "Frente de caixa"},
    {"KWD", "Documentos"},
    {"KXL", "Livros fiscais"},
    {"KWF", "Trevalon"},
    {"KWN", "Notas"},
    {"KWK", "Checkout"},
    {"", ""},
    {"KXM", "Manufatura"},
    {"", ""},
    {"KXP", "Patrimônio"},
    {"NFC", "NFC-e"},
    {"CTE", "CT-e"},
    {"KXE", ""},
    {"KXN", "Nota de serviço"},
    {"KWH", "Web"},
}};
}  // namespace

TSessao* TSessao::getInstancia()
{
    if (!instancia)
        instancia = new TSessao();
    // The session answers the shared routines whenever no other stands in
    // for it (one that stood in and went leaves the place empty).
    if (!Registro<ISessaoAtual>::atual())
        Registro<ISessaoAtual>::registrar(instancia);
    return instancia;
}

void TSessao::destruirInstancia()
{
    delete instancia;
    instancia = nullptr;
}

TSessao::~TSessao()
{
    if (Registro<ISessaoAtual>::atual() == this)
        Registro<ISessaoAtual>::registrar(nullptr);
    ValoresLogin() = TValoresLogin();
}

void TSessao::DefineFilial(const QString& CodEmpresa)
{
    // Branch, code, name and state are all cleared before the search, so neither an exception nor
    // an unknown code can leave data of the previous branch behind. Pointers from RetornaFilial
    // become invalid here.
    filial_.reset();
    ValoresLogin().FilialLogada.clear();
    DefineDadosFilial(QString(), QString());
    try {
        filial_ = TFiliaisDao(TConexao::getInstancia()->GetConexao()).Busca(CodEmpresa);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao definir a filial logada.\r") + MensagemDe(e));
    }
    if (filial_) {
        ValoresLogin().FilialLogada = filial_->GetCodempresa();
        DefineDadosFilial(filial_->GetNomeempresa(), filial_->GetEstado());
    }
}

// Writes the login values only; filial_ stays as it is, so RetornaFilial may still raise
// afterwards.
void TSessao::DefineDadosFilial(const QString& NomeFilial, const QString& EstadoFilial)
{
    ValoresLogin().NomeFilial = NomeFilial;
    ValoresLogin().EstadoFilial = EstadoFilial;
}

void TSessao::DefineColecaoFiliais()
{
    // Frees the old list before loading, so pointers from Filiais() do not survive this call even
    // when it fails.
    filiais_.reset();
    try {
        filiais_ = TFilialBO::getInstancia()->ListaFiliais();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao definir a coleção de filial.\r") + MensagemDe(e));
    }
}

// Gives text such as "Empresa/01-Matriz". Every exception is swallowed and turned into an empty
// text, so a caller that only displays it needs no handling of its own.
QString TSessao::RetornaDescricaoSessao()
{
    try {
        if (!filial_)
            return QString();
        return empresa_ + QLatin1Char('/') + filial_->GetCodempresa() + QLatin1Char('-') + filial_->GetNomeempresa();
    } catch (...) {
        return QString();
    }
}

void TSessao::DefineEmpresa(const QString& Empresa)
{
    empresa_ = Empresa;
    ValoresLogin().Empresa = Empresa;
}

void TSessao::DefineSistema(const QString& Codigo)
{
    // Starting from Nenhum makes a code that matches nothing end there.
    sistema_ = TSistema::Nenhum;
    if (Codigo == QLatin1String("KXQ")) {
        sistema_ = TSistema::KXG;
    } else {
        for (size_t i = 0; i < tabelaSistemas.size(); ++i) {
            // The rows of Nenhum (20) and KWJ (22) have empty codes; without this test an empty
            // Codigo would match row 20. "KWE" matches row 5, which is TSistema::KWE, so the table
            // order must follow the enum.
            if (i != static_cast<size_t>(TSistema::Nenhum) && i != static_cast<size_t>(TSistema::KWJ) &&
                Codigo == QLatin1String(tabelaSistemas[i].codigo)) {
                sistema_ = static_cast<TSistema>(i);
                break;
            }
        }
        // Tested by name because its table row is empty; for the same reason the login values then
        // receive an empty CodigoSistema.
        if (Codigo == QLatin1String("KWJ"))
            sistema_ = TSistema::KWJ;
    }
    ValoresLogin().CodigoSistema = RetornaCodigoSistema();
}

QString TSessao::RetornaCodigoSistema() const
{
    const auto i = static_cast<size_t>(sistema_);
    // Guards the table against a value beyond its 29 rows, as when the enum grows without it.
    if (i >= tabelaSistemas.size())
        return QString();
    return QString::fromLatin1(tabelaSistemas[i].codigo);
}

QString TSessao::RetornaNomeSistema() const
{
    const auto i = static_cast<size_t>(sistema_);
    if (i >= tabelaSistemas.size())
        return QString();
    return QString::fromUtf8(tabelaSistemas[i].nome);
}

void TSessao::DefineVersao(const QString& Versao)
{
    versao_ = Versao;
    ValoresLogin().Versao = Versao;
}

void TSessao::DefineCodigoCliente(const QString& Codigo)
{
    codigoCliente_ = Codigo;
    ValoresLogin().CodCliente = Codigo;
}

QString TSessao::RetornaIdSessao()
{
    // Drawn on the first request and then kept for the life of the session object; a blank id is
    // drawn again.
    if (idSessao_.trimmed().isEmpty())
        idSessao_ = TFuncoes::GerarTextoAleatorio(30, 0);
    return idSessao_;
}

QString TSessao::RetornaSerialHD()
{
    // An empty answer is not remembered, so the next call asks again.
    if (serialHD_.isEmpty())
        serialHD_ = TFuncoes::RetornarSerialHD();
    return serialHD_;
}

QString TSessao::RetornaUsuarioWindows()
{
    // Takes the name of the effective user id from the password database, and falls back to the
    // USER variable when that id has no entry.
    if (const passwd* pw = getpwuid(geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QDateTime TSessao::RetornaDataHoraServidor()
{
    try {
        return TConsultasCatalogo::DataHoraServidor(TConexao::getInstancia()->GetConexao());
    } catch (...) {
        // Any exception type ends here, and its own reason is dropped from the message.
        throw Exception(QStringLiteral("Falha ao buscar data/hora do servidor."));
    }
}

TFiliais* TSessao::RetornaFilial()
{
    if (!filial_)
        throw Exception(QString::fromUtf16(sessaoAtual::TextoFilialNaoDefinida));
    return filial_.get();
}

void TSessao::DefineUsuario(const QString& Usuario)
{
    // Loaded into a local so that an exception leaves usuario_ and the login values untouched. An
    // unknown name raises nothing and replaces the previous user with null.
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
    // 5 March 2024 is published as "05/03/2024", the zero date as a blank text.
    ValoresLogin().DataMovimento = datas::ehDataZero(Data) ? QString() : Data.toString(QStringLiteral("dd/MM/yyyy"));
}

QDateTime TSessao::RetornaDataMovimento()
{
    // Going through the setter also publishes today's date in the login values. The date then
    // stays fixed, even if the program runs past midnight.
    if (datas::ehDataZero(dataMovimento_))
        DefineDataMovimento(QDateTime(relogio::hoje(), QTime(0, 0)));
    return dataMovimento_;
}

// Being const, it does not fill in today as RetornaDataMovimento does; the two can therefore
// disagree until a date has been stored.
int TSessao::RetornaAnoMovimento() const
{
    return (dataMovimento_.isValid() ? dataMovimento_ : datas::dataZero()).date().year();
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
    // 0 to 3 for every screen; the customer register also knows a level 4
    // (it includes and consults customers, and alters none).
    int nivel = conversaoTexto::lerInteiro(Nivel).value_or(0);
    // "4" is kept, while "5", "-1" and text without a number all become 0, the level without
    // access.
    if (nivel < 0 || nivel > 4)
        nivel = 0;
    const int indice = niveisAcesso_->IndiceNivelAcesso(NomeForm);
    if (indice >= 0) {
        niveisAcesso_->GetItem(indice)->SetNivel(nivel);
        // With keys A, B, C, setting A again gives the order B, C, A. The entry is updated in
        // place, so a key never gets a second one.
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
    // From here RetornaNiveisAcesso and NivelAcesso raise until DefineNivelAcesso creates a new
    // collection; pointers to the old one are invalid.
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

// Raises when no level was ever set, but answers 0 for a screen that has no entry in an existing
// collection.
int TSessao::NivelAcesso(const QString& NomeForm)
{
    return RetornaNiveisAcesso()->RetornaNivelAcesso(NomeForm).GetNivel();
}

QString TSessao::NomeComputador()
{
    return RetornaNomeComputador();
}
