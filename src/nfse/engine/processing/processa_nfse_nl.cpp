/*
 * Brings the database into line with a city hall's XML answers to sending, consulting and
 * cancelling NFS-e. Apart from the cancellation, whose answer comes as an argument, each
 * processing method loads the answer stored for the batch, parses it and turns its messages into
 * user text. It then either records a failure as the batch's error list or stores the result and
 * moves the status, so the answer must be stored before the call. An accepted send goes straight
 * on to a registered situation consult. The two methods that store NFS-e write them in transaction
 * 1 and roll it back before recording a failure.
 */
#include "nfse/engine/processing/processa_nfse_nl.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/registro.h"
#include "model/fiscal/emissao/mensagemnfe_dao.h"
#include "nfse/binding/carregar_nfse.h"
#include "model/fiscal/complementos/lote_nfse_dao.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/common/sincronizacao_nfse.h"

#include <functional>

namespace {

const QString kSemRetornoNL = QStringLiteral("Não foi possível obter retorno da prefeitura. Tente novamente.");
const QString kLoteNaoEncontradoNL = QStringLiteral("Lote não encontrado ao processar Retorno de Consulta!");
// The batch consultation appends a full stop to this text; the consultation by RPS uses it as it
// stands.
const QString kServicoZeradoNL =
    QStringLiteral("A Prefeitura retornou o valor do serviço zerado.\rRealize a emissão da nota novamente");

// "E10=abc" gives "E10"; a code without "=" comes back whole, and one that starts with "=" comes
// back empty.
QString codigoMensagemNL(const QString& Codigo)
{
    const qsizetype igual = Codigo.indexOf(QLatin1Char('='));
    return igual >= 0 ? Codigo.left(igual) : Codigo;
}

// Accepts a decimal comma or point: "1234,56" and "1234.56" both give 1234.56. Empty or unreadable
// text counts as 0, which the callers treat as an NFS-e without value. Texto is taken by value
// because replace changes it in place.
double valorNL(QString Texto)
{
    bool ok = false;
    const double v = Texto.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0;
}

// An NFS-e whose service value is missing from the text or unreadable gives 0 here, so
// excluiLoteSemValor handles it like one that came back zeroed.
double valorServicosNL(const nfse::nfsexsdNL::TXMLTcCompNfse& Comp)
{
    return valorNL(Comp.Get_Nfse()
                       ->Get_InfNfse()
                       ->Get_DeclaracaoPrestacaoServico()
                       ->Get_InfDeclaracaoPrestacaoServico()
                       ->Get_Servico()
                       ->Get_Valores()
                       ->Get_ValorServicos());
}

// The RPS of an NFS-e: its declaration's, or the one written directly under
// the declaration when that carries no series.
template <class InfNfse>
auto identificacaoRpsNL(const InfNfse& Inf)
{
    const auto declaracao = Inf->Get_DeclaracaoPrestacaoServico();
    auto rps = declaracao->Get_InfDeclaracaoPrestacaoServico()->Get_Rps()->Get_IdentificacaoRps();
    // The series alone decides: a declaration RPS that has a number but no series is passed over
    // for the one directly under the declaration. Every RPS key in this code comes through here,
    // so storing, deleting and rate checking agree on which RPS an NFS-e belongs to.
    return rps->Get_Serie().isEmpty() ? declaracao->Get_Rps()->Get_IdentificacaoRps() : rps;
}

// The answer document of a stored text; none when the text is empty, does
// not parse or its root has no child nodes.
template <class Resposta>
std::shared_ptr<Resposta> respostaNL(const QString& Retorno, std::shared_ptr<Resposta> (*Carrega)(const QString&))
{
    std::shared_ptr<Resposta> r;
    // A parse error is swallowed on purpose of the contract: callers see one null for empty,
    // broken and childless answers alike, and report kSemRetornoNL for it.
    try {
        if (!Retorno.trimmed().isEmpty())
            r = Carrega(Retorno);
    } catch (const std::exception&) {
        r.reset();
    }
    return r && !r->ChildNodes().empty() ? r : nullptr;
}

}  // namespace

// The carriage return is added even when the lookup leaves texto empty, so a list of messages
// without text is not an empty string. That is why callers test the result with trimmed(), which
// also strips "\r".
QString TclassProcessaNFSENL::textoMensagem(const QString& Codigo, const QString& Mensagem)
{
    QString texto;
    TMensagemnfeDao(Conexao).RetornaMensagem(Codigo, Mensagem, texto, QString(), CodEmpresa(), QString(), false);
    return texto + QLatin1Char('\r');
}

// The code is cut before it is compared, so "998=..." ends the list as "998" does. Messages ahead
// of it are kept: codes E1, 998, E2 give the text of E1 alone. When 998 comes first the result is
// empty, and callers go on as if the city had sent no message.
QString TclassProcessaNFSENL::FMontaListaMensagens(const nfse::nfsexsdNL::TXMLListaMensagemRetorno& Lista)
{
    QString texto;
    for (int i = 0; i < Lista.Count(); ++i) {
        const auto m = Lista.Get_Item(i);
        const QString codigo = codigoMensagemNL(m->Get_Codigo());
        if (codigo == QLatin1String("998"))
            break;
        texto += textoMensagem(codigo, m->Get_Mensagem());
    }
    return texto;
}

// Unlike FMontaListaMensagens, no code ends this list early: every item is turned into text.
QString TclassProcessaNFSENL::FMontaListaMensagensLote(const nfse::nfsexsdNL::TXMLListaMensagemRetornoLote& Lista)
{
    QString texto;
    for (int i = 0; i < Lista.Count(); ++i) {
        const auto m = Lista.Get_Item(i);
        texto += textoMensagem(codigoMensagemNL(m->Get_Codigo()), m->Get_Mensagem());
    }
    return texto;
}

// Runs inside the transaction its caller opened and neither commits nor rolls back. The error is
// logged here because this is where the batch number and the storing step are known together; the
// rethrow lets the caller undo the other NFS-e of the same answer.
void TclassProcessaNFSENL::gravaNFSeNL(const nfse::nfsexsdNL::TXMLTcCompNfse& Comp, int Lote)
{
    try {
        const QString xml = Comp.XML();
        const auto inf = Comp.Get_Nfse()->Get_InfNfse();
        const auto rps = identificacaoRpsNL(inf);
        const QString tipo = QString::number(rps->Get_Tipo());
        gravaNFSeDoRPS(inf->Get_Numero(), inf->Get_CodigoVerificacao(),
                       numeroRpsGuardado(rps->Get_Numero(), rps->Get_Serie(), tipo), rps->Get_Serie(), tipo, xml);
    } catch (const std::exception& e) {
        GetLogNFSe()->Erro(this, QStringLiteral("PGravaNFSE: Lote: ") + QString::number(Lote) + QStringLiteral(" - ")
                                     + MensagemDe(e));
        throw;
    }
}

// Works in three stages: messages first, then the check for NFS-e without value, then the writes.
// Each stage can end the method, and the first two must come before the transaction opens, since
// they store or delete on their own.
void TclassProcessaNFSENL::PProcessaRetornoConsLote(int Lote)
{
    const bool vinculado = LoteVinculadoDocumento(Lote);
    // Throws for a batch not tied to a document but returns normally for a tied one, so code after
    // a call must still leave the method by itself. What it throws reaches the outer catch, which
    // logs it and passes it on.
    const auto falha = [&](const QString& Texto) { falhaDoLote(Lote, vinculado, Texto); };
    try {
        const QString retorno = RetornoArmazenado(Lote, kLoteNaoEncontradoNL);
        const auto resposta = respostaNL(retorno, &nfse::nfsexsdNL::LoadConsultarLoteRpsRespostaFromXML);
        if (!resposta) {
            falha(kSemRetornoNL);
            return;
        }
        const auto lista = resposta->Get_ListaNfse();
        const QString xmlLista = lista->XML();
        const auto gerais = resposta->Get_ListaMensagemRetorno();
        const auto doLote = resposta->Get_ListaMensagemRetornoLote();
        GetLogNFSe()->Info(this, QStringLiteral("ProcessaNFSeNL RetornoConsLote: %1, MRetorno.ListaMensagemRetorno."
                                                "Count: %2  MRetorno.ListaMensagemRetornoLote.Count: %3")
                                     .arg(Lote)
                                     .arg(gerais->Count())
                                     .arg(doLote->Count()));
        QString texto;
        // General messages are handled before those of the batch. For an untied batch the first
        // non-empty part already raises, so the second is not reached; a tied batch goes through
        // both. With situation 2 nothing is raised or stored as an error: the batch is still being
        // processed as far as its status goes.
        for (const QString& parte : {FMontaListaMensagens(*gerais), FMontaListaMensagensLote(*doLote)}) {
            if (parte.trimmed().isEmpty())
                continue;
            texto += parte;
            // Number 0 with empty series and type addresses the whole batch rather than one RPS.
            if (resposta->Get_Situacao() == 2)
                AtualizaStatusRPS(Lote, 0, QString(), QString(), 2, true);
            else
                falha(parte);
        }
        // Reached with text when the situation was 2 or the batch is tied. Messages of either kind
        // mean that no NFS-e of this answer is stored.
        if (!texto.trimmed().isEmpty())
            return;

        // Done before the transaction below, because excluiLoteSemValor opens and commits
        // transaction 1 itself. One NFS-e without value is enough to drop the batch, so the others
        // in the answer are not stored either.
        if (vinculado) {
            const auto notas = lista->Get_CompNfse();
            for (int i = 0; i < notas->Count(); ++i)
                if (excluiLoteSemValor(Lote, *notas->Get_Item(i), kServicoZeradoNL + QLatin1Char('.')))
                    return;
        }
        try {
            // One transaction for the whole answer: the orders and invoices
            // of a batch issued for receivables, then the numbers and status
            // 5.
            PIniciaTransacao(Conexao, 1);
            // Both writers get the same list, built before either runs, because documentoNL leaves
            // out an RPS that already has an invoice. Building it again between the two calls
            // could give a different list.
            if (vinculado) {
                const std::vector<TNFSeDocumento> documentos = NFSeDocumentosNL(retorno);
                PGravaPedidoNFSe(documentos);
                PGravaNotaNFSe(documentos);
            }
            GetLogNFSe()->Info(this, QStringLiteral("ProcessaNFSeNL RetornoConsLote: %1, PGravaNFSE").arg(Lote));
            const auto notas = lista->Get_CompNfse();
            for (int i = 0; i < notas->Count(); ++i) {
                const auto comp = notas->Get_Item(i);
                const auto valores = comp->Get_Nfse()
                                         ->Get_InfNfse()
                                         ->Get_DeclaracaoPrestacaoServico()
                                         ->Get_InfDeclaracaoPrestacaoServico()
                                         ->Get_Servico()
                                         ->Get_Valores();
                // Matters for untied batches, as a tied one with such an NFS-e was dropped above.
                // With values 100,00, 0 and 50,00 the first and third are stored, while the status
                // change below still covers the whole batch.
                if (valorNL(valores->Get_ValorServicos()) > 0)
                    gravaNFSeNL(*comp, Lote);
            }
            fechaListaDoLote(Lote, xmlLista, true);
            GetLogNFSe()->Info(this, QStringLiteral("ProcessaNFSeNL RetornoConsLote: %1, PAtualizaStatus").arg(Lote));
            AtualizaStatusRPS(Lote, 0, QString(), QString(), 5, false);
            PConfirmaTransacao(Conexao, 1);
        } catch (const std::exception& e) {
            // Rolled back before falha runs; in the other order the error list would be written
            // into the transaction being undone.
            PCancelaTransacao(Conexao, 1);
            falha(QStringLiteral("Erro ao gravar NFS-e gerada no banco: ") + MensagemDe(e));
        }
    } catch (const std::exception& e) {
        GetLogNFSe()->Erro(this, QStringLiteral("PProcessaRetornoConsLote: ") + MensagemDe(e));
        throw;
    }
}

namespace {

// One delete of the batch's rows, in transaction 1, committed.
void excluiNL(TSQLConnection* Conexao, const std::function<void()>& Exclusao)
{
    // Started outside the try, so a start that fails is not followed by a rollback. Any exception
    // from the delete, of whatever type, undoes it and goes on to the caller.
    PIniciaTransacao(Conexao, 1);
    try {
        Exclusao();
    } catch (...) {
        PCancelaTransacao(Conexao, 1);
        throw;
    }
    PConfirmaTransacao(Conexao, 1);
}

}  // namespace

void TclassProcessaNFSENL::PExcluiComplNFSe(int Lote)
{
    excluiNL(Conexao, [&] { TComplnfseDao(Conexao).Exclui(CodEmpresa(), Lote); });
}

// Removes the row of the one RPS that Comp names, within this batch. The key needs the number as
// the row holds it, so that is looked up before the delete's transaction starts.
void TclassProcessaNFSENL::PExcluiLoteNFSe(const nfse::nfsexsdNL::TXMLTcCompNfse& Comp, int Lote)
{
    const auto rps = identificacaoRpsNL(Comp.Get_Nfse()->Get_InfNfse());
    const QString tipo = QString::number(rps->Get_Tipo());
    const QString numero = numeroRpsGuardado(rps->Get_Numero(), rps->Get_Serie(), tipo);
    excluiNL(Conexao, [&] { TLoteNfseDao(Conexao).ExcluiRps(CodEmpresa(), numero, rps->Get_Serie(), tipo, Lote); });
}

bool TclassProcessaNFSENL::excluiLoteSemValor(int Lote, const nfse::nfsexsdNL::TXMLTcCompNfse& Comp,
                                              const QString& Texto)
{
    // A negative value is treated like zero. On false nothing has been touched and the caller goes
    // on to store the answer.
    if (valorServicosNL(Comp) > 0)
        return false;
    PExcluiComplNFSe(Lote);
    PExcluiLoteNFSe(Comp, Lote);
    GetLogNFSe()->Erro(this, QStringLiteral("Erro ao gravar NFS-e gerada no banco: ") + Texto);
    // Passes true for Vinculado so that the text is stored but not raised; callers use this method
    // for tied batches only and end quietly when it answers true.
    falhaDoLote(Lote, true, QStringLiteral("Erro ao gravar NFS-e gerada no banco: ") + Texto);
    return true;
}

// Storing comes before raising, so the batch keeps its error list even when the caller sees an
// exception. Call it with transaction 1 already closed.
void TclassProcessaNFSENL::falhaDoLote(int Lote, bool Vinculado, const QString& Texto)
{
    GravaListaErros(Lote, Texto, true);
    if (!Vinculado)
        throw Exception(Texto);
}

// Parses without the guard of respostaNL, so unreadable text raises here. PProcessaRetornoConsLote
// has parsed the same text before it calls. The result keeps the answer's order but can be shorter
// than its list, or empty.
std::vector<TNFSeDocumento> TclassProcessaNFSENL::NFSeDocumentosNL(const QString& Retorno) const
{
    std::vector<TNFSeDocumento> documentos;
    const auto lista = nfse::nfsexsdNL::LoadConsultarLoteRpsRespostaFromXML(Retorno)->Get_ListaNfse()->Get_CompNfse();
    for (int i = 0; i < lista->Count(); ++i)
        if (std::optional<TNFSeDocumento> n = documentoNL(*lista->Get_Item(i)))
            documentos.push_back(*n);
    return documentos;
}

std::optional<TNFSeDocumento> TclassProcessaNFSENL::documentoNL(const nfse::nfsexsdNL::TXMLTcCompNfse& Comp) const
{
    const auto inf = Comp.Get_Nfse()->Get_InfNfse();
    const auto infDeclaracao = inf->Get_DeclaracaoPrestacaoServico()->Get_InfDeclaracaoPrestacaoServico();
    const auto rps = identificacaoRpsNL(inf);
    const auto servico = infDeclaracao->Get_Servico();
    const auto valores = servico->Get_Valores();
    // Tested before the RPS lookups, so an NFS-e without value costs no query.
    if (valorNL(valores->Get_ValorServicos()) <= 0)
        return std::nullopt;
    TNFSeDocumento n;
    n.SerieRps = rps->Get_Serie();
    n.TipoRps = QString::number(rps->Get_Tipo());
    // The stored form of the number has to be set before rpsTemNotaFiscal, which searches by
    // number, series and type of n.
    n.NumeroRps = numeroRpsGuardado(rps->Get_Numero(), n.SerieRps, n.TipoRps);
    // An RPS whose invoice a former consultation made keeps it.
    if (rpsTemNotaFiscal(n))
        return std::nullopt;
    // The first ten characters drop any time part: "2024-03-05T10:20:30" is read as 2024-03-05.
    // Text that does not fit the pattern gives an invalid QDate, not an exception.
    n.Data = QDate::fromString(inf->Get_DataEmissao().left(10), QStringLiteral("yyyy-MM-dd"));
    n.DataRps = QDate::fromString(infDeclaracao->Get_Competencia().left(10), QStringLiteral("yyyy-MM-dd"));
    // The amounts are passed on as the answer gives them; of the figures set here, the rate and
    // the ISS value alone go through valorNL and so become 0 when unreadable.
    n.ValorServicos = valores->Get_ValorServicos();
    n.ValorLiquido = inf->Get_ValoresNfse()->Get_ValorLiquidoNfse();
    n.ValorIr = valores->Get_ValorIr();
    n.ValorPis = valores->Get_ValorPis();
    n.ValorCofins = valores->Get_ValorCofins();
    n.ValorCsll = valores->Get_ValorCsll();
    n.IssRetido = servico->Get_IssRetido();
    n.Discriminacao = servico->Get_Discriminacao();
    n.OutrasInformacoes = inf->Get_OutrasInformacoes();
    // The invoice takes the city's own ISS figures.
    n.Aliquota = valorNL(valores->Get_Aliquota());
    n.ValorIss = valorNL(valores->Get_ValorIss());
    return n;
}

// Follows the batch consultation for an answer with a single NFS-e. There is one message list and
// no situation to weigh, so any message text is a failure.
void TclassProcessaNFSENL::PProcessaRetornoConsNfseRPS(int Lote)
{
    const bool vinculado = LoteVinculadoDocumento(Lote);
    const auto falha = [&](const QString& Texto) { falhaDoLote(Lote, vinculado, Texto); };
    try {
        const QString retorno = RetornoArmazenado(Lote, kLoteNaoEncontradoNL);
        const auto resposta = respostaNL(retorno, &nfse::nfsexsdNL::LoadConsultarNfseRpsRespostaFromXML);
        if (!resposta) {
            falha(kSemRetornoNL);
            return;
        }
        const auto mensagens = resposta->Get_ListaMensagemRetorno();
        GetLogNFSe()->Info(this, QStringLiteral("ProcessaNFSeNL RetornoConsNfseRPS: %1, MRetorno.ListaMensagemRetorno."
                                                "Count: %2  MRetorno.ListaMensagemRetorno.Count: %2")
                                     .arg(Lote)
                                     .arg(mensagens->Count()));
        if (const QString texto = FMontaListaMensagens(*mensagens); !texto.trimmed().isEmpty()) {
            falha(texto);
            return;
        }
        const auto comp = resposta->Get_CompNfse();
        // Before the transaction, as in the batch consultation, because the deletes commit on
        // their own.
        if (vinculado && excluiLoteSemValor(Lote, *comp, kServicoZeradoNL))
            return;
        try {
            // The order and invoice of a batch issued for receivables, the
            // NFS-e and status 5 in one transaction.
            PIniciaTransacao(Conexao, 1);
            if (vinculado) {
                // Stays empty when the RPS already has an invoice; the writers are then called
                // with nothing to create, and the NFS-e itself is still stored below.
                std::vector<TNFSeDocumento> documentos;
                if (std::optional<TNFSeDocumento> n = documentoNL(*comp))
                    documentos.push_back(*n);
                PGravaPedidoNFSe(documentos);
                PGravaNotaNFSe(documentos);
            }
            gravaNFSeNL(*comp, Lote);
            // Keeps the XML of the whole answer, where the batch consultation keeps the list
            // element.
            fechaListaDoLote(Lote, resposta->XML(), true);
            AtualizaStatusRPS(Lote, 0, QString(), QString(), 5, false);
            PConfirmaTransacao(Conexao, 1);
        } catch (const std::exception& e) {
            // The order, invoice, NFS-e and status are undone together, and only then is the
            // failure recorded outside the transaction.
            PCancelaTransacao(Conexao, 1);
            falha(QStringLiteral("Erro ao gravar NFS-e gerada no banco: ") + MensagemDe(e));
        }
    } catch (const std::exception& e) {
        GetLogNFSe()->Erro(this, QStringLiteral("PProcessaRetornoConsNfseRPS: ") + MensagemDe(e));
        throw;
    }
}

// Gives the number as the city wrote it, without the leading zeros the stored row may have;
// numeroRpsGuardado is the one to use for a database key.
TRpsNFSeNL TclassProcessaNFSENL::IdentificacaoRps(const nfse::nfsexsdNL::TXMLTcCompNfse& Comp)
{
    const auto rps = identificacaoRpsNL(Comp.Get_Nfse()->Get_InfNfse());
    return {QString::number(rps->Get_Numero()), rps->Get_Serie(), QString::number(rps->Get_Tipo())};
}

// With a row stored as "000123", the answer's 123 gives "000123"; when no row is found it gives
// "123". Using the plain integer as a key would miss rows with leading zeros.
QString TclassProcessaNFSENL::numeroRpsGuardado(qint64 Numero, const QString& SerieRPS, const QString& TipoRPS) const
{
    return TLoteNfseDao(Conexao).NumeroRpsGuardado(CodEmpresa(), Numero, SerieRPS, TipoRPS).value_or(QString::number(Numero));
}

// No active RPS row and a row with a blank invoice number both count as having no invoice.
bool TclassProcessaNFSENL::rpsTemNotaFiscal(const TNFSeDocumento& N) const
{
    const std::optional<QString> nota = TLoteNfseDao(Conexao).NotaDoRpsAtivo(CodEmpresa(), N.NumeroRps, N.SerieRps, N.TipoRps);
    return nota && !nota->trimmed().isEmpty();
}

// The RPS is found first, since its batch is needed even to record that the city gave no usable
// answer. No status is changed until the answer has been read and its messages accepted.
void TclassProcessaNFSENL::PProcessaRetornoCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                            const QString& ArquivoRetorno, const QString& SerieNF)
{
    try {
        const TRPSDaNFSe rps =
            RPSDaNFSe(NumeroNFSe, NumNF, SerieNF,
                      QStringLiteral("Número da NFS-e não encontrado ao processar retorno de cancelamento!"));
        std::shared_ptr<nfse::nfsexsdNL::TXMLCancelarNfseResposta> resposta;
        try {
            resposta = nfse::nfsexsdNL::LoadCancelarNfseResposta(ArquivoRetorno);
        } catch (const std::exception&) {
            resposta.reset();
        }
        if (!resposta || resposta->ChildNodes().empty()) {
            // The NFS-e stays issued: its batch keeps its status, or a later
            // send would issue it again.
            GravaListaErros(rps.Lote, kSemRetornoNL, true, false);
            if (!LoteVinculadoDocumento(rps.Lote))
                throw Exception(kSemRetornoNL);
            return;
        }
        const QString xml = resposta->XML();
        const QString texto = FMontaListaMensagens(*resposta->Get_ListaMensagemRetorno());
        // Looks for the code in the joined user text, not in the message's code field, and needs a
        // space on both sides: "Erro E79 - x" matches, "E79: x" does not. A change to how the
        // texts are worded can therefore turn an accepted cancellation into a raised error.
        if (!texto.trimmed().isEmpty() && !texto.contains(QStringLiteral(" E79 ")))
            throw Exception(texto);
        // Obtained before the first write, so a failure to get the service leaves the RPS as it
        // was.
        ISincronizacaoNF& sincronizacao = servicoSincronizacaoNF();
        AtualizaStatusRPS(rps.Lote, rps.NumeroRPS.toLongLong(), rps.SerieRPS, rps.TipoRPS, 6, false);
        // Arguments go by position. After the RPS key come ten empty ones, and the cancellation
        // answer takes the fourteenth place, next to the thirteenth, where the São Paulo processor
        // puts the issued XML.
        AtualizaDadosLote(rps.NumeroRPS, rps.SerieRPS, rps.TipoRPS, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                          QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + xml, 0);
        // Queued under the invoice's number and series, not the NFS-e number, and queued before
        // the synchronisation is started.
        sincronizacao.AdicionaFilaSincronizacao(Conexao, {2, 1, CodEmpresa(), NumNF, SerieNF});
        sincronizacao.IniciaSincronizacao();
    } catch (const std::exception& e) {
        GetLogNFSe()->Erro(this, QStringLiteral("PProcessaRetornoCancelamentoNFSe: ") + MensagemDe(e));
        throw;
    }
}

void TclassProcessaNFSENL::PProcessaRetornoEnvioLoteRPS(int Lote)
{
    try {
        GetLogNFSe()->Debug(this, QStringLiteral("Inicializa PProcessaRetornoEnvioLoteRPS: Lote: %1").arg(Lote));
        const QString retorno =
            RetornoArmazenado(Lote, QStringLiteral("Não foi encontrado o número do lote na tabela COMPLNFSE"));
        // Set before the answer is looked at, because the send has taken place whatever came back.
        // A failure found below then replaces status 2 through falhaDoLote.
        AtualizaStatusRPS(Lote, 0, QString(), QString(), 2, true);
        const bool vinculado = LoteVinculadoDocumento(Lote);
        const auto falha = [&](const QString& Texto) { falhaDoLote(Lote, vinculado, Texto); };
        QString texto;
        // Checked on the raw text, in any letter case, because this error document is handled
        // without the layout's parser.
        if (retorno.toUpper().contains(QStringLiteral("<ERRO>"))) {
            const qsizetype a = retorno.indexOf(QStringLiteral("<MENSAGEM>"), 0, Qt::CaseInsensitive);
            const qsizetype b = retorno.indexOf(QStringLiteral("</MENSAGEM>"), a, Qt::CaseInsensitive);
            // The 10 is the length of "<MENSAGEM>". With the tag at 20 and its end tag at 43, the
            // text is the 13 characters from 30. If either tag is missing the reason is left blank
            // and the failure is still reported.
            texto = QStringLiteral("Falha no envio da NFS-e. Motivo: \r")
                    + (a >= 0 && b > a ? retorno.mid(a + 10, b - a - 10) : QString());
            falha(texto);
            return;
        }
        const auto resposta = respostaNL(retorno, &nfse::nfsexsdNL::LoadEnviarLoteRpsRespostaFromXML);
        if (!resposta) {
            falha(kSemRetornoNL);
            return;
        }
        // Stored before the messages are checked, so the protocol is kept even when the city also
        // sent messages.
        GravaProtocolo(Lote, resposta->Get_Protocolo(), true);
        texto = FMontaListaMensagens(*resposta->Get_ListaMensagemRetorno());
        if (!texto.trimmed().isEmpty()) {
            falha(texto);
            return;
        }
        try {
            const auto& consulta = Registro<TConsultaSituacaoNFSeNL>::atual();
            // With no consult registered the call below would have nothing to run. The exception
            // raised instead is caught just below and gets the consult's prefix like any other.
            if (!consulta)
                registroDetalhe::naoImplementada();
            consulta(Conexao, CodEmpresa(), Lote);
        } catch (const std::exception& e) {
            // This method opens no transaction; the rollback covers one that the consult may have
            // left open when it failed.
            PCancelaTransacao(Conexao, 1);
            throw Exception(QStringLiteral("Erro ao consultar situação do lote na prefeitura: ") + MensagemDe(e));
        }
    } catch (const std::exception& e) {
        GetLogNFSe()->Erro(this, QStringLiteral("PProcessaRetornoEnvioLoteRPS: ") + MensagemDe(e));
        throw;
    }
}

void TclassProcessaNFSENL::PProcessaRetornoConsSit(int Lote)
{
    try {
        const QString retorno =
            RetornoArmazenado(Lote, QStringLiteral("Lote não encontrado ao processar retorno de consulta!"));
        std::shared_ptr<nfse::nfsexsdNL::TXMLConsultarLoteRpsResposta> resposta;
        try {
            if (!retorno.trimmed().isEmpty())
                resposta = nfse::nfsexsdNL::LoadConsultarLoteRpsRespostaFromXML(retorno);
        } catch (const std::exception&) {
            resposta.reset();
        }
        // A missing answer is raised for an untied batch, unlike the city's messages below, which
        // are stored without raising.
        if (!resposta || resposta->ChildNodes().empty()) {
            GravaListaErros(Lote, kSemRetornoNL, true);
            if (!LoteVinculadoDocumento(Lote))
                throw Exception(kSemRetornoNL);
            return;
        }
        // Reads the general messages; the answer's separate list of batch messages is not looked
        // at here. Without text, the city's situation number is written as the status unchanged,
        // so a situation of 4 becomes status 4.
        const QString texto = FMontaListaMensagens(*resposta->Get_ListaMensagemRetorno());
        if (!texto.trimmed().isEmpty())
            GravaListaErros(Lote, texto, true);
        else
            AtualizaStatusRPS(Lote, 0, QString(), QString(), resposta->Get_Situacao(), true);
    } catch (const std::exception& e) {
        GetLogNFSe()->Erro(this, QStringLiteral("PProcessaRetornoConsSit: ") + MensagemDe(e));
        throw;
    }
}

TRNota TclassProcessaNFSENL::notaNL(const nfse::nfsexsdNL::TXMLTcCompNfse& Comp)
{
    const auto inf = Comp.Get_Nfse()->Get_InfNfse();
    const auto rps = identificacaoRpsNL(inf);
    const auto servico = inf->Get_DeclaracaoPrestacaoServico()->Get_InfDeclaracaoPrestacaoServico()->Get_Servico();
    TRNota nota;
    nota.NumeroNfse = inf->Get_Numero();
    nota.NumeroRps = QString::number(rps->Get_Numero());
    const QString aliquota = servico->Get_Valores()->Get_Aliquota().trimmed();
    nota.Aliquota = aliquota.isEmpty() ? 0 : valorNL(aliquota);
    // Without a municipality code both it and the activity code stay unset, leaving just the
    // numbers and the rate for the comparison.
    if (servico->Get_CodigoMunicipio() >= 1) {
        nota.CodigoMunicipio = QString::number(servico->Get_CodigoMunicipio());
        // Keeps the last nine characters and fills shorter codes with zeros on the left: "1234"
        // becomes "000001234" and "12345678901" becomes "345678901".
        nota.CodigoAtividade =
            TFuncoes::PreencherZerosEsquerda(servico->Get_CodigoTributacaoMunicipio().trimmed().right(9), 9);
    }
    return nota;
}

// Works on the copy of the list stored for the batch, so it has something to check only after a
// consultation stored one; with none it answers empty.
QString TclassProcessaNFSENL::FVerificaAliquotaISS(const QString& CodEmpresa_, int Lote)
{
    int quantidade = 0;
    const QString copia = CopiaListaGerada(CodEmpresa_, Lote, quantidade);
    if (copia.isEmpty())
        return {};
    TRNotaList notas;
    // A copy with fewer than two NFS-e has a single element and needs its own loader; larger ones
    // load as a list. The loop stops at the smaller of the stored count and the items found.
    if (quantidade < 2) {
        notas.push_back(notaNL(*nfse::nfsexsdNL::LoadListaNfse(copia)->Get_CompNfse()));
    } else {
        const auto lista = nfse::nfsexsdNL::LoadListaNfse3(copia)->Get_CompNfse();
        for (int i = 0; i < lista->Count() && i < quantidade; ++i)
            notas.push_back(notaNL(*lista->Get_Item(i)));
    }
    if (ConfereAliquotas(notas, Lote))
        return {};
    const bool vinculado = LoteVinculadoDocumento(Lote);
    QString mensagem =
        QStringLiteral("A alíquota de ISS referente ao código da atividade de NFSe vigente difere do cadastro no sistema.");
    if (vinculado)
        mensagem += QStringLiteral("\rRealize o CANCELAMENTO desta nota na prefeitura, efetue a correção da alíquota e "
                                   "ISS e realiza emissão novamente.");
    // The NFS-e are issued: the batch keeps its status.
    GravaListaErros(Lote, mensagem, true, false);
    // For a tied batch an empty result does not prove that the rates agree: the mismatch is then
    // found in the batch's error list. An untied batch gets the text both ways.
    return vinculado ? QString() : mensagem;
}
