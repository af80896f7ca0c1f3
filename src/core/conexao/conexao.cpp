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

}  // namespace

TConexao* TConexao::getInstancia()
{
    auto& unica = instancia();
    if (!unica)
        unica.reset(new TConexao());
    return unica.get();
}

void TConexao::destruirInstancia()
{
    instancia().reset();
}

TConexao::Configuracao TConexao::ResolverConfiguracao()
{
    Configuracao c;
    try {
        const QString usuarioPadrao = QStringLiteral("SYSDBA");
        const QString senhaPadrao = instalacao::SenhaPadraoAdministrador();

        const QString envCaminho = qEnvironmentVariable("CAMINHOBANCOMOVANTA").trimmed();
        const QString envUsuario = qEnvironmentVariable("USUARIOBANCOMOVANTA").trimmed();
        const QString envSenha = qEnvironmentVariable("SENHABANCOMOVANTA").trimmed();
        if (!envCaminho.isEmpty() && !envUsuario.isEmpty() && !envSenha.isEmpty())
            c = {envCaminho, envUsuario, envSenha};

        const QString caminhoIni = plataforma::arquivoNaPasta({QStringLiteral("Caminho.ini"), QStringLiteral("caminho.ini")});
        const QString caminhoDir = plataforma::arquivoNaPasta(QStringLiteral("Caminho.Dir"));
        if (QFile::exists(caminhoIni)) {
            TIniFile ini(caminhoIni);
            auto ler = [&](const QString& secao) {
                c.caminho = ini.ReadString(secao, QStringLiteral("Caminho"));
                c.usuario = ini.ReadString(secao, QStringLiteral("Usuario"));
                c.senha = ini.ReadString(secao, QStringLiteral("Senha"));
            };
            ler(QStringLiteral("DATABASENF"));
            if (c.caminho.isEmpty() && c.usuario.isEmpty() && c.senha.isEmpty())
                ler(QStringLiteral("DATABASEESTOQUE"));
            TCriptografia cripto;
            if (!c.usuario.trimmed().isEmpty())
                c.usuario = cripto.Descriptografar(c.usuario);
            if (!c.senha.trimmed().isEmpty())
                c.senha = cripto.Descriptografar(c.senha);
        } else if (QFile::exists(caminhoDir)) {
            c = {primeiraLinha(caminhoDir), usuarioPadrao, senhaPadrao};
        } else if (c.caminho.isEmpty() && c.usuario.isEmpty() && c.senha.isEmpty()) {
            const QStringList parametros = aliasBDE::parametros(QStringLiteral("MOVANTA"));
            if (parametros.isEmpty())
                throw Exception(QStringLiteral("O alias MOVANTA não tem parâmetros."));
            const QString entrada = parametros.first();
            const qsizetype igual = entrada.indexOf(QLatin1Char('='));
            c = {(igual < 0 ? entrada : entrada.mid(igual + 1)).left(255), usuarioPadrao, senhaPadrao};
        }

        const QString movantaIni = plataforma::arquivoNaPasta(QStringLiteral("Movanta.ini"));
        if (QFile::exists(movantaIni)) {
            TIniFile ini(movantaIni);
            const QString usuario = ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Usuario"));
            const QString senha = ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Senha"));
            TCriptografia cripto;
            c.usuario = usuario.trimmed().isEmpty() ? usuarioPadrao : cripto.Descriptografar(usuario);
            c.senha = senha.trimmed().isEmpty() ? senhaPadrao : cripto.Descriptografar(senha);
        }

        const QString checkoutIni = plataforma::arquivoNaPasta(QStringLiteral("MovantaCheckout.ini"));
        if (QFile::exists(checkoutIni)) {
            TIniFile ini(checkoutIni);
            c.caminho = ini.ReadString(QStringLiteral("CONEXAO"), QStringLiteral("Caminho"));
            const QString usuario = ini.ReadString(QStringLiteral("CONEXAO"), QStringLiteral("Usuario"));
            const QString senha = ini.ReadString(QStringLiteral("CONEXAO"), QStringLiteral("Senha"));
            c.usuario = usuario.trimmed().isEmpty() ? usuarioPadrao : usuario;
            c.senha = senha.trimmed().isEmpty()
                          ? senhaPadrao
                          : TCriptografia().DescriptografarNumerico(senha, static_cast<int>(senha.size() / 3));
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível conectar ao banco de dados. \r") + MensagemDe(e));
    }
    return c;
}

void TConexao::CarregarConfiguracao()
{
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
    conexao->Params << QStringLiteral("Database=") + c.caminho << QStringLiteral("User_Name=") + c.usuario
                    << QStringLiteral("Password=") + c.senha << QStringLiteral("ServerCharSet=WIN1252")
                    << QStringLiteral("WaitOnLocks=True");
    try {
        conexao->Open();
    } catch (const std::exception& e) {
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
    if (static_cast<quint32>(ID) == descritor_.TransactionID && alvo->InTransaction())
        return;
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

void TConexao::FecharConexao()
{
    if (conexao_)
        conexao_->Close();
}
