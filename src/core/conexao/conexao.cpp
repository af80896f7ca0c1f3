/*
 * Resolves where the database is and which login opens it, opens connections on that answer and
 * runs the transaction around business work. ResolverConfiguracao returns the settings by value;
 * CarregarConfiguracao copies them into the singleton's fields, from which CriarConexao opens a
 * connection that GetConexao keeps for sharing. Transaction calls act on the connection passed in
 * or, without one, on the shared one. The fields are resolved again for a new connection and by
 * GetCaminhoBanco, but not when a closed shared connection is reopened.
 */
#include "core/conexao/conexao.h"

#include "core/conexao/alias_bde.h"
#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/log/log_arquivo.h"
#include "core/seguranca/criptografia.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "platform/win1252.h"

#include <QFile>

namespace {

std::unique_ptr<TConexao>& instancia()
{
    static std::unique_ptr<TConexao> unica;
    return unica;
}

const QString kUsuarioPadrao = QStringLiteral("SYSDBA");

QString arquivoCaminhoIni()
{
    return plataforma::arquivoNaPasta({QStringLiteral("Caminho.ini"), QStringLiteral("caminho.ini")});
}

QString arquivoCaminhoDir()
{
    return plataforma::arquivoNaPasta(QStringLiteral("Caminho.Dir"));
}

QString arquivoCheckout()
{
    return plataforma::arquivoNaPasta(QStringLiteral("MovantaCheckout.ini"));
}

// Drops the line ending before decoding: "servidor:/dados/MOVANTA.FDB" followed by CR and LF loses
// both bytes. An empty file gives an empty string; one that cannot be opened raises.
QString primeiraLinha(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo));
    QByteArray linha = f.readLine();
    while (linha.endsWith('\n') || linha.endsWith('\r'))
        linha.chop(1);
    return plataforma::win1252::decodificar(linha);
}

// The three variables, only when none is blank.
bool lerAmbiente(TConexao::Configuracao& c)
{
    const QString caminho = qEnvironmentVariable("CAMINHOBANCOMOVANTA").trimmed();
    const QString usuario = qEnvironmentVariable("USUARIOBANCOMOVANTA").trimmed();
    const QString senha = qEnvironmentVariable("SENHABANCOMOVANTA").trimmed();
    // One blank variable rejects all three and leaves c untouched, so a path from the environment
    // is not mixed with a login from elsewhere.
    if (caminho.isEmpty() || usuario.isEmpty() || senha.isEmpty())
        return false;
    c = {caminho, usuario, senha};
    return true;
}

// A section of "Caminho.ini" as stored.
TConexao::Configuracao secaoCaminhoIni(const TIniFile& ini, const QString& secao)
{
    return {ini.ReadString(secao, QStringLiteral("Caminho")), ini.ReadString(secao, QStringLiteral("Usuario")),
            ini.ReadString(secao, QStringLiteral("Senha"))};
}

// True only when all three values are empty: a section holding just a path counts as filled.
bool vazia(const TConexao::Configuracao& c)
{
    return c.caminho.isEmpty() && c.usuario.isEmpty() && c.senha.isEmpty();
}

// The login of "Caminho.ini" is kept scrambled; a blank one stays blank.
void desembaralharLogin(TConexao::Configuracao& c)
{
    TCriptografia cripto;
    if (!c.usuario.trimmed().isEmpty())
        c.usuario = cripto.Descriptografar(c.usuario);
    if (!c.senha.trimmed().isEmpty())
        c.senha = cripto.Descriptografar(c.senha);
}

// Raises when the alias is missing or names no database. A path longer than 255 characters is cut
// to its first 255.
QString caminhoDoAlias()
{
    return aliasBDE::caminhoDoBanco(QStringLiteral("MOVANTA")).left(255);
}

}  // namespace

TConexao* TConexao::getInstancia()
{
    auto& unica = instancia();
    if (!unica)
        unica.reset(new TConexao());
    return unica.get();
}

// Frees the object and the shared connection it owns, so pointers obtained earlier from
// getInstancia or GetConexao must not be used afterwards. The next getInstancia builds a new
// object with blank settings.
void TConexao::destruirInstancia()
{
    instancia().reset();
}

// Tests the sources from the strongest down, the reverse of how ResolverConfiguracao applies them;
// a change of precedence has to be made in both. Movanta.ini is left out because it changes the
// login and not the path.
TConexao::Origem TConexao::OrigemDoCaminho()
{
    if (QFile::exists(arquivoCheckout()))
        return Origem::Checkout;
    if (QFile::exists(arquivoCaminhoIni()))
        return Origem::CaminhoIni;
    if (QFile::exists(arquivoCaminhoDir()))
        return Origem::CaminhoDir;
    Configuracao ambiente;
    return lerAmbiente(ambiente) ? Origem::Ambiente : Origem::Alias;
}

TConexao::Configuracao TConexao::ResolverConfiguracao()
{
    Configuracao c;
    try {
        const QString senhaPadrao = instalacao::SenhaPadraoAdministrador();
        // The result is ignored on purpose: without a complete environment c stays blank, and that
        // blank c is what later lets the alias be consulted.
        lerAmbiente(c);

        const QString caminhoIni = arquivoCaminhoIni();
        const QString caminhoDir = arquivoCaminhoDir();
        if (QFile::exists(caminhoIni)) {
            const TIniFile ini(caminhoIni);
            c = secaoCaminhoIni(ini, QStringLiteral("DATABASENF"));
            // DATABASEESTOQUE is read only when DATABASENF gives nothing at all. If DATABASENF has
            // a path but no login, it is kept as it is, with the login blank at this point.
            if (vazia(c))
                c = secaoCaminhoIni(ini, QStringLiteral("DATABASEESTOQUE"));
            desembaralharLogin(c);
        } else if (QFile::exists(caminhoDir)) {
            c = {primeiraLinha(caminhoDir), kUsuarioPadrao, senhaPadrao};
        } else if (vazia(c)) {
            // Reached with neither Caminho file present and no complete environment, so an
            // installation using one of those needs no alias configured.
            c = {caminhoDoAlias(), kUsuarioPadrao, senhaPadrao};
        }

        const QString movantaIni = plataforma::arquivoNaPasta(QStringLiteral("Movanta.ini"));
        if (QFile::exists(movantaIni)) {
            const TIniFile ini(movantaIni);
            const QString usuario = ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Usuario"));
            const QString senha = ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Senha"));
            TCriptografia cripto;
            // Once Movanta.ini exists its login replaces the earlier one even where its entries
            // are blank: with user "LOJA" from Caminho.ini and a blank Usuario here, the result is
            // SYSDBA. The path is kept.
            c.usuario = usuario.trimmed().isEmpty() ? kUsuarioPadrao : cripto.Descriptografar(usuario);
            c.senha = senha.trimmed().isEmpty() ? senhaPadrao : cripto.Descriptografar(senha);
        }

        const QString checkoutIni = arquivoCheckout();
        if (QFile::exists(checkoutIni)) {
            const TIniFile ini(checkoutIni);
            c.caminho = ini.ReadString(QStringLiteral("CONEXAO"), QStringLiteral("Caminho"));
            const QString usuario = ini.ReadString(QStringLiteral("CONEXAO"), QStringLiteral("Usuario"));
            const QString senha = ini.ReadString(QStringLiteral("CONEXAO"), QStringLiteral("Senha"));
            c.usuario = usuario.trimmed().isEmpty() ? kUsuarioPadrao : usuario;
            // Here the user is stored as plain text and the password in a numeric form, unlike in
            // the other files. The second argument is the stored length divided by three, rounded
            // down: 12 characters give 4.
            c.senha = senha.trimmed().isEmpty()
                          ? senhaPadrao
                          : TCriptografia().DescriptografarNumerico(senha, static_cast<int>(senha.size() / 3));
        }
        // Set last because the brace assignments above give c.origem back its default, Alias,
        // whichever source they copy from.
        c.origem = OrigemDoCaminho();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível conectar ao banco de dados. \r") + MensagemDe(e));
    }
    return c;
}

bool TConexao::TemCaminhoIni()
{
    return QFile::exists(arquivoCaminhoIni());
}

// Without the file the result is three blank strings with origem left at Alias. The path is
// returned untrimmed, unlike in BancoAdicionalComoGravado.
TConexao::Configuracao TConexao::BancoAdicional(const QString& Secao)
{
    if (!TemCaminhoIni())
        return {};
    Configuracao c = secaoCaminhoIni(TIniFile(arquivoCaminhoIni()), Secao);
    desembaralharLogin(c);
    c.origem = Origem::CaminhoIni;
    return c;
}

TConexao::Configuracao TConexao::BancoAdicionalComoGravado(const QString& Secao)
{
    if (!TemCaminhoIni())
        return {};
    Configuracao c = secaoCaminhoIni(TIniFile(arquivoCaminhoIni()), Secao);
    c.caminho = c.caminho.trimmed();
    c.usuario = c.usuario.trimmed();
    c.senha = c.senha.trimmed();
    c.origem = Origem::CaminhoIni;
    return c;
}

void TConexao::CarregarConfiguracao()
{
    // Cleared before resolving, so that when the resolution raises, the fields are blank instead
    // of still naming the previous database.
    caminho_.clear();
    usuario_.clear();
    senha_.clear();
    const Configuracao c = ResolverConfiguracao();
    caminho_ = c.caminho;
    usuario_ = c.usuario;
    senha_ = c.senha;
}

std::unique_ptr<TSQLConnection> TConexao::abrir(const Configuracao& c)
{
    auto conexao = std::make_unique<TSQLConnection>();
    conexao->DriverName = QStringLiteral("Interbase");
    conexao->ConnectionName = QStringLiteral("FBConnection");
    conexao->LoginPrompt = false;
    conexao->KeepConnection = true;
    conexao->DefinirBanco(c.caminho, c.usuario, c.senha);
    conexao->Params << QStringLiteral("ServerCharSet=WIN1252") << QStringLiteral("WaitOnLocks=True");
    try {
        conexao->Open();
    } catch (const std::exception& e) {
        // The translated text goes both to the log and into the exception raised; the connection
        // that failed to open is freed as the exception leaves.
        const QString texto = TraduzirMensagemErroBanco(e);
        GetLogArquivo()->Erro("TConexao", texto);
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar comunicar com o banco de dados.\rMotivo: ") + texto);
    }
    return conexao;
}

std::unique_ptr<TSQLConnection> TConexao::CriarConexao()
{
    CarregarConfiguracao();
    return abrir({caminho_, usuario_, senha_});
}

TSQLConnection* TConexao::GetConexao()
{
    if (!conexao_)
        conexao_ = CriarConexao();
    else if (!conexao_->Connected())
        conexao_->Open();
    return conexao_.get();
}

void TConexao::IniciarTransacao(int ID, TSQLConnection* Conexao)
{
    TSQLConnection* alvo = Conexao ? Conexao : GetConexao();
    // A negative ID skips the join, so StartTransaction is called even while a transaction runs.
    // Apart from its sign the ID has no effect: the descriptor carries 1 in either case.
    if (ID >= 0 && alvo->InTransaction()) {
        alvo->JuntarTransacao();
        return;
    }
    descritor_.TransactionID = 1;
    descritor_.IsolationLevel = xilREADCOMMITTED;
    try {
        alvo->StartTransaction(descritor_);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível iniciar a transação. \r") + MensagemDe(e));
    }
}

void TConexao::encerrarTransacao(bool confirmar, TSQLConnection* Conexao)
{
    // The shared connection is taken as it is: neither created nor reopened.
    TSQLConnection* alvo = Conexao ? Conexao : conexao_.get();
    // With no connection or no running transaction this returns quietly, so a cancel in an error
    // path can be called even when the start itself failed.
    if (!alvo || !alvo->InTransaction())
        return;
    descritor_.TransactionID = 1;
    descritor_.IsolationLevel = xilREADCOMMITTED;
    try {
        confirmar ? alvo->Commit(descritor_) : alvo->Rollback(descritor_);
    } catch (const std::exception& e) {
        throw Exception((confirmar ? QStringLiteral("Não foi possível confirmar a transação. \r")
                                   : QStringLiteral("Não foi possível cancelar a transação. \r"))
                        + MensagemDe(e));
    }
}

void TConexao::ConfirmarTransacao(int, TSQLConnection* Conexao)
{
    encerrarTransacao(true, Conexao);
}

void TConexao::CancelarTransacao(int, TSQLConnection* Conexao)
{
    encerrarTransacao(false, Conexao);
}

QString TConexao::GetCaminhoBanco()
{
    CarregarConfiguracao();
    return caminho_;
}

// Closes but keeps the object, which lets GetConexao open it again later.
void TConexao::FecharConexao()
{
    if (conexao_)
        conexao_->Close();
}
