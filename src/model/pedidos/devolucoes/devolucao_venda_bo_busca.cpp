// The search for the documents a return gives goods back to, when the clerk
// does not type one: by filter, by serial number or lot, and the price of a
// return whose origin is not named.
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/db/condicao_sql.h"
#include "model/fiscal/pdv/cfesat_dao.h"
#include "params/faturamento/cdoperc.h"
#include "model/fiscal/pdv/cupom_pdv_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pedidos/devolucoes/consultas_devolucao_venda.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado_dao.h"
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"

#include <QSet>

namespace {

// The columns a kind of document answers the filter's common clauses with.
struct ColunasBusca {
    // The four names go into the SQL text unbound, so they come from literals in this code, and
    // the table part must match a table or alias in the query of the DAO that gets the condition.
    const char* empresa;
    const char* cliente;
    const char* produto;
    const char* data;
};

// The filter's branch, customer, product and period as clauses joined by
// AND, their values bound.
TCondicaoSQL condicaoComumBusca(const TSelecaoDoctoOrigemFiltro& Filtro, const ColunasBusca& C)
{
    QStringList clausulas;
    TCondicaoSQL onde;
    // Text and value are added together, so a placeholder cannot be left without its value. The
    // FCOD and FDATA names are taken here; clauses added later need other names.
    auto clausula = [&](const char* Coluna, const char* Parametro, const QVariant& Valor) {
        clausulas << QLatin1String(Coluna) + QStringLiteral(" = :") + QLatin1String(Parametro);
        onde.Parametros.append({QLatin1String(Parametro), Valor});
    };
    // A blank branch, like a blank product below, adds no clause and so widens the search.
    if (!Filtro.GetCodempresa().trimmed().isEmpty())
        clausula(C.empresa, "FCODEMPRESA", Filtro.GetCodempresa());
    // When the customer is the branch itself the sale may stand under another customer, so nothing
    // is asked of the customer column. Otherwise the clause is added even for an empty code.
    if (!Filtro.GetClienteEhFilial())
        clausula(C.cliente, "FCODCLIENTE", Filtro.GetCodcliente());
    if (!Filtro.GetCodprod().trimmed().isEmpty())
        clausula(C.produto, "FCODPROD", Filtro.GetCodprod());
    // The end is the midnight after the last day, exclusive, so documents stamped with a time of
    // day on that last day still count: a period from the 1st to the 3rd binds >= the 1st at 00:00
    // and < the 4th at 00:00.
    if (Filtro.TemPeriodo()) {
        clausulas << QLatin1String(C.data) + QStringLiteral(" >= :FDATAINI AND ") + QLatin1String(C.data)
                         + QStringLiteral(" < :FDATAFIM");
        onde.Parametros.append({QStringLiteral("FDATAINI"), QDateTime(Filtro.GetDataIni(), QTime(0, 0))});
        onde.Parametros.append({QStringLiteral("FDATAFIM"), QDateTime(Filtro.GetDataFim().addDays(1), QTime(0, 0))});
    }
    // With no clause at all the text is empty; acrescentaBusca allows for that when it adds the
    // next one.
    onde.Texto = clausulas.join(QStringLiteral(" AND "));
    return onde;
}

// Adds one clause with its values, writing " AND " only when there is something before it. The
// text is not put in parentheses here: a clause with an OR must bring its own, since AND binds
// tighter and the other filters would stop applying to one of its sides.
void acrescentaBusca(TCondicaoSQL& Onde, const QString& Texto, QList<QPair<QString, QVariant>> Valores = {})
{
    Onde.Texto += (Onde.Texto.isEmpty() ? QString() : QStringLiteral(" AND ")) + Texto;
    Onde.Parametros += Valores;
}

// Moves the found documents to the end of Lista in their order. Lista is created only when there
// is something to add, which is what lets a list still at nullptr mean that no search found
// anything.
void anexaBusca(std::unique_ptr<TColDocumentoOrigem>& Lista, std::unique_ptr<TColDocumentoOrigem> Achados)
{
    if (!Achados || Achados->Count() == 0)
        return;
    if (!Lista)
        Lista = std::make_unique<TColDocumentoOrigem>();
    // Extrair takes the document out of Achados and hands over its ownership, so index 0 is the
    // next one each time and the loop ends when the source is empty.
    while (Achados->Count() > 0)
        Lista->Add(std::unique_ptr<TDocumentoOrigem>(Achados->Extrair(0)));
}

// Leaves out the documents of a sale-return operation type (a document
// without a type, or of a type without the flag, stays), the types read
// through the parameters layer.
void semDevolucaoDeVenda(TCondicaoSQL& Onde, const QString& Coluna, TSQLConnection* Conexao)
{
    const QStringList devolucoes =
        TCdopercDaoImpl(Conexao).Codigos(TCondicaoSQL(QStringLiteral("DEVVENDA = 'S'")));
    // With no type flagged there is nothing to leave out, and the condition stays as it was
    // instead of getting a NOT IN over an empty list.
    if (devolucoes.isEmpty())
        return;
    const QString lista = ListaEmParametros(QStringLiteral("DEVVENDA"), devolucoes, Onde);
    // The IS NULL test is needed because in SQL a null column compared by NOT IN gives unknown,
    // not true, and documents without an operation type would drop out of the search.
    acrescentaBusca(Onde, QStringLiteral("(%1 IS NULL OR %1 NOT IN %2)").arg(Coluna, lista));
}

// Raises a new Exception with the given text, a carriage return and the cause's message. Being
// noreturn, it ends the catch block it is called from; the original exception type is not kept.
[[noreturn]] void falhaBusca(const char* Texto, const std::exception& e)
{
    throw Exception(QString::fromUtf8(Texto) + QLatin1Char('\r') + MensagemDe(e));
}

// The invoices' clauses: the common ones, series, number, and the invoice
// standing and not itself a sale return.
TCondicaoSQL condicaoNotasBusca(const TSelecaoDoctoOrigemFiltro& Filtro, TSQLConnection* Conexao)
{
    // Two searches run on this condition, through TNfsaidcDao and TNfepediDao, so a column added
    // here must exist in the queries of both.
    TCondicaoSQL onde = condicaoComumBusca(
        Filtro, {"NFSAIDC.CODEMPRESA", "NFSAIDC.CODCLIENTE", "NFSAIDI.CODPROD", "NFSAIDC.DT_EMISSAO"});
    // The one typed field may hold either a series or an order type, so both are tried: the
    // converted form against SERIE and the text as typed against TIPOPEDIDO.
    if (!Filtro.GetSeriePdv().trimmed().isEmpty())
        acrescentaBusca(onde, QStringLiteral("(NFSAIDC.SERIE = :FSERIE OR NFSAIDC.TIPOPEDIDO = :FSERIEPDV)"),
                        {{QStringLiteral("FSERIE"), TFuncoes::ConverterSerieNF(Filtro.GetSeriePdv(), true)},
                         {QStringLiteral("FSERIEPDV"), Filtro.GetSeriePdv()}});
    // The number is likewise read two ways: "1234" is looked up as invoice "00001234", zero-filled
    // to 8, or as order code "1234" unchanged.
    if (!Filtro.GetDocumento().trimmed().isEmpty())
        acrescentaBusca(onde, QStringLiteral("(NFSAIDC.NUMNF = :FNUMERO OR NFSAIDC.CODPEDIDO = :FDOCUMENTO)"),
                        {{QStringLiteral("FNUMERO"), TFuncoes::PreencherZerosEsquerda(Filtro.GetDocumento(), 8)},
                         {QStringLiteral("FDOCUMENTO"), Filtro.GetDocumento()}});
    // A null CANCELADO counts as not cancelled; without the COALESCE the comparison would be
    // unknown and the invoice lost.
    acrescentaBusca(onde, QStringLiteral("COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S'"));
    semDevolucaoDeVenda(onde, QStringLiteral("NFSAIDC.CODOPER"), Conexao);
    // Type "NP" narrows the invoices to operation types whose TPOPERACAO is 'A'. The codes are
    // bound under a prefix other than semDevolucaoDeVenda's, so the two lists do not share
    // parameter names.
    if (Filtro.GetTipoDoctoOrigem() == QLatin1String("NP")) {
        const QString produtor = ListaEmParametros(
            QStringLiteral("TPOPERACAO"),
            TCdopercDaoImpl(Conexao).Codigos(TCondicaoSQL(QStringLiteral("TPOPERACAO = 'A'"))),
            onde);
        acrescentaBusca(onde, QStringLiteral("NFSAIDC.CODOPER IN ") + produtor);
    }
    return onde;
}

}  // namespace

// Runs the searches that both Modo and the filter's document type allow, all appending to one
// list, then loads the items once for the whole list. Any other Modo than 0, 1 or 2 runs no search
// and gives nullptr.
std::unique_ptr<TColDocumentoOrigem> TDevolucaoVendaBO::RetornaDocumentosOrigem(const TSelecaoDoctoOrigemFiltro& Filtro,
                                                                                int Modo, const TProcMensagem& Mensagem)
{
    const QString tipo = Filtro.GetTipoDoctoOrigem();
    const bool fiscais = Modo == 0 || Modo == 2;
    const bool pedidos = Modo == 1 || Modo == 2;
    // True when the filter names no type, so that each kind is searched, or when it names one of
    // those given. With type "CF" and Modo 2, for example, only CarregaCuponsFiscais runs.
    auto de = [&tipo](std::initializer_list<const char*> Tipos) {
        if (tipo.isEmpty())
            return true;
        for (const char* t : Tipos) {
            if (tipo == QLatin1String(t))
                return true;
        }
        return false;
    };
    std::unique_ptr<TColDocumentoOrigem> lista;
    if (fiscais && de({"NF", "NP", "NC"}))
        CarregaNotasFiscais(lista, Filtro);
    if (fiscais && de({"CF"}))
        CarregaCuponsFiscais(lista, Filtro);
    if (fiscais && de({"ST"}))
        CarregaCuponsSAT(lista, Filtro);
    if (pedidos && de({"PD"}))
        CarregaPedidos(lista, Filtro);
    // The invoice clauses are used a second time, on the query of TNfepediDao. Type "NC" is served
    // by CarregaNotasFiscais above but not by this search.
    if (fiscais && de({"NF", "NP"})) {
        try {
            anexaBusca(lista, TNfepediDao(conexao()).RetornaDocumentosOrigem(condicaoNotasBusca(Filtro, conexao())));
        } catch (const std::exception& e) {
            falhaBusca("Falha ao carregar itens de Nota Original.", e);
        }
    }
    // Documents left without items are taken out here, so the list returned may be empty without
    // being nullptr. Callers have to test both, as RetornaItemOrigemRemessa does.
    if (lista)
        CarregaItensDocumentos(Filtro, *lista, Mensagem);
    return lista;
}

void TDevolucaoVendaBO::CarregaNotasFiscais(std::unique_ptr<TColDocumentoOrigem>& Lista,
                                            const TSelecaoDoctoOrigemFiltro& Filtro)
{
    // Building the condition is inside the try as well, because it reads the operation types from
    // the database and can fail like the search itself.
    try {
        anexaBusca(Lista, TNfsaidcDao(conexao()).RetornaDocumentosOrigem(condicaoNotasBusca(Filtro, conexao())));
    } catch (const std::exception& e) {
        falhaBusca("Falha ao carregar itens de Nota Original.", e);
    }
}

void TDevolucaoVendaBO::CarregaCuponsFiscais(std::unique_ptr<TColDocumentoOrigem>& Lista,
                                             const TSelecaoDoctoOrigemFiltro& Filtro)
{
    try {
        TCondicaoSQL onde = condicaoComumBusca(
            Filtro, {"ENCERRA.CODEMPRESA", "ENCERRA.CODCLIENTE", "VENDPDV.CODPROD", "ENCERRA.DT_MOVIMENTO"});
        // The field is tried as a machine number, zero-filled to 4, and as an order type, cut to
        // its first two characters: "12" looks for PDV "0012" or TIPOPEDIDO "12".
        if (!Filtro.GetSeriePdv().trimmed().isEmpty())
            acrescentaBusca(onde, QStringLiteral("(ENCERRA.PDV = :FPDV OR PEDIDOC.TIPOPEDIDO = :FTIPO)"),
                            {{QStringLiteral("FPDV"), TFuncoes::PreencherZerosEsquerda(Filtro.GetSeriePdv(), 4)},
                             {QStringLiteral("FTIPO"), Filtro.GetSeriePdv().left(2)}});
        // Only the first 6 characters are compared with the coupon number, while the order code is
        // compared with the whole text.
        if (!Filtro.GetDocumento().trimmed().isEmpty())
            acrescentaBusca(onde, QStringLiteral("(ENCERRA.CUPOM = :FCUPOM OR PEDIDOC.CODPEDIDO = :FDOCUMENTO)"),
                            {{QStringLiteral("FCUPOM"), Filtro.GetDocumento().left(6)},
                             {QStringLiteral("FDOCUMENTO"), Filtro.GetDocumento()}});
        acrescentaBusca(onde, QStringLiteral("COALESCE(ENCERRA.CANCELADO, 'N') <> 'S'"));
        // The operation type is taken from the order, not from the coupon's closing; a coupon for
        // which it is null stays in.
        semDevolucaoDeVenda(onde, QStringLiteral("PEDIDOC.CODOPER"), conexao());
        anexaBusca(Lista, TEncerraDaoImpl(conexao()).RetornaDocumentosOrigem(onde));
    } catch (const std::exception& e) {
        falhaBusca("Falha ao carregar itens do cupom original.", e);
    }
}

void TDevolucaoVendaBO::CarregaCuponsSAT(std::unique_ptr<TColDocumentoOrigem>& Lista,
                                         const TSelecaoDoctoOrigemFiltro& Filtro)
{
    try {
        TCondicaoSQL onde = condicaoComumBusca(
            Filtro, {"CFESATC.CODEMPRESA", "CFESATC.CODCLIENTE", "CFESATI.CODPROD", "CFESATC.DT_EMISSAO"});
        // The device serial is compared exactly as typed, without zero filling; the order type
        // again uses the first two characters.
        if (!Filtro.GetSeriePdv().trimmed().isEmpty())
            acrescentaBusca(onde, QStringLiteral("(CFESATC.NUMEROSERIE = :FSERIE OR CFESATC.TIPOPEDIDO = :FTIPO)"),
                            {{QStringLiteral("FSERIE"), Filtro.GetSeriePdv()},
                             {QStringLiteral("FTIPO"), Filtro.GetSeriePdv().left(2)}});
        // One typed number serves both columns, cut to the length used for each: "12345678" looks
        // for SAT coupon "123456" or order "12345678".
        if (!Filtro.GetDocumento().trimmed().isEmpty())
            acrescentaBusca(onde,
                            QStringLiteral("(CFESATC.NUMCUPOMSAT = :FCUPOM OR CFESATC.CODPEDIDO = :FDOCUMENTO)"),
                            {{QStringLiteral("FCUPOM"), Filtro.GetDocumento().left(6)},
                             {QStringLiteral("FDOCUMENTO"), Filtro.GetDocumento().left(8)}});
        acrescentaBusca(onde, QStringLiteral("COALESCE(CFESATC.CANCELADO, 'N') <> 'S'"));
        semDevolucaoDeVenda(onde, QStringLiteral("CFESATC.CODOPER"), conexao());
        anexaBusca(Lista, TCfesatcDao(conexao()).RetornaDocumentosOrigem(onde));
    } catch (const std::exception& e) {
        falhaBusca("Falha ao carregar itens do cupom original.", e);
    }
}

void TDevolucaoVendaBO::CarregaPedidos(std::unique_ptr<TColDocumentoOrigem>& Lista,
                                       const TSelecaoDoctoOrigemFiltro& Filtro)
{
    try {
        // Beyond the common clauses, an order must be billed (a null FATURADO counts as not
        // billed) and not of type '56'. It must also have no invoice of its own, no NFEPEDI row
        // and no other order that imported it, an importing order of type '55' not counting. This
        // keeps one sale from being offered both as an order and through its fiscal document.
        TCondicaoSQL onde = condicaoComumBusca(
            Filtro, {"PEDIDOC.CODEMPRESA", "PEDIDOC.CODCLIENTE", "PEDIDOI.CODPROD", "PEDIDOC.DATAPEDIDO"});
        // The order search has no series or machine to compare, so the field can only mean the
        // order type here.
        if (!Filtro.GetSeriePdv().trimmed().isEmpty())
            acrescentaBusca(onde, QStringLiteral("PEDIDOC.TIPOPEDIDO = :FTIPO"),
                            {{QStringLiteral("FTIPO"), Filtro.GetSeriePdv().left(2)}});
        if (!Filtro.GetDocumento().trimmed().isEmpty())
            acrescentaBusca(onde, QStringLiteral("PEDIDOC.CODPEDIDO = :FDOCUMENTO"),
                            {{QStringLiteral("FDOCUMENTO"), Filtro.GetDocumento().left(8)}});
        // An order with a fiscal document of its own is found through it.
        acrescentaBusca(
            onde,
            QStringLiteral(
                "PEDIDOC.TIPOPEDIDO <> '56' AND COALESCE(PEDIDOC.FATURADO, 'N') = 'S' "
                "AND NOT EXISTS (SELECT 1 FROM NFSAIDC N WHERE N.CODEMPRESA = PEDIDOC.CODEMPRESA "
                "AND N.CODPEDIDO = PEDIDOC.CODPEDIDO AND N.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND N.TIPOPEDIDO <> '56') "
                "AND NOT EXISTS (SELECT 1 FROM PEDIDOC I WHERE I.CODEMPRESAIMPORTADO = PEDIDOC.CODEMPRESA "
                "AND I.CODPEDIDOIMPORTADO = PEDIDOC.CODPEDIDO AND I.TIPOPEDIDOIMPORTADO = PEDIDOC.TIPOPEDIDO "
                "AND I.TIPOPEDIDO <> '55' AND I.TIPOPEDIDOIMPORTADO <> '56') "
                "AND NOT EXISTS (SELECT 1 FROM NFEPEDI E WHERE E.CODEMPRESAPEDIDO = PEDIDOC.CODEMPRESA "
                "AND E.CODPEDIDO = PEDIDOC.CODPEDIDO AND E.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND E.TIPOPEDIDO <> '56')"));
        semDevolucaoDeVenda(onde, QStringLiteral("PEDIDOC.CODOPER"), conexao());
        anexaBusca(Lista, TPedidocDaoImpl(conexao()).RetornaSaldosDevolucao(onde));
    } catch (const std::exception& e) {
        falhaBusca("Falha ao carregar itens do pedido original.", e);
    }
}

// Works from the stock movements to the orders: the typed codes give movements, the movements give
// distinct order keys, and the keys give the documents. Of the filter only the branch, customer,
// product and typed codes are used; its document number, series and period play no part.
// CarregaItensDocumentos is not called here.
std::unique_ptr<TColDocumentoOrigem> TDevolucaoVendaBO::RetornaDocumentosPorSerieLote(
    const TSelecaoDoctoOrigemFiltro& Filtro, const TProcMensagem& Mensagem)
{
    const int tipo = Filtro.GetTipoSerieLote();
    if (tipo != 1 && tipo != 2)
        return nullptr;
    const bool serie = tipo == 1;
    QStringList digitados;
    for (const TFiltroSerieLoteDoctoOrigem* f : Filtro.GetSeriesLotes()->Itens())
        digitados << f->GetSerieLote();
    QStringList chaves;
    QSet<QString> achados;
    for (const TConsultasDevolucaoVenda::TMovimentoOrigem& m :
         TConsultasDevolucaoVenda(conexao()).RetornaMovimentosPorSerieLote(serie, Filtro.GetCodempresa(),
                                                                          Filtro.GetCodprod(), digitados)) {
        // The key is the movement type directly followed by the document, both trimmed: type "01"
        // and document "00012345" give "0100012345". RetornaDocumentosOrigem of the order DAO
        // receives the keys in this form, so the order of the parts matters.
        const QString chave = m.Tipomov.trimmed() + m.Documento.trimmed();
        // Several serial numbers often move under one order; its key is kept once, in the order
        // first met.
        if (!chaves.contains(chave))
            chaves << chave;
        achados.insert(m.Codigo.trimmed());
    }
    // Only serial numbers are checked one by one. Lots without a movement are passed over, and the
    // search goes on with the others.
    if (serie) {
        QStringList faltam;
        for (const QString& d : digitados) {
            // Both sides are trimmed, so padding in the stored code does not make a serial number
            // look missing. The text shown to the user keeps the code as typed.
            if (!achados.contains(d.trimmed()))
                faltam << d;
        }
        if (!faltam.isEmpty() && Mensagem) {
            Mensagem(QString::fromUtf8("Não foram encontrados documentos para a(s) seguinte(s) série(s).\r"
                                       "Série(s): ")
                     + faltam.join(QStringLiteral(", ")));
            // One missing serial number refuses the whole search, even when the others were found.
            return nullptr;
        }
    }
    if (chaves.isEmpty())
        return nullptr;
    // Created before the search, so from here on the result is a list, possibly empty, and no
    // longer nullptr.
    auto lista = std::make_unique<TColDocumentoOrigem>();
    anexaBusca(lista, TPedidocDaoImpl(conexao()).RetornaDocumentosOrigem(Filtro.GetCodcliente(), Filtro.GetCodempresa(),
                                                                         Filtro.GetCodprod(), chaves));
    return lista;
}

// Looks for one price that covers the whole quantity by itself. With items of 3 at 10.00, 2 at
// 12.00 and 4 at 10.00, a return of 6 gets 10.00, which holds 7. A return of 8 passes the total of
// 9, but no single price holds it, so the answer is false.
bool TDevolucaoVendaBO::RetornaPrecoOrigem(const TColDocumentoOrigem* Documentos, double& Preco, double Quantidade)
{
    // Preco is cleared first, so the caller's earlier value is lost even when the answer is false.
    Preco = 0;
    QList<const TDocumentoOrigemItem*> itens;
    if (Documentos) {
        for (const TDocumentoOrigem* d : Documentos->Itens()) {
            for (const TDocumentoOrigemItem* i : d->GetItens()->Itens())
                itens << i;
        }
    }
    double total = 0;
    for (const TDocumentoOrigemItem* i : itens)
        total += i->GetQuantidade();
    if (total < Quantidade)
        return false;
    double ultimo = 0;
    for (const TDocumentoOrigemItem* i : itens) {
        // Skips a run of items at the price just tried. As ultimo starts at 0, leading items
        // priced 0 are skipped too, in keeping with 0 meaning no price found.
        if (i->GetPrecounit() == ultimo)
            continue;
        ultimo = i->GetPrecounit();
        double doPreco = 0;
        // Sums over all items, not just the following ones, because the same price can appear in
        // documents that are not next to each other.
        for (const TDocumentoOrigemItem* j : itens) {
            if (j->GetPrecounit() == ultimo)
                doPreco += j->GetQuantidade();
        }
        if (doPreco >= Quantidade) {
            Preco = ultimo;
            break;
        }
    }
    return Preco != 0;
}

std::unique_ptr<TDocumentoOrigemItem> TDevolucaoVendaBO::RetornaItemOrigemRemessa(
    const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido, const QString& Codprod,
    const QString& Codgrade, TSelecaoDoctoOrigemFiltro& Filtro, int Modo)
{
    // The remittance item's links name the sale document it delivers; only the first link is
    // followed.
    const auto links = TPedidoIRelacionadoDAO(conexao()).RetornaRelacionadosRemessa(Codempresa, Tipopedido,
                                                                                   Codpedido, Codprod, Codgrade, 0);
    if (!links || links->Count() == 0)
        return nullptr;
    // The caller's filter itself is changed: document, series and start date keep these values
    // after the call, so a filter used again must be set anew.
    Filtro.SetDocumento(links->GetItem(0)->GetDoctoOrigem());
    Filtro.SetSeriePdv(links->GetItem(0)->GetCompDoctoOrigem());
    Filtro.SetDataIni({});
    // The empty message procedure means that this search has no way to show a refusal to the user.
    const auto lista = RetornaDocumentosOrigem(Filtro, Modo, {});
    if (!lista || lista->Count() == 0 || lista->GetItem(0)->GetItens()->Count() == 0)
        return nullptr;
    // The item is taken out of its document, so it outlives the list, which is destroyed on return
    // with everything left in it.
    return std::unique_ptr<TDocumentoOrigemItem>(lista->GetItem(0)->GetItens()->Extrair(0));
}
