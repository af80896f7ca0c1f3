/*
 * Interprets the authority's answers to an NF-e send and records the outcome on the notes' rows.
 * FTratarRetornoEnvio reads the service-status or reception answer; FRetornoStatusLote queries a
 * lot repeatedly and passes its answers to FTratarMensagemStatusLote. Both ways lead to
 * FGravaProtocolos, which pairs protocols with notes by access key. Outcomes travel as texts in
 * Resultado, such as "Processado" or "EmProcessamento", which the methods compare literally, so
 * their wording is part of the contract. The shared Sincrono setting tells whether the verdict
 * comes with the reception or has to be queried.
 */
#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/log/log.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/emissao/mensagemnfe_dao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "params/gerais/paradiv.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "nfe/binding/carregar_nfe.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/send/status_envio_nfe.h"
#include "nfe/sync/disponibiliza_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QDateTime>
#include <QFile>

using trocaNFe::valores;

namespace {

void logRetorno(const QString& Texto)
{
    GetLog()->Info("TClassGerarXmlNfe", Texto);
}

// The authority's reason as the user reads it, for the note given.
QString mensagemAutoridade(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CStat,
                           const QString& Motivo, const QString& NumNF, const QString& Serie = {})
{
    QString mensagem;
    TMensagemnfeDao(Conexao).RetornaMensagem(CStat, Motivo, mensagem, NumNF, CodEmpresa, Serie, false);
    return mensagem;
}


// One column of every note of the lists set to the value, in one
// transaction; the failure's text (rolled back), empty on success.
QString atualizarNotasComplNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const TNotasNFe& Notas,
                               const QString& Coluna, const QString& Valor)
{
    // All notes or none: one failed update undoes those before it. The error comes back as text
    // instead of being raised, so callers test for an empty result.
    PIniciaTransacao(Conexao, 1);
    try {
        TComplnfeDao complementos(Conexao);
        for (int i = 0; i < Notas.Numeros.size(); ++i)
            complementos.AtualizaCampoMemo(CodEmpresa, Notas.Numeros[i], Notas.Series.value(i), Coluna, Valor);
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        return MensagemDe(e);
    }
    return {};
}

// The protocol a protNFe carries, read for the note's row.
struct TProtocoloLido {
    QString versao, tpAmb, verAplic, chNFe, dhRecbto, nProt, digVal, cStat, xMotivo, cMsg, xMsg;
};

// A protocol without infProt yields empty fields; its empty cStat then counts as neither
// authorised nor denied.
TProtocoloLido lerProtocolo(const nfe::TXMLTProtNFe& P)
{
    TProtocoloLido l;
    l.versao = P.Get_versao();
    if (const auto i = P.Get_infProt()) {
        l.tpAmb = i->Get_tpAmb();
        l.verAplic = i->Get_verAplic();
        l.chNFe = i->Get_chNFe();
        l.dhRecbto = i->Get_dhRecbto();
        l.nProt = i->Get_nProt();
        l.digVal = i->Get_digVal();
        l.cStat = i->Get_cStat();
        l.xMotivo = i->Get_xMotivo();
        l.cMsg = i->Get_cMsg();
        l.xMsg = i->Get_xMsg();
    }
    return l;
}

QString esc(const QString& T)
{
    return T.toHtmlEscaped();
}

// Writes the protocol anew from the fields read, with the values escaped again, because reading
// has already resolved the entities.
QString textoProtNFe(const TProtocoloLido& P, const QString& Portal)
{
    // An empty verAplic is written as "SEF", so that the element has content.
    QString t = QStringLiteral("<protNFe xmlns=\"%1\" versao=\"%2\"><infProt><tpAmb>%3</tpAmb><verAplic>%4</verAplic>"
                               "<chNFe>%5</chNFe><dhRecbto>%6</dhRecbto><nProt>%7</nProt><digVal>%8</digVal>"
                               "<cStat>%9</cStat>")
                    .arg(esc(Portal), esc(P.versao), esc(P.tpAmb),
                         esc(P.verAplic.isEmpty() ? QStringLiteral("SEF") : P.verAplic), esc(P.chNFe),
                         esc(P.dhRecbto), esc(P.nProt), esc(P.digVal), esc(P.cStat))
                + QStringLiteral("<xMotivo>%1</xMotivo>").arg(esc(P.xMotivo));
    // xMsg depends on cMsg: without a message code neither element is written, even if a text
    // came.
    if (!P.cMsg.trimmed().isEmpty())
        t += QStringLiteral("<cMsg>%1</cMsg><xMsg>%2</xMsg>").arg(esc(P.cMsg), esc(P.xMsg));
    return t + QStringLiteral("</infProt></protNFe>");
}

}  // namespace

bool TClassGerarXmlNfe::FNotaAutorizada(const QString& CStat)
{
    // 100 is the normal authorisation and 150 the one granted after the deadline; both count as
    // authorised wherever this test is used.
    return CStat == QLatin1String("100") || CStat == QLatin1String("150");
}

bool TClassGerarXmlNfe::FAutorizada(const QString& CStat) { return FNotaAutorizada(CStat); }

bool TClassGerarXmlNfe::FNotaDenegada(const QString& CStat)
{
    // A denied note is not treated as a rejection: it gets a protocol and status "D", where a
    // rejected one gets "R" and no protocol.
    return CStat == QLatin1String("301") || CStat == QLatin1String("302") || CStat == QLatin1String("303");
}

bool TClassGerarXmlNfe::FStatus125(const QString& CStat) { return CStat == QLatin1String("125"); }

// A plain text search: "<a>5</a>" with "<a>" and "</a>" gives "5". An opening tag with attributes
// does not match. A missing tag and an empty element both give an empty text, so the caller cannot
// tell them apart.
QString TClassGerarXmlNfe::FRetornaValorTag(const QString& Texto, const QString& Abre, const QString& Fecha)
{
    const int i = Texto.indexOf(Abre);
    if (i < 0)
        return {};
    const int f = Texto.indexOf(Fecha, i + Abre.size());
    return f < 0 ? QString() : Texto.mid(i + Abre.size(), f - i - Abre.size());
}

bool TClassGerarXmlNfe::FCancelamentoHomologado(const QString& CancelXML)
{
    // The search starts at "<retEvento" because the surrounding retEnvEvento has a cStat of its
    // own: with 128 for the lot and 135 for the event, 135 must be the one read.
    const int i = CancelXML.indexOf(QLatin1String("<retEvento"));
    if (i < 0)
        return false;
    const QString c = FRetornaValorTag(CancelXML.mid(i), QStringLiteral("<cStat>"), QStringLiteral("</cStat>"));
    // 155 is a cancellation accepted after its deadline: as cancelled as 135.
    return c == QLatin1String("135") || c == QLatin1String("155") || c == QLatin1String("101");
}

// "2024-03-05T14:07:09-03:00" gives 14:07:09 on that day: the offset is dropped, not converted. An
// unreadable date gives an invalid value, while a valid date with an unreadable time gives
// midnight.
QDateTime TClassGerarXmlNfe::FConverteDataHoraSefaz(const QString& Texto)
{
    return QDateTime(QDate::fromString(Texto.left(10), QStringLiteral("yyyy-MM-dd")),
                     QTime::fromString(Texto.mid(11, 8), QStringLiteral("HH:mm:ss")));
}

// Has to run before the file is given to a loader, since it may rewrite that file. Ok is false
// when the file could not be read.
QString TClassGerarXmlNfe::FTextoRetorno(const QString& Arquivo, bool& Ok)
{
    QString texto = trocaNFe::lerTexto(Arquivo, &Ok);
    if (!Ok)
        return {};
    const int primeiro = texto.indexOf(QLatin1Char('>'));
    // Drops the text up to the first ">" when "UTF-8" still occurs after it, as with two XML
    // declarations in a row. With a single declaration nothing after it names the encoding, and
    // the text stays whole.
    if (primeiro >= 0 && texto.mid(primeiro + 1).contains(QLatin1String("UTF-8"), Qt::CaseInsensitive)) {
        texto = texto.mid(primeiro + 1);
        // The loaders parse the file and not this text, so the shortened form has to be written
        // back.
        trocaNFe::gravarTexto(Arquivo, texto.toUtf8());
    }
    return texto;
}

// Creates or updates the note's row with the signed XML. An empty Resultado means that it is
// stored; any other text means that the caller must not treat it as recorded.
void TClassGerarXmlNfe::FGravarNFEAssinada(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                           const QString& Serie, const QString& Chave, const QString& TextoAssinado,
                                           QString& Resultado)
{
    Resultado.clear();
    logRetorno(QStringLiteral("FGravarNFEAssinada Nota: %1 ChaveAcesso:%2").arg(NumNF, Chave));
    PIniciaTransacao(Conexao, 1);
    try {
        TComplnfeDao complementos(Conexao);
        QString cancelamento, original;
        // Fetches the cancellation XML and the key already on the row; existe later chooses
        // between update and insert.
        const bool existe = complementos.RetornaDadosAssinatura(CodEmpresa, NumNF, Serie, cancelamento, original);
        // A note whose cancellation was accepted must not be overwritten by a new signature, so
        // the open transaction is undone before leaving.
        if (existe && FCancelamentoHomologado(cancelamento)) {
            PCancelaTransacao(Conexao, 1);
            Resultado = QStringLiteral("A nota fiscal eletrônica ") + NumNF
                        + QStringLiteral(" está cancelada e não poderá ser emitida.\rPesquise esta nota fiscal na "
                                         "opção de pesquisa status NF-e no menu NF-e.");
            return;
        }
        const QString serie = Serie.trimmed();
        bool inteira = false;
        const int numeroSerie = serie.toInt(&inteira);
        // Going through the number strips leading zeros: "001" becomes "1". A series that is not a
        // number gives "0" here and is replaced in the next step.
        QString serieEletronica = QString::number(numeroSerie);
        // A non-numeric series, or 123, takes the branch's SERIESINTEGRA. Other series take their
        // registered electronic series if UTILIZASERIEELETRONICA is 1 and a record exists, and
        // otherwise keep their own number.
        if (!inteira || numeroSerie == 123) {
            FRetornaSerieSintegraFiliais(Conexao, CodEmpresa, serieEletronica);
        } else if (TParametrosBO::get(Conexao)->RetornaParaDiv(QStringLiteral("UTILIZASERIEELETRONICA"))
                       ->GetCampoInteger() == 1) {
            // The series' own electronic series, where the branch numbers it.
            if (const auto numeracao = TNumeracaoserienfeDao(Conexao).Busca(CodEmpresa, serie))
                serieEletronica = numeracao->GetSerieEletronica();
        }
        // The key already on the row is passed back unchanged, so signing again under a new key
        // does not lose the first one. The new key fills that place only when it was empty.
        const TNFeAssinadaComplnfe nota{TextoAssinado, Chave, valores().TipoAmbiente, serieEletronica,
                                        original.isEmpty() ? Chave : original};
        if (existe) {
            logRetorno(QStringLiteral("FGravarNFEAssinada AtualizacaoComplNFe Nota: %1 ChaveAcesso:%2").arg(NumNF, Chave));
            complementos.AtualizaNFeAssinada(CodEmpresa, NumNF, Serie, nota);
        } else {
            logRetorno(QStringLiteral("FGravarNFEAssinada InsercaoComplNFe Nota: %1 ChaveAcesso:%2").arg(NumNF, Chave));
            complementos.InsereNFeAssinada(CodEmpresa, NumNF.trimmed(), serie, nota);
        }
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        Resultado = MensagemDe(e);
        GetLog()->Erro("TClassGerarXmlNfe", QStringLiteral("FGravarNFEAssinada %1").arg(Resultado));
        return;
    }
    // Reads the row back after the commit: a STATUS other than "I" means that the write did not
    // reach a row as expected, and it is reported as a missing record.
    if (TComplnfeDao(Conexao).RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("STATUS")) != QLatin1String("I"))
        Resultado = QStringLiteral("Não existe o registro correspondente da nota fiscal eletrônica na tabela complnfe.");
    logRetorno(QStringLiteral("Fim FGravarNFEAssinada [%1]").arg(Resultado));
}

void TClassGerarXmlNfe::FRetornaSerieSintegraFiliais(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                     QString& Serie)
{
    logRetorno(QStringLiteral("FRetornaSerieSintegraFiliais Empresa: %1").arg(CodEmpresa));
    // Replaces Serie in any case; a branch that is not found or has no value leaves it empty.
    Serie = TFiliaisDao(Conexao).RetornaCampos(CodEmpresa, {QStringLiteral("SERIESINTEGRA")}).value(0).trimmed();
    logRetorno(QStringLiteral("Fim FRetornaSerieSintegraFiliais [%1]").arg(Serie));
}

void TClassGerarXmlNfe::PAtualizaStatusComplNFe(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                const QString& Status, const TNotasNFe& Notas, QString& Resultado)
{
    // Empty on success; on failure no note of the list has changed its status.
    Resultado = atualizarNotasComplNFe(Conexao, CodEmpresa, Notas, QStringLiteral("STATUS"), Status);
}

// Modo 1 handles the service-status answer, any other value the reception of a lot. Resultado
// stays empty when the send may go on, and Recibo is changed only when the answer carries a
// receipt.
void TClassGerarXmlNfe::FTratarRetornoEnvio(TSQLConnection* Conexao, const QString& CodEmpresa, int Modo,
                                            const QString& Arquivo, QString& Recibo, const TNotasNFe& Notas,
                                            QString& Resultado)
{
    Resultado.clear();
    bool ok = false;
    // Comes before the loaders below, which parse the file as this call leaves it.
    const QString texto = FTextoRetorno(Arquivo, ok);
    if (!ok) {
        Resultado = QStringLiteral("Arquivo de retorno %1 não encontrado no diretório.").arg(Arquivo);
        return;
    }
    // Each note has its own transaction: a failure undoes that note alone and the loop goes on to
    // the next. Series.value(i) gives an empty series if that list is shorter.
    for (int i = 0; i < Notas.Numeros.size(); ++i) {
        PIniciaTransacao(Conexao, 1);
        try {
            TComplnfeDao complementos(Conexao);
            if (Modo == 1)
                complementos.GravaSituacaoServico(CodEmpresa, Notas.Numeros[i], Notas.Series.value(i), texto);
            else
                complementos.GravaRecebimento(CodEmpresa, Notas.Numeros[i], Notas.Series.value(i), texto);
            PConfirmaTransacao(Conexao, 1);
        } catch (const std::exception& e) {
            PCancelaTransacao(Conexao, 1);
            Resultado = MensagemDe(e);
        }
    }
    const QString nota = Notas.Numeros.value(0);
    if (Modo == 1) {
        const auto r = nfe::LoadretConsStatServ(Arquivo);
        const QString cStat = r->Get_cStat();
        // 107 (service running) and 113 (SVC being switched off, still answering) add no message,
        // so sending may proceed. 114 gets a prefix that tells a disabled SVC apart from other
        // refusals.
        if (cStat == QLatin1String("114"))
            Resultado = QStringLiteral("-SVC desabilitada-")
                        + mensagemAutoridade(Conexao, CodEmpresa, cStat, r->Get_xMotivo(), nota);
        else if (cStat != QLatin1String("107") && cStat != QLatin1String("113"))
            Resultado = mensagemAutoridade(Conexao, CodEmpresa, cStat, r->Get_xMotivo(), nota);
        return;
    }
    const auto r = nfe::LoadretEnviNFe(Arquivo);
    const QString cStat = r->Get_cStat();
    // 104 means that the lot was processed at once, so its protocol is in this same answer.
    if (cStat == QLatin1String("104")) {
        const auto prot = r->Get_protNFe();
        const auto inf = prot ? prot->Get_infProt() : nullptr;
        // 999 is the authority's uncatalogued error, not a verdict on the note; it is reported
        // without writing a protocol.
        if (inf && inf->Get_cStat() == QLatin1String("999"))
            Resultado = mensagemAutoridade(Conexao, CodEmpresa, inf->Get_cStat(), inf->Get_xMotivo(), nota);
        else if (prot)
            FGravaProtocolos(Conexao, {prot}, Notas, CodEmpresa, texto, true, Resultado);
    } else if (cStat == QLatin1String("922")) {
        // On 922 the branch's state is remembered in a parameter, but the message is still
        // returned, so this send ends as refused.
        const QString uf = TSessao::get()->RetornaFilial()->GetEstado().trimmed();
        TParametrosBO* parametros = TParametrosBO::get(Conexao);
        const auto linha = parametros->RetornaParaDiv(QStringLiteral("UF_CONTRANFPRODRURALMOD4"));
        const QString atual = linha ? linha->GetCampoString().trimmed() : QString();
        // The list is separated by commas and takes a state once: "PR" with "SP" becomes "PR,SP",
        // and a second 922 for "SP" changes nothing.
        if (!atual.split(QLatin1Char(',')).contains(uf))
            parametros->GravaParaDiv(QStringLiteral("UF_CONTRANFPRODRURALMOD4"), QStringLiteral("S"),
                                     atual.isEmpty() ? uf : atual + QLatin1Char(',') + uf);
        Resultado = mensagemAutoridade(Conexao, CodEmpresa, cStat, r->Get_xMotivo(), nota);
    } else if (cStat == QLatin1String("103")) {
        // 103 means received but not yet processed. Turning Sincrono off makes the later steps
        // look for the verdict in the lot's status answer.
        valores().Sincrono = false;
    } else {
        Resultado = mensagemAutoridade(Conexao, CodEmpresa, cStat, r->Get_xMotivo(), nota);
    }
    // The receipt is taken whatever the code was, because a later query of the lot needs it.
    if (const auto rec = r->Get_infRec())
        Recibo = rec->Get_nRec();
    // FGravaProtocolos reports success as "Processado"; callers of this method expect an empty
    // text.
    if (Resultado == QLatin1String("Processado"))
        Resultado.clear();
}

QString TClassGerarXmlNfe::FConsultaReciboXml(const QString& Recibo, const QString& Versao, const QString& Ambiente)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><consReciNFe xmlns=\"%1\" versao=\"%2\">"
                          "<tpAmb>%3</tpAmb><nRec>%4</nRec></consReciNFe>")
        .arg(kNamespaceNFe, esc(Versao), esc(Ambiente), esc(Recibo));
}

// Asks for the lot's result up to 60 times and translates the last text for the caller: empty when
// processed, otherwise a message. The method blocks for the whole wait, and Pausa sets the delay
// before each query.
void TClassGerarXmlNfe::FRetornoStatusLote(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Recibo,
                                           const TNotasNFe& Notas, int Pausa, QString& Resultado,
                                           IStatusEnvioNFe* Janela)
{
    const auto& v = valores();
    const QString nota = Notas.Numeros.value(0);
    const QString chave = Notas.Chaves.value(0);
    const QString consulta = trocaNFe::pastaXml(QStringLiteral("ConsLote") + nota + QStringLiteral(".xml"));
    trocaNFe::gravarTexto(consulta, FConsultaReciboXml(Recibo, v.VersaoProcLoteXML, v.TipoAmbiente).toUtf8());
    // A note that went through SVC has its lot's result there too.
    const bool svc = v.ForcarSVC || FNotaEmContingenciaSVC(Conexao, nota, CodEmpresa, Notas.Series.value(0));
    // Looked up only when not yet known. v refers to the same shared settings, so v.UFSVC below
    // already sees the value written here.
    if (svc && v.UFSVC.isEmpty())
        configuracoesFiscais::PRetornaUFContingenciaSVC(TSessao::get()->CodigoFilial(), Conexao, valores().UFSVC);
    const QString uf = svc ? v.UFSVC : v.UFWS;
    // "3" picks the lot-result service of the state chosen above; the command itself carries the
    // code of the company's own state, also under SVC.
    const QString url = FRetornaURLWebService(Conexao, uf, QStringLiteral("3"), v.TipoAmbiente, v.VersaoLayout);
    const QString retorno = trocaNFe::pastaXml(QStringLiteral("RetStatus") + nota + QStringLiteral(".xml"));
    const TLinhaComando comando =
        FComandoAssinador(QStringLiteral("resultado"),
                          {url,
                           QString::number(FRetornaCodigoUF(FRetornaUFEmpresa(Conexao, CodEmpresa))) + QLatin1Char(';')
                               + v.VersaoCabecXML,
                           consulta, retorno});
    // The signer's configuration is written once, before the loop starts the program.
    GravarINIAssinador(Conexao, QString(), CodEmpresa);
    valores().UltimoRetornoLote.clear();
    logRetorno(QStringLiteral("FRetornoStatusLote StatusLote Nota:%1").arg(nota));
    QString texto;
    int contagem = 60;
    // Any text left in texto ends the loop; a turn without an answer file leaves it empty and
    // leads to the next query.
    for (int i = 1; i <= 60 && texto.isEmpty(); ++i, --contagem) {
        // The old answer is removed before each query, otherwise a run that wrote nothing would be
        // judged by the previous file.
        PApagaArquivo(retorno);
        if (Janela)
            Janela->ExibeMensagem(QStringLiteral("Aguardando Retorno SEFAZ. (%1)").arg(contagem), false);
        trocaNFe::esperar(Pausa);
        PExecutarWs(Conexao, comando, retorno, CodEmpresa, v.A3 == QLatin1String("S"));
        logRetorno(QStringLiteral("PExecutarWs Nota:%1 ChaveAcesso:%2 Retorno:%3").arg(nota, chave, retorno));
        trocaNFe::esperar(300);
        if (QFile::exists(retorno)) {
            FTratarMensagemStatusLote(Conexao, CodEmpresa, retorno, Notas, texto);
            // Kept before texto may be cleared, so the shared setting also shows the interim
            // "EmProcessamento".
            valores().UltimoRetornoLote = texto;
            logRetorno(QStringLiteral("MRetorno, Nota:%1 ChaveAcesso:%2 Retorno:%3").arg(nota, chave, texto));
            // In turns 1 to 14 "EmProcessamento" is cleared and the query repeated. From turn 15
            // it stands and ends the loop, so a slow lot is reported as still processing instead
            // of using up all 60 turns.
            if (texto == QLatin1String("EmProcessamento") && i < 15)
                texto.clear();
        }
        // Tested after the query, so at least one is made; a stop with no text yet ends in the
        // no-answer message.
        if (FCancelamentoSolicitado())
            break;
    }
    // A denial starts with the authority's "Uso Denegado" (12 characters) and is passed on without
    // the rejection prefix. A lot that was not found is treated like a missing answer, which sends
    // the user to the status search.
    if (texto == QLatin1String("Processado"))
        Resultado.clear();
    else if (texto == QLatin1String("EmProcessamento"))
        Resultado = QStringLiteral("Lote em processamento");
    else if (texto.left(12) == QLatin1String("Uso Denegado"))
        Resultado = texto;
    else if (texto.isEmpty() || texto == QLatin1String("LoteNaoLocalizado"))
        Resultado = kSemRespostaSefaz;
    else
        Resultado = QStringLiteral("-Rejeicao-") + texto;
    logRetorno(QStringLiteral("Result RetornoStatusLote, Nota:%1 ChaveAcesso:%2 Retorno:%3").arg(nota, chave, Resultado));
}

// Also serves as a signal: FTratarRetornoA3 compares its result with this text to stop there.
const QString TClassGerarXmlNfe::kSemRespostaSefaz =
    QStringLiteral("Foi esperado o arquivo de retorno pela SEFAZ, mas não houve resposta.\r\nConsulte a NF-e, pela "
                   "rotina de NF-e -> Pesquisa Status NF-e.");

// Reads one lot answer. The texts for codes 105 and 106 are signals for FRetornoStatusLote, not
// messages for the user, and leave the notes' rows untouched.
void TClassGerarXmlNfe::FTratarMensagemStatusLote(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                  const QString& Arquivo, const TNotasNFe& Notas, QString& Resultado)
{
    const QString nota = Notas.Numeros.value(0);
    logRetorno(QStringLiteral("FTratarMensagemStatusLote Nota:%1").arg(nota));
    bool ok = false;
    const QString texto = FTextoRetorno(Arquivo, ok);
    if (!ok) {
        Resultado = QStringLiteral("Arquivo de retorno %1 não encontrado no diretório.").arg(Arquivo);
        logRetorno(QStringLiteral("FTratarMensagemStatusLote Nota:%1 Erro:%2").arg(nota, Resultado));
        return;
    }
    Resultado.clear();
    std::shared_ptr<nfe::TXMLTRetConsReciNFe> r;
    // An answer that cannot be parsed becomes a result text, so the polling ends with that reason
    // instead of an exception.
    try {
        r = nfe::LoadretConsReciNFe(Arquivo);
    } catch (const std::exception& e) {
        Resultado = MensagemDe(e);
        return;
    }
    const QString cStat = r->Get_cStat();
    if (cStat == QLatin1String("105")) {
        Resultado = QStringLiteral("EmProcessamento");
        return;
    }
    if (cStat == QLatin1String("106")) {
        Resultado = QStringLiteral("LoteNaoLocalizado");
        return;
    }
    logRetorno(QStringLiteral("FTratarMensagemStatusLote Nota:%1 CodigoRetorno:%2").arg(nota, cStat));
    // Other codes refuse the lot as a whole: there are no protocols to match, so the answer is
    // stored on all its notes. If that fails, the storage error is returned instead of the
    // authority's reason.
    if (cStat != QLatin1String("104")) {
        Resultado = atualizarNotasComplNFe(Conexao, CodEmpresa, Notas, QStringLiteral("RETORNOENVIOXML"), texto);
        if (!Resultado.isEmpty())
            return;
        Resultado = mensagemAutoridade(Conexao, CodEmpresa, cStat, r->Get_xMotivo(), nota);
        return;
    }
    const auto lista = r->Get_protNFe();
    TListaProtNFe protocolos;
    for (int i = 0; i < lista->Count(); ++i)
        protocolos.append(lista->Get_Item(i));
    // Only the first protocol is examined for 999 and 806. Either one ends the reading with a
    // message and no protocol is written.
    const auto primeiro = protocolos.isEmpty() ? nullptr : protocolos.first()->Get_infProt();
    const QString cStatProt = primeiro ? primeiro->Get_cStat() : QString();
    if (cStatProt == QLatin1String("999"))
        Resultado = mensagemAutoridade(Conexao, CodEmpresa, cStatProt, primeiro->Get_xMotivo(), nota);
    else if (cStatProt == QLatin1String("806"))
        Resultado = mensagemAutoridade(Conexao, CodEmpresa, cStatProt, primeiro->Get_xMotivo(), nota,
                                       Notas.Series.value(0));
    else
        FGravaProtocolos(Conexao, protocolos, Notas, CodEmpresa, texto, false, Resultado);
}

// Writes all matching protocols in one transaction. Texto is the raw answer kept with each note;
// Sincrono limits the match to the first note.
void TClassGerarXmlNfe::FGravaProtocolos(TSQLConnection* Conexao, const TListaProtNFe& Protocolos,
                                         const TNotasNFe& Notas, const QString& CodEmpresa, const QString& Texto,
                                         bool Sincrono, QString& Resultado)
{
    const QString nota = Notas.Numeros.value(0);
    logRetorno(QStringLiteral("FGravaProtocolo Nota:%1").arg(nota));
    // Success is assumed until a denied or rejected note replaces it. A later authorised note does
    // not restore it, so for a lot with one rejected and one authorised note the rejection is
    // reported.
    Resultado = QStringLiteral("Processado");
    TClassDisponibilizaNFeWSQVD fila(Conexao);
    TComplnfeDao complementos(Conexao);
    TDadosNFe dados;
    PIniciaTransacao(Conexao, 1);
    logRetorno(QStringLiteral("FGravaProtocolo IniciaTransacao Nota:%1").arg(nota));
    try {
        for (const auto& protNFe : Protocolos) {
            const TProtocoloLido p = lerProtocolo(*protNFe);
            // The synchronous answer's one protocol is the first note's.
            const int ate = Sincrono ? qMin(1, int(Notas.Numeros.size())) : int(Notas.Numeros.size());
            for (int i = 0; i < ate; ++i) {
                // The access key links protocol and note, not their order in the lists; a protocol
                // with another key is passed over.
                if (Notas.Chaves.value(i) != p.chNFe)
                    continue;
                logRetorno(QStringLiteral("FGravaProtocolo RetConsReciNFe:%1").arg(p.chNFe + QStringLiteral(" - ")
                                                                                   + Notas.Chaves.value(i)));
                logRetorno(QStringLiteral("FGravaProtocolo Codigo Status(CStat):%1 Protocolo:%2").arg(p.cStat, p.nProt));
                const QString numero = Notas.Numeros[i];
                const QString serie = Notas.Series.value(i);
                const bool autorizada = FNotaAutorizada(p.cStat);
                const bool denegada = FNotaDenegada(p.cStat);
                TProtocoloComplnfe gravacao;
                // Authorised and denied notes both get a protocol number and a stored nfeProc; the
                // authority's extra message is kept for authorised ones alone.
                gravacao.ComProtocolo = autorizada || denegada;
                gravacao.ComMensagem = autorizada && !p.cMsg.trimmed().isEmpty();
                QString status = QStringLiteral("R");
                if (autorizada) {
                    status = QStringLiteral("A");
                } else if (denegada) {
                    status = QStringLiteral("D");
                    // The text starts with xMotivo because FRetornoStatusLote recognises a denial
                    // by its first words. For 303 just a full stop is added, for 301 and 302 "
                    // junto a SEFAZ.".
                    Resultado = p.xMotivo + (p.cStat == QLatin1String("303") ? QStringLiteral(".")
                                                                            : QStringLiteral(" junto a SEFAZ."));
                } else {
                    Resultado = mensagemAutoridade(Conexao, CodEmpresa, p.cStat, p.xMotivo, numero);
                }
                gravacao.Status = status;
                gravacao.Texto = Texto;
                gravacao.CStat = p.cStat;
                if (gravacao.ComProtocolo) {
                    const QString portal =
                        valores().PortalFiscal.isEmpty() ? kNamespaceNFe : valores().PortalFiscal;
                    // Takes the signed XML from the note's row, so FGravarNFEAssinada must have
                    // stored it before this step.
                    gravacao.Proc = FMontaProcNFe(Conexao, CodEmpresa, numero, serie, textoProtNFe(p, portal));
                    gravacao.Protocolo = p.nProt;
                    gravacao.DataHora = FConverteDataHoraSefaz(p.dhRecbto);
                }
                if (gravacao.ComMensagem) {
                    gravacao.CodMensagem = p.cMsg;
                    gravacao.Mensagem = p.xMsg;
                }
                complementos.GravaProtocolo(CodEmpresa, numero, serie, gravacao);
                logRetorno(QStringLiteral("FGravaProtocolo AtualizacaoComplNFe Nota:%1").arg(numero));
                // Only authorised notes are queued for synchronisation, on the same connection and
                // before the commit.
                if (autorizada) {
                    // The record is reused for all notes, so it is emptied to keep values of the
                    // previous one out.
                    dados.Limpar();
                    dados.TipoNFe = tpNFe;
                    dados.TipoSincNFe = tsEMISSAO;
                    dados.SetCodEmpresa(CodEmpresa);
                    // The queue gets the number padded to eight digits: "1234" becomes "00001234".
                    dados.SetNumNF(TFuncoes::PreencherZerosEsquerda(numero.trimmed(), 8));
                    dados.SetSerie(serie);
                    fila.AdicionaFilaSincronizacao(dados);
                }
            }
        }
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        // One failure undoes the protocols of the whole answer, and its text replaces any verdict
        // gathered so far.
        PCancelaTransacao(Conexao, 1);
        Resultado = MensagemDe(e);
    }
    logRetorno(QStringLiteral("Fim FGravaProtocolo Nota:%1").arg(nota));
}

// Returns "---" when no authorised or denied protocol has that key, so callers must test for it
// before using the text as XML. With several matches the last one wins.
QString TClassGerarXmlNfe::FMontaProtNFe(const QString& Chave, const QString& Portal,
                                         const TListaProtNFe& Protocolos)
{
    QString texto = QStringLiteral("---");
    for (const auto& protNFe : Protocolos) {
        const TProtocoloLido p = lerProtocolo(*protNFe);
        if (p.chNFe == Chave && (FNotaAutorizada(p.cStat) || FNotaDenegada(p.cStat)))
            texto = textoProtNFe(p, Portal);
    }
    return texto;
}

QString TClassGerarXmlNfe::FMontaProcNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                         const QString& Serie, const QString& ProtNFe)
{
    TParametrosBO* parametros = TParametrosBO::get(Conexao);
    const auto p = parametros->RetornaParanfe(CodEmpresa);
    // The note is appended as stored, apart from trimming its ends: escaping or reformatting it
    // would break the digital signature. It is also kept out of arg(), where a "%1" in its text
    // could be taken for a placeholder.
    const QString assinada =
        TComplnfeDao(Conexao).RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("NFEASSINADAXML"));
    // A blank portal setting falls back to the standard namespace, the same fallback
    // FGravaProtocolos uses for the protocol.
    const QString portal = p->GetPortalfiscal().trimmed().isEmpty() ? kNamespaceNFe : p->GetPortalfiscal().trimmed();
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"%1\" versao=\"%2\">\r\n")
               .arg(esc(portal), esc(p->GetVersaoprocdistxml().trimmed()))
           + assinada.trimmed() + ProtNFe + QStringLiteral("\r\n</nfeProc>\r\n");
}

// Tells whether the note's row shows an authorisation and, if not, tries to complete the row from
// the answer file on disk. NumNF finds the row and NumNFArquivo the file. For a synchronous send
// it answers true without looking.
bool TClassGerarXmlNfe::FNotaAutorizadaRegistrada(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                  const QString& NumNFArquivo, const QString& NumNF,
                                                  const QString& Serie)
{
    if (valores().Sincrono)
        return true;
    // Requires both an accepted status and a protocol number; it also hands back the row's key,
    // which the second attempt needs.
    const auto ler = [&](QString& Chave) {
        QString status, protocolo;
        TComplnfeDao(Conexao).RetornaAutorizacao(CodEmpresa, NumNF, Serie, status, Chave, protocolo);
        return QStringList{QStringLiteral("A"), QStringLiteral("G"), QStringLiteral("L")}.contains(status)
               && !protocolo.trimmed().isEmpty();
    };
    QString chave;
    if (ler(chave))
        return true;
    TNotasNFe notas;
    notas.Numeros = {NumNF};
    notas.Series = {Serie};
    // FGravaProtocolos matches by this key, so without it the file's protocol would not be written
    // to the note.
    notas.Chaves = {chave};
    QString resultado;
    // The result text is not used: whether the attempt worked is read from the row afterwards.
    FTratarMensagemStatusLote(Conexao, CodEmpresa,
                              trocaNFe::pastaXml(QStringLiteral("RetStatus") + NumNFArquivo + QStringLiteral(".xml")),
                              notas, resultado);
    return ler(chave);
}

// Checks that the stored lot answer really authorises the key on the note's row. It trusts neither
// the status column nor the order of protocols, and for a synchronous send it answers true at
// once.
bool TClassGerarXmlNfe::FConfirmaAutorizacaoLote(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                 const QString& NumNF, const QString& Serie)
{
    if (valores().Sincrono)
        return true;
    QString texto, chave;
    TComplnfeDao(Conexao).RetornaRetornoEnvio(CodEmpresa, NumNF, Serie, texto, chave);
    if (texto.isEmpty())
        return false;
    const QString arquivo = trocaNFe::pastaXml(QStringLiteral("ConfNfeEnvio") + NumNF + QStringLiteral(".xml"));
    // The loader reads files, so the stored text is written out first; a failed write is caught by
    // the check that follows.
    trocaNFe::gravarTexto(arquivo, texto.toUtf8());
    if (!QFile::exists(arquivo))
        throw Exception(QStringLiteral("Arquivo de retorno %1 não encontrado no diretório.").arg(arquivo));
    bool confere = false;
    try {
        const auto r = nfe::LoadretConsReciNFe(arquivo);
        if (r->Get_cStat() == QLatin1String("104")) {
            const auto lista = r->Get_protNFe();
            for (int i = 0; i < lista->Count(); ++i) {
                const auto inf = lista->Get_Item(i)->Get_infProt();
                // Key and code must belong to the same protocol; an authorisation of another note
                // in the lot does not count, and neither does a denial of this one.
                if (inf && inf->Get_chNFe() == chave && FNotaAutorizada(inf->Get_cStat()))
                    confere = true;
            }
        }
    } catch (const std::exception&) {
        // A stored answer that cannot be parsed counts as unconfirmed instead of stopping the
        // caller.
        confere = false;
    }
    // The file is deleted only after a confirmation; otherwise it stays in the XML folder.
    if (confere)
        PApagaArquivo(arquivo);
    return confere;
}
