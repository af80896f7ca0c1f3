/*
 * Reads, inserts, totals and deletes NFSAIDI rows over the connection the caller supplies. Model
 * reads go through RetornaItens or RetornaItem, which build TNfsaidi objects and then hand them to
 * completa for the series conversion and the branch and product lookups. The other queries return
 * plain counts, sums or codes straight from SQL without building items. Some methods turn the
 * series into its stored form through serieGravada while others bind it as received, so check
 * which a method does before passing it one. The lookup caches keep their contents between reads
 * once CompartilharCadastros has been called.
 */
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "core/db/params.h"
#include "core/db/field.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/pedidos/falha_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "core/db/sql_direto.h"

namespace {

// Class name handed to pedidos::FalhaDeEscrita when an insert fails; being plain text, it does not
// follow a renaming of the class.
const char* const kDaoNfsaidi = "TNfsaidiDao";

// Gives the series in the form the SERIE column holds, for filters and inserts that start from the
// caller's form. The flag true asks ConverterSerieNF for that direction; completa passes false for
// the way back.
QString serieGravada(const QString& Serie)
{
    return TFuncoes::ConverterSerieNF(Serie, true);
}

}  // namespace

// The base and both lookup DAOs receive the same connection, so branch and product lookups run
// where the item queries do. The pointer is kept but not owned: the connection has to outlive this
// DAO.
TNfsaidiDao::TNfsaidiDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFSAIDI"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF"), QStringLiteral("SERIE"),
                  QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("ID_ITEM")}),
      conexao_(Conexao),
      filiais_(std::make_unique<TFiliaisDao>(Conexao)),
      produtos_(std::make_unique<TProdutoDaoImpl>(Conexao))
{
}

// Defined here because the header merely forward-declares TFiliaisDao and TProdutoDaoImpl;
// destroying their unique_ptr members needs the complete types included above.
TNfsaidiDao::~TNfsaidiDao() = default;

// Finishes an item just read: converts its series and attaches the branch and product its codes
// name. An empty code skips the lookup and leaves the object the item already had, while a code
// that names nothing replaces it with nullptr, so callers must test the pointers.
void TNfsaidiDao::completa(TNfsaidi& Item, bool DetalheProduto)
{
    Item.SetSerie(TFuncoes::ConverterSerieNF(Item.GetSerie(), false));
    // Without sharing, two items of the same product get separate lookups, so a reader may change
    // one item's object without touching the other's cached copy.
    if (!compartilhar_) {
        if (!Item.GetCodempresa().isEmpty())
            Item.SetFilial(filiais_->Busca(Item.GetCodempresa()));
        if (!Item.GetCodprod().isEmpty())
            Item.SetProduto(produtos_->RetornaProduto(Item.GetCodprod(), {}, DetalheProduto, true));
        return;
    }
    if (!Item.GetCodempresa().isEmpty()) {
        // A branch is looked up on its first appearance and the result kept by code, nullptr
        // included, so an unknown code is not queried again. Later changes to the branch in the
        // database are not seen through this cache.
        auto f = filiaisLidas_.constFind(Item.GetCodempresa());
        if (f == filiaisLidas_.cend())
            f = filiaisLidas_.insert(Item.GetCodempresa(), filiais_->Busca(Item.GetCodempresa()));
        Item.SetFilial(*f);
    }
    if (!Item.GetCodprod().isEmpty()) {
        // Products are cached apart by level of detail: index 0 without the detail row, index 1
        // with it. With a single cache, a product first read by RetornaItem would reach
        // RetornaItens lacking its detail.
        auto& lidos = produtosLidos_[DetalheProduto ? 1 : 0];
        auto p = lidos.constFind(Item.GetCodprod());
        if (p == lidos.cend())
            p = lidos.insert(Item.GetCodprod(), produtos_->RetornaProduto(Item.GetCodprod(), {}, DetalheProduto, true));
        Item.SetProduto(*p);
    }
}

// Builds the list when the first row arrives, so no rows means nullptr and not an empty list.
// Callers must test the result before walking it.
std::shared_ptr<TColNfsaidi> TNfsaidiDao::RetornaItens(const TCondicaoSQL& Filtro, bool Distinto)
{
    // The DISTINCT form qualifies the columns with the table name, so a condition that joins other
    // tables still yields item columns alone, and rows repeated by the join collapse into one.
    const QString base = Distinto ? QStringLiteral("SELECT DISTINCT NFSAIDI.* FROM NFSAIDI")
                                  : QStringLiteral(" Select * From Nfsaidi ");
    TSQLQuery& q = Consulta(ComCondicao(base, Filtro), Filtro);
    std::shared_ptr<TColNfsaidi> lista;
    Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        if (!lista)
            lista = std::make_shared<TColNfsaidi>();
        lista->Add(std::shared_ptr<TNfsaidi>(l.Novo<TNfsaidi>()));
        return true;
    });
    // The lookups wait until the rows have all been read, so no branch or product query runs in
    // the middle of walking this result.
    if (lista) {
        for (const auto& item : lista->Itens())
            completa(*item, true);
    }
    return lista;
}

std::shared_ptr<TNfsaidi> TNfsaidiDao::RetornaItem(const TCondicaoSQL& Filtro)
{
    TSQLQuery& q = Consulta(ComCondicao(QStringLiteral(" Select * From Nfsaidi "), Filtro), Filtro);
    std::shared_ptr<TNfsaidi> item;
    Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        item.reset(l.Novo<TNfsaidi>());
        // Returning false stops the walk after the first row. Which row that is depends on the
        // condition, as no order is added here.
        return false;
    });
    if (!item)
        return nullptr;
    // The single-item read has never carried the origin state's FCP.
    item->SetVlrFCPUfOrig(0);
    item->SetAliqFCPUfOrig(0);
    completa(*item, false);
    return item;
}

// Filters by the header's branch, order type and number, then delegates to RetornaItens, so it
// also answers nullptr without rows. A header without a branch object searches with an empty
// branch code.
std::shared_ptr<TColNfsaidi> TNfsaidiDao::RetornaItensDaNota(const TNfsaidc& Nota)
{
    try {
        TCondicaoSQL onde(QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND NUMNF = :NUMNF"),
                          {{QStringLiteral("CODEMPRESA"), Nota.GetFilial() ? Nota.GetFilial()->GetCodempresa() : QString()},
                           {QStringLiteral("TIPOPEDIDO"), Nota.GetTipopedido()},
                           {QStringLiteral("NUMNF"), Nota.GetNumnf()}});
        // A blank series adds no filter, so items of that number under different series come back
        // together. The text and its parameter are added as a pair, keeping the statement and its
        // bindings in step.
        if (!Nota.GetSerie().trimmed().isEmpty()) {
            onde.Texto += QStringLiteral(" AND SERIE = :SERIE");
            onde.Parametros.append({QStringLiteral("SERIE"), serieGravada(Nota.GetSerie())});
        }
        return RetornaItens(onde, false);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("\r") + MensagemDe(e));
    }
}

// Set the item's branch and product objects before calling: CopiaCodigos overwrites both code
// columns from them, so a code set directly on the item is lost, becoming empty when the object is
// absent.
bool TNfsaidiDao::Inserir(TNfsaidi& Item)
{
    Item.CopiaCodigos();
    const QString serie = Item.GetSerie();
    // The item carries the stored series just for the insert. Its own form is put back on success
    // and on failure alike, before the error is reported, so the caller can go on using the item.
    Item.SetSerie(serieGravada(serie));
    try {
        InserirModelo(&Item);
    } catch (const std::exception& e) {
        Item.SetSerie(serie);
        pedidos::FalhaDeEscrita("inserir", kDaoNfsaidi, e);
    }
    Item.SetSerie(serie);
    return true;
}

// Reads the maximum without reserving it: until the item is inserted, a second call for the same
// invoice gives the same number. With items 1, 2 and 5 it answers 6, so gaps are not refilled.
int TNfsaidiDao::RetornaProximoIdItem(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT MAX(ID_ITEM) AS ID FROM NFSAIDI WHERE CODEMPRESA = :CODEMPRESA "
                                               "AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("NUMNF"), NumNf},
                                                  {QStringLiteral("SERIE"), serieGravada(Serie)}}));
        q.Open();
        // MAX without GROUP BY yields one row even when the invoice has no items, so the first
        // item goes through the + 1 branch. The value is copied before Close because the field
        // belongs to the open result.
        const int proximo = q.Eof() ? 0 : q.FieldByName(QStringLiteral("ID")).AsInteger() + 1;
        q.Close();
        return proximo;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu uma falha ao buscar próximo ID do Item.\rMotivo: ") + MensagemDe(e));
    }
}

// Sums VLRICMSDESONERADO over items flagged ICMSDESONERADO = 1 with a positive value. PorPedido
// decides which arguments count: when true, NumNf and Serie are ignored; when false, CodCliente
// and CodPedido are.
double TNfsaidiDao::RetornaTotalIcmsDesonerado(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                               const QString& CodCliente, const QString& CodPedido, bool PorPedido)
{
    try {
        QString sql = QStringLiteral("SELECT COALESCE(SUM(NFSAIDI.VLRICMSDESONERADO), 0) AS TOTALICMSDESONERADO FROM NFSAIDI ");
        TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa}});
        // The join must enter the text before WHERE, hence PorPedido is tested twice. The header
        // is needed for the customer and the cancelled flag, which are filtered on NFSAIDC.
        if (PorPedido) {
            sql += QStringLiteral("INNER JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = NFSAIDI.CODEMPRESA "
                                  "AND NFSAIDC.NUMNF = NFSAIDI.NUMNF AND NFSAIDC.SERIE = NFSAIDI.SERIE ");
        }
        sql += QStringLiteral("WHERE NFSAIDI.CODEMPRESA = :CODEMPRESA AND NFSAIDI.ICMSDESONERADO = 1 "
                              "AND NFSAIDI.VLRICMSDESONERADO > 0");
        if (PorPedido) {
            sql += QStringLiteral(" AND NFSAIDC.CODCLIENTE = :CODCLIENTE AND NFSAIDI.CODPEDIDO = :CODPEDIDO "
                                  "AND NFSAIDC.CANCELADO = 'N'");
            // Parameters are appended in the same branch as the text that names them, so the
            // statement is not given values it has no place for.
            valores.Parametros.append({QStringLiteral("CODCLIENTE"), CodCliente});
            valores.Parametros.append({QStringLiteral("CODPEDIDO"), CodPedido});
        } else {
            sql += QStringLiteral(" AND NFSAIDI.NUMNF = :NUMNF AND NFSAIDI.SERIE = :SERIE");
            valores.Parametros.append({QStringLiteral("NUMNF"), NumNf});
            valores.Parametros.append({QStringLiteral("SERIE"), serieGravada(Serie)});
        }
        TSQLQuery& q = Consulta(sql, valores);
        q.Open();
        const double total = q.Eof() ? 0 : q.FieldByName(QStringLiteral("TOTALICMSDESONERADO")).AsFloat();
        q.Close();
        return total;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao consultar o total de ICMS desonerado nessa NF."), e);
    }
}

// One entry per item row, in no set order: a product invoiced on two items appears twice. The list
// is empty when the order has none.
QStringList TNfsaidiDao::ProdutosDoPedido(const QString& Codpedido, const QString& Tipopedido,
                                          const QString& Codempresa)
{
    TSQLQuery itens(Conexao());
    itens.SQL() << QStringLiteral("SELECT CODPROD FROM NFSAIDI WHERE CODPEDIDO = :C AND TIPOPEDIDO = :T AND CODEMPRESA = :E");
    itens.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    itens.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    itens.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    itens.Open();
    QStringList produtos;
    for (; !itens.Eof(); itens.Next())
        produtos << itens.FieldByName(QStringLiteral("CODPROD")).AsString();
    return produtos;
}

// Binds the series as received, without serieGravada, so it must match the stored text. COALESCE
// turns the sum of no rows into 0, and the unnamed column is read by position.
double TNfsaidiDao::QuantidadeVendidaNFCe(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery v(conexao_);
    v.SQL() << QStringLiteral("SELECT COALESCE(SUM(QUANTIDADE), 0) FROM NFSAIDI WHERE CODEMPRESA = :CODEMPRESA AND "
                              "NUMNF = :NUMNF AND SERIE = :SERIE AND TIPOPEDIDO = '56'");
    v.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    v.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNf);
    v.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    v.Open();
    return v.Fields(0).AsFloat();
}

// Cfop orders the rows but does not filter them: an invoice whose items all have another CFOP
// still answers true.
bool TNfsaidiDao::ExisteItemNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                 const QString& Cfop)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 CFOP FROM NFSAIDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S "
                              "ORDER BY CASE WHEN CFOP = :C THEN 0 ELSE 1 END");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("C")).SetAsString(Cfop);
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

// The code is compared as text with its leading zero, so a row holding "500" would not match
// '0500'.
bool TNfsaidiDao::ExisteItemCSOSN500(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODCSOSN FROM NFSAIDI WHERE CODEMPRESA = :E AND NUMNF = :N "
                              "AND SERIE = :S AND CODCSOSN = '0500'");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

// Returns the count first and the sum second, over items of both the invoice and the order. The
// threshold leaves out rates that are practically zero: 0.0001 itself is not counted, 33.33 is.
QPair<int, double> TNfsaidiDao::RetornaDiferimento(const QString& CodEmpresa, const QString& NumNf,
                                                   const QString& Serie, const QString& CodPedido,
                                                   const QString& TipoPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(*), SUM(VALORICMSDIFERIM) FROM NFSAIDI WHERE CODEMPRESA = :CODEMPRESA "
                              "AND NUMNF = :NUMNF AND SERIE = :SERIE AND CODPEDIDO = :CODPEDIDO "
                              "AND TIPOPEDIDO = :TIPOPEDIDO AND PERCDIFERIM > 0.0001");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.Open();
    const QPair<int, double> r{q.IsEmpty() ? 0 : q.Fields(0).AsInteger(), q.IsEmpty() ? 0.0 : q.Fields(1).AsFloat()};
    q.Close();
    return r;
}

// Unlike RetornaTotalIcmsDesonerado, it takes the series as stored and does not require a positive
// value, so a negative one would lower the sum.
double TNfsaidiDao::RetornaSomaIcmsDesonerado(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT SUM(VLRICMSDESONERADO) FROM NFSAIDI WHERE CODEMPRESA = :CODEMPRESA "
                              "AND NUMNF = :NUMNF AND SERIE = :SERIE AND ICMSDESONERADO = 1");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    // SUM over no rows still returns a row, holding NULL, so testing IsEmpty alone would not catch
    // an invoice without relieved items.
    const double total = q.IsEmpty() || q.Fields(0).IsNull() ? 0.0 : q.Fields(0).AsFloat();
    q.Close();
    return total;
}


// Writes the row directly, without InserirModelo or a TNfsaidi, so the series goes in as given and
// columns not listed are left to the database. Taxes arrive already computed; nothing is derived
// from the rates here.
void TNfsaidiDao::InsereItemNFSeDocumento(const TItemNFSeDocumento& I)
{
    TSQLQuery i(Conexao());
    i.SQL() << QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, QUANTIDADE, PRECOUNIT, "
                              "ALIQISS, VALORISS, CODPEDIDO, TIPOPEDIDO, CODGRADE, QTDEUNIDPADRAO, CFOP, ALIQPIS, CSTPIS, "
                              "ALIQCOFINS, CSTCOFINS, BASEPIS, BASECOFINS, VLRPIS, VLRCOFINS) VALUES (:PCODEMPRESA, "
                              ":PNUMNF, :PSERIE, :PCODPROD, 1, 1, :PVALOR, :PALIQISS, :PVALORISS, :PCODPEDIDO, :PTIPOPEDIDO, "
                              "'0000', 1, :PCFOP, :PALIQPIS, :PCSTPIS, :PALIQCOFINS, :PCSTCOFINS, :PVALOR, :PVALOR, "
                              ":PVLRPIS, :PVLRCOFINS)");
    i.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(I.CodEmpresa);
    i.ParamByName(QStringLiteral("PNUMNF")).SetAsString(I.NumNF);
    i.ParamByName(QStringLiteral("PSERIE")).SetAsString(I.Serie);
    i.ParamByName(QStringLiteral("PCODPROD")).SetAsString(I.CodProd);
    // PVALOR appears three times in the statement and is bound once by name: a Valor of 200 fills
    // PRECOUNIT, BASEPIS and BASECOFINS with 200.
    i.ParamByName(QStringLiteral("PVALOR")).SetAsFloat(I.Valor);
    i.ParamByName(QStringLiteral("PALIQISS")).SetAsFloat(I.AliqIss);
    i.ParamByName(QStringLiteral("PVALORISS")).SetAsFloat(I.ValorIss);
    i.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(I.CodPedido);
    i.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(I.TipoPedido);
    i.ParamByName(QStringLiteral("PCFOP")).SetAsString(I.Cfop);
    i.ParamByName(QStringLiteral("PALIQPIS")).SetAsFloat(I.AliqPis);
    i.ParamByName(QStringLiteral("PCSTPIS")).SetAsString(I.CstPis);
    i.ParamByName(QStringLiteral("PALIQCOFINS")).SetAsFloat(I.AliqCofins);
    i.ParamByName(QStringLiteral("PCSTCOFINS")).SetAsString(I.CstCofins);
    i.ParamByName(QStringLiteral("PVLRPIS")).SetAsFloat(I.VlrPis);
    i.ParamByName(QStringLiteral("PVLRCOFINS")).SetAsFloat(I.VlrCofins);
    i.ExecSQL();
}

// The work happens inside the database, so TNfsaidi objects already in memory do not show its
// effect; read the items again after calling it.
void TNfsaidiDao::RateiaDesconto(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery rateio(Conexao());
    rateio.SQL() << QStringLiteral("EXECUTE PROCEDURE PRATEIA_DESC_NFSAIDI(:PCODEMPRESA, :PNUMNF, :PSERIE)");
    rateio.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    rateio.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    rateio.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    rateio.ExecSQL();
}

// The invoice entry form's complements (entryform/specialdocs).

bool TNfsaidiDao::NotaTemItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT FIRST 1 1 FROM NFSAIDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                           {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNf}, {QStringLiteral("S"), Serie}});
}

void TNfsaidiDao::ExcluiItensDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    // The items keep a numeric series zero-filled to two digits ("01" for
    // the header's "1"); both forms are the invoice's.
    const QString serie = Serie.trimmed();
    // "1" becomes "01", so rows under either form are deleted. "12", a letter or an empty series
    // stays as it is, and both parameters then hold the same text. The empty test comes before
    // at(0), which needs at least one character.
    const QString preenchida = serie.size() < 2 && !serie.isEmpty() && serie.at(0).isDigit()
                                   ? serie.rightJustified(2, QLatin1Char('0'))
                                   : serie;
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM NFSAIDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE IN (:S, :S2)"),
                    {{QStringLiteral("E"), CodEmpresa},
                     {QStringLiteral("N"), NumNF},
                     {QStringLiteral("S"), serie},
                     {QStringLiteral("S2"), preenchida}});
}
