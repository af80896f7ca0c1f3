/*
 * Writes the NFref groups of an NF-e, which hang under the ide node and point at earlier fiscal
 * documents. PGerarTagNFref picks a case from the kind of invoice, and the helpers in the
 * namespace look the document up and write either its access key or, failing that, a group with
 * its number, series, month and issuer. The XML document, the database connection and the invoice
 * header come from the shared TGeracaoNFe. Groups are appended as they are found, so the order of
 * the calls is the order in the XML. Some helpers report whether they found anything, and the
 * caller uses that answer to try the next kind of document.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/complementos/complnfce_dao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/pdv/cupom_pdv_dao.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost_dao.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "core/texto/preenchimento.h"
#include "refdata/filiais/filiais.h"
#include "nfe/generator/chavenfevinculadacte_nfentrcmat_dao.h"
#include "nfe/generator/complcfesat_dao.h"
#include "nfe/generator/consultas_referencias_nfe.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramtrocas.h"

#include <QSet>

#include <libxml/tree.h>

namespace referenciasNFeDetalhe {

// Makes a fresh group on each call, so two keys become two NFref siblings under Ide. The key is
// written as given, so trimming and the test for an empty key belong to the caller.
void refNFe(TGeracaoNFe& G, xmlNodePtr Ide, const QString& Chave)
{
    xmlNodePtr ref = TClassGerarXmlNfe::FCriarElemento(G.documento, QStringLiteral("NFref"));
    TClassGerarXmlNfe::PAdicionarTag(G.documento, ref, QStringLiteral("refNFe"), Chave, true, true);
    TClassGerarXmlNfe::PAdicionarNo(Ide, ref);
}

using G_ = TClassGerarXmlNfe;

// A column the query does not have and a null date both give an empty string, so the same code can
// read rows of different queries. A date of 15 March 2024 gives "2403".
QString anoMes(const TItemNFe& Linha, const char* Campo)
{
    const TField* f = Linha.q.FindField(QString::fromLatin1(Campo));
    return !f || f->IsNull() ? QString() : f->AsDateTime().date().toString(QStringLiteral("yyMM"));
}

// The year and month of a date not given (invalid): empty.
QString anoMes(const QDateTime& Data)
{
    return Data.isValid() ? Data.date().toString(QStringLiteral("yyMM")) : QString();
}

// An NFref group written whether or not it gets children.
struct Ref {
    // Refers to the generation state and does not own it, so a Ref must not outlive it. The node
    // belongs to the XML tree once the constructor has attached it, and there is no destructor
    // that would free it.
    TGeracaoNFe& g;
    xmlNodePtr no;
    Ref(TGeracaoNFe& G, xmlNodePtr Ide) : g(G), no(G_::FCriarElemento(G.documento, QStringLiteral("NFref")))
    {
        // Attached before it has content: the group keeps its place among its siblings, and the
        // later calls fill it where it stands.
        G_::PAdicionarNo(Ide, no);
    }
    void chave(const QString& Chave) const
    {
        G_::PAdicionarTag(g.documento, no, QStringLiteral("refNFe"), Chave.trimmed(), true, true);
    }
    // refNF or refNFP with its tags in the layout's order.
    void nota(const char* Grupo, std::initializer_list<std::pair<const char*, QString>> Tags) const
    {
        // The group is hung under NFref first and filled afterwards. The tags come out in the
        // order of the list, so a caller that reorders its list reorders the XML.
        xmlNodePtr n = G_::FCriarElemento(g.documento, QString::fromLatin1(Grupo));
        G_::PAdicionarNo(no, n);
        for (const auto& [nome, valor] : Tags)
            G_::PAdicionarTag(g.documento, n, QString::fromLatin1(nome), valor, true, true);
    }
};

// Gives the tag name together with the value, so that a caller can put the pair straight into its
// tag list. PESSOA_FJ "J" selects CNPJ, and any other value, an empty one included, selects CPF.
std::pair<const char*, QString> documento(const TItemNFe& Linha)
{
    return {Linha.texto("PESSOA_FJ") == QLatin1String("J") ? "CNPJ" : "CPF", G_::FSomenteNumeros(Linha.texto("CGCCPF"))};
}

// The purchase invoice of a supplier: its key, or its number as a rural
// producer's or a model 1 invoice.
void refNotaEntrada(TGeracaoNFe& G, xmlNodePtr Ide, const QString& Numero, const QString& CodFornec, bool SerieSemZeros)
{
    // SerieSemZeros tells how the series of a numbered reference is written: returns pass true,
    // the complemented invoice passes false. It has no effect when the key is used.
    const auto q = TConsultasReferenciasNFe(G.conexao).NotaEntrada(G.codEmpresa, Numero, CodFornec);
    const Ref ref(G, Ide);
    if (q->IsEmpty())
        return;
    const TItemNFe l{*q};
    // The key counts only for model 55, the NF-e. A row of another model is referenced by its
    // number even if it holds a key.
    if (!l.texto("CHAVENFE").isEmpty() && l.texto("MODELO") == QLatin1String("55")) {
        ref.chave(l.texto("CHAVENFE"));
        return;
    }
    const QString uf = QString::number(G_::FRetornaCodigoUF(l.texto("ESTADO")));
    const QString serie = SerieSemZeros ? G_::FRemoveZerosEsquerda(l.texto("SERIE")).trimmed() : l.texto("SERIE");
    const QString numero = G_::FRemoveZerosEsquerda(l.texto("NUMERONFORIGINAL")).trimmed();
    const auto doc = documento(l);
    // Supplier types 4 and 5 get the rural producer's group, which takes CNPJ or CPF as documento
    // chose and also the state registration. The refNF group has no CPF tag in the layout, so
    // there just the digits of the pair are used, under a fixed CNPJ.
    if (l.texto("TIPOFORNECE") == QLatin1String("4") || l.texto("TIPOFORNECE") == QLatin1String("5"))
        ref.nota("refNFP", {{"cUF", uf}, {"AAMM", anoMes(l, "DT_EMISSAO")}, doc, {"IE", l.texto("INSCEST")},
                            {"mod", QStringLiteral("01")}, {"serie", serie}, {"nNF", numero}});
    else
        ref.nota("refNF", {{"cUF", uf}, {"AAMM", anoMes(l, "DT_EMISSAO")}, {"CNPJ", doc.second},
                           {"mod", QStringLiteral("01")}, {"serie", serie}, {"nNF", numero}});
}

// A coupon of the fiscal printer: refECF when its number is known.
bool refECF(TGeracaoNFe& G, xmlNodePtr Ide, const QString& Pdv, const QString& Cupom)
{
    // Returns false before any node is made, so the caller can try another kind of document
    // without having to clean up the tree. True means that the coupon was found and that a group
    // now stands under Ide.
    QString cupom, pdv;
    if (!TEncerraDaoImpl(G.conexao).RetornaCupomPdv(G.codEmpresa, Pdv, Cupom, cupom, pdv))
        return false;
    const Ref ref(G, Ide);
    // The layout gives nECF three digits: mid(1, 3) skips the first character and takes the next
    // three, so a pdv of "0012" gives "012".
    if (!cupom.isEmpty())
        ref.nota("refECF", {{"mod", QStringLiteral("2D")}, {"nECF", pdv.mid(1, 3)}, {"nCOO", cupom}});
    return true;
}

// An outgoing invoice of the branch: its key, or its number as a model 1 invoice.
void refNotaSaida(TGeracaoNFe& G, xmlNodePtr Ide, const QString& Numero, const QString& Serie)
{
    // Serie is used twice, as given for the query and then trimmed for the tag. Numero loses its
    // leading zeros only in the XML, since the query needs it in its stored form.
    const auto q = TConsultasReferenciasNFe(G.conexao).NotaSaida(G.codEmpresa, Numero, Serie);
    const Ref ref(G, Ide);
    if (q->IsEmpty())
        return;
    const TItemNFe l{*q};
    // Any key found here is used without looking at the model, unlike in refNotaEntrada.
    if (!l.texto("CHAVE").isEmpty()) {
        ref.chave(l.texto("CHAVE"));
        return;
    }
    QString serie = Serie.trimmed();
    // Series "U" is not written as such: the branch's own Seriesintegra takes its place, or an
    // empty series if the branch is not found.
    if (serie == QLatin1String("U")) {
        const TFiliais* f = G.filial(G.codEmpresa);
        serie = f ? f->GetSeriesintegra().trimmed() : QString();
    }
    // The issuer's number comes from the row if PESSOA_FJ is "J"; otherwise the CNPJ of the logged
    // branch is written.
    ref.nota("refNF", {{"cUF", QString::number(G_::FRetornaCodigoUF(l.texto("ESTADO")))},
                       {"AAMM", anoMes(l, "DT_EMISSAO")},
                       {"CNPJ", l.texto("PESSOA_FJ") == QLatin1String("J") ? G_::FSomenteNumeros(l.texto("CGCCPF"))
                                                                           : G.cnpjFilialLogada},
                       {"mod", QStringLiteral("01")},
                       {"serie", serie},
                       {"nNF", G_::FRemoveZerosEsquerda(Numero)}});
}

// The origin documents of a return order, in the database's order.
QList<TOrigemDevolucao> origensDevolucao(TGeracaoNFe& G)
{
    // The return order is identified by company, order type and order number together, all read
    // from the invoice header.
    return TPedidoidevolucaoDao(G.conexao)
        .RetornaOrigensPedido(G.campo("CODEMPRESA"), G.campo("TIPOPEDIDO"), G.campo("CODPEDIDO"));
}

void refOrigemSaida(TGeracaoNFe& G, xmlNodePtr Ide, const TOrigemDevolucao& Linha)
{
    // An "NC" origin stores its number and series in another form than the notes table expects.
    // The last six characters of the number are kept and padded to eight, so "01000123" is looked
    // up as "00000123", and the first two characters of the complement are converted into a
    // series. Other types pass through unchanged.
    const QString tipo = Linha.TipoDoctoOrigem;
    if (tipo == QLatin1String("NC"))
        refNotaSaida(G, Ide, FStrZero(Linha.DoctoOrigem.right(6), 8),
                     TFuncoes::ConverterSerieNF(Linha.CompDoctoOrigem.left(2), true));
    else
        refNotaSaida(G, Ide, Linha.DoctoOrigem, Linha.CompDoctoOrigem);
}

void refDevolucaoVenda(TGeracaoNFe& G, xmlNodePtr Ide)
{
    // Each origin is handled on its own, so one return can reference invoices, printer coupons and
    // SAT coupons side by side. Types not named here write nothing.
    for (const TOrigemDevolucao& l : origensDevolucao(G)) {
        const QString tipo = l.TipoDoctoOrigem;
        // The call to refECF inside the condition does the writing. When it succeeds the condition
        // is false and control moves on to the "ST" test, which a "CF" origin cannot meet, so
        // nothing is written twice.
        if (tipo == QLatin1String("NF") || tipo == QLatin1String("NC"))
            refOrigemSaida(G, Ide, l);
        else if (tipo == QLatin1String("CF") && !refECF(G, Ide, l.CompDoctoOrigem, l.DoctoOrigem))
            Ref(G, Ide);
        else if (tipo == QLatin1String("ST"))
            if (const QString chave =
                    TComplcfesatDao(G.conexao).RetornaChavePorNumero(l.CodEmpresa, l.CompDoctoOrigem, l.DoctoOrigem);
                !chave.isEmpty())
                refNFe(G, Ide, chave);
    }
}

void refDevolucaoCompra(TGeracaoNFe& G, xmlNodePtr Ide, const QString& CodFornec)
{
    // The type of the first origin decides for the whole order. With "NP" that single document is
    // referenced as an outgoing invoice of the branch, and the remaining origins are not read.
    // Otherwise each origin is looked up as an entry invoice of CodFornec.
    const QList<TOrigemDevolucao> origens = origensDevolucao(G);
    if (origens.isEmpty())
        return;
    if (origens.first().TipoDoctoOrigem == QLatin1String("NP")) {
        refOrigemSaida(G, Ide, origens.first());
        return;
    }
    for (const TOrigemDevolucao& l : origens) {
        // Same cut as in refOrigemSaida: six characters from the right, padded to eight.
        const QString numero =
            l.TipoDoctoOrigem == QLatin1String("NC") ? FStrZero(l.DoctoOrigem.right(6), 8) : l.DoctoOrigem;
        refNotaEntrada(G, Ide, numero, CodFornec, true);
    }
}

// The invoice's operation is one of the exchange operations, and the
// unidentified one is set.
bool operacaoDeTroca(TGeracaoNFe& G)
{
    // An empty, non-numeric or zero code for the unidentified document turns the test off, because
    // toInt gives 0 for each of them. The codes themselves are compared as trimmed text, so "07"
    // does not match "7".
    const auto trocas = G.parametros->RetornaParamtrocas();
    if (!trocas || trocas->GetCodoperdoctonaoident().trimmed().toInt() == 0)
        return false;
    const QString codOper = G.campo("CODOPER").trimmed();
    // Without the test for an empty operation, an invoice with no CODOPER would match an
    // identified-document code that is not filled in.
    return !codOper.isEmpty()
           && (codOper == trocas->GetCodoperdoctoident().trimmed() || codOper == trocas->GetCodoperdoctonaoident().trimmed());
}

QString fornecedorDoCliente(TGeracaoNFe& G)
{
    // The invoice header names a customer while entry invoices are searched by supplier, so this
    // translation comes before the lookups of purchase documents.
    return TClienteDao(G.conexao).RetornaCodFornecedor(G.campo("CODCLIENTE"));
}

}  // namespace referenciasNFeDetalhe

// Chooses the case by a chain of early returns, so the order of the tests is part of the rule:
// reversal, ST restitution, ST refund, complemented invoice, other purposes than a return, and
// last the returns. An invoice that meets two conditions is treated by the earlier one. Ide must
// already belong to the document, since the groups are appended to it directly.
void TGeradorNFe::PGerarTagNFref(xmlNodePtr Ide, bool Reversao, const QString& ChaveEstorno)
{
    using namespace referenciasNFeDetalhe;
    if (Reversao) {
        refNFe(g_, Ide, ChaveEstorno.trimmed());
        return;
    }
    const TCdoperc& op = *g_.operacao;
    if (g_.restituicaoICMSST) {
        // Each return invoice's key once.
        QSet<QString> escritas;
        for (const QString& chave :
             TRestituicaoicmsstdevDAO(g_.conexao).RetornaChavesDevolucao(g_.codEmpresa, g_.numNF, g_.serie))
            if (!chave.isEmpty() && !escritas.contains(chave)) {
                escritas.insert(chave);
                refNFe(g_, Ide, chave);
            }
        return;
    }
    if (g_.ressarcimentoICMSST) {
        // The entry invoices of the refunded items: their keys, else their numbers.
        QSet<QString> escritas, notas;
        const QList<TEntradaRessarcimentoST> entradas
            = TNfsaidiressarcimentostDao(g_.conexao).RetornaEntradasNota(g_.codEmpresa, g_.numNF, g_.serie);
        // Keys are written in a first pass and numbered invoices in a second, so the numbered
        // groups follow the keyed ones whatever the order of the items.
        for (const TEntradaRessarcimentoST& l : entradas)
            if (const QString chave = l.ChaveAcessoNFEnt; !chave.isEmpty() && !escritas.contains(chave)) {
                escritas.insert(chave);
                refNFe(g_, Ide, chave);
            }
        for (const TEntradaRessarcimentoST& l : entradas) {
            // Several items can come from one entry invoice. Items with number 1234 and supplier
            // 77 in company 01 share the text "01|1234|77" and give one group. The separator keeps
            // 1 and 23 apart from 12 and 3.
            const QString combinacao
                = g_.codEmpresa + QLatin1Char('|') + l.NumNFEntrada + QLatin1Char('|') + l.CodFornece;
            if (!l.ChaveAcessoNFEnt.isEmpty() || notas.contains(combinacao))
                continue;
            // Recorded before the lookup, so an invoice that is not found is not searched again
            // for its next item.
            notas.insert(combinacao);
            const auto e
                = TConsultasReferenciasNFe(g_.conexao).ModeloNotaEntrada(g_.codEmpresa, l.CodFornece, l.NumNFEntrada);
            if (e->IsEmpty())
                continue;
            const TItemNFe entrada{*e};
            // State, CNPJ and model come from the lookup, while date, series and number come from
            // the refunded item. The group is opened after the test for an empty result, so an
            // unknown invoice leaves no trace.
            Ref(g_, Ide).nota("refNF", {{"cUF", QString::number(Nfe::FRetornaCodigoUF(entrada.texto("ESTADO")))},
                                        {"AAMM", anoMes(l.DtEmissaoNFEnt)},
                                        {"CNPJ", entrada.texto("CGCCPF")},
                                        {"mod", entrada.texto("MODELO")},
                                        {"serie", l.SerieNFEntrada},
                                        {"nNF", l.NumNFEntrada}});
        }
        return;
    }
    // finNFe "4" marks a return, which has its own branch below. For other purposes the key is
    // sought among the NF-e complements first and then among those of the NFC-e.
    if (!g_.numNFOrigCompl.isEmpty() && g_.finNFe != QLatin1String("4")) {
        QString chave = TComplnfeDao(g_.conexao).RetornaChaveAcesso(g_.codEmpresa, g_.numNFOrigCompl, g_.serieNFOrigem);
        if (chave.isEmpty())
            chave = TComplnfceDao(g_.conexao).RetornaChaveAcesso(g_.codEmpresa, g_.numNFOrigCompl, g_.serieNFOrigem);
        refNFe(g_, Ide, chave);
        return;
    }
    if (!g_.numNFOrigCompl.isEmpty()) {
        // A return that names its invoice refers to a purchase, so the customer is translated into
        // a supplier. The series keeps its zeros here.
        refNotaEntrada(g_, Ide, g_.numNFOrigCompl, fornecedorDoCliente(g_), false);
        return;
    }
    if (g_.finNFe != QLatin1String("4")) {
        const QString cfop = g_.campo("NOP").left(4);
        if (cfop == QLatin1String("5929") || cfop == QLatin1String("6929")) {
            // The coupons the invoice covers.
            const auto q = TConsultasReferenciasNFe(g_.conexao).PedidosECuponsNota(g_.codEmpresa, g_.numNF, g_.serie);
            for (; !q->Eof(); q->Next()) {
                const TItemNFe l{*q};
                // Orders of other types in the same result are not coupons and get no reference.
                if (l.texto("TIPOPEDIDO") != QLatin1String("56"))
                    continue;
                const QString pedido = l.texto("CODPEDIDO");
                // The order code joins the register and the coupon: "01000123" is split into "01",
                // padded to "0001", and "000123". A printer coupon is tried first, then a SAT
                // coupon, then an NFC-e, and the first hit ends the search for this order.
                if (refECF(g_, Ide, FStrZero(pedido.left(2), 4), pedido.mid(2, 6)))
                    continue;
                const QString chaveSAT
                    = TComplcfesatDao(g_.conexao).RetornaChavePorCupomInterno(l.texto("CODEMPRESA"), pedido);
                if (!chaveSAT.isEmpty()) {
                    Ref(g_, Ide).chave(chaveSAT);
                    continue;
                }
                // For the NFC-e the same code is read differently: the first two characters are
                // the series and the rest, padded to eight, is the number. "01000123" becomes
                // series "01" and number "00000123".
                const QString chave
                    = TComplnfceDao(g_.conexao)
                          .RetornaChaveAcesso(g_.codEmpresa, FStrZero(pedido.mid(2), 8), pedido.left(2));
                const Ref ref(g_, Ide);
                if (!chave.isEmpty())
                    ref.chave(chave);
            }
        } else if (op.GetOperacaoexportacao().trimmed().toInt() == 3) {
            for (const QString& chave :
                 TComplnfeiDao(g_.conexao).RetornaChavesOrigem(g_.codEmpresa, g_.numNF, g_.serie))
                if (!chave.isEmpty())
                    refNFe(g_, Ide, chave);
        } else if (op.GetContranotaprodutor().trimmed() == QLatin1String("S")) {
            const auto q = TConsultasReferenciasNFe(g_.conexao)
                               .ContraNotaProdutor(g_.campo("CODCLIENTE"), g_.campo("CODEMPRESA"),
                                                   g_.campo("TIPOPEDIDO"), g_.campo("CODPEDIDO"));
            if (!q->IsEmpty()) {
                const TItemNFe l{*q};
                // The layout accepts the word ISENTO for a producer without state registration, so
                // an empty one is replaced by it.
                const QString ie = l.texto("INSCEST");
                Ref(g_, Ide).nota("refNFP", {{"cUF", QString::number(Nfe::FRetornaCodigoUF(l.texto("ESTADO")))},
                                             {"AAMM", anoMes(l, "DTEMISSAONFPRODUTOR")},
                                             documento(l),
                                             {"IE", ie.isEmpty() ? QStringLiteral("ISENTO") : ie},
                                             {"mod", l.texto("MODELONFPRODUTOR")},
                                             {"serie", l.texto("SERIENFPRODUTOR")},
                                             {"nNF", l.texto("NUMNFPRODUTOR")}});
                // The CT-e that carried the producer's invoice.
                if (const QString chave = TChavenfevinculadacteNfentrcmatDao(g_.conexao)
                                              .RetornaChaveCTe(g_.codEmpresa, fornecedorDoCliente(g_), g_.numNF);
                    !chave.isEmpty()) {
                    // The CT-e needs an NFref of its own, because the layout allows one kind of
                    // reference per group. It is searched only after the producer's invoice was
                    // found.
                    xmlNodePtr ref = Nfe::FCriarElemento(g_.documento, QStringLiteral("NFref"));
                    Nfe::PAdicionarTag(g_.documento, ref, QStringLiteral("refCTe"), chave, true, true);
                    Nfe::PAdicionarNo(Ide, ref);
                }
            }
        }
        return;
    }

    // A return without complemented invoice: its origin.
    const QString codDevolucao = g_.campo("CODPEDIDODEVOLUCAO"), tipoDevolucao = g_.campo("TIPOPEDIDODEVOLUCAO");
    // Without a return order in the header, the origins recorded for the order itself are used.
    // Devcmp "S" marks a return of a purchase, and any other value is taken as a return of a sale.
    if (codDevolucao.isEmpty()) {
        if (op.GetDevcmp().trimmed() == QLatin1String("S"))
            refDevolucaoCompra(g_, Ide, fornecedorDoCliente(g_));
        else
            refDevolucaoVenda(g_, Ide);
    } else if (tipoDevolucao == QLatin1String("01")) {
        // For type "01" the code in the header is itself the number of the entry invoice.
        refNotaEntrada(g_, Ide, codDevolucao, fornecedorDoCliente(g_), true);
    } else if (tipoDevolucao == QLatin1String("51")) {
        const auto q = TConsultasReferenciasNFe(g_.conexao).NotasDoPedido(g_.codEmpresa, tipoDevolucao, codDevolucao);
        const Ref ref(g_, Ide);
        if (!q->IsEmpty()) {
            const TItemNFe l{*q};
            if (!l.texto("CHAVEACESSO").isEmpty())
                ref.chave(l.texto("CHAVEACESSO"));
            else
                ref.nota("refNF", {{"cUF", QString::number(Nfe::FRetornaCodigoUF(g_.campo("ESTADO")))},
                                   {"AAMM", g_.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO"))
                                                .AsDateTime()
                                                .date()
                                                .toString(QStringLiteral("yyMM"))},
                                   {"CNPJ", g_.cnpjFilialLogada},
                                   {"mod", QStringLiteral("01")},
                                   {"serie", l.texto("SERIE")},
                                   {"nNF", Nfe::FRemoveZerosEsquerda(l.texto("NUMNF"))}});
        }
    } else if (tipoDevolucao == QLatin1String("56")) {
        // The code is split as for the covered coupons, but the coupon part is also padded: "0112"
        // gives register "0001" and coupon "000012".
        if (!refECF(g_, Ide, FStrZero(codDevolucao.left(2), 4), FStrZero(codDevolucao.mid(2, 6), 6))) {
            const auto q = TConsultasReferenciasNFe(g_.conexao).ChavesNFCeDoCupom(g_.codEmpresa, codDevolucao);
            // One group is opened for the attempts that follow, NFC-e first and SAT second, and
            // whichever finds a key fills it.
            const Ref ref(g_, Ide);
            if (!q->IsEmpty()) {
                ref.chave(TItemNFe{*q}.texto("CHAVEACESSO"));
            } else if (const QString chave
                       = TConsultasReferenciasNFe(g_.conexao).ChaveCFeSATDoCupom(g_.codEmpresa, codDevolucao);
                       !chave.isEmpty()) {
                // Into the group already opened: an empty one would fail the schema.
                ref.chave(chave);
            } else if (operacaoDeTroca(g_)) {
                // An exchange names the origins of its items instead; the empty
                // group would fail the schema.
                xmlUnlinkNode(ref.no);
                // In libxml2 xmlFreeNode does not detach the node, so it has to be unlinked first
                // or Ide would keep a pointer to freed memory. After this line ref.no must not be
                // used; refDevolucaoVenda opens groups of its own.
                xmlFreeNode(ref.no);
                refDevolucaoVenda(g_, Ide);
            }
        }
    }
}
