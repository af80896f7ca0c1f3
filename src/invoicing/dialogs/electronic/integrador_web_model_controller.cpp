/*
 * Compares the certificate chain version offered by a web service with the one recorded for this
 * workstation and, if the user agrees, installs the newer chain. PAtualizaCadeia drives it in a
 * fixed order: find the pending version, ask, empty the work folder, download the archive, install
 * its certificates as PEM files, and record the version last. The steps pass files through the
 * work folder, so each relies on the one before. Failures raise and so leave the recorded version
 * as it was, which makes the next run offer the update again.
 */
#include "invoicing/dialogs/electronic/integrador_web_model_controller.h"

#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/cliente_http.h"
#include "core/rede/web_service_integrador.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/dialogs/electronic/integrador_web_dao.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"

#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace integradorWebDetalhe {

// The group of the certificate chains at the integration service.
constexpr int kGrupoCadeia = 17;

// Text that is no whole number counts as 0: " 12 " gives 12, while "" and "1.2" give 0. An
// unreadable offered version is thus never newer than a recorded 0.
int numeroVersao(const QString& Texto)
{
    bool ok = false;
    const int n = Texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// A plain file name: no folder, no parent, nothing a path could hide.
bool nomeSimples(const QString& Nome)
{
    return !Nome.isEmpty() && !Nome.contains(u'/') && !Nome.contains(u'\\') && !Nome.contains(u':')
           && Nome != u"."_s && Nome != u".."_s;
}

template <class F>
void emTransacao(TSQLConnection* Conexao, const QString& Falha, F&& Acao)
{
    // The action runs between begin and commit; a failure in any of the three rolls back and is
    // raised again with the given text in front, so the caller sees which operation failed.
    try {
        PIniciaTransacao(Conexao, 1);
        Acao();
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        throw Exception(Falha + MensagemDe(e));
    }
}

}  // namespace integradorWebDetalhe

using namespace integradorWebDetalhe;

void TIntegradorWebModelController::PRetornaVersao(const QString& NomeMaquina, const QString& Estado,
                                                   QString& Versao, const QString& VersaoDisponivel)
{
    // With a blank argument Versao keeps what the caller put in it. It should come in empty, since
    // a missing row is noticed below by Versao still being empty.
    if (NomeMaquina.trimmed().isEmpty() || Estado.trimmed().isEmpty() || VersaoDisponivel.trimmed().isEmpty())
        return;
    const QString descricao = TIntegradorWebDao::Descricao(Estado);
    try {
        // The first 19 characters are the prefix: "CadeiaCertificado" has 17 and the state 2, so
        // "CadeiaCertificadoSP12" gives "12". For a new row the same prefix is cut from the
        // offered version and "0" added, as in "CadeiaCertificadoSP0".
        if (const std::optional<QString> gravada = TIntegradorWebDao(conexao_).RetornaVersao(NomeMaquina, descricao))
            Versao = gravada->mid(19);
    } catch (const std::exception& e) {
        throw Exception(u"Falha consultar versão da cadeia de certificado."_s + MensagemDe(e));
    }
    // A workstation without a version counts as version 0.
    if (Versao.isEmpty() && FInsereVersao(descricao, VersaoDisponivel.left(19) + u"0"_s, NomeMaquina))
        Versao = u"0"_s;
}

bool TIntegradorWebModelController::FInsereVersao(const QString& Descricao, const QString& Versao,
                                                  const QString& NomeMaquina)
{
    // False means just this, a blank argument; an insert that fails raises instead.
    if (Descricao.trimmed().isEmpty() || Versao.trimmed().isEmpty() || NomeMaquina.trimmed().isEmpty())
        return false;
    emTransacao(conexao_, u"Falha inserir dados da atualização da cadeia de certificado."_s, [&] {
        TIntegradorWebDao(conexao_).InsereVersao(Descricao, Versao, NomeMaquina);
    });
    return true;
}

void TIntegradorWebModelController::PAtualizaVersao(const QString& Estado, const QString& Versao,
                                                    const QString& NomeMaquina)
{
    // Versao is the whole text with its prefix, not the bare number, because PRetornaVersao cuts
    // 19 characters off when reading it back.
    if (Estado.trimmed().isEmpty() || Versao.trimmed().isEmpty() || NomeMaquina.trimmed().isEmpty())
        return;
    emTransacao(conexao_, u"Falha ao atualizar dados da cadeia de certificado."_s, [&] {
        TIntegradorWebDao(conexao_).AtualizaVersao(TIntegradorWebDao::Descricao(Estado), Versao, NomeMaquina);
    });
}

QString TIntegradorWebModelController::FPastaAutoridades()
{
    // The folder the signer trusts for the authorities' hosts.
    const QString outra = qEnvironmentVariable("MOVANTA_AUTORIDADES");
    // A folder set in the environment replaces the default entirely. pastaPrograma() is joined
    // without a separator, so it has to end with one.
    return outra.isEmpty() ? plataforma::pastaPrograma() + u"Autoridades"_s : outra;
}

QString TIntegradorWebModelController::FPastaTrabalho()
{
    // PPreparaPasta empties this folder, so nothing that must last may be kept in it.
    return plataforma::pastaPrograma() + u"tmp/CadeiasCertificado"_s;
}

QString TIntegradorWebModelController::estado()
{
    TFiliais* filial = TSessao::get()->RetornaFilial();
    // Without a logged branch the state is empty, and PRetornaVersao then neither reads nor
    // writes.
    return filial ? filial->GetEstado().trimmed() : QString();
}

namespace integradorWebDetalhe {

ArquivoItem consultaVersao(TSQLConnection* Conexao, const QString& Estado)
{
    QString endereco =
        TParametrosBO::get(Conexao)->BuscaParaDiv(u"URLWSINTEGRADORWEB"_s)->GetCampoString().trimmed();
    // The WSDL is used unless the ini file holds exactly "S"; a missing key defaults to "N" and so
    // keeps it on.
    const bool usarWsdl = TIniFile(plataforma::pastaPrograma() + u"MovantaECF.Ini"_s)
                              .ReadString(u"IMPORTACAO"_s, u"IGNORAWSDL"_s, u"N"_s)
                          != u"S"_s;
    // Appended only when absent, in upper or lower case, so an address already ending in "?WSDL"
    // does not get it twice. An empty address stays empty.
    if (usarWsdl && !endereco.isEmpty() && !endereco.endsWith(u"?wsdl"_s, Qt::CaseInsensitive))
        endereco += u"?wsdl"_s;
    return GetWebServiceIntegrador(usarWsdl, endereco)->retornaVersao(kGrupoCadeia, Estado);
}

}  // namespace integradorWebDetalhe

QString TIntegradorWebModelController::FVersaoPendente()
{
    const QString uf = estado();
    const ArquivoItem item = consultaVersao(conexao_, uf);
    const QString disponivel = item.versao.mid(19);
    QString gravada;
    // Not a pure read: a workstation without a row gets one with version 0 here, even if the user
    // later declines the update.
    PRetornaVersao(sessaoAtual::nomeComputador(), uf, gravada, item.versao);
    // Compared as numbers, because as text "9" would sort after "10". Recorded 9 and offered 10
    // return "10"; equal versions return an empty text.
    return numeroVersao(gravada) < numeroVersao(disponivel) ? disponivel : QString();
}

void TIntegradorWebModelController::PAtualizaCadeia()
{
    const QString versao = FVersaoPendente().trimmed();
    if (versao.isEmpty())
        return;
    // Declining leaves the recorded version alone, so the question comes back on the next call.
    if (!TMessageUtil::Perguntar(u"Existe uma atualização pendente para a cadeia de certificado,\rpode ser "
                                 "necessário aceitar a permissão de administrador.\rDeseja prosseguir?"_s))
        return;
    const QString uf = estado();
    // Must precede the download, which writes into the folder without creating it.
    PPreparaPasta();
    // If the download or the installation raises, the line that records the version is not
    // reached.
    PInstalaCadeia(FBaixaCadeia());
    // Recorded only once the chain is in place.
    PAtualizaVersao(uf, u"CadeiaCertificado"_s + uf + versao, sessaoAtual::nomeComputador());
}

void TIntegradorWebModelController::PPreparaPasta()
{
    const QString pasta = FPastaTrabalho();
    // PInstalaCadeia looks at all files at the folder's top level, so leftovers of an earlier
    // download would be installed with the new chain.
    if (QDir(pasta).exists())
        TFuncoes::LimparDiretorio(pasta);
    QDir().mkpath(pasta);
}

QString TIntegradorWebModelController::FBaixaCadeia()
{
    // The service is asked again because FVersaoPendente returns just the version number, while
    // the download needs the file names.
    const ArquivoItem item = consultaVersao(conexao_, estado());
    // One name becomes a file in the work folder and the other a folder of the address, so neither
    // may carry a path: "../x.zip" is refused for its slash, "C:x" for its colon.
    if (!nomeSimples(item.nome) || !nomeSimples(item.arquivoCabecalho.descricao))
        throw Exception(u"Nome de arquivo inválido para a cadeia de certificado: "_s + item.nome);
    QString base = instalacao::EnderecoDocumentosFabricante();
    if (base.isEmpty())
        throw Exception(u"Endereço dos documentos do fabricante não configurado."_s);
    if (!base.endsWith(u'/'))
        base += u'/';
    TRequisicaoHttp r;
    // Each name is encoded on its own, so that it stays one part of the path: "cadeia sp.zip"
    // becomes "cadeia%20sp.zip".
    r.Url = base + u"documentos/"_s + QString::fromLatin1(QUrl::toPercentEncoding(item.arquivoCabecalho.descricao))
            + u"/"_s + QString::fromLatin1(QUrl::toPercentEncoding(item.nome));
    r.TamanhoMaximo = clienteHttp::tamanhoMaximoDownload();
    const TRespostaHttp resposta = clienteHttp::enviar(r, clienteHttp::tempoEsperaServicos());
    // Any other status is a failure. The transport's own error text is preferred; without one the
    // message shows the status, such as "HTTP 404".
    if (resposta.Status != 200)
        throw Exception(u"Falha ao baixar a cadeia de certificado: "_s
                        + (resposta.Erro.isEmpty() ? u"HTTP %1"_s.arg(resposta.Status) : resposta.Erro));
    const QString arquivo = QDir(FPastaTrabalho()).filePath(item.nome);
    QFile f(arquivo);
    // The byte count is compared too, so a partly written archive is not handed on to the
    // installation.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(resposta.Corpo) != resposta.Corpo.size())
        throw Exception(u"Não foi possível gravar o arquivo "_s + arquivo);
    return arquivo;
}

QStringList TIntegradorWebModelController::PInstalaCadeia(const QString& Arquivo)
{
    const QString pasta = FPastaTrabalho();
    // Entries that would land outside the work folder are never written.
    TFuncoes::DescompactarZip(Arquivo, pasta, QString());
    // Removed before the folder is listed, so that the archive itself is not examined as a
    // possible certificate.
    QFile::remove(Arquivo);
    QDir().mkpath(FPastaAutoridades());
    const QString uf = estado().toUpper();
    QStringList instalados;
    // Only the files of the archive's top level, and only certificates.
    for (const QFileInfo& a : QDir(pasta).entryInfoList(QDir::Files, QDir::Name)) {
        QFile f(a.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray dados = f.readAll();
        // PEM is tried first and may yield several certificates from one file; the binary DER form
        // is tried only when PEM finds none.
        QList<QSslCertificate> certificados = QSslCertificate::fromData(dados, QSsl::Pem);
        if (certificados.isEmpty())
            certificados = QSslCertificate::fromData(dados, QSsl::Der);
        // Whatever the source format, the result is PEM. A file without a usable certificate
        // leaves this empty and is skipped.
        QByteArray pem;
        for (const QSslCertificate& c : certificados)
            if (!c.isNull())
                pem += c.toPem();
        if (pem.isEmpty())
            continue;
        // Only the last suffix is dropped: for SP, "ac.raiz.crt" becomes "cadeia_SP_ac.raiz.pem".
        // The name is the same on each run, so a repeated installation overwrites the file.
        const QString nome = u"cadeia_"_s + uf + u"_"_s + a.completeBaseName() + u".pem"_s;
        QFile destino(QDir(FPastaAutoridades()).filePath(nome));
        // Raising here leaves the files already written in place, but the version stays unrecorded
        // and the next accepted update writes them again.
        if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate) || destino.write(pem) != pem.size())
            throw Exception(u"Não foi possível gravar o arquivo "_s + destino.fileName());
        instalados << nome;
    }
    // An archive without certificates must not pass as installed, or PAtualizaCadeia would record
    // its version.
    if (instalados.isEmpty())
        throw Exception(u"A cadeia de certificado baixada não contém certificados."_s);
    return instalados;
}
