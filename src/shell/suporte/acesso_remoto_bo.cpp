#include "shell/suporte/acesso_remoto_bo.h"

#include "core/conexao/conexao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/interface/servicos_desktop.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "platform/pasta_programa.h"
#include "refdata/auditoria/log_bo.h"
#include "shell/suporte/mascara_util.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrlQuery>
#include <filesystem>
#include <system_error>

namespace {

QString paraDivAcessoRemoto(const QString& Chave)
{
    return TParametrosBO::getInstancia()->RetornaParaDiv(Chave)->GetCampoString().trimmed();
}

constexpr int kAcaoAcessoRemoto = 12;

}  // namespace

QString TAcessoRemotoBO::TelefoneContato() const
{
    const QString telefone = paraDivAcessoRemoto(QStringLiteral("TELEFONECONTATOQVD"));
    return telefone.isEmpty() ? instalacao::TelefoneSuporte() : TMascaraUtil::FormataTelefone(telefone);
}

QString TAcessoRemotoBO::LinkPaginaAcessoRemoto() const
{
    return paraDivAcessoRemoto(QStringLiteral("LINKACESSOREMOTOQVD"));
}

namespace {

// A file the installation itself keeps in the program folder: its settings,
// the database, the executable, the logs and the folders it works in.
bool arquivoDaInstalacao(const QString& Nome)
{
    static const QStringList extensoes = {QStringLiteral("ini"), QStringLiteral("dir"), QStringLiteral("fdb"),
                                          QStringLiteral("gdb"), QStringLiteral("fbk"), QStringLiteral("gbk"),
                                          QStringLiteral("log")};
    const QFileInfo arquivo(plataforma::pastaPrograma() + Nome);
    if (extensoes.contains(arquivo.suffix(), Qt::CaseInsensitive) || arquivo.isDir())
        return true;
    const QFileInfo executavel(plataforma::caminhoExecutavel());
    if (Nome.compare(executavel.fileName(), Qt::CaseInsensitive) == 0
        || Nome.compare(plataforma::nomeModulo(), Qt::CaseInsensitive) == 0)
        return true;
    try {
        const QString banco = TConexao::ResolverConfiguracao().caminho.trimmed();
        if (!banco.isEmpty() && QFileInfo(banco).absoluteFilePath() == arquivo.absoluteFilePath())
            return true;
    } catch (const std::exception&) {
        // No database configured: none to protect.
    }
    return false;
}

bool mesmoResumo(const QString& Arquivo, const QString& Esperado)
{
    QFile f(Arquivo);
    QCryptographicHash resumo(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !resumo.addData(&f))
        return false;
    return QString::fromLatin1(resumo.result().toHex()) == Esperado;
}

}  // namespace

QString TAcessoRemotoBO::ArquivoPrograma() const
{
    // The name comes from the shared database: it names a file of its own in
    // the program folder and nothing else.
    const QString nome = paraDivAcessoRemoto(QStringLiteral("NOMEAPLICATIVOACESSOREMOTO"));
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'))
        || nome.startsWith(QLatin1Char('.')) || nome.contains(QChar(0)) || arquivoDaInstalacao(nome))
        return {};
    return plataforma::pastaPrograma() + nome;
}

void TAcessoRemotoBO::RegistraSolicitacao(const QString& Codigo, const QString& NomeComputador) const
{
    TLogBO::getInstancia()->RegistraLog(QString(), Codigo,
                                        QStringLiteral("Solicitado acesso remoto a máquina: ") + NomeComputador,
                                        kAcaoAcessoRemoto);
}

bool TAcessoRemotoBO::BaixaExecuta(const QString& Codigo, const TProgressoHttp& Progresso, TFalha& Falha) const
{
    const QString arquivo = ArquivoPrograma();
    if (arquivo.isEmpty()) {
        Falha = {true, QStringLiteral("Nome do aplicativo de acesso remoto inválido: \"%1\".")
                           .arg(paraDivAcessoRemoto(QStringLiteral("NOMEAPLICATIVOACESSOREMOTO")))};
        return false;
    }
    const QString esperado = instalacao::Sha256AcessoRemoto().toLower();
    if (esperado.isEmpty()) {
        Falha = {true, QStringLiteral("A verificação do aplicativo de acesso remoto não está configurada.")};
        return false;
    }
    QUrlQuery campos;
    campos.addQueryItem(QStringLiteral("code"), Codigo.trimmed());
    campos.addQueryItem(QStringLiteral("language"), QStringLiteral("pt-br"));
    TRequisicaoHttp pedido;
    pedido.Metodo = "POST";
    pedido.Url = paraDivAcessoRemoto(QStringLiteral("LINKDOWNLOADACESSOREMOTO"));
    pedido.Cabecalhos = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "text/html, */*"}};
    pedido.Corpo = campos.toString(QUrl::FullyEncoded).toUtf8();
    pedido.TamanhoMaximo = clienteHttp::tamanhoMaximoDownload();
    const TTransferenciaHttp resposta = clienteHttp::transferir(pedido, clienteHttp::tempoEsperaServicos(), Progresso);
    if (!resposta.Sucesso()) {
        Falha = {true, resposta.Status ? resposta.LinhaStatus() : resposta.Erro};
        return false;
    }

    // What came is written under a name of its own and takes the place of
    // the earlier copy only once it is the program the installation trusts;
    // until then the earlier copy stays as it was.
    QTemporaryFile novo(plataforma::pastaPrograma() + QStringLiteral(".acesso_remoto_XXXXXX"));
    if (!novo.open() || novo.write(resposta.Corpo) != resposta.Corpo.size() || !novo.flush()) {
        Falha = {true, novo.errorString()};
        return false;
    }
    novo.close();
    if (!mesmoResumo(novo.fileName(), esperado)) {
        Falha = {false, QStringLiteral("A assinatura do arquivo \"%1\" não confere.").arg(arquivo)};
        return false;
    }
    novo.setPermissions(novo.permissions() | QFile::ExeOwner | QFile::ExeUser);
    std::error_code erro;
    std::filesystem::rename(QFile::encodeName(novo.fileName()).toStdString(), QFile::encodeName(arquivo).toStdString(),
                            erro);
    if (erro) {
        Falha = {true, QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                           .arg(arquivo, QString::fromLocal8Bit(erro.message().c_str()))};
        return false;
    }
    novo.setAutoRemove(false);  // it is the program now
    if (!servicosDesktop::iniciarPrograma(arquivo)) {
        Falha = {false, QStringLiteral("Não foi possível iniciar o arquivo \"%1\".").arg(arquivo)};
        return false;
    }
    return true;
}
