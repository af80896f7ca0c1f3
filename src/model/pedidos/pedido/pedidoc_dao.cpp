/*
 * Reads and writes rows of the PEDIDOC table, which are keyed by company, order type and order
 * code. The read methods build an order from a condition and then pass it to CarregaRelacionados,
 * which attaches the customer, sellers, branches and other related records through DAOs created on
 * first use and sharing one connection. Writes of a whole order run the other way: CopiaCodigos
 * first takes the codes from the attached objects, then the mapped columns are inserted or
 * updated. The rest are narrow statements that touch a few columns, so a caller can change those
 * without loading the order.
 */
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "core/db/params.h"
#include "core/db/field.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/db/condicao_sql.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "model/pedidos/parceiros/transportadoras/transpt.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "model/pedidos/venda/venda_perdida.h"
#include "model/pedidos/venda/venda_perdida_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <QSet>

namespace {

// Handed to FalhaDeEscrita so that a failed insert or update is reported under this class name.
const char* const kDaoPedidoc = "TPedidocDaoImpl";

// Builds the three-part key condition with its values bound as parameters. Callers use it in two
// ways: RetornaPedido extends the text, while methods that write their own WHERE pass it along for
// the parameters. The placeholder names must therefore stay the same here and in those statements.
TCondicaoSQL chavePedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                        {{QStringLiteral("CODEMPRESA"), Codempresa},
                         {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                         {QStringLiteral("CODPEDIDO"), Codpedido}});
}

}  // namespace

// Gives the base class the table name and its key columns, and keeps the connection for the DAOs
// created later. Conexao must not be null, because its column list is read straight away.
TPedidocDaoImpl::TPedidocDaoImpl(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO")}),
      conexao_(Conexao)
{
    const QSet<QString>& colunas = Conexao->ColunasDaTabela(QStringLiteral("PEDIDOC"));
    // Both columns have to be present; a database that has just one of them counts as having
    // neither.
    temColunasDav_ = colunas.contains(QStringLiteral("DTVALIDADEDOCTO")) && colunas.contains(QStringLiteral("ID_DAVPV"));
}

// Defaulted here, where the headers of the related DAOs are included, so that the unique_ptr
// members destroy complete types.
TPedidocDaoImpl::~TPedidocDaoImpl() = default;

// Creates the branch DAO on the first call and returns the same object afterwards, so loading a
// list of orders does not build one per row. The other accessors below follow the same pattern.
// The unique_ptr keeps ownership, so the reference is good for as long as this object lives. There
// is no locking around the null test, so two threads must not share one instance.
TFiliaisDao& TPedidocDaoImpl::filiais()
{
    if (!filiais_)
        filiais_ = std::make_unique<TFiliaisDao>(conexao_);
    return *filiais_;
}

TClienteDao& TPedidocDaoImpl::clientes()
{
    if (!clientes_)
        clientes_ = std::make_unique<TClienteDao>(conexao_);
    return *clientes_;
}

// One instance serves both the first and the second seller of an order.
TVendedorDaoImpl& TPedidocDaoImpl::vendedores()
{
    if (!vendedores_)
        vendedores_ = std::make_unique<TVendedorDaoImpl>(conexao_);
    return *vendedores_;
}

TTipovendaDao& TPedidocDaoImpl::tiposVenda()
{
    if (!tiposVenda_)
        tiposVenda_ = std::make_unique<TTipovendaDao>(conexao_);
    return *tiposVenda_;
}

TTransptDao& TPedidocDaoImpl::transportadoras()
{
    if (!transportadoras_)
        transportadoras_ = std::make_unique<TTransptDao>(conexao_);
    return *transportadoras_;
}

TVendaPerdidaDao& TPedidocDaoImpl::vendasPerdidas()
{
    if (!vendasPerdidas_)
        vendasPerdidas_ = std::make_unique<TVendaPerdidaDao>(conexao_);
    return *vendasPerdidas_;
}

// RetornaPedidosDevolucaoCompra does not go through this instance; it reads its operation types
// with a temporary DAO.
TCdopercDaoImpl& TPedidocDaoImpl::operacoes()
{
    if (!operacoes_)
        operacoes_ = std::make_unique<TCdopercDaoImpl>(conexao_);
    return *operacoes_;
}

// Used when CarregaRelacionados loads items. The public CarregaItens creates a DAO of its own
// instead, so state kept in this one does not reach it.
TPedidoiDaoImpl& TPedidocDaoImpl::itens()
{
    if (!itens_)
        itens_ = std::make_unique<TPedidoiDaoImpl>(conexao_);
    return *itens_;
}

// Runs the inherited Primeiro under ComoGenerico, marked as a single-row read. The two names
// differ only in the case of the first letter: calling Primeiro directly would skip that wrapper.
// Callers must test the result for null before using it.
std::unique_ptr<TPedidoc> TPedidocDaoImpl::primeiro(const TCondicaoSQL& Onde)
{
    return ComoGenerico(db::OperacaoTabela::Retornar, [&] { return Primeiro(Onde); });
}

// Finds the order by its full key and, if there is one, attaches its relations according to the
// flags. Returns null when no row matches. Inside this method the parameter CarregaItens hides the
// member function of the same name.
std::unique_ptr<TPedidoc> TPedidocDaoImpl::RetornaPedido(const QString& Codempresa, const QString& Tipopedido,
                                                         const QString& Codpedido, bool CarregaItens,
                                                         const QString& TipoDav, bool SomenteItensValidos,
                                                         const TCondicaoSQL& FiltroItens, bool CarregaVendasPerdidas,
                                                         int ModoItens)
{
    TCondicaoSQL onde = chavePedido(Codempresa, Tipopedido, Codpedido);
    // An empty TipoDav means no restriction. Otherwise an order that exists under this key but
    // with another TIPODAV is reported as not found. The text is appended to the key condition,
    // which works because that condition is a plain chain of ANDs.
    if (!TipoDav.isEmpty()) {
        onde.Texto += QStringLiteral(" AND TIPODAV = :TIPODAV");
        onde.Parametros.append({QStringLiteral("TIPODAV"), TipoDav});
    }
    auto pedido = primeiro(onde);
    if (pedido)
        CarregaRelacionados(*pedido, SomenteItensValidos, FiltroItens, CarregaVendasPerdidas, CarregaItens, ModoItens);
    return pedido;
}

// Asks for the items and leaves the remaining options at the defaults declared for RetornaPedido,
// so changing those defaults also changes what a complete order contains.
std::unique_ptr<TPedidoc> TPedidocDaoImpl::RetornaPedidoCompleto(const QString& Codempresa, const QString& Tipopedido,
                                                                 const QString& Codpedido)
{
    return RetornaPedido(Codempresa, Tipopedido, Codpedido, true);
}

// Takes a free condition instead of the key. If it matches several orders, one comes back, so the
// condition should be specific enough to identify the order wanted. Items are loaded without the
// valid-only restriction and without an extra filter.
std::unique_ptr<TPedidoc> TPedidocDaoImpl::RetornaPedidoPorFiltro(const TCondicaoSQL& Condicao, bool CarregaItens,
                                                                  bool CarregaVendasPerdidas)
{
    auto pedido = primeiro(Condicao);
    if (pedido)
        CarregaRelacionados(*pedido, false, {}, CarregaVendasPerdidas, CarregaItens);
    return pedido;
}

// Reads the matching orders first and attaches their relations in a second pass, so the lookups do
// not run in the middle of the reading. Each order costs its own set of lookups, which makes a
// wide condition expensive. Lost-sale records are not loaded here.
std::unique_ptr<TColPedidoc> TPedidocDaoImpl::RetornaLista(const TCondicaoSQL& Condicao, bool CarregaItens)
{
    auto lista = std::make_unique<TColPedidoc>();
    ComoGenerico(db::OperacaoTabela::RetornarLista, [&] { Acrescentar(*lista, Condicao); });
    // No match gives a null pointer, not an empty list; callers have to check before iterating.
    if (lista->Count() == 0)
        return nullptr;
    // The pointers are borrowed from the list, which goes on owning the orders.
    for (TPedidoc* p : lista->Itens())
        CarregaRelacionados(*p, false, {}, false, CarregaItens);
    return lista;
}

// Finds the type '51' orders whose return reference points at the given 'VP' order of the same
// company. Relations are attached but items are not, and the result is null when there are none,
// as in RetornaLista.
std::unique_ptr<TColPedidoc> TPedidocDaoImpl::RetornaDevolucoes(const QString& Codempresa, const QString& Codpedido)
{
    return RetornaLista(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '51' "
                                                    "AND CODPEDIDODEVOLUCAO = :CODPEDIDO AND TIPOPEDIDODEVOLUCAO = 'VP'"),
                                     {{QStringLiteral("CODEMPRESA"), Codempresa},
                                      {QStringLiteral("CODPEDIDO"), Codpedido}}),
                        false);
}

// Lists a customer's orders whose operation type is flagged as a purchase return, optionally
// limited to one product. The orders come back partly filled: just the selected columns and the
// invoice number are set, and no relations are loaded. They should not be passed to
// AtualizaPedido, which would write the unfilled fields over the stored ones.
std::unique_ptr<TColPedidoc> TPedidocDaoImpl::RetornaPedidosDevolucaoCompra(const QString& Codempresa,
                                                                          const QString& CodProd,
                                                                          const QString& CodCliente)
{
    // The operation types are read through the parameters layer; without
    // a purchase-return type there is no such order.
    const QStringList devolucoes = TCdopercDaoImpl(conexao_).Codigos(TCondicaoSQL(QStringLiteral("DEVCMP = 'S'")));
    // Leaving early also avoids building an IN list with nothing in it, which is not valid SQL.
    if (devolucoes.isEmpty())
        return nullptr;
    TCondicaoSQL valores({}, {{QStringLiteral("PCODEMPRESA"), Codempresa}, {QStringLiteral("PCODCLIENTE"), CodCliente}});
    // The join to PEDIDOI yields one row per matching item, so an order with three such items
    // would appear three times; the GROUP BY at the end folds them into one. FIRST 1 keeps the
    // invoice subquery to a single value when an order has more than one NFSAIDC row.
    QString sql = QStringLiteral(
        "SELECT PEDIDOC.FATURADO, PEDIDOC.CODPEDIDO, PEDIDOC.CODEMPRESA, PEDIDOC.TIPOPEDIDO, "
        "(SELECT FIRST 1 NFSAIDC.NUMNF FROM NFSAIDC WHERE NFSAIDC.CODEMPRESA = PEDIDOC.CODEMPRESA "
        "AND NFSAIDC.CODPEDIDO = PEDIDOC.CODPEDIDO AND NFSAIDC.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO) AS NUMNF "
        "FROM PEDIDOC INNER JOIN PEDIDOI ON (PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO "
        "AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA "
        "AND PEDIDOI.CODCLIENTE = PEDIDOC.CODCLIENTE) "
        "WHERE PEDIDOC.CODEMPRESA = :PCODEMPRESA AND PEDIDOI.CODCLIENTE = :PCODCLIENTE ");
    // With an empty CodProd neither the clause nor its parameter is added; the two must stay under
    // the same test so that the SQL and the bound values agree.
    if (!CodProd.isEmpty()) {
        sql += QStringLiteral("AND PEDIDOI.CODPROD = :PCODPROD ");
        valores.Parametros.append({QStringLiteral("PCODPROD"), CodProd});
    }
    // ListaEmParametros receives valores along with the codes, so this line has to run before
    // Consulta is given the values.
    sql += QStringLiteral("AND PEDIDOC.CODOPER IN ") + ListaEmParametros(QStringLiteral("DEVCMP"), devolucoes, valores)
           + QStringLiteral(" GROUP BY PEDIDOC.CODPEDIDO, PEDIDOC.FATURADO, PEDIDOC.CODEMPRESA, PEDIDOC.TIPOPEDIDO");
    TSQLQuery& q = Consulta(sql, valores);
    auto lista = std::make_unique<TColPedidoc>();
    // The statement selects few of the table's columns, so columns missing from the result are
    // ignored instead of being treated as an error.
    Percorrer(q, db::ColunaAusente::Ignorar, [&](const db::TLeitorModelo& Leitor) {
        std::unique_ptr<TPedidoc> pedido(Leitor.template Novo<TPedidoc>());
        // NUMNF is an alias from the subquery and not a column of PEDIDOC, so it is copied by hand
        // from the current row.
        pedido->SetNumeroNF(q.FieldByName(QStringLiteral("NUMNF")).AsString());
        lista->Add(std::move(pedido));
        return true;
    });
    // As in RetornaLista, an empty result is returned as null.
    return lista->Count() > 0 ? std::move(lista) : nullptr;
}

// Tests for the key alone, whatever the state of the order, so one marked 'X' still counts as
// existing. The WHERE is written out in the SQL, and chavePedido is passed for its parameters.
bool TPedidocDaoImpl::ExistePedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    return ComoGenerico(db::OperacaoTabela::Retornar, [&] {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT 1 FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA "
                                               "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                                chavePedido(Codempresa, Tipopedido, Codpedido));
        q.Open();
        const bool existe = !q.Eof();
        // The answer is copied before closing, because Eof speaks about the open result.
        q.Close();
        return existe;
    });
}

// Loads the items of an order already in memory, without the valid-only restriction. Any standard
// exception is turned into false with no detail. The list is assigned after the read has
// succeeded, so a failed read leaves the order with the items it had.
bool TPedidocDaoImpl::CarregaItens(TPedidoc& Pedidoc)
{
    try {
        TPedidoiDaoImpl dao(conexao_);
        std::shared_ptr<TColPedidoi> lidos = dao.RetornaItensPedido(Pedidoc, false);
        Pedidoc.SetItens(std::move(lidos));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Attaches to the order the records its codes refer to, then the items and the lost sales if asked
// for. It can also change the document type of a type '56' order, in memory only. Because the
// related objects are set here, a later save takes their codes over the plain code fields; see
// CopiaCodigos.
void TPedidocDaoImpl::CarregaRelacionados(TPedidoc& Pedidoc, bool SomenteItensValidos, const TCondicaoSQL& FiltroItens,
                                          bool CarregaVendasPerdidas, bool CarregaItens, int ModoItens)
{
    TPedidoc& p = Pedidoc;
    p.SetFilial(filiais().Busca(p.GetCodempresa()));
    p.SetCliente(clientes().RetornaCliente(p.GetCodcliente()));
    p.SetVendedor(vendedores().RetornaVendedor(p.GetCodvendedor()));
    p.SetVendedor2(vendedores().RetornaVendedor(p.GetCodvendedor2()));
    p.SetTipovenda(tiposVenda().RetornaTipovenda(p.GetCodtvenda()));
    p.SetFilialOrc(filiais().Busca(p.GetCodempresaorc()));
    p.SetCliente2(clientes().RetornaCliente(p.GetCodcliente2()));
    p.SetFilialImportado(filiais().Busca(p.GetCodEmpresaImportado()));
    p.SetCdoperc(operacoes().BuscaPorCodigo(p.GetCodoper()));
    p.SetTransportadora(transportadoras().RetornaTransportadora(p.GetCodtranspt()));

    // A coupon sale is asked once which fiscal document it produced.
    if (p.GetTipopedido() == QLatin1String("56") && p.GetTipoDocumentoPedido() == tiposPedido::tdNenhum) {
        // The sources are tried in the order coupon, NFC-e, SAT, and the first match settles the
        // type, so the later queries are skipped. If none matches, the type stays tdNenhum and the
        // three queries run again the next time the order is loaded.
        if (ExisteDocumentoFiscal(p.GetCodempresa(), p.GetTipopedido(), 1, p.GetCodpedido()))
            p.SetTipoDocumentoPedido(tiposPedido::tdCupomFiscal);
        else if (ExisteDocumentoFiscal(p.GetCodempresa(), p.GetTipopedido(), 2, p.GetCodpedido()))
            p.SetTipoDocumentoPedido(tiposPedido::tdNFCe);
        else if (ExisteDocumentoFiscal(p.GetCodempresa(), p.GetTipopedido(), 3, p.GetCodpedido()))
            p.SetTipoDocumentoPedido(tiposPedido::tdSAT);
    }

    // The item DAO receives the order itself, so this comes after the relations above have been
    // attached.
    if (CarregaItens)
        p.SetItens(itens().RetornaItensPedido(p, SomenteItensValidos, ModoItens, FiltroItens));

    // Searches by order code, customer and company; the filter has no field set for the order
    // type. It is a local object passed by pointer, so it is valid only until the call returns.
    if (CarregaVendasPerdidas) {
        TFiltroVendaPerdida filtro;
        filtro.Codpedido = p.GetCodpedido();
        filtro.Codcliente = p.GetCodcliente();
        filtro.Empresas = {p.GetCodempresa()};
        p.SetVendasPerdidas(vendasPerdidas().RetornaVendasPerdidas(&filtro));
    }
}

// Answers whether a fiscal document exists for the order, with Tipo choosing the table: 1 for
// ENCERRA, 2 for NFSAIDC, 3 for CFESATC. Any other number gives false without a query.
bool TPedidocDaoImpl::ExisteDocumentoFiscal(const QString& Codempresa, const QString& Tipopedido, int Tipo,
                                            const QString& Codpedido)
{
    // Points at the query returned by Consulta, so the open, test and close below are shared by
    // the three cases. It is not owned here and must not be deleted.
    TSQLQuery* q = nullptr;
    switch (Tipo) {
    // Code "03001234" is looked up as PDV "0003" and CUPOM "001234". Tipopedido plays no part in
    // this case, since the ENCERRA row is matched by checkout and coupon.
    case 1:
        // A coupon sale's code is the two-digit checkout and the six-digit
        // coupon; the closing row keeps the checkout in four characters.
        q = &Consulta(QStringLiteral("SELECT 1 FROM ENCERRA WHERE CODEMPRESA = :CODEMPRESA AND PDV = :PDV "
                                     "AND CUPOM = :CUPOM"),
                      TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa},
                                        {QStringLiteral("PDV"), QStringLiteral("00") + Codpedido.left(2)},
                                        {QStringLiteral("CUPOM"), Codpedido.mid(2, 6)}}));
        break;
    case 2:
        q = &Consulta(QStringLiteral("SELECT 1 FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA "
                                     "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                      chavePedido(Codempresa, Tipopedido, Codpedido));
        break;
    case 3:
        q = &Consulta(QStringLiteral("SELECT 1 FROM CFESATC WHERE CODEMPRESA = :CODEMPRESA "
                                     "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                      chavePedido(Codempresa, Tipopedido, Codpedido));
        break;
    default:
        return false;
    }
    q->Open();
    const bool existe = !q->Eof();
    q->Close();
    return existe;
}

// Brings the plain code fields into line with the attached objects before a save. An attached
// object wins: setting Codcliente by hand while the old Cliente is still attached is undone here,
// so replace the object as well. Where no object is attached the code field is left as it is. A
// null order is ignored.
void TPedidocDaoImpl::CopiaCodigos(TPedidoc* Pedidoc)
{
    if (!Pedidoc)
        return;
    TPedidoc& p = *Pedidoc;
    if (p.GetCliente())
        p.SetCodcliente(p.GetCliente()->GetCodcliente());
    if (p.GetCliente2())
        p.SetCodcliente2(p.GetCliente2()->GetCodcliente());
    if (p.GetVendedor())
        p.SetCodvendedor(p.GetVendedor()->GetCodvendedor());
    if (p.GetVendedor2())
        p.SetCodvendedor2(p.GetVendedor2()->GetCodvendedor());
    if (p.GetTipovenda())
        p.SetCodtvenda(p.GetTipovenda()->GetCodtvenda());
    // The company is part of the key, so an attached branch also decides which row AtualizaPedido
    // will look for.
    if (p.GetFilial())
        p.SetCodempresa(p.GetFilial()->GetCodempresa());
    if (p.GetFilialOrc())
        p.SetCodempresaorc(p.GetFilialOrc()->GetCodempresa());
    if (p.GetFilialImportado())
        p.SetCodEmpresaImportado(p.GetFilialImportado()->GetCodempresa());
    if (p.GetCdoperc())
        p.SetCodoper(p.GetCdoperc()->GetCodoper());
}

// Inserts the order header from the mapped fields after aligning its codes; no item is written
// here. The code must already be set, for example from GeraCodigoPedido. It returns true or leaves
// by exception, never false.
bool TPedidocDaoImpl::InserePedido(TPedidoc& Pedidoc)
{
    CopiaCodigos(&Pedidoc);
    try {
        InserirModelo(&Pedidoc);
    } catch (const std::exception& e) {
        // The return below would report success, so this call has to end in a throw.
        pedidos::FalhaDeEscrita("inserir", kDaoPedidoc, e);
    }
    return true;
}

// Saves the writable columns of the order except those that other stations maintain. Returns false
// when no row has this key, and reports database errors through FalhaDeEscrita.
bool TPedidocDaoImpl::AtualizaPedido(TPedidoc& Pedidoc)
{
    CopiaCodigos(&Pedidoc);
    // Another station may have opened or printed the order since this copy
    // was read: its in-use mark and the print count stay as the row has
    // them (GravaRegistroEmUso and AtualizaVezesImpresso write those).
    static const QStringList kColunasDeOutrasEstacoes{
        QStringLiteral("USADOPOR"),    QStringLiteral("REGISTROEMUSO"), QStringLiteral("USUARIOWINDOWS"),
        QStringLiteral("NOMEMAQUINA"), QStringLiteral("HASHMAQUINA"),   QStringLiteral("APLICATIVOUSANDOREGISTRO"),
        QStringLiteral("VERSAO"),      QStringLiteral("VEZESIMPRESSO")};
    // Starts from the columns the mapping can write in this database, so a newly mapped column is
    // saved without a change here. If other stations also write that column, add it to the
    // exclusion list above in upper case, because the comparison is made with the upper-case name.
    QStringList colunas;
    try {
        for (const db::ColunaModelo* col : Mapeamento().Gravaveis(Conexao(), Tabela()))
            if (!kColunasDeOutrasEstacoes.contains(col->nomeMaiusculo))
                colunas << col->nomeMaiusculo;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoPedidoc, e);
    }
    return AtualizaColunas(Pedidoc, colunas);
}

// Updates just the named columns, taking their values from the order. Names must be in upper case,
// and a name that is not among the writable columns is skipped silently. Columns also listed in
// SeVazias are filled in only while the stored value is NULL or empty. Unlike AtualizaPedido it
// does not call CopiaCodigos, so the code fields must already be right.
bool TPedidocDaoImpl::AtualizaColunas(const TPedidoc& Pedidoc, const QStringList& Colunas, const QStringList& SeVazias)
{
    try {
        const QSet<QString> escolhidas(Colunas.cbegin(), Colunas.cend());
        QStringList atribuicoes;
        for (const db::ColunaModelo* col : Mapeamento().Gravaveis(Conexao(), Tabela())) {
            const QString& nome = col->nomeMaiusculo;
            if (!escolhidas.contains(nome))
                continue;
            // For a column X in SeVazias this gives X = COALESCE(NULLIF(X, ''), :X). A stored 'A'
            // stays 'A' whatever the order holds, while a stored '' or NULL takes the order's
            // value. Doing it in the statement avoids reading the row first and overwriting what
            // someone stored in between.
            atribuicoes << (SeVazias.contains(nome)
                                ? nome + QStringLiteral(" = COALESCE(NULLIF(") + nome + QStringLiteral(", ''), :") + nome
                                      + QLatin1Char(')')
                                : nome + QStringLiteral(" = :") + nome);
        }
        // With nothing to assign, the UPDATE would have an empty SET and fail. The existence test
        // keeps the meaning of the result: true if the order is there.
        if (atribuicoes.isEmpty())
            return ExistePedido(Pedidoc.GetCodempresa(), Pedidoc.GetTipopedido(), Pedidoc.GetCodpedido());
        TSQLQuery& u = Consulta(QStringLiteral("UPDATE PEDIDOC SET ") + atribuicoes.join(QStringLiteral(", "))
                                + QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                                 "AND CODPEDIDO = :CODPEDIDO"));
        // The whole order is offered for binding, and this also fills the three key parameters of
        // the WHERE. That is why the placeholders carry the column names.
        db::TVinculadorModelo(Mapeamento(), u.Params()).Vincular(&Pedidoc);
        u.ExecSQL();
        return u.RowsAffected() > 0;
    } catch (const std::exception& e) {
        // The function has no return after this call, so FalhaDeEscrita must always throw.
        pedidos::FalhaDeEscrita("atualizar", kDaoPedidoc, e);
    }
}

// Runs the GETCODPEDIDO procedure and reads its output parameter. Calling it draws a number, so it
// is not a way to peek at the next code.
qint64 TPedidocDaoImpl::proximoDoGerador()
{
    TStoredProc proc(conexao_, true);
    proc.StoredProcName = QStringLiteral("GETCODPEDIDO");
    proc.ExecProc();
    return proc.ParamByName(QStringLiteral("CODPEDIDO"))->Value.toLongLong();
}

// Draws an order code and formats it as eight characters. With AlinharAoMaximo it also makes sure
// the number is above the highest type '51' code of the company, which matters when rows were
// stored with codes the generator did not issue. The number is not reserved in PEDIDOC; the row
// exists only after the insert.
QString TPedidocDaoImpl::GeraCodigoPedido(const QString& Codempresa, bool AlinharAoMaximo)
{
    qint64 codigo = proximoDoGerador();
    if (AlinharAoMaximo) {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT MAX(CODPEDIDO) AS MAIOR FROM PEDIDOC "
                                               "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '51'"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa}}));
        q.Open();
        const QString maior = q.Eof() ? QString() : q.FieldByName(QStringLiteral("MAIOR")).AsString().trimmed();
        q.Close();
        // MAX over no rows gives NULL, read here as empty text, and then the first number drawn is
        // kept.
        if (!maior.isEmpty()) {
            bool ok = false;
            const qint64 m = maior.toLongLong(&ok);
            // A highest code that is not a number stops the operation, since there would be
            // nothing to align with.
            if (!ok)
                throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(maior));
            // If the generator gave 120 and the highest code is 150, the generator is moved to
            // 150, so the loop below needs about one more draw instead of thirty. In Firebird
            // generators live outside transactions, so a rollback does not undo this.
            if (codigo < m) {
                TSQLQuery ajuste(conexao_);
                // The statement takes a literal and not a parameter; m is already a parsed
                // integer, so no text from the table enters the SQL.
                ajuste.SQL() << QStringLiteral("SET GENERATOR G_CODPEDIDO TO %1").arg(m);
                ajuste.ExecSQL();
            }
            // Also covers a draw equal to the highest code, which is already taken. Repeating the
            // test matters because other stations can draw numbers at the same time.
            while (m >= codigo)
                codigo = proximoDoGerador();
        }
    }
    const QString texto = QString::number(codigo);
    // Number 151 becomes "00000151", and 123456789 keeps its last eight digits, "23456789". The
    // zero padding makes text order agree with numeric order, which MAX above and
    // CodigoPedidoVizinho depend on.
    return texto.size() > 8 ? texto.right(8) : texto.rightJustified(8, QLatin1Char('0'));
}

// Shared read behind EstaEmUso and RetornaUsadoPor. The row is found only if its USUARIO differs
// from the given user, so an order recorded under that same user is treated as not found. A NULL
// USUARIO does not match either, because the SQL comparison is then unknown. The output strings
// are left untouched when it returns false.
bool TPedidocDaoImpl::lerUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                             const QString& Usuario, QString& UsadoPor, QString& RegistroEmUso)
{
    TCondicaoSQL c = chavePedido(Codempresa, Tipopedido, Codpedido);
    c.Parametros.append({QStringLiteral("USUARIO"), Usuario});
    TSQLQuery& q = Consulta(QStringLiteral("SELECT USADOPOR, REGISTROEMUSO FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA "
                                           "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                                           "AND USUARIO <> :USUARIO"),
                            c);
    q.Open();
    const bool achou = !q.Eof();
    if (achou) {
        UsadoPor = q.FieldByName(QStringLiteral("USADOPOR")).AsString();
        RegistroEmUso = q.FieldByName(QStringLiteral("REGISTROEMUSO")).AsString();
    }
    q.Close();
    return achou;
}

// True when the in-use mark is 'S' and the order is recorded under a different USUARIO. A missing
// order gives false. This is a reading of the moment: another station may set the mark right after
// it.
bool TPedidocDaoImpl::EstaEmUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                const QString& Usuario)
{
    try {
        QString usadoPor, emUso;
        return lerUso(Codempresa, Tipopedido, Codpedido, Usuario, usadoPor, emUso) && emUso == QLatin1String("S");
    } catch (const std::exception& e) {
        // There is no return after this, so the call must leave by throwing.
        pedidos::FalhaComClasse(QStringLiteral("Houve um erro ao verificar se o pedido está em uso."), e);
    }
}

// Same test as EstaEmUso, but it gives the name stored in USADOPOR.
void TPedidocDaoImpl::RetornaUsadoPor(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                      const QString& Usuario, QString& UsadoPor)
{
    // Cleared first, so the caller gets an empty string when the order is free, missing or the
    // read fails, and not a name left over from an earlier call.
    UsadoPor.clear();
    try {
        QString usadoPor, emUso;
        if (lerUso(Codempresa, Tipopedido, Codpedido, Usuario, usadoPor, emUso) && emUso == QLatin1String("S"))
            UsadoPor = usadoPor;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um erro ao verificar o usuário do pedido em uso."), e);
    }
}

// Writes the in-use mark and the details of the station holding it, as they stand in the order.
// The same statement sets or releases the mark, depending on the value of Registroemuso.
// AtualizaPedido leaves these columns alone, so a change to them has to go through here. Nothing
// in the UPDATE tests who holds the mark, so callers should check with EstaEmUso first.
bool TPedidocDaoImpl::GravaRegistroEmUso(const TPedidoc& Pedidoc)
{
    try {
        // An attached branch takes priority over the plain code, the same rule as in CopiaCodigos.
        // It is repeated here because the order is const and cannot be aligned first.
        const QString filial = Pedidoc.GetFilial() ? Pedidoc.GetFilial()->GetCodempresa() : Pedidoc.GetCodempresa();
        const TCondicaoSQL chave = chavePedido(filial, Pedidoc.GetTipopedido(), Pedidoc.GetCodpedido());
        // An order not yet stored has no row to mark; this is answered with false and not with an
        // error.
        if (!ExistePedido(filial, Pedidoc.GetTipopedido(), Pedidoc.GetCodpedido()))
            return false;
        TCondicaoSQL valores = chave;
        // The list must cover the placeholders in the UPDATE below. The parameter APP feeds the
        // column APLICATIVOUSANDOREGISTRO, the one pair whose names differ.
        valores.Parametros += QList<QPair<QString, QVariant>>{
            {QStringLiteral("USADOPOR"), Pedidoc.GetUsadopor()},
            {QStringLiteral("REGISTROEMUSO"), Pedidoc.GetRegistroemuso()},
            {QStringLiteral("USUARIOWINDOWS"), Pedidoc.GetUsuarioWindows()},
            {QStringLiteral("NOMEMAQUINA"), Pedidoc.GetNomeMaquina()},
            {QStringLiteral("HASHMAQUINA"), Pedidoc.GetHashMaquina()},
            {QStringLiteral("APP"), Pedidoc.GetAplicativoUsandoRegistro()},
            {QStringLiteral("VERSAO"), Pedidoc.GetVersao()}};
        TSQLQuery& u = Consulta(QStringLiteral("UPDATE PEDIDOC SET USADOPOR = :USADOPOR, REGISTROEMUSO = :REGISTROEMUSO, "
                                               "USUARIOWINDOWS = :USUARIOWINDOWS, NOMEMAQUINA = :NOMEMAQUINA, "
                                               "HASHMAQUINA = :HASHMAQUINA, APLICATIVOUSANDOREGISTRO = :APP, "
                                               "VERSAO = :VERSAO WHERE CODEMPRESA = :CODEMPRESA "
                                               "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                                valores);
        u.ExecSQL();
        return u.RowsAffected() > 0;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível gravar o registro em uso do pedido.\rMotivo: ") + MensagemDe(e));
    }
}

// Stores the given count as it is and does not add to it, so the caller reads the current number,
// increments it and passes the result. Returns false if the order does not exist.
bool TPedidocDaoImpl::AtualizaVezesImpresso(const QString& Codempresa, const QString& Tipopedido,
                                            const QString& Codpedido, int VezesImpresso)
{
    try {
        TCondicaoSQL c = chavePedido(Codempresa, Tipopedido, Codpedido);
        c.Parametros.append({QStringLiteral("VEZESIMPRESSO"), VezesImpresso});
        TSQLQuery& u = Consulta(QStringLiteral("UPDATE PEDIDOC SET VEZESIMPRESSO = :VEZESIMPRESSO "
                                               "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                               "AND CODPEDIDO = :CODPEDIDO"),
                                c);
        u.ExecSQL();
        return u.RowsAffected() > 0;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível atualizar o pedido.\rMotivo: ") + MensagemDe(e));
    }
}

// Note the parameter order: here the code comes before the type, the reverse of the neighbouring
// methods. All three are strings, so a swap compiles and simply finds no order.
int TPedidocDaoImpl::RetornaVezesImpresso(const QString& Codempresa, const QString& Codpedido,
                                          const QString& Tipopedido)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT VEZESIMPRESSO FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA "
                                               "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                                chavePedido(Codempresa, Tipopedido, Codpedido));
        q.Open();
        // A missing order gives 0, the same as one that was never printed.
        const int vezes = q.Eof() ? 0 : q.FieldByName(QStringLiteral("VEZESIMPRESSO")).AsInteger();
        q.Close();
        return vezes;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível consultar as impressões do pedido.\rMotivo: ") + MensagemDe(e));
    }
}

// Sets FATURADO back to 'N', but only if the row has TIPODAV 'O'; for other orders the statement
// changes nothing. The caller is not told whether a row was updated, and a null order is ignored.
void TPedidocDaoImpl::ReabreOrcamento(const TPedidoc* Pedidoc)
{
    if (!Pedidoc)
        return;
    TSQLQuery& u = Consulta(QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'N' WHERE CODEMPRESA = :CODEMPRESA "
                                           "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND TIPODAV = 'O'"),
                            chavePedido(Pedidoc->GetCodempresa(), Pedidoc->GetTipopedido(), Pedidoc->GetCodpedido()));
    u.ExecSQL();
}

// Returns the type and code, in that order, of the order this one was imported from. The customer
// is part of the search, so a wrong customer looks the same as a missing order: a pair of empty
// strings.
QPair<QString, QString> TPedidocDaoImpl::RetornaPedidoImportado(const QString& CodEmpresa, const QString& CodCliente,
                                                                const QString& CodPedido, const QString& TipoPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC WHERE CODEMPRESA = "
                              ":CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND CODPEDIDO = :CODPEDIDO AND "
                              "TIPOPEDIDO = :TIPOPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.Open();
    QPair<QString, QString> importado;
    // Fields are read by position, so the order of the selected columns fixes which half of the
    // pair is the type.
    if (!q.IsEmpty())
        importado = qMakePair(q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed());
    q.Close();
    return importado;
}

// Gives the stored TRUNCAVALOR without surrounding blanks. A missing order and a NULL column both
// come back as an empty string, so the caller cannot tell them apart.
QString TPedidocDaoImpl::RetornaTruncaValor(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT TRUNCAVALOR FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.Open();
    const QString trunca = q.IsEmpty() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return trunca;
}


// Inserts an order header directly from the document's values, without a TPedidoc or CopiaCodigos.
// The order is born billed, with FATURADO 'S' and TIPOFRETE '1' fixed in the statement. Columns
// not listed take the database defaults, so a column that becomes mandatory has to be added both
// here and in the value list.
void TPedidocDaoImpl::InserePedidoNFSeDocumento(const TPedidoNFSeDocumento& P)
{
    db::ExecutarSql(Conexao(), QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                              "DATAPEDIDO, FATURADO, CODOPER, DATAFATURA, DATAENTREGA, HORAENTREGA, "
                                              "TIPOFRETE, TOTALPEDIDO, USUARIO, HORA, TIPOINTEGRACAOVDA, "
                                              "CODINTEGRACAOVDA) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, "
                                              ":PCODCLIENTE, :PDATAPEDIDO, 'S', :PCODOPER, :PDATAFATURA, "
                                              ":PDATAENTREGA, :PHORAENTREGA, '1', :PTOTALPEDIDO, :PUSUARIO, :PHORA, "
                                              ":PTIPOINTEGRACAOVDA, :PCODINTEGRACAOVDA)"),
                               {{QStringLiteral("PCODEMPRESA"), P.CodEmpresa},
                                {QStringLiteral("PTIPOPEDIDO"), P.TipoPedido},
                                {QStringLiteral("PCODPEDIDO"), P.CodPedido},
                                {QStringLiteral("PCODCLIENTE"), P.CodCliente},
                                {QStringLiteral("PDATAPEDIDO"), P.DataPedido}, {QStringLiteral("PCODOPER"), P.CodOper},
                                {QStringLiteral("PDATAFATURA"), P.DataFatura},
                                {QStringLiteral("PDATAENTREGA"), P.DataEntrega},
                                {QStringLiteral("PHORAENTREGA"), P.HoraEntrega},
                                {QStringLiteral("PTOTALPEDIDO"), P.TotalPedido},
                                {QStringLiteral("PUSUARIO"), P.Usuario}, {QStringLiteral("PHORA"), P.Hora},
                                {QStringLiteral("PTIPOINTEGRACAOVDA"), P.TipoIntegracaoVda},
                                {QStringLiteral("PCODINTEGRACAOVDA"), P.CodIntegracaoVda}});
}

// Used by the entry form (header, order printing).
namespace {

// The key values under the P-prefixed names used by the statements below; chavePedido has the same
// values under the plain column names. The two are not interchangeable, since the names must match
// the placeholders.
db::ValoresSql valoresChave(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    return {{QStringLiteral("PCodEmpresa"), CodEmpresa},
            {QStringLiteral("PTipoPedido"), TipoPedido},
            {QStringLiteral("PCodPedido"), CodPedido}};
}

}  // namespace

// Finds the code just after or just before the given one, for the same company and type, passing
// over orders marked 'X'. The starting code itself need not exist. An optional list of operation
// types narrows the search, and an empty string means there is no neighbour.
QString TPedidocDaoImpl::CodigoPedidoVizinho(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido, bool Proximo, const QStringList& Operacoes)
{
    TCondicaoSQL c(QString(), valoresChave(CodEmpresa, TipoPedido, CodPedido));
    QString sql = QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :PCodEmpresa AND "
                                 "TIPOPEDIDO = :PTipoPedido AND COALESCE(FATURADO, '') <> 'X' AND CODPEDIDO ") +
                  (Proximo ? QStringLiteral(">") : QStringLiteral("<")) + QStringLiteral(" :PCodPedido");
    // Appended before ORDER BY because it still belongs to the WHERE; c collects the list's
    // parameters next to the key values.
    if (!Operacoes.isEmpty())
        sql += QStringLiteral(" AND CODOPER IN ") + ListaEmParametros(QStringLiteral("POPER"), Operacoes, c);
    // The direction has to follow the comparison. With codes 1, 2, 5 and 9 and a start at 5, going
    // back needs DESC to give 2; ascending order would give 1.
    sql += Proximo ? QStringLiteral(" ORDER BY CODPEDIDO") : QStringLiteral(" ORDER BY CODPEDIDO DESC");
    return db::PrimeiroValor(conexao_, sql, c.Parametros).toString();
}

// Confirms that the order exists and belongs to this customer. False can mean either that the
// order is missing or that it has another customer.
bool TPedidocDaoImpl::PedidoDoCliente(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                      const QString& CodCliente)
{
    db::ValoresSql valores = valoresChave(CodEmpresa, TipoPedido, CodPedido);
    valores.append({QStringLiteral("PCodCliente"), CodCliente});
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT CODCLIENTE FROM PEDIDOC WHERE CODEMPRESA = :PCodEmpresa AND "
                                          "TIPOPEDIDO = :PTipoPedido AND CODPEDIDO = :PCodPedido AND "
                                          "CODCLIENTE = :PCodCliente"),
                           valores);
}

// Changes the status alone. If the order does not exist nothing happens and nothing is reported.
void TPedidocDaoImpl::AtualizaStatusPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido, const QVariant& Status)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE PEDIDOC SET STATUSPEDIDO = :PStatus WHERE CODEMPRESA = :PCodEmpresa "
                              "AND TIPOPEDIDO = :PTipoPedido AND CODPEDIDO = :PCodPedido");
    // An invalid QVariant means no status and clears the parameter; converting it to a string
    // would send empty text instead.
    if (Status.isValid())
        q.ParamByName(QStringLiteral("PStatus")).SetAsString(Status.toString());
    else
        q.ParamByName(QStringLiteral("PStatus")).Clear();
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTipoPedido")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCodPedido")).SetAsString(CodPedido);
    q.ExecSQL();
}

QVariant TPedidocDaoImpl::TipoDocumentoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT TIPODOCTO FROM PEDIDOC WHERE CODEMPRESA = :PCodEmpresa AND "
                                            "TIPOPEDIDO = :PTipoPedido AND CODPEDIDO = :PCodPedido"),
                             valoresChave(CodEmpresa, TipoPedido, CodPedido));
}

// True when the total is NULL and also when the order does not exist. A stored total of zero gives
// false.
bool TPedidocDaoImpl::TotalPedidoNulo(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT TOTALPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
                              ":PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    return q.Eof() || q.FieldByName(QStringLiteral("TOTALPEDIDO")).IsNull();
}

// Codes of the orders dated within the period, both ends included, sorted by seller and then by
// date. If DATAPEDIDO carries a time, a DataFim at midnight leaves out the rest of that last day.
QStringList TPedidocDaoImpl::PedidosDoPeriodo(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QDateTime& DataIni, const QDateTime& DataFim,
                                              const QString& CodVendedor)
{
    TSQLQuery q(conexao_);
    // The separate IS NULL test is needed because NULL <> 'X' is not true in SQL, and orders with
    // no FATURADO value would be dropped.
    q.SQL() << QStringLiteral("SELECT CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO")
            << QStringLiteral("AND DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM")
            << QStringLiteral("AND (FATURADO IS NULL OR FATURADO <> 'X')");
    if (!CodVendedor.isEmpty())
        q.SQL() << QStringLiteral("AND CODVENDEDOR = :PCODVENDEDOR");
    q.SQL() << QStringLiteral("ORDER BY CODVENDEDOR, DATAPEDIDO");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PDATAINI")).SetAsDateTime(DataIni);
    q.ParamByName(QStringLiteral("PDATAFIM")).SetAsDateTime(DataFim);
    // Must repeat the condition under which the seller clause was added, since the parameter
    // exists only then.
    if (!CodVendedor.isEmpty())
        q.ParamByName(QStringLiteral("PCODVENDEDOR")).SetAsString(CodVendedor);
    q.Open();
    QStringList pedidos;
    for (q.First(); !q.Eof(); q.Next())
        pedidos << q.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
    q.Close();
    return pedidos;
}

// The entry form's item entry (invoicing/entryform/itementry).

bool TPedidocDaoImpl::ExistePedidoNota(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente)
{
    db::ValoresSql valores = {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPEDIDO"), CodPedido}};
    // Looks at type '51' alone and does not count orders marked 'X'; a NULL FATURADO is read as
    // 'N' and does count.
    QString sql = QStringLiteral("SELECT CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '51'"
                                 " AND CODPEDIDO = :CODPEDIDO AND COALESCE(FATURADO, 'N') <> 'X'");
    // Without a customer, the order is accepted whoever it belongs to.
    if (!CodCliente.isEmpty()) {
        sql += QStringLiteral(" AND CODCLIENTE = :CODCLIENTE");
        valores.append({QStringLiteral("CODCLIENTE"), CodCliente});
    }
    return db::ExisteLinha(conexao_, sql, valores);
}

// The invoice entry form's deletion and special documents (entryform/commands, entryform/specialdocs).

void TPedidocDaoImpl::ExcluiPedidoDoCliente(const QString& Codempresa, const QString& Tipopedido,
                                            const QString& Codpedido, const QString& Codcliente)
{
    // Removes the header row for good, unlike MarcaPedidoExcluido. The customer must match too, so
    // a code that belongs to someone else's order deletes nothing. The statement names only
    // PEDIDOC; the items are not deleted by it.
    db::ExecutarSql(conexao_,
                    QStringLiteral("DELETE FROM PEDIDOC WHERE CODEMPRESA = :PE AND TIPOPEDIDO = :PT AND CODPEDIDO = :PP"
                                   " AND CODCLIENTE = :PC"),
                    {{QStringLiteral("PE"), Codempresa},
                     {QStringLiteral("PT"), Tipopedido},
                     {QStringLiteral("PP"), Codpedido},
                     {QStringLiteral("PC"), Codcliente}});
}

// Breaks the link to the source order on this row only; the source order itself is not changed.
// ExisteImportadorNotaOuCupom no longer finds this order as an importer afterwards.
void TPedidocDaoImpl::LimpaPedidoImportado(const QString& Codempresa, const QString& Tipopedido,
                                           const QString& Codpedido)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET TIPOPEDIDOIMPORTADO = NULL, CODPEDIDOIMPORTADO = NULL "
                                   "WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
                    {{QStringLiteral("E"), Codempresa}, {QStringLiteral("T"), Tipopedido}, {QStringLiteral("P"), Codpedido}});
}

// Tells whether some type '51' or '56' order of the company points at the given one as its source.
// FATURADO is not tested, so an importer marked 'X' still counts until its link is cleared.
bool TPedidocDaoImpl::ExisteImportadorNotaOuCupom(const QString& Codempresa, const QString& Tipopedidoimportado,
                                                  const QString& Codpedidoimportado)
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDOIMPORTADO = :T "
                                          "AND CODPEDIDOIMPORTADO = :P AND TIPOPEDIDO IN ('51', '56')"),
                           {{QStringLiteral("E"), Codempresa},
                            {QStringLiteral("T"), Tipopedidoimportado},
                            {QStringLiteral("P"), Codpedidoimportado}});
}

// The invoice entry form's item rules (invoicing/entryform/items).
std::optional<std::pair<double, double>> TPedidocDaoImpl::DescontosDoPedido(const QString& Codempresa,
                                                                            const QString& Tipopedido,
                                                                            const QString& Codpedido)
{
    // Yields the percentage first and the value second; both are doubles, so callers must keep to
    // that order.
    TSQLQuery q(Conexao());
    q.SQL().append(QStringLiteral(
        "SELECT DESCONTOPERC, DESCONTOVLR FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
        ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND COALESCE(FATURADO, ' ') <> 'X'"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.Open();
    // nullopt means the order is missing or marked 'X', which differs from an order whose
    // discounts are zero.
    if (q.IsEmpty())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("DESCONTOPERC")).AsFloat(),
                          q.FieldByName(QStringLiteral("DESCONTOVLR")).AsFloat());
}

// --- the entry form's imports (importacao_*_dig_em_nf) ---------------------

QVariant TPedidocDaoImpl::CodOperPedidoNaoCancelado(const QString& Codempresa, const QString& Tipopedido,
                                                    const QString& Codpedido)
{
    // The operation type of the order, with one marked 'X' treated as if it were not there.
    // COALESCE keeps rows whose FATURADO is NULL.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT CODOPER FROM PEDIDOC WHERE CODPEDIDO = :P AND TIPOPEDIDO = :T AND "
                                            "CODEMPRESA = :E AND COALESCE(FATURADO, 'N') <> 'X'"),
                             {{QStringLiteral("P"), Codpedido},
                              {QStringLiteral("T"), Tipopedido},
                              {QStringLiteral("E"), Codempresa}});
}

// Same rule as CodOperPedidoNaoCancelado, but for CODORC. The two COALESCE defaults differ, with
// no effect on the outcome, since any value other than 'X' passes the test.
QVariant TPedidocDaoImpl::CodOrcPedidoNaoCancelado(const QString& Codempresa, const QString& Tipopedido,
                                                   const QString& Codpedido)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT CODORC FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                                            "CODPEDIDO = :P AND COALESCE(FATURADO, '') <> 'X'"),
                             {{QStringLiteral("E"), Codempresa},
                              {QStringLiteral("T"), Tipopedido},
                              {QStringLiteral("P"), Codpedido}});
}

// Stores the number it receives in GERARECDTORCNF and leaves the rest of the order alone; a key
// that matches no row is not reported.
void TPedidocDaoImpl::GravaRecebimentoDataOrcamento(const QString& Codempresa, const QString& Tipopedido,
                                                    const QString& Codpedido, int GeraRecDtOrcNf)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET GERARECDTORCNF = :G WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                                   "AND CODPEDIDO = :P"),
                    {{QStringLiteral("G"), GeraRecDtOrcNf},
                     {QStringLiteral("E"), Codempresa},
                     {QStringLiteral("T"), Tipopedido},
                     {QStringLiteral("P"), Codpedido}});
}

// Marks an order as taken into another document by setting status '02'. With Faturado true it also
// sets FATURADO to 'S'; with false that column is left as it was, not reset to 'N'. The customer
// must match, otherwise no row changes.
void TPedidocDaoImpl::MarcaOrigemImportada(const QString& Codempresa, const QString& Tipopedido,
                                           const QString& Codpedido, const QString& Codcliente, bool Faturado)
{
    db::ExecutarSql(conexao_,
                    Faturado ? QStringLiteral("UPDATE PEDIDOC SET STATUSPEDIDO = '02', FATURADO = 'S' WHERE CODEMPRESA "
                                              "= :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODCLIENTE = :C")
                             : QStringLiteral("UPDATE PEDIDOC SET STATUSPEDIDO = '02' WHERE CODEMPRESA = :E AND "
                                              "TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODCLIENTE = :C"),
                    {{QStringLiteral("E"), Codempresa},
                     {QStringLiteral("T"), Tipopedido},
                     {QStringLiteral("P"), Codpedido},
                     {QStringLiteral("C"), Codcliente}});
}

// Two orders are involved: the first three arguments except CodpedidoServicos identify the row to
// update, and the last three are the services order written into it. The parameter names are
// close: PCODPEDIDO is a value being stored, while PCODPED belongs to the key. Mixing them would
// update the wrong order.
void TPedidocDaoImpl::GravaOrigemServicos(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido, const QString& CodpedidoServicos,
                                          const QString& TipopedidoServicos, const QString& EmpresaPedidoServicos)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET CODPEDIDOSERVICOS = :PCODPEDIDO, TIPOPEDIDOSERVICOS = "
                                   ":PTIPOPEDIDO, EMPRESAPEDIDOSERVICOS = :PCODEMPRESA WHERE CODPEDIDO = :PCODPED AND "
                                   "TIPOPEDIDO = :PTIPOPED AND CODEMPRESA = :PCODEMP"),
                    {{QStringLiteral("PCODPEDIDO"), CodpedidoServicos},
                     {QStringLiteral("PTIPOPEDIDO"), TipopedidoServicos},
                     {QStringLiteral("PCODEMPRESA"), EmpresaPedidoServicos},
                     {QStringLiteral("PCODPED"), Codpedido},
                     {QStringLiteral("PTIPOPED"), Tipopedido},
                     {QStringLiteral("PCODEMP"), Codempresa}});
}

// Replaces any transfer document already stored in CODTRANSFESTOQUE; nothing is appended.
void TPedidocDaoImpl::GravaTransferenciaEstoque(const QString& Codempresa, const QString& Tipopedido,
                                                const QString& Codpedido, const QString& Documento)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET CODTRANSFESTOQUE = :D WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                                   "AND CODPEDIDO = :P"),
                    {{QStringLiteral("D"), Documento},
                     {QStringLiteral("E"), Codempresa},
                     {QStringLiteral("T"), Tipopedido},
                     {QStringLiteral("P"), Codpedido}});
}

// Lowers the discount value without letting it fall below zero: from 10, taking 4 leaves 6 and
// taking 15 leaves 0. Rows with a NULL or zero discount, and orders marked 'X', are not touched.
// The calculation happens inside the UPDATE, so it uses the stored value and not one read earlier.
// Each call subtracts again, so it must not be repeated for the same amount.
void TPedidocDaoImpl::AbateDescontoVlr(const QString& Codempresa, const QString& Tipopedido,
                                       const QString& Codpedido, double Valor)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET DESCONTOVLR = IIF(DESCONTOVLR - :VLR < 0, 0, DESCONTOVLR - :VLR) "
                                   "WHERE CODEMPRESA = :EMP AND TIPOPEDIDO = :TIPO AND CODPEDIDO = :PED AND "
                                   "COALESCE(FATURADO, 'N') <> 'X' AND DESCONTOVLR > 0"),
                    {{QStringLiteral("VLR"), Valor},
                     {QStringLiteral("EMP"), Codempresa},
                     {QStringLiteral("TIPO"), Tipopedido},
                     {QStringLiteral("PED"), Codpedido}});
}

// Puts FATURADO back to 'N' for the order of this customer. STATUSPEDIDO is not changed, so a
// status set by MarcaOrigemImportada stays.
void TPedidocDaoImpl::DesmarcaFaturadoTroca(const QString& Codempresa, const QString& Tipopedido,
                                            const QString& Codpedido, const QString& Codcliente)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'N' WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                                   "AND CODPEDIDO = :P AND CODCLIENTE = :C"),
                    {{QStringLiteral("E"), Codempresa}, {QStringLiteral("T"), Tipopedido},
                     {QStringLiteral("P"), Codpedido}, {QStringLiteral("C"), Codcliente}});
}

// --- the billing cancellation's restoring of the order ---------------------

void TPedidocDaoImpl::GravaAcrescimo(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                     double Valor)
{
    // Overwrites the surcharge with the given amount; it does not add to the existing one.
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET VLRACRESCIMO = :V WHERE CODEMPRESA = :E AND CODPEDIDO = :P "
                                   "AND TIPOPEDIDO = :T"),
                    {{QStringLiteral("V"), Valor},
                     {QStringLiteral("E"), Codempresa},
                     {QStringLiteral("P"), Codpedido},
                     {QStringLiteral("T"), Tipopedido}});
}

// Returns the order to unbilled and takes the wholesale discount back out of the discount value:
// 30 with 10 of wholesale becomes 20. The wholesale part is then zeroed, so a second run subtracts
// nothing more. DESCCREDITO is cleared as well, and CODPRAZO only when LimpaPrazo is true; the %1
// slot holds that optional assignment with its trailing comma.
void TPedidocDaoImpl::DesfazFaturamento(const QString& Codempresa, const QString& Tipopedido,
                                        const QString& Codpedido, bool LimpaPrazo)
{
    // A wholesale discount never set counts as none, so the discount value
    // is kept instead of becoming NULL.
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'N', %1DESCCREDITO = 0, "
                                   "DESCONTOVLR = COALESCE(DESCONTOVLR, 0) - COALESCE(DESCONTOATACADO, 0), "
                                   "DESCONTOATACADO = 0 WHERE CODEMPRESA = :E AND CODPEDIDO = :P AND TIPOPEDIDO = :T")
                        .arg(LimpaPrazo ? QStringLiteral("CODPRAZO = '', ") : QString()),
                    {{QStringLiteral("E"), Codempresa}, {QStringLiteral("P"), Codpedido}, {QStringLiteral("T"), Tipopedido}});
}

// Acts only on orders flagged with FATURADOPELANF = 1 and clears the flag along with the billing
// date and status. An order billed in another way is left alone, and a second call finds nothing
// to change.
void TPedidocDaoImpl::ReabrePreVendaFaturadaPelaNF(const QString& Codempresa, const QString& Tipopedido,
                                                   const QString& Codpedido)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'N', DATAFATURA = NULL, FATURADOPELANF = 0, "
                                   "STATUSPEDIDO = '' WHERE CODEMPRESA = :E AND CODPEDIDO = :P AND TIPOPEDIDO = :T "
                                   "AND FATURADOPELANF = 1"),
                    {{QStringLiteral("E"), Codempresa}, {QStringLiteral("P"), Codpedido}, {QStringLiteral("T"), Tipopedido}});
}

// Restores the order in a single UPDATE built from the options in Restauro, after saving the
// surcharge and total discount it had. The saved discount is the percentage applied to the items
// not cancelled, plus the discount value. Two units at 50 with 5 off each make 90; at 10 percent
// that is 9, and with a value of 3 DESCONTOANTERIOR becomes 12. Missing items or discounts count
// as zero, so the result is not NULL for lack of them.
void TPedidocDaoImpl::RestauraPreVenda(const QString& Codempresa, const QString& Tipopedido,
                                       const QString& Codpedido, const TRestauroPreVenda& Restauro)
{
    // The previous values come first: they read the row as it stood.
    QString sql = QStringLiteral(
        "UPDATE PEDIDOC SET ACRESCIMOANTERIOR = VLRACRESCIMO, DESCONTOANTERIOR = "
        "COALESCE((SELECT SUM(I.QUANTIDADE * (I.PRECOUNIT - COALESCE(I.DESCONTOVLR, 0))) FROM PEDIDOI I "
        "WHERE I.CODEMPRESA = PEDIDOC.CODEMPRESA AND I.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND "
        "I.CODPEDIDO = PEDIDOC.CODPEDIDO AND COALESCE(I.CANCELADO, 'N') = 'N'), 0) * "
        "COALESCE(DESCONTOPERC, 0) / 100 + COALESCE(DESCONTOVLR, 0), "
        "FATURADO = :F, DESCCREDITO = 0, TOTALPEDIDO = :TOTAL");
    // Values are added next to the clause that uses them, and they are matched by name.
    db::ValoresSql valores{{QStringLiteral("F"), Restauro.Faturado}, {QStringLiteral("TOTAL"), Restauro.TotalPedido}};
    if (Restauro.LimpaPrazo)
        sql += QStringLiteral(", CODPRAZO = ''");
    // These are the same columns the saved values are computed from, so this clause must stay
    // after those assignments.
    if (Restauro.ZeraDescontos)
        sql += QStringLiteral(", VLRACRESCIMO = 0, DESCONTOVLR = 0, DESCONTOPERC = 0");
    if (Restauro.LimpaImportado)
        sql += QStringLiteral(", TIPOPEDIDOIMPORTADO = NULL, CODPEDIDOIMPORTADO = NULL");
    // Without a user the three cancellation columns are left as stored, so an earlier cancellation
    // record is not wiped.
    if (!Restauro.UsuarioCancelou.isEmpty()) {
        sql += QStringLiteral(", USUARIOQUECANCELOU = :U, DATACANCELAMENTO = :D, HORACANCELAMENTO = :H");
        valores << qMakePair(QStringLiteral("U"), QVariant(Restauro.UsuarioCancelou))
                << qMakePair(QStringLiteral("D"), QVariant(Restauro.DataCancelamento))
                << qMakePair(QStringLiteral("H"), QVariant(Restauro.HoraCancelamento));
    }
    // Added last because the optional pieces above extend the SET list; without it the UPDATE
    // would reach the whole table.
    sql += QStringLiteral(" WHERE CODEMPRESA = :E AND CODPEDIDO = :P AND TIPOPEDIDO = :T");
    valores << qMakePair(QStringLiteral("E"), QVariant(Codempresa)) << qMakePair(QStringLiteral("P"), QVariant(Codpedido))
            << qMakePair(QStringLiteral("T"), QVariant(Tipopedido));
    db::ExecutarSql(conexao_, sql, valores);
}

// Takes the order out of its delivery route and control by clearing both codes and the status. The
// status becomes NULL here, while ReabrePreVendaFaturadaPelaNF writes an empty string, so a test
// for no status has to accept both.
void TPedidocDaoImpl::LimpaControleEntrega(const QString& Codempresa, const QString& Tipopedido,
                                           const QString& Codpedido, const QString& Codcliente)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET STATUSPEDIDO = NULL, CODROTA = NULL, CODCONTENTREGA = NULL "
                                   "WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODCLIENTE = :C"),
                    {{QStringLiteral("E"), Codempresa},
                     {QStringLiteral("T"), Tipopedido},
                     {QStringLiteral("P"), Codpedido},
                     {QStringLiteral("C"), Codcliente}});
}

// Marks the order with FATURADO 'X' and keeps the row. Queries here that test for 'X', such as
// CodigoPedidoVizinho, PedidosDoPeriodo and DescontosDoPedido, then pass over it, while
// ExistePedido and RetornaPedido still find it. Its code therefore stays taken. The previous
// FATURADO value is overwritten and cannot be recovered from this column.
void TPedidocDaoImpl::MarcaPedidoExcluido(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'X' WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                                   "AND CODPEDIDO = :P"),
                    {{QStringLiteral("E"), Codempresa}, {QStringLiteral("T"), Tipopedido}, {QStringLiteral("P"), Codpedido}});
}
