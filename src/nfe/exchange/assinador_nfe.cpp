/*
 * Runs the external signing program for NF-e files and holds the settings shared by the exchange
 * code. PCarregaParametrosNFe copies a branch's parameters into the process-wide valores(), which
 * the path, lot and INI code read, so it has to run before them. GravarINIAssinador writes the
 * program's configuration, and after a run PGravaTextoCertificado stores that text back with its
 * passwords blanked. PExecutarWs saves the program's output in a .txt named after the response
 * file; FAguardaArqRetorno then polls for the response and uses FErroFatalAssinador on that .txt
 * to give up early.
 */
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/rotinas_maquina.h"
#include "core/log/log.h"
#include "core/funcoes/message_util.h"
#include "core/conexao/transacoes.h"
#include "core/processos/executa_processo.h"
#include "model/fiscal/certificado/nfecert.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/certificado/nfecert_dao.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/generator/msg_erro_nfe.h"
#include "nfe/send/status_envio_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfexsd.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais_dao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

std::function<bool()>& verificacaoCancelamento()
{
    // A function-local static is built on first use, so registration works whatever the
    // initialisation order of other files. Returning a reference lets the registration replace the
    // stored function.
    static std::function<bool()> f;
    return f;
}

const QString kSecaoAssinadorNFe = QStringLiteral("NFe");

void logTroca(const QString& Texto)
{
    GetLog()->Info("TClassGerarXmlNfe", Texto);
}

// The signer's window: hidden when the branch says "N", always shown for an
// A3 card (whose PIN it asks).
QString janelaAssinador(TSQLConnection* Conexao, const QString& CodEmpresa, bool A3)
{
    if (A3)
        return QStringLiteral("S");
    return TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa)->GetExibirsenhacertificado().trimmed();
}

}  // namespace

void PRegistraVerificaCancelamento(std::function<bool()> Verificacao)
{
    // There is a single slot: a new registration replaces the earlier one, and an empty function
    // clears it.
    verificacaoCancelamento() = std::move(Verificacao);
}

bool FCancelamentoSolicitado()
{
    const auto& f = verificacaoCancelamento();
    // The emptiness test comes first because calling an empty std::function throws. With nothing
    // registered the answer is false, and waits run to their own limit.
    return f && f();
}

namespace trocaNFe {

void esperar(int Ms)
{
    // A registered wait replaces the sleep completely and receives Ms whatever its value. The
    // built-in sleep blocks the calling thread and skips zero and negative values, which would
    // turn into a huge number in the unsigned cast.
    if (const auto& f = Registro<TEsperaNFe>::atual())
        f(Ms);
    else if (Ms > 0)
        QThread::msleep(ulong(Ms));
}

bool internet(bool Exibir)
{
    // A registered check answers in place of the real one, and its result is final.
    if (const auto& f = Registro<TVerificaInternetNFe>::atual())
        return f(Exibir);
    return FVerificaInternet(Exibir);
}

TValoresTroca& valores()
{
    // One instance serves the whole process, so values loaded for one branch remain until another
    // load overwrites them.
    static TValoresTroca v;
    return v;
}

QString pastaXml(const QString& Arquivo)
{
    QString p = valores().DiretorioXML;
    // Separators are unified and trailing ones removed before the name is added: "C:\NFe\" with
    // "A.XML" gives "C:/NFe/A.XML". An empty name returns the folder with one final slash, a form
    // PGerarArquivoCancelamento relies on when it compares folders.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p + QLatin1Char('/') + Arquivo;
}

QString lerTexto(const QString& Arquivo, bool* Ok)
{
    QFile f(Arquivo);
    const bool aberto = f.open(QIODevice::ReadOnly);
    // Ok is optional, but it is the only way to tell a file that could not be opened from an empty
    // one, since both return empty text.
    if (Ok)
        *Ok = aberto;
    if (!aberto)
        return {};
    QString texto = QString::fromUtf8(f.readAll());
    // Line breaks are removed, not replaced by spaces: "a\r\nb" becomes "ab". Code that searches
    // or cuts the result can therefore treat the XML as one line.
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    return texto;
}

bool gravarTexto(const QString& Arquivo, const QByteArray& Texto)
{
    QFile f(Arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // True requires that the full byte count was accepted; a partial write counts as failure.
    return f.write(Texto) == Texto.size();
}

QString serie2(const QString& Serie)
{
    return TFuncoes::PreencherZerosEsquerda(Serie.trimmed(), 2);
}

}  // namespace trocaNFe

using trocaNFe::valores;

QString TClassGerarXmlNfe::FCaminhoAssinador()
{
    // The name is appended without a separator, so the program folder has to end with one. The
    // same holds for the INI path below.
    return plataforma::pastaPrograma() + QStringLiteral("QVD_Assinatura_NF-e.exe");
}

QString TClassGerarXmlNfe::FArquivoIniAssinador()
{
    return plataforma::pastaPrograma() + QStringLiteral("QVD_NFe.ini");
}

void TClassGerarXmlNfe::PCarregaParametrosNFe(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    TParametrosBO* parametros = TParametrosBO::get(Conexao);
    const auto p = parametros->RetornaParanfe(CodEmpresa);
    // A record without a branch code is taken as "no parameters": nothing is copied and the values
    // already in valores() stay as they were.
    if (!p->GetCodempresa().isEmpty()) {
        auto& v = valores();
        v.DiretorioXML = p->GetDiretorioxml().trimmed();
        v.VersaoLayout = p->GetVersaolayout().trimmed();
        v.VersaoApl = p->GetVersaoapl().trimmed();
        v.TipoAmbiente = p->GetTipoambiente().trimmed();
        v.UFWS = p->GetUfws().trimmed();
        v.VersaoCabecXML = p->GetVersaocabecxml().trimmed();
        v.VersaoDadosCabecXML = p->GetVersaodadoscabecxml().trimmed();
        v.VersaoEnviLoteXML = p->GetVersaoenvilotexml().trimmed();
        v.VersaoProcLoteXML = p->GetVersaoproclotexml().trimmed();
        v.PortalFiscal = p->GetPortalfiscal().trimmed();
        v.Contingencia = p->GetContingencia().trimmed();
        v.Log = p->GetLog().trimmed();
        v.Sincrono = p->GetUsaenviosincrono() == 1;
    }
    // The A3 flag belongs to the workstation, found by its disk serial, and not to the branch
    // alone. It is refreshed even when the block above was skipped, and a workstation without a
    // certificate record gets "N".
    std::unique_ptr<TNfecert> cert = TNfecertDao(Conexao).Busca(CodEmpresa, TSessao::get()->RetornaSerialHD());
    valores().A3 = cert && cert->GetCertificadoA3().trimmed() == QLatin1String("S") ? QStringLiteral("S")
                                                                                   : QStringLiteral("N");
    // This comes last because parametros points to the instance being discarded and must not be
    // used after it.
    TParametrosBO::DestroyInstancia();
}

void TClassGerarXmlNfe::GravarINIAssinador(TSQLConnection* Conexao, const QString& Lote, const QString& CodEmpresa)
{
    // The workstation's stored text, else some workstation's of the branch.
    TNfecertDao certificados(Conexao);
    std::unique_ptr<TNfecert> cert = certificados.Busca(CodEmpresa, TSessao::get()->RetornaSerialHD());
    if (!cert)
        cert = certificados.BuscaPorFilial(CodEmpresa);
    QString texto = cert ? cert->GetTextocertificado() : QString();
    // The keys are read from the [NFe] section, so text that lacks the header gets one in front.
    // Without any certificate record the file starts as just that header.
    if (texto.left(5) != QLatin1String("[NFe]"))
        texto = QStringLiteral("[NFe]\r\n") + texto;
    const QString arquivo = FArquivoIniAssinador();
    {
        // The inner block closes the file before TIniFile works on the same path; otherwise the
        // text could still sit in the write buffer. Access is limited to the owner before the
        // content is written.
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()));
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(texto.toUtf8());
    }
    const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    TIniFile ini(arquivo);
    // The presence of the senhaCertificado key marks a complete text, and only then are
    // lembrarSenha, nomeCSP and tipoCSP carried over. PGravaTextoCertificado blanks the value but
    // keeps the key, so a stored text still passes this test.
    const bool completo = texto.contains(QStringLiteral("senhaCertificado"));
    const auto manter = [&](const char* Chave, bool SoCompleto) {
        return SoCompleto && !completo ? QString() : ini.ReadString(kSecaoAssinadorNFe, QString::fromLatin1(Chave));
    };
    // While a send goes through SVC its authoriser stands for the branch's state.
    const QString ufServicos =
        valores().ForcarSVC && !valores().UFSVC.isEmpty() ? valores().UFSVC : p->GetUfws().trimmed();
    // The code selects the service: 1 for status, 2 for sending and 3 for the result. The three
    // addresses share the state, environment and layout version chosen here.
    const auto servico = [&](const char* Tipo) {
        return FRetornaURLWebService(Conexao, ufServicos, QString::fromLatin1(Tipo),
                                     p->GetTipoambiente().trimmed(), p->GetVersaolayout().trimmed());
    };
    // The list is completed before anything is written, because manter reads the present values
    // from the file that WriteStrings is about to change.
    QList<std::pair<const char*, QString>> chaves;
    // Without a lot the key is left out of the list rather than written empty.
    if (!Lote.isEmpty())
        chaves.append({"NumeroLote", Lote});
    chaves.append({
        {"TipoAmbiente", p->GetTipoambiente()},
        {"pastaNFE", p->GetDiretorioxml()},
        {"pastaXSD", p->GetDiretorioxsd()},
        {"PortalFiscal", p->GetPortalfiscal()},
        {"StatusVersaoXML", p->GetVersaodadoscabecxml()},
        {"EnviaVersaoXML", p->GetVersaoenvilotexml()},
        {"ResultadoVersaoXML", p->GetVersaoproclotexml()},
        {"EnvioSincrono", QString::number(p->GetUsaenviosincrono())},
        {"StatusURL", servico("1")},
        {"EnviaURL", servico("2")},
        {"ResultadoURL", servico("3")},
        {"nomeCertificado", manter("nomeCertificado", false)},
        // The password comes from the workstation's environment, never from
        // this file (nor from the text kept per workstation).
        {"senhaCertificado", QString()},
        {"lembrarSenha", manter("lembrarSenha", true)},
        {"nomeCSP", manter("nomeCSP", true)},
        {"tipoCSP", manter("tipoCSP", true)},
        {"proxyURL", manter("proxyURL", false)},
        {"proxyUsuario", manter("proxyUsuario", false)},
        {"proxySenha", QString()},
        {"arquivosXSD.NFe",
         FArquivosXsdDocumento(Conexao, QStringLiteral("NFE"), p->GetVersaolayout().trimmed()).join(QLatin1Char(';'))},
    });
    // From here on this local list hides the function valores(), so shared settings have to be
    // read above this line.
    QList<QPair<QString, QString>> valores;
    for (const auto& [chave, valor] : chaves)
        valores.append({QString::fromLatin1(chave), valor});
    // One write to disk: the file is rewritten before every signer run.
    ini.WriteStrings(kSecaoAssinadorNFe, valores);
    // Set again after the rewrite, so that owner-only access holds whichever way WriteStrings
    // produced the file.
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TClassGerarXmlNfe::PGravaTextoCertificado(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    // Read back where it was written, with any password the signer may have
    // put in taken out before it is stored.
    QFile f(FArquivoIniAssinador());
    if (!f.exists())
        return;
    // A failure here is shown to the user and not thrown, so a problem in storing the text does
    // not undo or interrupt the signing that has just run.
    try {
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(f.errorString());
        QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (QString& l : linhas) {
            // The key is what stands before the first "=". A password line keeps its key and its
            // carriage return and loses the value: "proxySenha=abc\r" becomes "proxySenha=\r". The
            // comparison is case-sensitive.
            const QString chave = l.section(QLatin1Char('='), 0, 0).trimmed();
            if (chave == QLatin1String("senhaCertificado") || chave == QLatin1String("proxySenha"))
                l = chave + QLatin1Char('=') + (l.endsWith(QLatin1Char('\r')) ? QStringLiteral("\r") : QString());
        }
        const QString texto = linhas.join(QLatin1Char('\n'));
        // A blank file is not stored, so it cannot replace a usable text kept earlier.
        if (texto.trimmed().isEmpty())
            return;
        TNfecertDao dao(Conexao);
        const QString serial = TSessao::get()->RetornaSerialHD();
        // The record is keyed by branch and disk serial. A workstation that started with text
        // borrowed from another one through BuscaPorFilial therefore gets its own record after its
        // first run.
        if (std::unique_ptr<TNfecert> c = dao.Busca(CodEmpresa, serial)) {
            c->SetTextocertificado(texto);
            dao.Atualizar(*c);
        } else {
            TNfecert novo;
            novo.SetCodempresa(CodEmpresa);
            novo.SetSerialHD(serial);
            novo.SetTextocertificado(texto);
            dao.Inserir(novo);
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Não foi possível abrir o arquivo .ini\r") + MensagemDe(e));
    }
}

void TClassGerarXmlNfe::PExecutarWs(TSQLConnection* Conexao, const TLinhaComando& Comando, const QString& ArquivoRetorno,
                                    const QString& CodEmpresa, bool A3)
{
    CriarLog(QStringLiteral("PExecutarWs"), valores().Log);
    logTroca(QStringLiteral("PExecutarWs :%1").arg(Comando.Texto()));
    // Only the run started here is ever ended (on its time-out): copies of
    // the signer started by others are left alone.
    QString saida, erro;
    // Success is not judged from this call: the outcome is read later from the response file and
    // from the saved output.
    FExecutaProcesso(Comando, saida, erro, 3600000, A3, janelaAssinador(Conexao, CodEmpresa, A3), QString());
    // Stored right after the run, while the INI still holds what the signer may have changed in
    // it.
    PGravaTextoCertificado(Conexao, CodEmpresa);
    logTroca(QStringLiteral("Output :%1").arg(saida));
    logTroca(QStringLiteral("Error :%1").arg(erro));
    // FErroFatalAssinador looks for exactly this name, the response path plus ".txt". The file
    // holds the command line and the standard output; the error stream goes only to the log.
    trocaNFe::gravarTexto(ArquivoRetorno + QStringLiteral(".txt"), (Comando.Texto() + QStringLiteral("\r\n") + saida).toUtf8());
}

bool TClassGerarXmlNfe::FAguardaArqRetorno(const QString& Arquivo, bool Contagem, IStatusEnvioNFe* Janela)
{
    // The loop makes 201 passes of 300 ms, about 60 seconds, which is why the countdown shown
    // starts at 60.
    int contagem = 60;
    int ultimoSegundo = 0;
    for (int i = 0; i <= 200; ++i) {
        // The wait precedes the first check, so even a response that is already there costs one
        // interval.
        trocaNFe::esperar(300);
        logTroca(QStringLiteral("Aguardando Retorno SEFAZ, Aguarda ArqRetorno"));
        if (Janela && Contagem) {
            // Elapsed seconds are derived from the pass number in whole numbers: pass 3 gives 0
            // and pass 4 gives 1. The message therefore changes once per second and not on each
            // pass.
            const int s = i * 300 / 1000;
            if (contagem > 0 && s != ultimoSegundo) {
                ultimoSegundo = s;
                Janela->ExibeMensagem(QStringLiteral("Aguardando Retorno SEFAZ. (%1)").arg(contagem), false);
                --contagem;
            }
        }
        logTroca(QStringLiteral("Aguardando Retorno SEFAZ, Aguarda ArqRetorno %1").arg(Arquivo));
        if (QFile::exists(Arquivo))
            return true;
        QString fatal;
        // A fatal error in the saved output means the response will not come, so the wait ends at
        // once instead of running to its limit.
        FErroFatalAssinador(Arquivo, fatal);
        if (!fatal.isEmpty()) {
            logTroca(QStringLiteral("Avaliar Retorno Exec %1").arg(fatal));
            return false;
        }
        if (FCancelamentoSolicitado())
            break;
    }
    // After a cancel request or the last pass, a response that arrived in the meantime is still
    // accepted.
    return QFile::exists(Arquivo);
}

void TClassGerarXmlNfe::FErroFatalAssinador(const QString& Arquivo, QString& Texto)
{
    // Cleared first, so empty text means that no fatal error was found; an output file that does
    // not exist yet gives the same answer.
    Texto.clear();
    QFile f(Arquivo + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QStringList linhas = QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].contains(QLatin1String("Erro Fatal"))) {
            // A last line has no reason after it: the marker alone is shown.
            Texto = QLatin1Char('-') + (i + 1 < linhas.size() ? linhas[i + 1] : QStringLiteral("Erro Fatal"));
            return;
        }
}

void TClassGerarXmlNfe::FAssinaNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                   const QString& A3, QString& Resultado)
{
    // An empty Resultado on return means the note was signed and passed validation.
    Resultado.clear();
    const QString entrada = trocaNFe::pastaXml(QStringLiteral("XML_NFE") + NumNF + QStringLiteral(".XML"));
    const QString saida = trocaNFe::pastaXml(QStringLiteral("NFE_ASSINADA") + NumNF + QStringLiteral(".XML"));
    // The signed file's existence is the test of success below, so one left by an earlier attempt
    // must go before the run.
    PApagaArquivo(saida);
    const TLinhaComando comando = FComandoAssinador(QStringLiteral("assina"), {QStringLiteral("infNFe"), entrada, saida});
    QString out, erro;
    FExecutaProcesso(comando, out, erro, 3600000, A3 == QLatin1String("S"),
                     janelaAssinador(Conexao, CodEmpresa, A3 == QLatin1String("S")), QString());
    PGravaTextoCertificado(Conexao, CodEmpresa);
    if (!QFile::exists(saida)) {
        // The marker "Erro Fatal" has 10 characters, hence the offset; what follows it becomes the
        // message. Output without the marker gives the general text.
        const int i = out.indexOf(QLatin1String("Erro Fatal"));
        Resultado = i >= 0 ? out.mid(i + 10).trimmed() : QStringLiteral("Erro ao assinar XML.");
        return;
    }
    const QString validacao =
        FValidarXML(Conexao, QStringLiteral("NFE"), QStringLiteral("\\NFE_ASSINADA") + NumNF + QStringLiteral(".XML"),
                    CodEmpresa);
    if (!validacao.isEmpty()) {
        logTroca(QStringLiteral("Retorno Validação XML: %1").arg(validacao));
        // The schema's complaint names the register the user should correct.
        TClassMsgErroNFe().TrataMensagem(validacao, A3 == QLatin1String("S"), Resultado);
    }
}

void TClassGerarXmlNfe::FProximoLoteNFe(TSQLConnection* Conexao, QString& Texto)
{
    try {
        // Texto carries either the lot number or, after a failure, the error message. The caller
        // tells them apart by trying to read it as a number.
        Texto = TComplnfeDao(Conexao).ProximoLoteEnvio();
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        Texto = MensagemDe(e);
    }
}

QString TClassGerarXmlNfe::FCabecalhoEnviNFe(const QString& Versao, const QString& Lote, bool Sincrono)
{
    // The enviNFe element is left open on purpose: PMontaLoteNFe adds the notes and closes it. The
    // lot is padded to 15 digits, so "123" becomes "000000000000123"; a longer one is not cut.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><enviNFe xmlns=\"%1\" versao=\"%2\"><idLote>%3"
                          "</idLote><indSinc>%4</indSinc>")
        .arg(kNamespaceNFe, Versao, Lote.rightJustified(15, QLatin1Char('0')),
             Sincrono ? QStringLiteral("1") : QStringLiteral("0"));
}

void TClassGerarXmlNfe::PMontaLoteNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QStringList& Numeros,
                                      const QStringList& Series, const QString& Versao)
{
    QString lote;
    FProximoLoteNFe(Conexao, lote);
    bool ok = false;
    // The converted number is not used; the conversion only separates a lot number from the error
    // text FProximoLoteNFe may have returned.
    lote.toLongLong(&ok);
    if (!ok)
        throw Exception(QStringLiteral("Erro ao buscar número do lote. Motivo: %1").arg(lote));
    // Synchronous processing is requested only for a lot of exactly one note, even when the branch
    // has it switched on.
    const bool sincrono = valores().Sincrono && Numeros.size() == 1;
    QByteArray texto = FCabecalhoEnviNFe(Versao, lote, sincrono).toUtf8() + "\r\n";
    TComplnfeDao complementos(Conexao);
    // Each signed note is inserted as stored, because a change inside the signed content would
    // invalidate its signature. A series list shorter than the numbers gives an empty series, not
    // an out-of-range access.
    for (int i = 0; i < Numeros.size(); ++i)
        texto += complementos.RetornaNFeAssinada(CodEmpresa, Numeros[i].trimmed(), Series.value(i).trimmed()).toUtf8()
                 + "\r\n";
    texto += "</enviNFe>";
    // The lot file is named after the first note in the list, not after the lot number.
    trocaNFe::gravarTexto(trocaNFe::pastaXml(QStringLiteral("XML_LOTE") + Numeros.value(0) + QStringLiteral(".XML")),
                          texto);
}

QString TClassGerarXmlNfe::FRetornaURLWebService(TSQLConnection* Conexao, const QString& UF, const QString& TipoWs,
                                                 const QString& Ambiente, const QString& Versao)
{
    return TParametrosBO::get(Conexao)->RetornaURLWebServiceNFe(UF, TipoWs, Ambiente, Versao);
}

bool TClassGerarXmlNfe::FLerArquivoRetorno(const QString& Arquivo, QString& Texto)
{
    bool ok = false;
    Texto = trocaNFe::lerTexto(Arquivo, &ok);
    // On failure Texto holds a message for the user, so the return value has to be checked before
    // the text is treated as XML.
    if (!ok)
        Texto = QStringLiteral("Arquivo de retorno %1 não encontrado no diretório.").arg(Arquivo);
    return ok;
}

QString TClassGerarXmlNfe::FRetornaUFEmpresa(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    // value(0) turns a branch that is not found into an empty string instead of an invalid index.
    return TFiliaisDao(Conexao).RetornaCampos(CodEmpresa, {QStringLiteral("ESTADO")}).value(0).trimmed();
}

void TClassGerarXmlNfe::PApagaArquivo(const QString& Arquivo)
{
    if (QFile::exists(Arquivo))
        QFile::remove(Arquivo);
}

TLinhaComando TClassGerarXmlNfe::FComandoAssinador(const QString& Verbo, const QStringList& Argumentos)
{
    // The verb goes first and the arguments stay a list, so a path with spaces remains a single
    // item.
    return {FCaminhoAssinador(), QStringList{Verbo} + Argumentos};
}
