/*
 * Voids a range of NF-e numbers at the authority by running the signer program twice, once to sign
 * the request and once to send it. FInutilizaNumeracao clears the caller's texts and hands over to
 * FInutilizarNumeracao, which writes the inutNFe request, runs both commands and lets
 * FProcessaRetornoInutilizacao read the answer file. The steps share data through files in the XML
 * folder and through the settings in valores(), which PCarregaParametrosNFe has to load before
 * they are read. The outcome goes back through the reference parameters.
 */
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/processos/executa_processo.h"
#include "model/fiscal/emissao/mensagemnfe_dao.h"
#include "nfe/binding/carregar_nfe.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais_dao.h"

#include <QDateTime>
#include <QFile>

using trocaNFe::valores;

// Builds the request with an Id made of fixed-width parts. State code 35, Ano "2024", series "1"
// and numbers 10 to 12 give "ID" + "35" + "24" + CNPJ + "55" + "001" + "000000010" + "000000012".
// The padding lengthens short values but does not cut long ones, so the caller must pass numbers
// of at most nine digits and a CNPJ without punctuation.
QString TClassGerarXmlNfe::FInutilizacaoXml(const QString& Versao, const QString& Justificativa,
                                            const QString& Serie, const QString& Ano, const QString& Ambiente,
                                            const QString& NumeroFinal, const QString& NumeroInicial,
                                            const QString& Cnpj, const QString& UF)
{
    bool ok = false;
    // The series goes through an integer so that "001" is written as 1 in <serie> and as 001 in
    // the Id. An empty or non-numeric series raises before any XML is built.
    const int serie = Serie.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(Serie));
    // Takes the third and fourth characters, so Ano must have four digits: "2024" gives "24",
    // while "24" would give "00".
    const QString ano = Ano.mid(2, 2).rightJustified(2, QLatin1Char('0'));
    const QString cUF = QString::number(FRetornaCodigoUF(UF));
    const QString id = QStringLiteral("ID") + cUF + ano + Cnpj + QStringLiteral("55") +
                       QString::number(serie).rightJustified(3, QLatin1Char('0')) +
                       NumeroInicial.rightJustified(9, QLatin1Char('0')) + NumeroFinal.rightJustified(9, QLatin1Char('0'));
    // Escapes markup characters, so that an "&" or "<" typed in the justification cannot break the
    // XML.
    const auto e = [](const QString& T) { return T.toHtmlEscaped(); };
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><inutNFe xmlns=\"%1\" versao=\"%2\"><infInut "
                          "Id=\"%3\"><tpAmb>%4</tpAmb><xServ>INUTILIZAR</xServ><cUF>%5</cUF><ano>%6</ano>")
               .arg(kNamespaceNFe, e(Versao), e(id), e(Ambiente), cUF, e(ano)) +
           QStringLiteral("<CNPJ>%1</CNPJ><mod>55</mod><serie>%2</serie><nNFIni>%3</nNFIni><nNFFin>%4</nNFFin>"
                          "<xJust>%5</xJust></infInut></inutNFe>")
               .arg(e(Cnpj), QString::number(serie), e(NumeroInicial), e(NumeroFinal), e(Justificativa));
}

void TClassGerarXmlNfe::PGerarXMLInutNFe(const QString& Arquivo, const QString& Versao, const QString& Justificativa,
                                         const QString& Serie, const QString& Ano, const QString& Ambiente,
                                         const QString& NumeroFinal, const QString& NumeroInicial,
                                         const QString& Cnpj, const QString& UF)
{
    // The bytes are UTF-8 because the XML declaration of the request says so.
    trocaNFe::gravarTexto(Arquivo, FInutilizacaoXml(Versao, Justificativa, Serie, Ano, Ambiente, NumeroFinal,
                                                    NumeroInicial, Cnpj, UF)
                                       .toUtf8());
}

// True means that an answer was read, even when the authority refused the range; the caller has to
// look at Status for the verdict. On false, Mensagem holds the reason, and CStat and Status keep
// what they had on entry.
bool TClassGerarXmlNfe::FProcessaRetornoInutilizacao(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& ArquivoAssinado, const QString& ArquivoRetorno,
                                                     QString& CStat, QString& Status, QString& Retorno,
                                                     QString& Envio, QString& Mensagem)
{
    if (!FAguardaArqRetorno(ArquivoRetorno, false, nullptr)) {
        Mensagem = QStringLiteral("Foi aguardado 1 minuto, mas sem retorno do arquivo de inutilização pela SEFAZ.");
        return false;
    }
    bool ok = false;
    // The signed file is returned as Envio because it is what was sent, not the unsigned request.
    Envio = trocaNFe::lerTexto(ArquivoAssinado, &ok);
    if (!ok) {
        Mensagem = QStringLiteral("Arquivo de retorno %1 não encontrado no diretório.").arg(ArquivoAssinado);
        return false;
    }
    Retorno = trocaNFe::lerTexto(ArquivoRetorno, &ok);
    if (!ok) {
        Mensagem = QStringLiteral("Arquivo de retorno %1 não encontrado no diretório.").arg(ArquivoRetorno);
        return false;
    }
    // An answer without infInut leaves CStat empty, which the next step counts as refused.
    const auto r = nfe::LoadretInutNFe(ArquivoRetorno);
    const auto inf = r->Get_infInut();
    CStat = inf ? inf->Get_cStat() : QString();
    // Code 102 is the authority's acceptance of the voiding; any other code, or none, is recorded
    // as "R".
    Status = CStat == QLatin1String("102") ? QStringLiteral("A") : QStringLiteral("R");
    QString texto;
    TMensagemnfeDao(Conexao).RetornaMensagem(CStat, inf ? inf->Get_xMotivo() : QString(), texto, QString(), CodEmpresa,
                                            QString(), false);
    Mensagem = QStringLiteral("  Resposta da inutilização \r\n\r\nMensagem: ") + texto;
    // The protocol line is added only when the authority gave a number, so a refusal without one
    // ends at its message.
    if (inf && !inf->Get_nProt().isEmpty())
        Mensagem += QStringLiteral("\r\nProtocolo: ") + inf->Get_nProt();
    return true;
}

bool TClassGerarXmlNfe::FInutilizarNumeracao(TSQLConnection* Conexao, const QString& CodEmpresa, QString& CStat,
                                             QString& Status, QString& Retorno, QString& Envio, QString& Mensagem,
                                             const QString& Justificativa, const QString& Serie, const QString& Ano,
                                             const QString& NumeroFinal, const QString& NumeroInicial)
{
    // Fills the shared settings that v refers to below, so it has to run before TipoAmbiente, UFWS
    // or A3 is used.
    PCarregaParametrosNFe(Conexao, CodEmpresa);
    const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    const auto& v = valores();
    // One stamp names the three files of this run: 5 March 2024 at 14:07:09 gives "050324140709".
    // Two runs within the same second would share their names.
    const QString marca = QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyhhmmss"));
    const QString pedido = trocaNFe::pastaXml(QStringLiteral("Inutiliz") + marca + QStringLiteral(".xml"));
    const QString assinado = trocaNFe::pastaXml(QStringLiteral("InutilizAssinada") + marca + QStringLiteral(".xml"));
    const QString retorno = trocaNFe::pastaXml(QStringLiteral("RetInut") + marca + QStringLiteral(".xml"));
    // The columns come back in the order asked for; value() turns a missing branch into empty
    // texts instead of failing on the index.
    const QStringList filial =
        TFiliaisDao(Conexao).RetornaCampos(CodEmpresa, {QStringLiteral("CGC"), QStringLiteral("ESTADO")});
    const QString cnpj = filial.value(0).trimmed();
    const QString uf = filial.value(1).trimmed();
    // Deletes the unsigned request on leaving the method, also when a later step raises. It is
    // declared before the file is written, so a failure in writing is covered too. The signed file
    // and the answer stay on disk.
    struct TApagaPedido {
        QString arquivo;
        ~TApagaPedido() { PApagaArquivo(arquivo); }
    } apaga{pedido};
    PGerarXMLInutNFe(pedido, p->GetVersaoinutxml().trimmed(), Justificativa, Serie, Ano, v.TipoAmbiente, NumeroFinal,
                     NumeroInicial, cnpj, uf);
    GravarINIAssinador(Conexao, QString(), CodEmpresa);
    // Answers of an earlier voiding would read as this one's.
    PApagaArquivo(assinado);
    PApagaArquivo(retorno);
    QString saida, erro;
    // First run: signs the infInut element of the request and writes the result to a separate
    // file, which the second run sends.
    FExecutaProcesso(FComandoAssinador(QStringLiteral("assina"), {QStringLiteral("infInut"), pedido, assinado}),
                     saida, erro, 3600000, v.A3 == QLatin1String("S"), p->GetExibirsenhacertificado(), QString());
    PGravaTextoCertificado(Conexao, CodEmpresa);
    // "5" picks the voiding service. The URL is looked up by UFWS, the state the service is
    // registered under, while the command below carries the code of the branch's own state.
    const QString url = FRetornaURLWebService(Conexao, v.UFWS, QStringLiteral("5"), v.TipoAmbiente, v.VersaoLayout);
    // Second run: the state code and the header version travel as one argument joined by ";".
    // Success is judged by the answer file, which the last step waits for, not by saida or erro.
    FExecutaProcesso(FComandoAssinador(QStringLiteral("inutiliza"),
                                       {url, QString::number(FRetornaCodigoUF(uf)) + QLatin1Char(';') + v.VersaoCabecXML,
                                        assinado, retorno}),
                     saida, erro, 3600000, v.A3 == QLatin1String("S"), p->GetExibirsenhacertificado(), QString());
    PGravaTextoCertificado(Conexao, CodEmpresa);
    return FProcessaRetornoInutilizacao(Conexao, CodEmpresa, assinado, retorno, CStat, Status, Retorno, Envio,
                                        Mensagem);
}

// Clears the five outputs first, so that an early failure leaves no text of an earlier call. The
// inner method takes the final number before the initial one; all are strings, so the compiler
// would not notice a swap.
bool TClassGerarXmlNfe::FInutilizaNumeracao(TSQLConnection* Conexao, const QString& CodEmpresa,
                                            const QString& NumInicial, const QString& NumFinal, const QString& Ano,
                                            const QString& Serie, const QString& Justificativa, QString& Mensagem,
                                            QString& XmlEnvio, QString& XmlRetorno, QString& Status, QString& CStat)
{
    Mensagem.clear();
    XmlEnvio.clear();
    XmlRetorno.clear();
    Status.clear();
    CStat.clear();
    return FInutilizarNumeracao(Conexao, CodEmpresa, CStat, Status, XmlRetorno, XmlEnvio, Mensagem, Justificativa,
                                Serie, Ano, NumFinal, NumInicial);
}
