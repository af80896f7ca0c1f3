/*
 * Prepares and runs the external signer program for the NFS-e transmitters and stores what it
 * answers. Constructing a transmitter already writes the signer's settings file from the branch's
 * certificate text and parameters, so construction can fail. A city-hall variant then finds the
 * address for the batch's environment, loads the batch, runs the signer until an answer file
 * appears and saves that answer with the batch. Signer and program exchange data through files on
 * disk, which is why the existence of the answer file, not a return value, decides whether a run
 * succeeded.
 */
#include "nfse/engine/transmission/transmite_nfse.h"

#include "model/fiscal/certificado/nfecert_dao.h"
#include "model/fiscal/complementos/lote_nfse_dao.h"
#include "nfse/engine/common/consultas_nfse.h"

#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "nfse/engine/common/espera_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfe/exchange/retorno_certificado_a3.h"
#include "params/faturamento/paranfse.h"
#include "params/faturamento/paranfsews.h"
#include "platform/ini_file.h"
#include "platform/win1252.h"

#include <QCoreApplication>
#include <QFile>

namespace {

const QString kSecaoAssinadorNFSe = QStringLiteral("NFe");

// Picks the certificate text registered for this workstation's serial, else the first one of the
// company. If several rows carry the serial, the last one wins; if the winning text is empty, the
// first row's text is used. With no rows the result is empty.
QString textoCertificadoNFSe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serial)
{
    QString daEstacao;
    QString primeiro;
    bool temPrimeiro = false;
    for (const auto& [texto, serial] : TNfecertDao(Conexao).TextosCertificadoPorSerial(CodEmpresa)) {
        // A flag rather than a test for empty text: a first row whose text is empty still counts
        // as the first.
        if (!temPrimeiro) {
            primeiro = texto;
            temPrimeiro = true;
        }
        if (serial == Serial)
            daEstacao = texto;
    }
    return daEstacao.isEmpty() ? primeiro : daEstacao;
}

// The schema lists the signer validates one RPS and a batch with, by the
// city hall of the branch.
QString esquemasAssinadorNFSe(int Prefeitura, bool Lote)
{
    // File names are joined by semicolons. Only city hall 1 has different lists for one RPS and
    // for a batch; an unlisted city hall, including the -1 used when the branch has no settings,
    // gets an empty list.
    switch (Prefeitura) {
    case 0:
        return QStringLiteral("xmldsig-core-schema.xsd");
    case 1:
        return Lote ? QStringLiteral("xmldsig-core-schema_v01.xsd;TiposNFe_v01.xsd;PedidoEnvioLoteRPS_v01.xsd")
                    : QStringLiteral("xmldsig-core-schema_v01.xsd;TiposNFe_v01.xsd;PedidoEnvioRPS_v01.xsd");
    case 2:
        return QStringLiteral("xmldsig-core-schema_v01.xsd;tipos_nfse_v01.xsd;nfse_pcrj_v01.xsd");
    case 3:
        return QStringLiteral("xmldsig-core-schema_v1.01.xsd;Tipos.xsd;ReqEnvioLoteRPS.xsd");
    case 4:
        return QStringLiteral("xmldsig-core-schema20020212.xsd;tipos_simples.xsd;tipos_complexos.xsd");
    default:
        return QString();
    }
}

}  // namespace

TClassTransmiteNFSe::TClassTransmiteNFSe(TSQLConnection* Conexao_, const QString& CodEmpresa)
    : Conexao(Conexao_), codEmpresa_(CodEmpresa)
{
    // The log setting is read once, so a change to it is seen only by transmitters created
    // afterwards.
    logAtivo_ = RetornaLog() == QLatin1String("S");
    GravaIniAssinador();
}

// The base sends nothing and reports false for all four operations; a variant overrides the ones
// its city hall supports.
bool TClassTransmiteNFSe::FEnviaRPS(int) { return false; }

bool TClassTransmiteNFSe::FConsultaSituacaoLoteRPS(int, const QString&) { return false; }

bool TClassTransmiteNFSe::FConsultaLoteRPS(int, const QString&) { return false; }

bool TClassTransmiteNFSe::FCancelaNFSe(const QString&, const QString&, const QString&, const QString&)
{
    return false;
}

void TClassTransmiteNFSe::GravaIniAssinador()
{
    QString texto = textoCertificadoNFSe(Conexao, codEmpresa_, TSessao::get()->RetornaSerialHD());
    // The keys are looked up under this section, so a stored text without the heading is given
    // one; otherwise its keys would belong to no section and read as empty.
    if (!texto.startsWith(QStringLiteral("[NFe]")))
        texto = QStringLiteral("[NFe]\r\n") + texto;
    const QString arquivo = FArquivoIniNFSe();
    {
        // The inner block closes the file before TIniFile opens the same path. Access is narrowed
        // to the owner before the first byte is written.
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()));
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(plataforma::win1252::codificarComPerda(texto));
    }
    TIniFile ini(arquivo);
    // Whether the stored text mentions senhaCertificado decides if it counts as complete. When it
    // does not, lembrarSenha, nomeCSP and tipoCSP are written empty, even if the text holds values
    // for them.
    const bool completo = texto.contains(QStringLiteral("senhaCertificado"));
    const auto ler = [&](const char* Chave, bool SoCompleto) {
        return SoCompleto && !completo ? QString() : ini.ReadString(kSecaoAssinadorNFSe, QString::fromLatin1(Chave));
    };
    const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(codEmpresa_);
    // Without a settings row the city hall is -1, which selects no schemas. A timeout of zero or
    // less falls back to 30000: a stored 0 gives "30000", a stored 45000 gives "45000".
    const int prefeitura = parametros ? parametros->GetPrefeitura() : -1;
    const int timeout = parametros && parametros->GetTIMEOUT() > 0 ? parametros->GetTIMEOUT() : 30000;
    // The values are read from the file while this table is built, so it has to be complete before
    // WriteStrings changes that file. The environment is production only for type "1"; anything
    // else, a missing settings row included, gives test.
    const std::pair<const char*, QString> chaves[] = {
        {"nomeCertificado", ler("nomeCertificado", false)},
        // The password comes from the workstation's environment, never from
        // this file.
        {"senhaCertificado", QString()},
        {"lembrarSenha", ler("lembrarSenha", true)},
        {"nomeCSP", ler("nomeCSP", true)},
        {"tipoCSP", ler("tipoCSP", true)},
        {"proxyURL", ler("proxyURL", false)},
        {"proxyUsuario", ler("proxyUsuario", false)},
        // Neither is the proxy's.
        {"proxySenha", QString()},
        {"tipoNota", FRetornaPrefeitura(Conexao, codEmpresa_)},
        {"pastaNFE", FDiretorioExecutavel()},
        {"pastaXSD", FDiretorioXSDNFSe()},
        {"tipoAmb", parametros && parametros->GetTipoambiente() == QLatin1String("1") ? QStringLiteral("PRD")
                                                                                       : QStringLiteral("HOM")},
        {"timeOut", QString::number(timeout)},
        {"arquivosXSD.rps", esquemasAssinadorNFSe(prefeitura, false)},
        {"arquivosXSD.lote", esquemasAssinadorNFSe(prefeitura, true)},
    };
    QList<QPair<QString, QString>> valores;
    for (const auto& [chave, valor] : chaves)
        valores.append({QString::fromLatin1(chave), valor});
    // One write to disk: the file is rewritten before every signer run.
    ini.WriteStrings(kSecaoAssinadorNFSe, valores);
    // Set again because the rewrite above may have replaced the file, and the owner-only access
    // must hold for the final one.
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString TClassTransmiteNFSe::RetornaLog() const { return FRetornaLogParaNFe(Conexao, codEmpresa_); }

QString TClassTransmiteNFSe::TipoAmbienteLote(int Lote) const
{
    const std::optional<QString> ambiente = TLoteNfseDao(Conexao).AmbienteDoLote(codEmpresa_, Lote);
    // A missing batch is an error, not a default. URLWebService takes everything except "1" as
    // test, so an empty value would quietly choose the test address.
    if (!ambiente)
        throw Exception(QStringLiteral("Ao pesquisar o ambiente em que o lote foi/será emitido, não foi "
                                       "possível encontrar o registro especificado!"));
    return *ambiente;
}

QString TClassTransmiteNFSe::TipoAmbienteNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                              const QString& SerieNF) const
{
    const std::optional<QString> ambiente = TLoteNfseDao(Conexao).AmbienteDaNFSe(codEmpresa_, NumeroNFSe, NumNF, SerieNF);
    if (!ambiente)
        throw Exception(QStringLiteral("Ao pesquisar o ambiente em que a nota foi/será emitida, não foi "
                                       "possível encontrar o registro especificado!"));
    return *ambiente;
}

QString TClassTransmiteNFSe::URLWebService(const QString& Ambiente, int TipoWebService) const
{
    // Types above 0 look up a specific web service; 0 and below use the branch's own two
    // addresses. A branch without settings leaves url empty and ends in the same exception as a
    // blank address, so callers never receive an empty one.
    const bool producao = Ambiente == QLatin1String("1");
    QString url;
    if (TipoWebService > 0) {
        url = paranfsews::RetornaURLWebService(Conexao, codEmpresa_, TipoWebService, producao);
    } else if (const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(codEmpresa_)) {
        url = producao ? parametros->GetUrlwsproducao() : parametros->GetUrlwshomologacao();
    }
    if (url.isEmpty())
        throw Exception(QStringLiteral("A URL do WebService correspondente ao Tipo de Ambiente está vazia!"));
    return url;
}

void TClassTransmiteNFSe::GravaRetornoXML(int Lote, const QString& ArquivoRetorno, const QString& ArquivoLoteAssinado)
{
    // Checked before the transaction starts, so a missing answer leaves nothing to roll back.
    if (!QFile::exists(ArquivoRetorno))
        throw Exception(QStringLiteral(
            "O arquivo de RETORNO não foi localizado.\rEste erro acontece quando\r   - ao assinar, o CERTIFICADO não "
            "esteja devidamente configurado\r   - ao transmitir, algum FIREWALL ou PROXY bloqueou a conexão\r   - ao "
            "transmitir, não houve resposta por parte do WebService"));
    PIniciaTransacao(Conexao, 1);
    try {
        // The flag tells the DAO whether a signed batch comes with the answer; without a path it
        // is false and the text empty. The namespace is shortened before storing, so readers of
        // the stored answer meet only the short form.
        TComplnfseDao(Conexao).GravaRetorno(codEmpresa_, Lote, RemoveCaminhoABRASF(FLeArquivoTexto(ArquivoRetorno)),
                                            !ArquivoLoteAssinado.isEmpty(),
                                            ArquivoLoteAssinado.isEmpty() ? QString() : FLeArquivoTexto(ArquivoLoteAssinado));
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        throw Exception(QStringLiteral("Erro gravar arquivo XML de retorno no banco: ") + MensagemDe(e));
    }
}

QString TClassTransmiteNFSe::RemoveCaminhoABRASF(const QString& Texto)
{
    // Works on a copy because remove changes the string in place. Each occurrence goes:
    // "x/ABRASF/arquivos/nfse.xsd" becomes "x/nfse.xsd".
    return QString(Texto).remove(QStringLiteral("/ABRASF/arquivos"));
}

TClassTransmiteNFSe::TLoteATransmitir TClassTransmiteNFSe::LoteATransmitir(int Lote) const
{
    TLoteATransmitir lote;
    // The three fields are filled by reference. Since a failed search throws, a caller can use the
    // result without testing it.
    if (!TConsultasNFSe::LoteATransmitir(Conexao, codEmpresa_, Lote, lote.Lote, lote.Documento, lote.Quantidade))
        throw Exception(QStringLiteral("Nenhum lote de RPS a ser transmitido!"));
    return lote;
}

QString TClassTransmiteNFSe::EnviaAteResponder(const QString& Comando, const QString& Resposta, bool A3,
                                               int Tentativas, int EsperaMs, const QString& MetodoLog)
{
    const auto registra = [&](const QString& Linha) {
        if (!MetodoLog.isEmpty())
            GetLogNFSe()->Info(this, Linha);
    };
    QString saida;
    int tentativa = 0;
    // An answer file already there on entry means no run at all and an empty result, so callers
    // must delete a stale one first. The last failed attempt also waits: 10 attempts at 15000 ms
    // can spend 150 seconds in waiting alone, besides the runs themselves.
    while (tentativa < Tentativas && !QFile::exists(Resposta)) {
        ++tentativa;
        registra(QStringLiteral("Metodo: %1, antes execucao comando.").arg(MetodoLog));
        saida = FExecutaAssinadorNFSe(Conexao, codEmpresa_, Comando, A3);
        // The console output is saved before the smart-card check because that check is given only
        // the answer's path, not the output. A message from it ends the retries at once.
        PGravaRetornoTexto(Resposta, saida);
        const QString a3Mensagem = TTrataRetornoCertificadoA3(Conexao, Resposta, codEmpresa_).RetornaMensagem();
        if (!a3Mensagem.isEmpty())
            throw Exception(a3Mensagem);
        registra(QStringLiteral("Apos execucao comando"));
        if (!QFile::exists(Resposta))
            PAguardaNFSe(EsperaMs);
        registra(QStringLiteral("Metodo: %1 tentativas: %2").arg(MetodoLog).arg(tentativa));
        // Keeps the windows responsive between attempts. Pending events are handled here, so other
        // code of the program can run before the next attempt.
        QCoreApplication::processEvents();
    }
    registra(QStringLiteral("Tentativas:%1, Arquivo Retorno:%2").arg(tentativa).arg(Resposta));
    return saida;
}

TClassTransmiteNFSe::TOperacaoTransmissao::TOperacaoTransmissao() { PMostraProgressoNFSE(); }

// Files can be added to the list at any point of the operation; those named by then are deleted
// before the progress window closes, also when an exception is passing through.
TClassTransmiteNFSe::TOperacaoTransmissao::~TOperacaoTransmissao()
{
    for (const QString& a : arquivos)
        PApagaArquivo(a);
    PFechaProgressoNFSE();
}
