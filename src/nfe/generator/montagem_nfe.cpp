/*
 * Builds the XML document of one NF-e, the Brazilian electronic invoice, and saves it to a folder.
 * FMontaXMLNFe is the entry point: it creates a TGeradorNFe, runs Montar and turns exceptions into
 * a result text. Montar opens the header query, derives flags from the operation record, settles
 * the access key, then writes the groups below infNFe in sequence. The steps share their state
 * through the TGeracaoNFe object g_, which holds the header, cached lookups, flags and the libxml2
 * document. Order matters: the flags, series, key and tpNF must be set before PGerarTagIde, which
 * reads them.
 */
#include "core/datas/datas.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "core/sessao/sessao_atual.h"
#include "model/fiscal/certificado/fuso_horario_bo.h"
#include "model/fiscal/notas/numeracao/numeracao_nf.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "model/pedidos/devolucoes/pedidoestorno.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "nfe/generator/conferencia_totais_nfe.h"
#include "nfe/generator/consultas_geracao_nfe.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <QFile>

#include <libxml/tree.h>

namespace montagemNFeDetalhe {

void log(const QString& Texto)
{
    GetLog()->Info("TClassGerarXmlNfe", Texto);
}

// The comparison is exact: case counts and nothing is trimmed, so callers pass values already
// cleaned, as campo does.
bool umDe(const QString& Valor, std::initializer_list<const char*> Valores)
{
    for (const char* v : Valores)
        if (Valor == QLatin1String(v))
            return true;
    return false;
}

// A date and an "HH:MM:SS" text as one date-time; a time that does not read
// raises the conversion's error.
QDateTime dataHora(const QDateTime& Data, const QString& Hora)
{
    // A blank time is accepted and means midnight, so a header with no hour still gives a full
    // date-time.
    if (Hora.trimmed().isEmpty())
        return QDateTime(Data.date(), QTime(0, 0));
    QTime t = QTime::fromString(Hora.trimmed(), QStringLiteral("HH:mm:ss"));
    // Second attempt for times without seconds: "8:05" fails the first format and is read here as
    // 08:05.
    if (!t.isValid())
        t = QTime::fromString(Hora.trimmed(), QStringLiteral("H:mm"));
    if (!t.isValid())
        throw Exception(QStringLiteral("'%1 %2' is not a valid date and time")
                            .arg(Data.date().toString(QStringLiteral("dd/MM/yyyy")), Hora.trimmed()));
    return QDateTime(Data.date(), t);
}

// The series of the key and of ide.
QString serieDaChave(TGeracaoNFe& G, TParametrosBO& Parametros)
{
    bool ok = false;
    const int serie = G.campo("SERIE").toInt(&ok);
    QString texto;
    // A blank or non-numeric SERIE fails the conversion and shares this branch with 123: the
    // series then comes from the logged-in branch, or is "1" if that has none.
    if (!ok || serie == 123) {
        texto = G.filialLogada->GetSeriesintegra().trimmed();
        if (texto.isEmpty())
            texto = QStringLiteral("1");
    } else if (Parametros.RetornaParaDiv(QStringLiteral("UTILIZASERIEELETRONICA"))->GetCampoInteger() == 1) {
        // Looked up by the company and series the generator was called with, not by the header's
        // SERIE. With no numbering record, the header's number is used.
        const auto numeracao = TNumeracaoserienfeDao(G.conexao).Busca(G.codEmpresa, G.serie);
        texto = numeracao ? numeracao->GetSerieEletronica() : QString::number(serie);
    } else {
        texto = QString::number(serie);
    }
    // Passing through an integer drops leading zeros, so "001" becomes "1". A text that is not a
    // number ends as "1".
    const int normalizada = texto.trimmed().toInt(&ok);
    return ok ? QString::number(normalizada) : QStringLiteral("1");
}

}  // namespace montagemNFeDetalhe

// Nothing is opened here. campo and inteiro have a row to read once Montar has run AbreCabecalho
// on this query.
TGeracaoNFe::TGeracaoNFe(TSQLConnection* Conexao, TSQLQuery& Cabecalho) : conexao(Conexao), cabecalho(Cabecalho) {}

// Freeing the document also frees the nodes linked into it, so no node pointer, infNFe included,
// may be used after this object is gone.
TGeracaoNFe::~TGeracaoNFe()
{
    xmlFreeDoc(documento);
}

// Null and blank both come back as an empty text, so callers test isEmpty() for either case.
QString TGeracaoNFe::campo(const char* Nome) const
{
    const TField& f = cabecalho.FieldByName(QString::fromLatin1(Nome));
    return f.IsNull() ? QString() : f.AsString().trimmed();
}

// Null reads as 0, so a caller cannot tell a missing value from a stored zero.
int TGeracaoNFe::inteiro(const char* Nome) const
{
    const TField& f = cabecalho.FieldByName(QString::fromLatin1(Nome));
    return f.IsNull() ? 0 : f.AsInteger();
}

// Looks a city up once per trimmed code and keeps the result, a null one too, so a failed search
// is not repeated. The cache owns the object: callers must not delete it and must check for null.
const TCidades* TGeracaoNFe::cidade(const QString& CodCidade)
{
    const QString codigo = CodCidade.trimmed();
    if (codigo.isEmpty())
        return nullptr;
    auto it = cidades_.find(codigo);
    if (it == cidades_.end())
        it = cidades_.insert(codigo, std::shared_ptr<TCidades>(TCidadesDao(conexao).Busca(codigo)));
    return it->get();
}

// Same caching as cidade, except that the code is used as given: "1" and "1 " would be two
// entries.
const TFiliais* TGeracaoNFe::filial(const QString& CodEmpresa)
{
    auto it = filiais_.find(CodEmpresa);
    if (it == filiais_.end())
        it = filiais_.insert(CodEmpresa, std::shared_ptr<TFiliais>(TFiliaisDao(conexao).Busca(CodEmpresa)));
    return it->get();
}

// Reads the order's reversal record on first use. A separate flag marks the read as done because
// null is a valid answer, and testing the pointer would repeat the query. The search uses the
// session's branch, not codEmpresa.
const TPedidoestorno* TGeracaoNFe::estorno()
{
    if (!estornoLido_) {
        estorno_ = TPedidoestornoDAO(conexao).RetornaPedidoestorno(sessaoAtual::codigoFilial(), campo("TIPOPEDIDO"),
                                                                   campo("CODPEDIDO"));
        estornoLido_ = true;
    }
    return estorno_.get();
}

// The tests run in order of priority: with the first at "S" and an ST adjustment of 3, the answer
// is "4", not "5". Montar uses the result to pick the recipient, to write totals and transport,
// and to decide whether the totals are checked.
QString TClassGerarXmlNfe::FTipoAjusteOperacao(const TCdoperc& Op)
{
    if (Op.GetAntecipaicmsarroz() == QLatin1String("S"))
        return QStringLiteral("4");
    if (Op.GetNfajusteicmsst() > 0)
        return QStringLiteral("5");
    return Op.GetNfeajuste();
}

// All three conditions must hold. The code is compared by its first four characters, so a suffix
// after 5603 or 6603 makes no difference.
bool TClassGerarXmlNfe::FRessarcimentoICMSST(const TCdoperc& Op)
{
    return Op.GetTpoperacao() == QLatin1String("C") && Op.GetNfajusteicmsst() == 6
           && montagemNFeDetalhe::umDe(Op.GetNop().left(4), {"5603", "6603"});
}

// Returns 1 or 2 when the operation code and type also match, and 0 otherwise, so callers can test
// the value directly.
int TClassGerarXmlNfe::FApuracaoICMSST(const TCdoperc& Op)
{
    const int apuracao = Op.GetNFApuracaoICMSST();
    return (apuracao == 1 || apuracao == 2) && montagemNFeDetalhe::umDe(Op.GetNop().left(4), {"1603", "5949"})
                   && montagemNFeDetalhe::umDe(Op.GetTpoperacao(), {"D", "C"})
               ? apuracao
               : 0;
}

// Type "A" cancels the adjustment unless it is 8: type "A" with 3 gives 0, type "A" with 8 gives
// 8, type "B" with 3 gives 3. FRetornaFinNFe reads the raw field instead of this result.
int TClassGerarXmlNfe::FAjusteICMSST(const TCdoperc& Op)
{
    const int ajuste = Op.GetNfajusteicmsst();
    return ajuste != 8 && Op.GetTpoperacao() == QLatin1String("A") ? 0 : ajuste;
}

bool TClassGerarXmlNfe::FRestituicaoICMSST(const TCdoperc& Op)
{
    return Op.GetNfajusteicmsst() == 7;
}

bool TClassGerarXmlNfe::FNotaCreditoICMS(const TCdoperc& Op)
{
    return Op.GetNotaCreditoICMS() == 1;
}

bool TClassGerarXmlNfe::FAnulacaoFrete(const TCdoperc& Op)
{
    return Op.GetTpoperacao() == QLatin1String("B") && Op.GetNotaAnulacaoFrete() == 1
           && montagemNFeDetalhe::umDe(Op.GetNop().left(4), {"5206", "6206"});
}

bool TClassGerarXmlNfe::FDevolucaoVenda(const TCdoperc& Op)
{
    return Op.GetDevvenda() == QLatin1String("S");
}

// Tests the first and the sixth character, which covers a field holding two codes: in "5102/3102"
// the second code starts at index 5. The size checks keep short or empty texts from being indexed
// out of range.
bool TClassGerarXmlNfe::FOperacaoImportacao(const QString& Nop, const QString& Nop2)
{
    const auto entradaExterior = [](const QString& N) {
        return (N.size() > 0 && N[0] == QLatin1Char('3')) || (N.size() > 5 && N[5] == QLatin1Char('3'));
    };
    return entradaExterior(Nop) || entradaExterior(Nop2);
}

// Returns "0" for an inbound invoice and "1" for an outbound one. It also copies the three
// complement flags from the operation into g_, so it has to run even where the returned text is
// not needed.
QString TGeradorNFe::FRetornaTpNF()
{
    const TCdoperc& op = *g_.operacao;
    g_.complementoValor = op.GetNotacomplementovalor();
    g_.complementoDifal = op.GetNotacomplementodifal();
    g_.complementoFcp = op.GetNotaComplementoFCP();
    return montagemNFeDetalhe::umDe(op.GetTpoperacao(), {"9", "A", "D"}) || Nfe::FDevolucaoVenda(op)
               ? QStringLiteral("0")
               : QStringLiteral("1");
}

// Picks the purpose code: 1 normal, 2 complementary, 3 adjustment, 4 return. Each later test
// overwrites the earlier ones, so their order is the precedence: a symbolic return first becomes
// 4, but ends as 3 if it is also an ICMS credit note. It depends on the flags Montar stores in g_
// beforehand.
QString TGeradorNFe::FRetornaFinNFe(const QString& NumNFOrigCompl)
{
    const TCdoperc& op = *g_.operacao;
    const QString tp = op.GetTpoperacao();
    const int ajusteST = op.GetNfajusteicmsst();
    // Both flags are cleared first so that they describe this call alone. Once set, they stay set
    // even if a later test changes the purpose.
    g_.ajusteST3 = false;
    g_.apropriacaoCredito = false;
    QString fin = NumNFOrigCompl.isEmpty() ? QStringLiteral("1") : QStringLiteral("2");
    if (ajusteST == 3) {
        fin = QStringLiteral("3");
        g_.ajusteST3 = true;
    }
    if (montagemNFeDetalhe::umDe(op.GetNfeajuste(), {"1", "2", "3"}) || ajusteST == 1 || ajusteST == 2
        || op.GetAntecipaicmsarroz() == QLatin1String("S"))
        fin = QStringLiteral("3");
    if ((tp == QLatin1String("A") && op.GetDevvenda() == QLatin1String("S"))
        || (tp == QLatin1String("B") && op.GetDevcmp() == QLatin1String("S")) ||
        op.GetDevolucaosimbolica() == QLatin1String("S")
        || (tp == QLatin1String("A") && op.GetDevolucaovariospedidos() == QLatin1String("S")))
        fin = QStringLiteral("4");
    // Adjustments 4 to 9 count here if the operation also appropriates or uses ICMS credit. This
    // comes after the return test, so it turns a 4 back into 3.
    if (ajusteST >= 4 && ajusteST <= 9 && (op.GetApropriacaoCreditoICMS() == 1 || op.GetUtilizacaoCreditoICMS() == 1)) {
        fin = QStringLiteral("3");
        g_.apropriacaoCredito = true;
    }
    if (g_.ressarcimentoICMSST || g_.apuracaoICMSST == 1 || g_.apuracaoICMSST == 2 || g_.restituicaoICMSST
        || op.GetNotacomplementodifal())
        fin = QStringLiteral("3");
    // From here on the three tests run from weakest to strongest: FCP complement, freight
    // annulment, credit note. Moving one changes the result when two apply.
    if (op.GetNotaComplementoFCP())
        fin = QStringLiteral("2");
    if (g_.anulacaoFrete)
        fin = QStringLiteral("1");
    if (g_.notaCreditoICMS)
        fin = QStringLiteral("3");
    g_.finNFe = fin;
    return fin;
}

// Does not shift the clock: the time is taken as local to the state and its offset is appended, so
// 10:30:00 with an offset of -03:00 ends in T10:30:00-03:00. A failure is raised again with the
// date added to the message.
QString TClassGerarXmlNfe::FDataHoraUTC(TSQLConnection* Conexao, const QString& UF, const QDateTime& DataHora)
{
    try {
        QString fuso;
        TFusoHorarioBO::getInstancia(Conexao)->RetornaFusoHorarioUF(UF, fuso);
        return DataHora.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T')
               + DataHora.toString(QStringLiteral("HH:mm:ss")) + fuso;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao converter data :") + DataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                        + MensagemDe(e));
    }
}

// Fills the ide group and attaches it to infNFe at the end. The NF-e schema fixes the sequence of
// these tags, so a new one must go at its place in the schema, not simply last.
void TGeradorNFe::PGerarTagIde(const QString& CMunFG)
{
    using montagemNFeDetalhe::umDe;
    xmlDocPtr d = g_.documento;
    const TCdoperc& op = *g_.operacao;
    xmlNodePtr ide = Nfe::FCriarElemento(d, QStringLiteral("ide"));
    const auto tag = [&](const char* Nome, const QString& Valor) {
        Nfe::PAdicionarTag(d, ide, QString::fromLatin1(Nome), Valor, true, true);
    };
    tag("cUF", g_.chave.left(2));
    // The 44-digit key has 35 digits ahead of the random code: state 2, year and month 4, CNPJ 14,
    // model 2, series 3, number 9, emission type 1. Eight digits of code and one check digit
    // follow. Reading these parts from the key keeps ide consistent with it.
    tag("cNF", g_.chave.mid(35, 8));

    QString natOp = g_.campo("NOP") + QLatin1Char('/') + g_.campo("NOP2") + QLatin1Char(' ') + op.GetDescricao();
    natOp.remove(QStringLiteral("    "));
    natOp.remove(QStringLiteral("//"));
    natOp = natOp.trimmed();
    // The first digit of the operation code must be taken now, because the texts below replace
    // natOp; "999 Estorno" would give 9. An empty NOP leaves "/" or a non-digit in front and is
    // refused.
    const QChar primeiro = natOp.isEmpty() ? QChar() : natOp[0];
    if (!primeiro.isDigit())
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(primeiro));
    const int destino = primeiro.digitValue();
    // The leading digit gives the destination: 2 and 6 are interstate, 3 and 7 foreign, the rest
    // within the state. A code of 6102 therefore yields "2".
    const QString idDest = destino == 2 || destino == 6   ? QStringLiteral("2")
                           : destino == 3 || destino == 7 ? QStringLiteral("3")
                                                          : QStringLiteral("1");
    const TPedidoestorno* estorno = g_.estorno();
    // A reversal record counts when it carries an invoice number. This also guarantees that
    // estorno is not null where its access key is read further down.
    const bool reversao = estorno && !estorno->GetNumnf().trimmed().isEmpty();
    if (reversao)
        natOp = op.GetNotacomplementodifal() ? QStringLiteral("COMPLEMENTO DE DIFAL")
                                             : QStringLiteral("999 Estorno de NFe nao cancelada no prazo legal");
    // Each of the following cases replaces the text before it, so the last one that applies wins,
    // even over the reversal text.
    if (g_.restituicaoICMSST)
        natOp = op.GetDescricao();
    if (g_.ressarcimentoICMSST)
        natOp = QStringLiteral("Ressarcimento de ICMS-ST");
    if (g_.apuracaoICMSST == 1)
        natOp = QStringLiteral("RESSARCIMENTO DE ICMS ST - ASPECTO QUANTITATIVO");
    else if (g_.apuracaoICMSST == 2)
        natOp = QStringLiteral("COMPLEMENTO DE ICMS ST - ASPECTO QUANTITATIVO");
    if (g_.anulacaoFrete)
        natOp = QString::fromUtf8("ANULAÇÃO DE VALOR RELATIVO À AQUISIÇÃO DE SERVIÇO DE TRANSPORTE");
    // The schema allows at most 60 characters here, so longer descriptions are cut.
    tag("natOp", natOp.trimmed().left(60));
    tag("mod", QStringLiteral("55"));
    tag("serie", g_.serieChave);
    tag("nNF", Nfe::FRemoveZerosEsquerda(g_.numNF));
    const QDateTime emissao = montagemNFeDetalhe::dataHora(
        g_.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime(), g_.campo("HORAEMISSAO"));
    tag("dhEmi", Nfe::FDataHoraUTC(g_.conexao, g_.ufFilialLogada, emissao));
    const TField& saida = g_.cabecalho.FieldByName(QStringLiteral("DATASAIDA"));
    // The exit date is optional: null or a date not later than dataZero leaves the tag out.
    if (!saida.IsNull() && saida.AsDateTime().date() > datas::dataZero().date())
        tag("dhSaiEnt", Nfe::FDataHoraUTC(g_.conexao, g_.ufFilialLogada,
                                          montagemNFeDetalhe::dataHora(saida.AsDateTime(), g_.campo("HORASAIDA"))));
    tag("tpNF", g_.tpNF);
    tag("idDest", idDest);
    tag("cMunFG", CMunFG);
    g_.numNFOrigCompl = g_.campo("NUMNFORIGCOMPL");
    g_.serieNFOrigem = g_.campo("SERIENFORIGEM");
    tag("tpImp", g_.paranfe->GetDanfepaisagem() == QLatin1String("S") ? QStringLiteral("2") : QStringLiteral("1"));
    tag("tpEmis", g_.tpEmis);
    tag("cDV", g_.chave.right(1));
    tag("tpAmb", g_.paranfe->GetTipoambiente());
    const QString fin = FRetornaFinNFe(g_.numNFOrigCompl);
    // A reversal changes just the written tag. fin and g_.finNFe keep the value worked out from
    // the operation, and indPres below goes by fin.
    tag("finNFe", reversao ? QStringLiteral("3") : fin);
    // A null CONTRIBUINTEICMS reads as 0. With that, a blank INSCEST is enough to give "1", since
    // blank is not one of the two listed texts.
    const bool consumidorFinal
        = g_.campo("TIPOCLIENTE") == QLatin1String("0")
          || (g_.inteiro("CONTRIBUINTEICMS") == 0 && !umDe(g_.campo("INSCEST"), {"ISENTO", "NAO INSCRITO"}));
    tag("indFinal", consumidorFinal ? QStringLiteral("1") : QStringLiteral("0"));
    tag("indPres", umDe(fin, {"2", "3"}) ? QStringLiteral("0") : QStringLiteral("1"));
    tag("procEmi", QStringLiteral("0"));
    tag("verProc", g_.paranfe->GetVersaoapl());
    // These emission types are contingency modes, for which the schema expects a start time and a
    // reason. The time is the moment of generation, so building the invoice again writes a new
    // one.
    if (umDe(g_.tpEmis, {"2", "3", "4", "6", "7"})) {
        tag("dhCont", Nfe::FDataHoraUTC(g_.conexao, g_.ufFilialLogada, relogio::agora()));
        const QString motivo = g_.campo("MOTIVOENTRCONTING");
        tag("xJust", motivo.isEmpty() ? QStringLiteral("Falha de comunicacao com a SEFAZ de origem") : motivo);
    }
    PGerarTagNFref(ide, reversao, reversao ? estorno->GetChaveacesso() : QString());
    Nfe::PAdicionarNo(g_.infNFe, ide);
}

TGeradorNFe::TGeradorNFe(TSQLConnection* Conexao, TSQLQuery& Cabecalho, const QString& CodEmpresa, const QString& NumNF,
                         const QString& Serie, const QString& TpEmis)
    : g_(Conexao, Cabecalho)
{
    g_.codEmpresa = CodEmpresa;
    g_.numNF = NumNF;
    g_.serie = Serie.trimmed();
    g_.tpEmis = TpEmis;
    // The document's settings are read once, on a facade of its own.
    g_.parametros = TParametrosBO::NovaInstancia(Conexao);
    TParametrosBO* parametros = g_.parametros.get();
    const QString logada = sessaoAtual::codigoFilial();
    // The same settings object serves both uses when the invoice belongs to the session's branch,
    // which saves a second read.
    g_.paranfe = parametros->RetornaParanfe(CodEmpresa);
    g_.paranfeLogada = logada == CodEmpresa ? g_.paranfe : parametros->RetornaParanfe(logada);
    g_.filialLogada = TFiliaisDao(Conexao).Busca(logada);
    // A blank branch stands in for one not found, so later code can use filialLogada without a
    // null check.
    if (!g_.filialLogada)
        g_.filialLogada = std::make_unique<TFiliais>();
    g_.ufFilialLogada = g_.filialLogada->GetEstado().trimmed();
    g_.cnpjFilialLogada = g_.filialLogada->GetCgc().trimmed();
}

// Runs the whole build. Problems are reported in two ways: an exception, or a text in Resultado
// followed by an early return, in both cases before the file is complete. Resultado must be empty
// on entry, as FMontaXMLNFe makes it.
void TGeradorNFe::Montar(const QString& PastaXml, bool Faturamento, QString& Chave, QString& Resultado)
{
    using montagemNFeDetalhe::log;
    TSQLConnection* Conexao = g_.conexao;
    TSQLQuery& Cabecalho = g_.cabecalho;
    const QString& NumNF = g_.numNF;
    const QString& TpEmis = g_.tpEmis;
    TParametrosBO* parametros = g_.parametros.get();
    TConsultasGeracaoNFe(Conexao).AbreCabecalho(Cabecalho, g_.codEmpresa, NumNF, g_.serie);
    if (Cabecalho.IsEmpty())
        throw Exception(QStringLiteral("Nota fiscal %1 série %2 não encontrada.").arg(NumNF, g_.serie));
    g_.tipoPagamentoOutros = g_.inteiro("FORMAPGTOOUTROS");
    g_.operacao = TCdopercDaoImpl(Conexao).BuscaPorCodigo(g_.campo("CODOPER"));
    // An unknown operation code gives a blank record, not an error, so op below can be bound
    // without a null check.
    if (!g_.operacao)
        g_.operacao = std::make_unique<TCdoperc>();
    const TCdoperc& op = *g_.operacao;
    // These flags must be settled before PGerarTagIde: it chooses natOp from them, and
    // FRetornaFinNFe the purpose code.
    g_.ressarcimentoICMSST = Nfe::FRessarcimentoICMSST(op);
    g_.apuracaoICMSST = Nfe::FApuracaoICMSST(op);
    g_.ajusteICMSST = Nfe::FAjusteICMSST(op);
    g_.restituicaoICMSST = Nfe::FRestituicaoICMSST(op);
    g_.notaCreditoICMS = Nfe::FNotaCreditoICMS(op);
    g_.anulacaoFrete = Nfe::FAnulacaoFrete(op);

    g_.documento = Nfe::FCriarDocumentoNFe();
    g_.serieChave = montagemNFeDetalhe::serieDaChave(g_, *parametros);

    const QString guardada = g_.campo("CHAVEACESSO");
    const QDate emissao = Cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date();
    log(QStringLiteral("FBuscarChaveAcesso: %1").arg(guardada));
    // A stored key is reused and adapted to the emission type; a new one is generated when the
    // header has none. Either way the result goes through VerificaChaveAcesso, whose answer
    // becomes the key.
    if (!guardada.isEmpty()) {
        log(QStringLiteral("FAlteraChaveAcesso Antes:%1").arg(guardada));
        g_.chave = Nfe::FAlteraChaveAcesso(guardada, TpEmis);
        log(QStringLiteral("FAlteraChaveAcesso NovaChaveAcesso:%1").arg(g_.chave));
    } else {
        g_.chave = Nfe::FGerarChaveAcesso(Nfe::FRetornaCodigoUF(g_.ufFilialLogada), g_.cnpjFilialLogada, TpEmis, NumNF,
                                          g_.serieChave, emissao);
    }
    log(QStringLiteral("ChaveAcesso : %1").arg(g_.chave));
    g_.chave = Nfe::VerificaChaveAcesso(g_.chave, g_.cnpjFilialLogada, emissao);
    log(QStringLiteral("VerificaChaveAcesso : %1").arg(g_.chave));
    // Handed to the caller before the groups are written, so the key is known even if a later step
    // fails.
    Chave = g_.chave;

    g_.infNFe = Nfe::FCriarElemento(g_.documento, QStringLiteral("infNFe"));
    Nfe::PAdicionarAtributo(g_.documento, g_.infNFe, QStringLiteral("Id"), QStringLiteral("NFe") + g_.chave);
    Nfe::PAdicionarAtributo(g_.documento, g_.infNFe, QStringLiteral("versao"), g_.paranfe->GetVersaolayout().trimmed());
    // Linked to the root at once, so the groups attached to infNFe later are already part of the
    // saved tree.
    Nfe::PAdicionarNo(xmlDocGetRootElement(g_.documento), g_.infNFe);

    g_.tpNF = FRetornaTpNF();
    QString cMunFG;
    // With no city record cMunFG stays empty and is passed on that way to ide, emit and the items.
    if (const TCidades* cidade = g_.cidade(g_.filialLogada->GetCodcidade()))
        cMunFG = cidade->GetCodmunicipio().trimmed();
    PGerarTagIde(cMunFG);
    PGerarTagEmit(cMunFG);

    const QString ajuste = Nfe::FTipoAjusteOperacao(op);
    // Adjustment "5" also needs GetClienteEmpresaNFe() equal to 1, while "2", "3" and "4" are
    // enough alone.
    const bool filialDestinataria = ajuste == QLatin1String("2") || ajuste == QLatin1String("3")
                                    || ajuste == QLatin1String("4")
                                    || (ajuste == QLatin1String("5") && op.GetClienteEmpresaNFe() == 1);
    // Customer returns are excluded because a return from abroad also has a code starting with 3.
    g_.importacao = Nfe::FOperacaoImportacao(g_.campo("NOP"), g_.campo("NOP2")) && !Nfe::FDevolucaoVenda(op);
    // A blank or non-numeric text converts to 0 and so means no export.
    g_.exportacao = op.GetOperacaoexportacao().trimmed().toInt() > 0;
    PGerarTagDest(g_.campo("CODCLIENTE"), filialDestinataria, g_.inteiro("CONTRIBUINTEICMS") == 0);
    if (!g_.campo("ENDERECO_LOCAL_ENTREGA").isEmpty() && g_.campo("ESTADO") != QLatin1String("EX"))
        PGerarTagEntrega();
    PGerarTagAutXML();
    g_.fcpSTRetidoTotal = 0;
    g_.fcpItensSemRetido = 0;

    TSQLQuery itens(Conexao);
    PAbrirItens(itens);
    QString erroItens;
    PGravarDetalhamentoProduto(itens, cMunFG, erroItens);
    // An error text from the items ends the build here: no totals are written and no file is
    // saved.
    if (!erroItens.isEmpty()) {
        Resultado = erroItens;
        return;
    }
    PGerarTotais(ajuste);
    PGerarTransporte(ajuste);
    // Reset ahead of the condition, so the flag and parcelas have a defined value when the billing
    // group is skipped. PGerarTagInfAdic receives parcelas either way.
    g_.grupoCobranca = false;
    QString parcelas;
    if (Faturamento || (!g_.campo("TIPOPEDIDO").isEmpty() && !g_.campo("CODPEDIDO").isEmpty()))
        PGerarTagCobr(parcelas);
    g_.usaFormasPagamento = op.GetUsaformadepagamento() == QLatin1String("S");
    if (g_.paranfe->GetVersaolayout().trimmed() == QLatin1String("4.00"))
        PGerarTagPag(Faturamento);
    PGerarTagInfAdic(parcelas);

    if (g_.exportacao)
        PGerarTagExporta();
    PGerarTagCompra();
    const QDate hoje = relogio::hoje();
    const auto dataNota = [&](const char* Chave) {
        return parametros->RetornaParaDiv(QString::fromLatin1(Chave))->GetCampoDate().date();
    };
    // The group is written once today reaches the earlier of the two parameter dates. Today's date
    // counts, not the issue date, so building an old invoice again can add it.
    if (hoje >= dataNota("DATA_NT_2018.005_1.0") || hoje >= dataNota("NOTATECNICA_2018.005_1.10"))
        PGerarTagInfRespTec();

    // Totals that do not add up to the items are refused before the file
    // is saved, so the document is never signed. An adjustment operation's
    // one det is written from the header's totals themselves: not added up.
    if (ajuste.isEmpty() || ajuste == QLatin1String("0")) {
        const auto paranf = parametros->RetornaParanf();
        // Without invoicing parameters the check runs with 0 for the import setting.
        Resultado = conferenciaTotaisNFe::Divergencia(g_.documento, paranf ? paranf->GetCalcbaseicmsimportacao() : 0);
        if (!Resultado.isEmpty())
            return;
    }

    const QString arquivo = PastaXml + QStringLiteral("/XML_NFE") + NumNF + QStringLiteral(".XML");
    // The last argument, 0, turns off indentation, so no extra white space enters the document. A
    // negative return means the write failed.
    if (xmlSaveFormatFileEnc(QFile::encodeName(arquivo).constData(), g_.documento, "UTF-8", 0) < 0)
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
}

// An empty Resultado on return means success; otherwise it holds the reason. Chave is not cleared
// here, so after a failure ahead of the key step it still has the caller's old value. The
// generator is local to the try block, and its document is freed on both paths.
void TClassGerarXmlNfe::FMontaXMLNFe(TSQLConnection* Conexao, TSQLQuery& Cabecalho, const QString& CodEmpresa,
                                     const QString& NumNF, const QString& Serie, const QString& TpEmis,
                                     const QString& PastaXml, bool Faturamento, QString& Chave, QString& Resultado)
{
    Resultado.clear();
    try {
        TGeradorNFe gerador(Conexao, Cabecalho, CodEmpresa, NumNF, Serie, TpEmis);
        gerador.Montar(PastaXml, Faturamento, Chave, Resultado);
    } catch (const std::exception& e) {
        Resultado = QStringLiteral("Erro ao gerar xml. Motivo: ") + MensagemDe(e);
    }
}
