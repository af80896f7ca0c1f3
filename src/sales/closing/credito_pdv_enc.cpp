/*
 * Lets a client's stored credit pay part of a sale, and turns change into new credit.
 * POfereceCredito loads the credits through FLocalizaCreditos into creditos_, and PGeraCredito
 * works out the usable amount and asks the user. On a yes the screen totals change at once, but
 * the database is written only by PGravaCredito, which shares out the same rows again under the
 * stored LimiteCredito. The list, the limit and CreditoAceito must therefore survive unchanged
 * between the question and the closing. PGeraCreditoDoDesconto is independent of that path and
 * inserts a credit worth the change.
 */
#include "sales/closing/credito_pdv_enc.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/quickorder/motor_lancamento.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace {

// Serves both as the type of the order that uses a credit and as the document type of a credit
// created from change.
const QString kTipoPedidoCreditoPdvEnc = u"55"_s;

// The movement date of the session as the day the rows carry.
QDateTime dataMovimentoCreditoPdvEnc()
{
    // The session holds the date as text in Brazilian format; the time is fixed at midnight so
    // that rows of one movement day compare equal.
    return QDateTime(formatoBR::lerData(ValoresLogin().DataMovimento), QTime(0, 0));
}

// The document types of a list as typed ("'55','56'" or 55,56): each one
// without its quotes and blanks.
QStringList tiposDaListaCreditoPdvEnc(const QString& Lista)
{
    QStringList tipos;
    for (QString t : Lista.split(u',', Qt::SkipEmptyParts)) {
        t = t.trimmed();
        // Quotes come off only as a matching pair, and the size check keeps a lone quote character
        // from counting as one. The list '55', 56, gives 55 and 56, the empty last part being
        // skipped.
        if (t.size() >= 2 && (t.front() == u'\'' || t.front() == u'"') && t.back() == t.front())
            t = t.mid(1, t.size() - 2).trimmed();
        if (!t.isEmpty())
            tipos << t;
    }
    return tipos;
}

}  // namespace

TCreditoPDVEnc::TCreditoPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TCreditoPDVEnc::~TCreditoPDVEnc() = default;

// Replaces creditos_ with the rows found and returns whether there is at least one. An empty
// argument means no filter on that column, so a call with only client and record type searches all
// document types of the branch.
bool TCreditoPDVEnc::FLocalizaCreditos(const QString& /*CodEmpresa*/, const QString& TiposDocumento,
                                       const QString& Documento, const QString& CodCliente,
                                       const QString& TipoRegistro, const QString& TipoDocumentoBaixa,
                                       const QString& DocumentoBaixa)
{
    // Every caller passes the logged branch: it is the one taken. The
    // document types of the list are bound one by one, never pasted in.
    const QString filial = ValoresLogin().FilialLogada;
    TCondicaoSQL filtro(u"(CODEMPRESA = :PCODEMPRESA)"_s, {{u"PCODEMPRESA"_s, filial}});
    const QStringList tipos = tiposDaListaCreditoPdvEnc(TiposDocumento);
    if (!tipos.isEmpty()) {
        // Builds one numbered placeholder per type: two types give IN (:PTIPODOCUMENTO0,
        // :PTIPODOCUMENTO1), with the values appended to the parameters under the same names.
        QStringList marcas;
        for (int i = 0; i < tipos.size(); ++i) {
            const QString nome = u"PTIPODOCUMENTO%1"_s.arg(i);
            marcas << u":"_s + nome;
            filtro.Parametros.append({nome, tipos[i]});
        }
        filtro.Texto += u"\nAND (TIPODOCUMENTO IN ("_s + marcas.join(u", "_s) + u"))"_s;
    }
    // The value member is a reference to the method's own argument, which outlives this local
    // table. Condition and parameter name in a row must agree, since the text uses one and the
    // binding the other.
    const struct {
        const char* condicao;
        const char* parametro;
        const QString& valor;
    } filtros[] = {{"AND (DOCUMENTO = :PDOCUMENTO)", "PDOCUMENTO", Documento},
                   {"AND (CODCLIENTE = :PCODCLIENTE)", "PCODCLIENTE", CodCliente},
                   {"AND (TIPOREGISTRO = :PTIPOREGISTRO)", "PTIPOREGISTRO", TipoRegistro},
                   {"AND (TIPODOCUMENTOBAIXA = :PTIPODOCUMENTOBAIXA)", "PTIPODOCUMENTOBAIXA", TipoDocumentoBaixa},
                   {"AND (DOCUMENTOBAIXA = :DOCUMENTOBAIXA)", "DOCUMENTOBAIXA", DocumentoBaixa}};
    for (const auto& f : filtros) {
        if (f.valor.isEmpty())
            continue;
        filtro.Texto += u"\n"_s + QString::fromLatin1(f.condicao);
        filtro.Parametros.append({QString::fromLatin1(f.parametro), f.valor});
    }
    // The former list is dropped even when the search finds nothing, so a search between the offer
    // and PGravaCredito would change which credits get spent.
    creditos_ = TCreditosDaoImpl(m_.Conexao()).RetornarLista(filtro);
    if (creditos_) {
        // The rows are the logged branch's: a branch missing from the
        // register still writes them back under its code.
        auto propria = std::make_shared<TFiliais>();
        propria->SetCodempresa(filial);
        for (TCreditos* c : creditos_->Itens())
            if (c->CodEmpresa().isEmpty())
                c->SetFilial(propria);
    }
    return creditos_ && creditos_->Count() > 0;
}

void TCreditoPDVEnc::POfereceCredito(const QString& CodCliente)
{
    TEstadoFechamento& e = m_.Estado();
    // The offer is made once: after a yes or a no, later calls return here. The flag is set
    // further down only when credits were found, so a client without any does not use up the offer
    // for the next client tried.
    if (e.OfertaCreditoFeita || CodCliente.trimmed().isEmpty())
        return;
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    if (!parafat || parafat->GetUsarcredito().trimmed() != u"S"_s)
        return;
    // Asks for C rows, the credits themselves; the M rows that PGravaCredito inserts record their
    // use and must not be offered as balance.
    if (!FLocalizaCreditos(ValoresLogin().FilialLogada, {}, {}, CodCliente.trimmed(), u"C"_s, {}, {}))
        return;
    e.OfertaCreditoFeita = true;
    PGeraCredito();
}

void TCreditoPDVEnc::PGeraCredito()
{
    TEstadoFechamento& e = m_.Estado();
    // The ceiling for the credit, taken before the credit is added to Desconto below.
    // PGravaCredito reuses this stored value; recomputing it after a yes would subtract the credit
    // from its own limit.
    e.LimiteCredito = m_.Valor(u"TotalGeral"_s) - m_.Valor(u"Desconto"_s) - m_.Valor(u"Troco"_s);
    double usar = 0;
    double saldo = 0;
    if (creditos_) {
        // Balances are taken whole while they fit, and the one that overshoots is cut at the
        // limit. With a limit of 100, balances of 60 and 70 give 60, then 100, while saldo reaches
        // 130; a single balance of 150 gives 100 through the second branch.
        for (const TCreditos* c : creditos_->Itens()) {
            const double b = c->Saldo();
            saldo += b;
            if (b + usar <= e.LimiteCredito)
                usar += b;
            else if (b > e.LimiteCredito && usar == 0)
                usar = e.LimiteCredito;
            else if (e.LimiteCredito > usar && b > 0)
                usar = e.LimiteCredito;
        }
    }
    if (usar > e.LimiteCredito)
        usar = e.LimiteCredito;
    // Set before the question and kept even on a no; CreditoUtilizado is the one that stays 0
    // until the user accepts.
    usado_ = usar;
    e.CreditoUtilizado = 0;
    if (usar <= 0)
        return;
    // The amount shown is the client's whole balance, not the part to be used: in the case of 60
    // and 70 against a limit of 100 it reads 130.00, though 100.00 is taken.
    const QString pergunta = u"O Cliente "_s + clienteLanca() + u" tem um crédito de "_s +
                             formatarMascara(u"####0.00"_s, saldo) + u"\r"_s + u"Deseja utilizá-lo agora?"_s;
    if (!TMessageUtil::Perguntar(pergunta, u"Confirmação"_s))
        return;
    e.CreditoAceito = true;
    // The same amount leaves TotalVenda and enters Desconto, and the change is worked out again
    // only after both are set.
    m_.DefinirValor(u"TotalVenda"_s, m_.Valor(u"TotalVenda"_s) - usar);
    e.CreditoUtilizado = usar;
    m_.DefinirValor(u"Desconto"_s, m_.Valor(u"Desconto"_s) + usar);
    m_.PValorTroco();
}

// Writes the accepted credit; without a yes it does nothing. It neither opens nor ends a
// transaction, so the caller's must cover the credits, their use rows and the order's totals
// together.
void TCreditoPDVEnc::PGravaCredito()
{
    TEstadoFechamento& e = m_.Estado();
    if (!e.CreditoAceito)
        return;
    try {
        TCreditosDaoImpl dao(m_.Conexao());
        const QString filial = ValoresLogin().FilialLogada;
        const QString pedido = codPedido();
        const QString cliente = clienteLanca();
        const bool integra = integracaoCredito();
        auto propria = std::make_shared<TFiliais>();
        propria->SetCodempresa(filial);
        double usado = 0;
        if (creditos_) {
            for (const TCreditos* lido : creditos_->Itens()) {
                if (lido->GetTiporegistro().trimmed() != u"C"_s)
                    continue;
                // A copy: the rows read stay as they were for a second F12
                // after a rollback.
                TCreditos credito = *lido;
                TCreditos* c = &credito;
                // Repeats the sharing of PGeraCredito, this time keeping the part d of each
                // credit. With a limit of 100 and balances of 60 and 70, the first gives d = 60
                // and the second d = 100 - 60 = 40; once usado reaches the limit, further positive
                // balances fall to the last branch and are skipped.
                const double b = c->Saldo();
                double d = 0;
                if (b != 0 && b + usado <= e.LimiteCredito) {
                    d = b;
                    usado += b;
                } else if (b > e.LimiteCredito && usado == 0) {
                    d = e.LimiteCredito;
                    usado = e.LimiteCredito;
                } else if (e.LimiteCredito > usado && b > 0) {
                    d = e.LimiteCredito - usado;
                    usado = e.LimiteCredito;
                } else {
                    continue;
                }
                if (d <= 0)
                    continue;
                // The used part grows from what the database holds, under
                // the row's lock: a balance another station spent meanwhile
                // is refused instead of being spent twice.
                c->SetUsualteracao(ValoresLogin().UsuarioLogado);
                dao.Aproveitar(*c, d);
                if (integra)
                    journalCredito(*c, u"A"_s);

                // The use row carries the credit's document type and number, which tie it to its
                // origin, and the order in the two baixa fields. PGeraCredito's counterpart for
                // the balance is the update above; this row records the amount d taken by this
                // order.
                TCreditos uso;
                uso.SetFilial(propria);
                uso.SetTipodocumento(c->GetTipodocumento());
                uso.SetDocumento(c->GetDocumento());
                uso.SetCodcliente(cliente);
                uso.SetTiporegistro(u"M"_s);
                uso.SetTipodocumentobaixa(kTipoPedidoCreditoPdvEnc);
                uso.SetDocumentobaixa(pedido);
                uso.SetDatamovimento(dataMovimentoCreditoPdvEnc());
                uso.SetValormovimento(d);
                uso.SetValoraproveitado(0);
                uso.SetCodEmpresaOrigem(c->GetCodEmpresaOrigem());
                dao.Inserir(uso);
                if (integra)
                    journalCredito(uso, u"I"_s);
            }
        }
        // From here usado_ holds what was really shared out, replacing the estimate made at the
        // offer.
        usado_ = usado;

        // The order's credit discount: what the use rows of this order sum.
        const QString clientePedido =
            m_.Lancamento().ClientePedido().trimmed().isEmpty() ? cliente : m_.Lancamento().ClientePedido();
        // Runs after the loop because the sum must include the use rows just inserted. Only
        // DESCCREDITO is updated, since the other fields of this header object were never filled,
        // and the order is totalled afterwards so that the new discount counts.
        TPedidocDaoImpl pedidos(m_.Conexao());
        TPedidoc cabecalho;
        cabecalho.SetCodempresa(filial);
        cabecalho.SetTipopedido(kTipoPedidoCreditoPdvEnc);
        cabecalho.SetCodpedido(pedido);
        cabecalho.SetDesccredito(dao.SomaUsadosNoDocumento(filial, clientePedido, kTipoPedidoCreditoPdvEnc, pedido));
        pedidos.AtualizaColunas(cabecalho, {u"DESCCREDITO"_s});
        pedidos.TotalizaPedido(filial, kTipoPedidoCreditoPdvEnc, pedido, clientePedido);
    } catch (const std::exception& x) {
        // Adds the context to the message and throws on, so that the closing does not continue
        // with credits half written.
        throw Exception(u"Ocorreu um erro durante a gravação dos créditos:\r"_s + MensagemDe(x));
    }
}

// The value comes from the Troco box, so it must be called while that box still shows the change
// to be kept as credit. CreditoAceito plays no part here.
void TCreditoPDVEnc::PGeraCreditoDoDesconto()
{
    auto propria = std::make_shared<TFiliais>();
    propria->SetCodempresa(ValoresLogin().FilialLogada);
    TCreditos novo;
    novo.SetFilial(propria);
    novo.SetTipodocumento(kTipoPedidoCreditoPdvEnc);
    // The order number padded to eight digits becomes the credit's document, for example 1234 as
    // 00001234; a later use row copies it from the credit and so matches it.
    novo.SetDocumento(FStrZero(codPedido(), 8));
    novo.SetCodcliente(clienteLanca());
    novo.SetTiporegistro(u"C"_s);
    // A credit row carries zeros in the two baixa fields, where a use row names the order that
    // spent the credit.
    novo.SetTipodocumentobaixa(u"0"_s);
    novo.SetDocumentobaixa(u"00000000"_s);
    novo.SetDatamovimento(dataMovimentoCreditoPdvEnc());
    novo.SetValormovimento(m_.Valor(u"Troco"_s));
    novo.SetValoraproveitado(0);
    novo.SetUsuarioinc(ValoresLogin().UsuarioLogado);
    novo.SetDatahorainc(QDateTime::currentDateTime());
    TCreditosDaoImpl(m_.Conexao()).Inserir(novo);
    if (integracaoCredito())
        journalCredito(novo, u"I"_s);
}

// The rows in creditos_ stay loaded, but with CreditoAceito false PGravaCredito no longer spends
// them. OfertaCreditoFeita is not reset here.
void TCreditoPDVEnc::Limpar()
{
    TEstadoFechamento& e = m_.Estado();
    e.CreditoAceito = false;
    e.CreditoUtilizado = 0;
    e.LimiteCredito = 0;
    usado_ = 0;
}

bool TCreditoPDVEnc::integracaoCredito()
{
    const auto paracad = TParametrosBO::getInstancia(m_.Conexao())->RetornaParacad();
    // Both settings must allow it: the general integration flag must be S, and the one for the
    // non-fiscal counter sale is read only after that. Without a parameter record the answer is
    // no.
    return paracad && paracad->GetUsarinteg().trimmed() == u"S"_s && parametros::FIntegraPdvNaoFiscal(m_.Conexao());
}

void TCreditoPDVEnc::journalCredito(const TCreditos& Linha, const QString& Acao)
{
    PGravaMvIntegLinha(m_.Conexao(), u"CREDITOS"_s,
                       {{u"CODEMPRESA"_s, Linha.CodEmpresa()},
                        {u"TIPODOCUMENTO"_s, Linha.GetTipodocumento()},
                        {u"DOCUMENTO"_s, Linha.GetDocumento()},
                        {u"CODCLIENTE"_s, Linha.GetCodcliente()},
                        {u"TIPOREGISTRO"_s, Linha.GetTiporegistro()},
                        {u"TIPODOCUMENTOBAIXA"_s, Linha.GetTipodocumentobaixa()},
                        {u"DOCUMENTOBAIXA"_s, Linha.GetDocumentobaixa()}},
                       Acao);
}

QString TCreditoPDVEnc::codPedido() const
{
    // The code under which the order was saved wins; the box on the order screen counts only while
    // that one is empty.
    const QString gravado = m_.Lancamento().CodPedidoGravado().trimmed();
    return gravado.isEmpty() ? m_.VisaoLanca().Texto(u"CodPedido"_s).trimmed() : gravado;
}

QString TCreditoPDVEnc::clienteLanca() const
{
    // Read from the order screen, not from this page. Use rows and new credits go under this
    // client, while the order's totals prefer ClientePedido when it is filled.
    return m_.VisaoLanca().Texto(u"CodCliente"_s).trimmed();
}
