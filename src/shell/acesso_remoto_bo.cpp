#include "shell/acesso_remoto_bo.h"

#include "core/instalacao/configuracao_instalacao.h"
#include "core/interface/servicos_desktop.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "platform/pasta_programa.h"
#include "refdata/log_bo.h"
#include "shell/mascara_util.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrlQuery>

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

QString TAcessoRemotoBO::ArquivoPrograma() const
{
    // The name comes from the shared database: it names a file in the
    // program folder and nothing else.
    const QString nome = paraDivAcessoRemoto(QStringLiteral("NOMEAPLICATIVOACESSOREMOTO"));
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'))
        || nome == QLatin1String(".") || nome == QLatin1String(".."))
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
    if (QFile::exists(arquivo) && !QFile::remove(arquivo)) {
        Falha = {true, QStringLiteral("Não foi possível apagar o arquivo \"%1\".").arg(arquivo)};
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
    const TTransferenciaHttp resposta = clienteHttp::transferir(pedido, clienteHttp::tempoEsperaServicos(), Progresso);
    if (!resposta.Sucesso()) {
        Falha = {true, resposta.Status ? resposta.LinhaStatus() : resposta.Erro};
        return false;
    }
    {
        QFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly) || saida.write(resposta.Corpo) != resposta.Corpo.size()) {
            Falha = {true, saida.errorString()};
            saida.close();
            QFile::remove(arquivo);
            return false;
        }
    }

    // What came is run only when it is the program the installation trusts;
    // anything else is not kept beside the executable.
    const QByteArray resumo = QCryptographicHash::hash(resposta.Corpo, QCryptographicHash::Sha256).toHex();
    if (QString::fromLatin1(resumo) != esperado) {
        QFile::remove(arquivo);
        Falha = {false, QStringLiteral("A assinatura do arquivo \"%1\" não confere.").arg(arquivo)};
        return false;
    }
    QFile::setPermissions(arquivo, QFile::permissions(arquivo) | QFile::ExeOwner | QFile::ExeUser);
    if (!servicosDesktop::iniciarPrograma(arquivo)) {
        Falha = {false, QStringLiteral("Não foi possível iniciar o arquivo \"%1\".").arg(arquivo)};
        return false;
    }
    return true;
}
