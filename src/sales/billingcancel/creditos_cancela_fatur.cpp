/*
 * Undoes the money side of a cancelled billing through three independent entry points:
 * purchase-return abatements on payables, cheques received, and customer credits. Each one reads
 * its keys from the shared context c_, collects the matching rows, gives back or corrects what
 * they affected and then deletes them, so the rows are still readable while they are needed. The
 * payable lookup leaves its result in docuPag_, which the purchase-return step reads straight
 * afterwards. Credits run in two passes: those the document consumed are given back first, then
 * the one it generated is removed unless other documents have used it.
 */
#include "sales/billingcancel/creditos_cancela_fatur.h"

#include "sales/billingcancel/consultas_cancelamento_creditos.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/negocio/auditoria.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/formas/forma_cheque_dao.h"
#include "model/pagamentos/rateio/exclusao_rateio.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "model/pagamentos/titulos/docupag.h"
#include "model/pagamentos/titulos/docupag_dao.h"
#include "model/pagamentos/titulos/movipag.h"
#include "model/pagamentos/titulos/movipag_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "rotinas/diarios/rotinas_diarios.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// How a document that used a credit is named to the user.
QString creditosCancelamentoDocumento(const TCreditos& Uso)
{
    // Type "55" with document "00001234" gives "PDV nº 00001234"; a type outside the three listed
    // leaves the prefix empty, so the bare number is shown.
    const QString tipo = Uso.GetTipodocumentobaixa();
    QString prefixo;
    if (tipo == u"51")
        prefixo = u"Pedido nº "_s;
    else if (tipo == u"55")
        prefixo = u"PDV nº "_s;
    else if (tipo == u"56")
        prefixo = u"Cupom nº "_s;
    return prefixo + Uso.GetDocumentobaixa();
}

}  // namespace

// Only a reference is kept, so the context has to outlive this object, and changes made to it
// between calls are seen here.
TCreditosCancelaFatur::TCreditosCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

// Defined here because docuPag_ is a unique_ptr to a type the header only declares; destroying it
// needs the full TDocupag.
TCreditosCancelaFatur::~TCreditosCancelaFatur() = default;

bool TCreditosCancelaFatur::FLocalizaDocuPag(const QString& CodEmpresa, const QString& TipoDocto,
                                             const QString& CodFornec, const QString& CodDocto)
{
    TCondicaoSQL c;
    QStringList partes;
    // Column names come from this fixed list and double as parameter names, while the values
    // travel as parameters. With only CodEmpresa and CodDocto filled the text becomes "CODEMPRESA
    // = :CODEMPRESA AND CODDOCTO = :CODDOCTO".
    for (const auto& [coluna, valor] : {std::pair{u"CODEMPRESA"_s, CodEmpresa}, std::pair{u"TIPODOCTO"_s, TipoDocto},
                                        std::pair{u"CODFORNEC"_s, CodFornec}, std::pair{u"CODDOCTO"_s, CodDocto}}) {
        if (valor.isEmpty())
            continue;
        partes << coluna + u" = :"_s + coluna;
        c.Parametros.append({coluna, valor});
    }
    c.Texto = partes.join(u" AND "_s);
    // The assignment frees the payable found before, so a reference taken from docuPag_ does not
    // survive the next lookup, even one that finds nothing.
    docuPag_ = TDocupagDao(c_.Conexao).RetornarPrimeiro(c);
    return docuPag_ != nullptr;
}

void TCreditosCancelaFatur::PEstornaDevolucaoCompra()
{
    // Applies to orders of type "51" whose operation is flagged as a purchase return; anything
    // else leaves without touching the database.
    if (c_.CodPedido.trimmed().isEmpty() || !c_.Operacao || c_.Operacao->GetDevcmp() != u"S"
        || c_.TipoPedido != u"51")
        return;
    // Movements are tied to the order by type and number run together, so order "00001234" is
    // searched as "5100001234".
    const QString pagamento = c_.TipoPedido + c_.CodPedido;
    TMovipagDao movimentos(c_.Conexao);
    TDocupagDao pagaveis(c_.Conexao);
    TParametrosBO* parametros = TParametrosBO::get(c_.Conexao);
    const auto paranf = parametros->RetornaParanf();
    const auto paracad = parametros->RetornaParacad();
    const bool rateio = paranf && paranf->GetUsarateiocxacentrocusto() == u"S";
    const bool usaLog = paracad && paracad->GetUsarlog() == u"S";
    for (const std::unique_ptr<TMovipag>& m : movimentos.RetornarDoPagamento(c_.CodEmpresa, u"9"_s, pagamento)) {
        // A movement without its payable stops the whole step, because deleting the movement
        // anyway would lose the amount still to be taken off the discount.
        if (!FLocalizaDocuPag(m->GetCodempresa(), m->GetTipodocto(), m->GetCodfornec(), m->GetCoddocto()))
            throw Exception(u"Não foi localizado o documento de Contas a Pagar \"%1 %2\" do fornecedor \"%3\" na "
                            u"filial \"%4\"."_s.arg(m->GetTipodocto(), m->GetCoddocto(), m->GetCodfornec(),
                                                    m->GetCodempresa()));
        const TDocupag& doc = *docuPag_;
        // The abatement had been added to the payable's discount, so it is subtracted again: a
        // discount of 150 with a movement of 50 goes back to 100. The status becomes "3" when
        // something was already paid and "1" when nothing was. The lookup is repeated for each
        // movement, so a second one on the same payable starts from the discount stored by then.
        pagaveis.AbateDevolucao(m->GetCodempresa(), m->GetTipodocto(), m->GetCoddocto(), m->GetCodfornec(),
                                doc.GetValordesc() - m->GetValormov(), doc.GetValorpago() != 0 ? u"3"_s : u"1"_s);
        if (rateio)
            Registro<IExclusaoRateio>::exigido().PExcluiRateio(doc.GetCodempresa(), doc.GetTipodocto(),
                                                               doc.GetCoddocto(), doc.GetCodfornec(), {}, {},
                                                               u"P"_s, doc.GetNumord(), c_.Conexao);
        // One entry for the payable that changed ("S") and one for the movement about to go ("E"),
        // written while the movement's key fields are still at hand.
        if (usaLog) {
            gravaLog(u"DocuPag"_s,
                     doc.GetCodempresa() + doc.GetTipodocto() + doc.GetCoddocto() + doc.GetCodfornec(), u"S"_s);
            gravaLog(u"MoviPag"_s,
                     m->GetCodempresa() + m->GetTipodocto() + m->GetCoddocto() + m->GetCodfornec() + m->GetNumord()
                         + m->GetTipomov(),
                     u"E"_s);
        }
    }
    // Uses the same three keys as the loop's query and runs after it, so the movements removed are
    // those whose payables were corrected; an exception above leaves them in place.
    movimentos.ExcluiDoPagamento(c_.CodEmpresa, u"9"_s, pagamento);
}

void TCreditosCancelaFatur::PEstornaChequesTerceiros()
{
    TFormaChequeDAO cheques(c_.Conexao);
    for (const TChequeCancelamento& ch :
         TConsultasCancelamentoCreditos::ChequesDoDocumento(c_.Conexao, c_.CodEmpresa, c_.TipoDocto + c_.CodDocto)) {
        // A cheque that names an origin existed before this document and goes back there; one
        // without an origin is deleted unless it is marked as posted.
        const QString origem = ch.NumDocOrigPed.trimmed();
        if (!origem.isEmpty()) {
            const QString dia = ch.DtEmissao.date().toString(u"dd/MM/yyyy"_s);
            // For an origin starting with "55" the two type digits are dropped and the next eight
            // brought to ten: "5500001234" is cited by its "00001234" part. Other origins are
            // quoted whole.
            const QString historico =
                origem.left(2) != u"55"
                    ? u"Cheque Ref. Pedido "_s + origem + u" do dia "_s + dia
                    : u"Ref.PDV "_s + FStrZero(origem.mid(2, 8), 10) + u" do dia "_s + dia + u" Ch "_s
                          + FStrZero(ch.NumCheque, 9);
            cheques.DevolveChequeAOrigem(ch.CodEmpresa, ch.CodBanco, ch.CodAgen, ch.Conta, ch.NumCheque, historico,
                                         origem);
        } else if (ch.Lancado != u"S") {
            // Reached only without an origin and with Lancado other than "S"; a cheque marked "S"
            // is left untouched.
            cheques.ExcluirCheque(ch.CodEmpresa, ch.CodBanco, ch.CodAgen, ch.Conta, ch.NumCheque);
        }
    }
}

void TCreditosCancelaFatur::PEstornaCreditos(bool PorNota)
{
    QString tipo, documento, cliente;
    // By invoice, the credits are found under type "VP" and number plus series, with the customer
    // left empty; by order, they are found under the order's own type, code and customer.
    if (PorNota) {
        tipo = u"VP"_s;
        documento = c_.NumNF + c_.Serie;
    } else {
        if (!c_.Pedido || c_.Pedido->GetCodpedido().isEmpty())
            return;
        tipo = c_.Pedido->GetTipopedido();
        documento = c_.Pedido->GetCodpedido();
        cliente = c_.Pedido->GetCodcliente();
    }
    const auto paratlm = TParametrosBO::get(c_.Conexao)->RetornaParatlm();
    const bool todasFiliais = paratlm && paratlm->GetUsarcreditotodasfiliais() == u"S";
    TCreditosDaoImpl creditos(c_.Conexao);

    // Here the document is the one that consumed the credit, so it goes in the last two arguments;
    // the second query below puts it in the credit's own keys instead.
    if (const auto usos = c_.FAbreCreditos(c_.CodEmpresa, {}, {}, cliente, u"M"_s, tipo, documento)) {
        for (const TCreditos* uso : usos->Itens()) {
            // A use that names no credit document is given back under type "99". The deletion
            // below still takes the type as stored, since it has to match the row itself.
            const bool semDocumento = uso->GetDocumento().isEmpty();
            creditos.DevolveAproveitamento(uso->CodEmpresa(), uso->GetCodEmpresaOrigem(), todasFiliais,
                                           semDocumento ? u"99"_s : uso->GetTipodocumento(), uso->GetDocumento(),
                                           uso->GetCodcliente(), uso->GetValormovimento());
            creditos.Excluir(uso->CodEmpresa(), uso->GetTipodocumento(), uso->GetDocumento(), uso->GetCodcliente(),
                             uso->GetTiporegistro(), uso->GetTipodocumentobaixa(), uso->GetDocumentobaixa());
        }
    }

    // Type "0" and document "00000000" in the settlement fields select the credit's own record,
    // not one of its uses.
    if (const auto gerados =
            c_.FAbreCreditos(c_.CodEmpresa, tipo, documento, cliente, u"C"_s, u"0"_s, u"00000000"_s)) {
        const TCreditos& gerado = *gerados->GetItem(0);
        // This has to come before the deletion. It returns no result, so the deletion is held back
        // only if c_.Recusa leaves by exception.
        recusaCreditoUsadoPorOutros(gerado, PorNota, todasFiliais);
        creditos.Excluir(gerado.CodEmpresa(), gerado.GetTipodocumento(), gerado.GetDocumento(),
                         gerado.GetCodcliente(), gerado.GetTiporegistro(), gerado.GetTipodocumentobaixa(),
                         gerado.GetDocumentobaixa());
    }
}

// A credit the document generated that other documents already used cannot
// go: their uses would be left pointing at nothing and the customer's
// balance would turn negative.
void TCreditosCancelaFatur::recusaCreditoUsadoPorOutros(const TCreditos& Credito, bool PorNota, bool TodasFiliais)
{
    // When credits are valid in all branches the company is left out of the search, so uses made
    // elsewhere show up too; the loop then narrows them to the branch the credit came from.
    const auto usos = c_.FAbreCreditos(TodasFiliais ? QString() : Credito.CodEmpresa(), Credito.GetTipodocumento(),
                                       Credito.GetDocumento(), Credito.GetCodcliente(), u"M"_s, {}, {});
    if (!usos)
        return;
    QStringList documentos;
    for (const TCreditos* uso : usos->Itens()) {
        // A use without a settling document gives the user nothing to cancel first, so it neither
        // appears in the list nor blocks the cancellation.
        if (uso->GetDocumentobaixa().trimmed().isEmpty())
            continue;
        if (TodasFiliais && uso->GetCodEmpresaOrigem() != Credito.GetCodEmpresaOrigem())
            continue;
        documentos << creditosCancelamentoDocumento(*uso);
    }
    if (documentos.isEmpty())
        return;
    const QString inicio = PorNota ? u"Esta nota fiscal gerou crédito para outros pedidos.\rPara cancelar esta nota "
                                     u"fiscal você terá que cancelar antes os seguintes documentos:\r"_s
                                   : u"Este pedido gerou crédito para outros pedidos.\rPara cancelar este pedido "
                                     u"você terá que cancelar antes os seguintes documentos:\r"_s;
    c_.Recusa(inicio + documentos.join(u'\r'));
}

void TCreditosCancelaFatur::gravaLog(const QString& Tabela, const QString& Chave, const QString& Acao)
{
    TSQLQuery log(c_.Conexao);
    PGravaMovLogDbx(Tabela, Chave, Acao, log, {});
}
