/*
 * Finds, reads and updates rows of the PRODUTO table and hangs related data on the products it
 * returns. A single lookup tries several readings of the typed value in a fixed order and stops at
 * the first hit; an attempt pairs a method that builds SQL text with tentar, which binds, reads
 * and closes the query. Full-form products then pass through anexar, which adds prices, detail,
 * units and fiscal class with helper DAOs created on first use. Units, special prices and
 * descriptions go through the run's cache while it is active, so preloading helps only if it runs
 * before the lookups and builds the same keys. The other methods are mostly short statements for
 * one question or one update.
 */
#include "model/produto/cadastro/produto_dao.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/cache_execucao.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/produto/comum/falha_produto.h"
#include "model/impostos/codigos/classificacao/clasfisc.h"
#include "model/impostos/codigos/classificacao/clasfisc_dao.h"
#include "model/produto/precos/precofilial_dao.h"
#include "model/produto/precos/precosespeciais_dao.h"
#include "model/produto/unidades/produnid_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "params/gerais/col_ordempesquisaproduto.h"
#include "params/gerais/ordempesquisaproduto.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/gerais/parapesq.h"

#include <QRegularExpression>
#include <QMetaProperty>
#include <QSet>

namespace {

// What the short form of a lookup reads and fills.
const QStringList ColunasResumidas{
    QStringLiteral("CODPROD"),       QStringLiteral("ATIVO"),         QStringLiteral("REFERENCIA"),
    QStringLiteral("REFFABRICANTE"), QStringLiteral("DESCRICAO"),     QStringLiteral("DESCRICAO2"),
    QStringLiteral("DESCRICAO3"),    QStringLiteral("CODGRUPO"),      QStringLiteral("CODSUBGRUPO"),
    QStringLiteral("TIPOPROD"),      QStringLiteral("CODCLASFIS"),    QStringLiteral("UNIDADEENT"),
    QStringLiteral("UNIDADESAIDA"),  QStringLiteral("PRECO"),         QStringLiteral("CONTROLELOTE"),
    QStringLiteral("GRADE"),         QStringLiteral("CONTROLESERIE"), QStringLiteral("ESCALARELEVANTE"),
    QStringLiteral("CODTIPOPRODUTO")};

// The table prefix is needed because these columns also go into queries that join ProdGrade, which
// has a CODPROD of its own. The result reads "PRODUTO.CODPROD, PRODUTO.ATIVO, ...".
QString listaResumida()
{
    QStringList c;
    for (const QString& n : ColunasResumidas)
        c << QStringLiteral("PRODUTO.") + n;
    return c.join(QStringLiteral(", "));
}

// The full form reads CODGRADEPESQUISA from whatever query found the product, so a query without a
// grade has to supply the column as NULL.
const QString TodasAsColunas = QStringLiteral("PRODUTO.*, NULL AS CODGRADEPESQUISA");

// A typed value may be longer than the column it is compared with (a
// barcode against a product code): compared as text of its own size, it
// simply does not match instead of failing.
const QString Valor = QStringLiteral("CAST(:CODPROD AS VARCHAR(60))");

// Settings count as on for exactly "S"; an empty value, "N" or a lower-case "s" counts as off.
bool ehSim(const QString& Marca)
{
    return Marca == QLatin1String("S");
}

// The columns of the short form, from one product into another; a list
// leaves the product type out.
void copiarResumo(const TProduto& De, TProduto& Para, bool ComTipoProduto = true)
{
    // Copies through the properties declared by TProduto itself, so a column added to
    // ColunasResumidas is carried over without a new line here, provided TProduto has a property
    // of that name.
    const QMetaObject& mo = TProduto::staticMetaObject;
    for (const QString& n : ColunasResumidas) {
        if (!ComTipoProduto && n == QLatin1String("CODTIPOPRODUTO"))
            continue;
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
            const QMetaProperty p = mo.property(i);
            // Column names are in upper case and property names need not be, hence the comparison
            // without case. A column without a matching property is passed over silently.
            if (QString::fromLatin1(p.name()).compare(n, Qt::CaseInsensitive) == 0) {
                p.writeOnGadget(&Para, p.readOnGadget(&De));
                break;
            }
        }
    }
}

// Builds a stand-alone product for a code found nowhere; nothing is read from or written to the
// database. A code starting with "S" becomes a service (type "S", product type "09"), another code
// becomes type "R" with "00", both in unit "UN".
std::unique_ptr<TProduto> produtoGenerico(const QString& Codigo)
{
    const bool servico = Codigo.startsWith(QLatin1Char('S'));
    auto p = std::make_unique<TProduto>();
    p->SetCodprod(Codigo);
    p->SetAtivo(QStringLiteral("S"));
    p->SetUnidadeent(QStringLiteral("UN"));
    p->SetUnidadesaida(QStringLiteral("UN"));
    p->SetTipoprod(servico ? QStringLiteral("S") : QStringLiteral("R"));
    p->SetCodtipoproduto(servico ? QStringLiteral("09") : QStringLiteral("00"));
    return p;
}

}  // namespace

// The settings and the session values one lookup runs with.
struct TProdutoDaoImpl::Busca {
    // The value as typed, which may be a code, a reference or a barcode. Reading a list leaves it
    // empty.
    QString codigo;
    // The branch whose prices are attached. It comes from the caller and may differ from
    // filialLogada, which steers the search itself; empty means no branch price is read.
    QString codempresa;
    bool resumido = false;
    bool carregaDetalhe = false;
    // Blocks the attempts of tentarCampo that treat the value as a product code; attempts on other
    // columns still run.
    bool semBuscaPorCodigo = false;
    QString filialLogada;
    // "S" or "E" limits a search to codes beginning with the branch's prefix; another value, or no
    // settings at all, leaves the search unlimited.
    QString codEmpresaProd;
    // With prices per branch, units are read for a branch and the unit barcode must belong to the
    // logged-in one; otherwise units are those kept without a branch.
    bool precoPorFilial = false;
    // Lets a full-form search by column also match a grade's barcode.
    bool controleGrade = false;
};

TProdutoDaoImpl::TProdutoDaoImpl(TSQLConnection* Connection)
    : TDaoModelo(Connection, QStringLiteral("PRODUTO"), {QStringLiteral("CODPROD")}), connection_(Connection)
{
}

// Defined here, where the helper DAOs are complete types, as destroying the objects held by the
// owning pointers requires.
TProdutoDaoImpl::~TProdutoDaoImpl() = default;

// Returns a condition to be appended after an existing Where. tentar recognises the :FILIALPROD
// placeholder in the finished text and binds it only then, so both places must keep the same name.
QString TProdutoDaoImpl::filtroDaFilial(const Busca& b) const
{
    if (b.codEmpresaProd == QLatin1String("S") || b.codEmpresaProd == QLatin1String("E"))
        return QStringLiteral(" And (Produto.CodProd Like :FILIALPROD || '%')");
    return {};
}

// Names the columns the model can write, instead of selecting everything, so a full-form search by
// column does not fetch columns the model has no use for.
QString TProdutoDaoImpl::colunasCompletas()
{
    QStringList c;
    for (const db::ColunaModelo* col : Mapeamento().Gravaveis(connection_, QStringLiteral("PRODUTO")))
        c << QStringLiteral("PRODUTO.") + col->nomeMaiusculo;
    return c.join(QStringLiteral(", "));
}

// Compares the code exactly as it is bound. Padding with zeros is left to the caller, so "123"
// does not find "000123" through this text alone.
QString TProdutoDaoImpl::SqlPorCodigo(const Busca& b, bool Resumido)
{
    return QStringLiteral("Select %1 From Produto Where Produto.CodProd = %2")
               .arg(Resumido ? listaResumida() : TodasAsColunas, Valor) +
           filtroDaFilial(b);
}

// Builds the search on one column chosen by settings. The value is bound under the name CODPROD
// even when the column is another one, which lets tentar treat the attempts alike.
QString TProdutoDaoImpl::SqlPorCampo(const Busca& b, const QString& Campo, bool Resumido)
{
    // The column comes from the branch's settings: only a column of the table.
    const QString coluna = Campo.trimmed().toUpper();
    // The column name becomes part of the SQL text and cannot be bound as a parameter, so it must
    // first be found among the table's real columns. An unknown name raises an exception and ends
    // the whole lookup instead of moving on to the next attempt.
    if (!connection_->ColunasDaTabela(QStringLiteral("PRODUTO")).contains(coluna))
        throw Exception(QStringLiteral("Campo de pesquisa de produto inexistente: ") + Campo);
    // The left join keeps products that have no grade rows. A product with several grades can come
    // back several times when its own column matches, which does no harm as tentar reads just the
    // first row. The value appears twice in the text but is one named parameter.
    const QString comGrade =
        QStringLiteral("Select %1 From Produto Left Join ProdGrade On (ProdGrade.CodProd = Produto.CodProd) "
                       "Where (ProdGrade.CodBarra = %2 Or Produto.%3 = %2)");
    QString sql;
    // The short form takes the grade join whatever the branch's grade setting says; the setting
    // matters for the full form alone.
    if (Resumido)
        sql = comGrade.arg(listaResumida(), Valor, coluna);
    else if (b.controleGrade)
        sql = comGrade.arg(TodasAsColunas, Valor, coluna);
    else
        sql = QStringLiteral("Select %1, NULL AS CODGRADEPESQUISA From Produto Where Produto.%2 = %3")
                  .arg(colunasCompletas(), coluna, Valor);
    return sql + filtroDaFilial(b);
}

// Matches a grade in two ways: by its barcode, or by product code and grade code written together,
// so that product "000123" with grade "AB" is found by "000123AB". The stored texts are put in
// upper case but the typed value is not, so letters have to arrive in upper case. The branch's
// code filter is not applied here.
QString TProdutoDaoImpl::SqlPorCodigoBarrasGrade()
{
    return QStringLiteral("Select PRODUTO.*, PRODGRADE.CODGRADE AS CODGRADEPESQUISA From Produto "
                          "Inner Join ProdGrade On (ProdGrade.CodProd = Produto.CodProd) "
                          "Where UPPER(PRODGRADE.CODBARRA) = %1 "
                          "Or CAST((PRODGRADE.CODPROD || UPPER(PRODGRADE.CODGRADE)) AS VARCHAR(50)) = %1")
        .arg(Valor);
}

// With DaFilial the text holds a second placeholder, :CodEmpr, which tentar binds from its last
// argument. Without it a unit of whichever branch matches by barcode alone.
QString TProdutoDaoImpl::SqlPorCodigoBarrasUnidade(bool DaFilial)
{
    // Only rows with a unit can match the unit's barcode, so the join is an
    // inner one: the server then starts from the barcode's index instead of
    // reading every product.
    return QStringLiteral("Select PRODUNID.CODBARRA, PRODUTO.*, NULL AS CODGRADEPESQUISA From Produto "
                          "Inner Join Produnid On (Produnid.CodProd = Produto.CodProd)  Where ") +
           (DaFilial ? QStringLiteral("PRODUNID.CODBARRA = %1 And PRODUNID.CODEMPRESA = :CodEmpr")
                     : QStringLiteral("CodBarra = %1"))
               .arg(Valor);
}

// Translates one of the three configured search keys, stored as the label the user sees, into a
// column name. A missing configuration, an index outside 1 to 3 or a label not listed gives an
// empty string, which RetornaProduto takes as "skip this key".
QString TProdutoDaoImpl::CampoPesquisaParapesq(int Indice)
{
    const auto parapesq = TParametrosBO::getInstancia()->RetornaParapesq();
    if (!parapesq)
        return {};
    QString chave;
    switch (Indice) {
    case 1:
        chave = parapesq->GetChave1();
        break;
    case 2:
        chave = parapesq->GetChave2();
        break;
    case 3:
        chave = parapesq->GetChave3();
        break;
    default:
        return {};
    }
    // The labels are compared letter by letter, accents included, so they must stay equal to the
    // texts kept in the settings.
    if (chave == QStringLiteral("Código Produto"))
        return QStringLiteral("CODPROD");
    if (chave == QStringLiteral("Referência"))
        return QStringLiteral("REFERENCIA");
    if (chave == QStringLiteral("Referência Fabricante"))
        return QStringLiteral("REFFABRICANTE");
    return {};
}

// Runs one attempt and turns its first row into a product, or returns nullptr so that the caller
// can go on to the next one. When several rows match, the first one the server delivers wins,
// since the texts carry no order.
std::unique_ptr<TProduto> TProdutoDaoImpl::tentar(const Busca& b, const QString& Sql, const QString& Procurado,
                                                  bool Resumido, const QString& CodEmpr)
{
    QList<QPair<QString, QVariant>> valores{{QStringLiteral("CODPROD"), Procurado}};
    // The optional parameters are bound only when the text names them. For a logged-in branch
    // "01", "S" binds "01" and so keeps codes that begin with "01", while "E" binds just the
    // second character, "1".
    if (Sql.contains(QLatin1String(":FILIALPROD"))) {
        valores.append({QStringLiteral("FILIALPROD"),
                        b.codEmpresaProd == QLatin1String("E") ? b.filialLogada.mid(1, 1) : b.filialLogada});
    }
    if (Sql.contains(QLatin1String(":CodEmpr")))
        valores.append({QStringLiteral("CodEmpr"), CodEmpr});
    TSQLQuery& q = Consulta(Sql, TCondicaoSQL({}, valores));
    q.Open();
    // The query object comes from Consulta and is not owned by this method, so it is closed on the
    // empty path as well as after reading.
    if (q.IsEmpty()) {
        q.Close();
        return nullptr;
    }
    auto produto = std::make_unique<TProduto>();
    // Some texts, such as those for grade and unit barcodes, select all product columns even for a
    // short lookup. Reading into a temporary and copying the short columns gives the caller the
    // same set of filled fields whichever attempt succeeded. Columns the short query did not
    // select are ignored rather than treated as an error.
    if (Resumido) {
        TProduto lido;
        db::TLeitorModelo(Mapeamento(), q, db::ColunaAusente::Ignorar).Ler(&lido);
        copiarResumo(lido, *produto);
    } else {
        // In the full form a model column missing from the query is not ignored, so a new search
        // text must deliver the complete set along with CODGRADEPESQUISA.
        db::TLeitorModelo(Mapeamento(), q).Ler(produto.get());
        produto->SetCodGradePesquisa(q.FieldByName(QStringLiteral("CODGRADEPESQUISA")).AsString());
        // A product without a conversion of its own converts one to one.
        if (produto->GetFatorconversao() == 0)
            produto->SetFatorconversao(1);
        if (produto->GetMultdivide().isEmpty())
            produto->SetMultdivide(QStringLiteral("M"));
    }
    q.Close();
    // Runs after the columns are in place, because the stock type is worked out from the serial,
    // lot and grade controls; all three belong to the short form too.
    produto->AtualizarTipoEstoque();
    return produto;
}

// Tries one configured column. ComoCodigo says that the column is the product code, which calls
// for the zero padding and the length check below.
std::unique_ptr<TProduto> TProdutoDaoImpl::tentarCampo(const Busca& b, const QString& Campo, bool ComoCodigo)
{
    QString procurado = b.codigo;
    if (ComoCodigo) {
        // Codes are padded to six characters, so "123" is looked up as "000123". A thirteen-digit
        // barcode cannot be such a code and the attempt is dropped without a query.
        if (b.semBuscaPorCodigo || b.codigo.trimmed().size() > 6)
            return nullptr;
        procurado = TFuncoes::PreencherZerosEsquerda(b.codigo, 6);
    }
    return tentar(b, SqlPorCampo(b, Campo, b.resumido), procurado, b.resumido);
}

// The first attempt to return a product ends the search, so the order of the steps decides which
// product wins when a value fits more than one. SomenteCodigo replaces the branch's search order
// with the padded code, but the later steps still run if that finds nothing. Returns nullptr when
// all of them fail and no generic product applies.
std::unique_ptr<TProduto> TProdutoDaoImpl::RetornaProduto(const QString& Codigo, const QString& Codempresa,
                                                          bool CarregaDetalhe, bool SomenteCodigo, bool Resumido,
                                                          bool SemBuscaPorCodigo, bool SemProdutoGenerico)
{
    Busca b;
    b.codigo = Codigo;
    b.codempresa = Codempresa;
    b.resumido = Resumido;
    b.carregaDetalhe = CarregaDetalhe;
    b.semBuscaPorCodigo = SemBuscaPorCodigo;
    b.filialLogada = TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    // Either set of settings may be absent; the fields of Busca then keep their defaults, meaning
    // no code filter, no branch prices and no grade search.
    if (const auto paracad = parametros->RetornaParacad())
        b.codEmpresaProd = paracad->GetCodempresaprod();
    if (const auto parafat = parametros->RetornaParafat()) {
        b.precoPorFilial = ehSim(parafat->GetPrecoporfilial());
        b.controleGrade = ehSim(parafat->GetControlegrade());
    }

    std::unique_ptr<TProduto> produto;
    // 1. The branch's search order, or the code alone.
    std::unique_ptr<TColOrdempesquisaproduto> ordem;
    if (!SomenteCodigo)
        ordem = TOrdempesquisaprodutoDaoImpl(connection_).BuscaPorEmpresa(b.filialLogada);
    // An order that exists but has no items searches nothing here and leaves the work to the
    // search keys below; the plain code search runs only when there is no order at all.
    if (ordem) {
        for (int i = 0; i < ordem->Count() && !produto; ++i) {
            // The branch's order spells the code column "CodProd", whereas the search keys yield
            // "CODPROD"; each comparison has to use the spelling of its own source or the padding
            // is lost.
            const QString campo = ordem->GetItem(i)->GetCampopesquisa();
            produto = tentarCampo(b, campo, campo == QLatin1String("CodProd"));
        }
    } else {
        // Pads the value only when the caller says it is a code; otherwise it is compared as
        // typed.
        produto = tentar(b, SqlPorCodigo(b, Resumido),
                         SomenteCodigo ? TFuncoes::PreencherZerosEsquerda(Codigo, 6) : Codigo, Resumido);
    }
    // 2. The installation's search keys.
    for (int chave = 1; chave <= 3 && !produto; ++chave) {
        const QString campo = CampoPesquisaParapesq(chave);
        if (!campo.trimmed().isEmpty())
            produto = tentarCampo(b, campo, campo == QLatin1String("CODPROD"));
    }
    // 3. A grade's barcode, or the product code followed by the grade code.
    if (!produto)
        produto = tentar(b, SqlPorCodigoBarrasGrade(), Codigo, Resumido);
    // 4. A unit's barcode: of the branch where prices are kept per branch.
    if (!produto)
        produto = tentar(b, SqlPorCodigoBarrasUnidade(b.precoPorFilial), Codigo, Resumido, b.filialLogada);
    // 5. An old reference.
    if (!produto) {
        // Uses the table of replaced references to find the current one, then searches for that
        // reference instead of the typed value. If "A1" was replaced by "B7", the product whose
        // REFERENCIA is "B7" is returned. A blank current reference counts as none.
        TSQLQuery& q = Consulta(QStringLiteral("Select First 1 ReferenciaAtual From RelacionaRefAnt "
                                               "Where ReferenciaAntiga = CAST(:REFANTIGA AS VARCHAR(60))"),
                                TCondicaoSQL({}, {{QStringLiteral("REFANTIGA"), Codigo}}));
        q.Open();
        const QString atual = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("REFERENCIAATUAL")).AsString();
        q.Close();
        if (!atual.trimmed().isEmpty())
            produto = tentar(b, SqlPorCampo(b, QStringLiteral("REFERENCIA"), false), atual, Resumido);
    }
    // 6. Nothing: the generic product of a "P" or "S" code.
    if (!produto) {
        // A generic product returns at once and skips anexar, as there are no rows in the database
        // that could belong to it.
        if (SemProdutoGenerico)
            return nullptr;
        if (Codigo.startsWith(QLatin1Char('P')) || Codigo.startsWith(QLatin1Char('S')))
            return produtoGenerico(Codigo);
        return nullptr;
    }
    // The short form ends here without prices, units or detail, which saves several statements per
    // lookup.
    if (!Resumido)
        anexar(*produto, b);
    return produto;
}

// Hangs the related rows on a product already read, so its code must be filled in. DaLista leaves
// out the units and the fiscal class, which keeps the number of statements per product in a list
// lower. Each helper DAO is created the first time it is needed and kept for later products.
void TProdutoDaoImpl::anexar(TProduto& Produto, const Busca& b, bool DaLista)
{
    const QString codprod = Produto.GetCodprod();
    if (!b.codempresa.isEmpty()) {
        if (!precofilialDao_)
            precofilialDao_ = std::make_unique<TPrecofilialDaoImpl>(connection_);
        Produto.SetPrecofilial(precofilialDao_->RetornaPrecofilial(b.codempresa, codprod));
    }
    if (b.carregaDetalhe) {
        if (!detalheDao_)
            detalheDao_ = std::make_unique<TProdutodetalheDao>(connection_);
        Produto.SetProdutodetalhe(detalheDao_->RetornaProdutodetalhe(codprod));
    }
    // An empty branch asks for the units kept without one. PreCarregar makes the same choice, and
    // the two must agree or the preloaded units are stored under a key nobody asks for.
    if (!DaLista)
        Produto.SetProdunids(unidadesDoProduto(codprod, b.precoPorFilial ? b.codempresa : QString()));
    Produto.SetPrecosEspeciais(precosEspeciaisDoDia(codprod));
    if (!DaLista && !Produto.GetCodclasfis().isEmpty()) {
        if (!clasfiscDao_)
            clasfiscDao_ = std::make_unique<TClasfiscDao>(connection_);
        Produto.SetClasfisc(clasfiscDao_->RetornarClasfisc(Produto.GetCodclasfis()));
    }
}

namespace produtoDao {

// The keys of the rows a product's lookup hangs off it, kept for a run: its
// units in a branch and its special prices of a day.
QString chaveUnidades(const TCustomConnection* Conexao, const QString& Empresa, const QString& Codprod)
{
    // The connection's address is part of the key so that rows read through one connection are not
    // handed out for another, which may point to a different database.
    return QStringLiteral("PRODUNID|%1|").arg(reinterpret_cast<quintptr>(Conexao))
           + TCacheExecucao::ChaveDeColunas({Empresa, Codprod});
}

QString chavePrecosEspeciais(const TCustomConnection* Conexao, const QDate& Dia, const QString& Codprod)
{
    // The day is part of the key because the rows kept are those valid on that day; a changed
    // movement date leads to a fresh read.
    return QStringLiteral("PRECOSESPECIAIS|%1|%2|")
               .arg(reinterpret_cast<quintptr>(Conexao))
               .arg(Dia.toString(Qt::ISODate))
           + TCacheExecucao::ChaveDeColunas({Codprod});
}

// A list of its own for the caller, from the rows kept; nullptr for none.
template <class Lista, class Linha>
std::unique_ptr<Lista> copiaDasLinhas(const std::shared_ptr<const QList<Linha>>& Linhas)
{
    // No kept rows and an empty set of rows both give nullptr, so callers have one case to test
    // for.
    if (!Linhas || Linhas->isEmpty())
        return nullptr;
    auto lista = std::make_unique<Lista>();
    // Each row is copied into a new object that goes into the caller's list, so changes the caller
    // makes do not reach the rows shared through the cache.
    for (const Linha& l : *Linhas)
        lista->Adicionar(new Linha(l));
    return lista;
}

// The opposite direction of copiaDasLinhas: takes the rows by value out of a list just read, so
// they outlive that list in the cache. No list gives nullptr.
template <class Linha, class Lista>
std::shared_ptr<const QList<Linha>> linhasDe(const std::unique_ptr<Lista>& Lidas)
{
    if (!Lidas)
        return nullptr;
    auto linhas = std::make_shared<QList<Linha>>();
    for (const Linha* l : Lidas->Itens())
        linhas->append(*l);
    return linhas;
}

// Keeps for the run the rows of every product of Faltam, grouped by
// product (those without rows have none), under the key Chave gives.
template <class Linha>
void guardarPorProduto(const QStringList& Faltam, const std::function<QString(const QString&)>& Chave,
                       const std::function<void(const std::function<void(std::unique_ptr<Linha>)>&)>& Percorrer)
{
    // Rows are grouped under the key form of their code, and the same form is used to look them up
    // below, so both sides compare codes in the same way.
    QHash<QString, QList<Linha>> porProduto;
    Percorrer([&](std::unique_ptr<Linha> l) { porProduto[TCacheExecucao::ChaveDeColunas({l->GetCodprod()})].append(*l); });
    // Walks the requested codes rather than the rows found, so a product without rows gets an
    // entry as well and the cache records that it was already looked up.
    for (const QString& codprod : Faltam) {
        const auto i = porProduto.constFind(TCacheExecucao::ChaveDeColunas({codprod}));
        TCacheExecucao::Guardar<QList<Linha>>(
            Chave(codprod), i == porProduto.cend() ? nullptr : std::make_shared<const QList<Linha>>(*i));
    }
}

}  // namespace produtoDao

// Reads a product's units for a branch, or those without a branch when Empresa is empty. While the
// cache is active the rows are read through it and the caller gets a copy; otherwise they come
// straight from the database.
std::unique_ptr<TColProdunid> TProdutoDaoImpl::unidadesDoProduto(const QString& Codprod, const QString& Empresa)
{
    if (!produnidDao_)
        produnidDao_ = std::make_unique<TProdunidDao>(connection_);
    const auto ler = [&] {
        // Units kept without branch may hold an empty or a NULL branch.
        return produnidDao_->RetornaProdunids(
            TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND COALESCE(CODEMPRESA, '') = :CODEMPRESA"),
                         {{QStringLiteral("CODPROD"), Codprod}, {QStringLiteral("CODEMPRESA"), Empresa}}));
    };
    if (!TCacheExecucao::Ativo())
        return ler();
    // The reading function is passed along for the cache to call when it lacks the key, so a
    // lookup works the same with or without an earlier PreCarregar.
    return produtoDao::copiaDasLinhas<TColProdunid>(TCacheExecucao::Obter<QList<TProdunid>>(
        produtoDao::chaveUnidades(connection_, Empresa, Codprod),
        [&] { return produtoDao::linhasDe<TProdunid>(ler()); }));
}

// Reads the special prices valid on the session's movement date, not on the computer's current
// date. Both ends of the period count: a price from the 1st to the 5th applies on the 5th.
std::unique_ptr<TColPrecosespeciais> TProdutoDaoImpl::precosEspeciaisDoDia(const QString& Codprod)
{
    if (!precosEspeciaisDao_)
        precosEspeciaisDao_ = std::make_unique<TPrecosespeciaisDao>(connection_);
    // The time is set to midnight so that the comparison with the period's limits depends on the
    // day alone; with a time of 10:00 a period ending that day at midnight would already be over.
    const QDateTime dia(TSessao::getInstancia()->RetornaDataMovimento().date(), QTime(0, 0));
    const auto ler = [&] {
        return precosEspeciaisDao_->RetornaPrecosespeciais(TCondicaoSQL(
            QStringLiteral(" Where Codprod      = :CODPROD\r   And Datainicial <= :DIA\r   And Datafinal   >= :DIA\r"),
            {{QStringLiteral("CODPROD"), Codprod}, {QStringLiteral("DIA"), dia}}));
    };
    if (!TCacheExecucao::Ativo())
        return ler();
    return produtoDao::copiaDasLinhas<TColPrecosespeciais>(TCacheExecucao::Obter<QList<TPrecosespeciais>>(
        produtoDao::chavePrecosEspeciais(connection_, dia.date(), Codprod),
        [&] { return produtoDao::linhasDe<TPrecosespeciais>(ler()); }));
}

// Reads the related rows of many products ahead of their lookups, replacing one read per product.
// Without an active cache there is nowhere to keep them, so it does nothing. It returns no data;
// later calls of anexar pick the rows up.
void TProdutoDaoImpl::PreCarregar(const QStringList& Codprods, const QString& Codempresa, bool CarregaDetalhe)
{
    if (!TCacheExecucao::Ativo())
        return;
    // Drops empty and repeated codes but keeps the order of first appearance.
    QStringList codigos;
    for (const QString& c : Codprods)
        if (!c.isEmpty() && !codigos.contains(c))
            codigos << c;
    if (codigos.isEmpty())
        return;
    if (!Codempresa.isEmpty())
        TPrecofilialDaoImpl(connection_).PreCarregar(Codempresa, codigos);
    if (CarregaDetalhe)
        TProdutodetalheDao(connection_).PreCarregar(codigos);

    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Follows the rule anexar applies to units: the branch counts only with prices per branch,
    // otherwise the key carries an empty one.
    const QString empresaUnidades = parafat && ehSim(parafat->GetPrecoporfilial()) ? Codempresa : QString();
    // Leaves out products whose rows are already kept, so repeated calls with overlapping lists
    // read only what is new.
    const auto faltam = [&](const std::function<QString(const QString&)>& Chave) {
        QStringList f;
        for (const QString& c : std::as_const(codigos))
            if (!TCacheExecucao::Guardado(Chave(c)))
                f << c;
        return f;
    };
    const auto chaveUnidades = [&](const QString& c) {
        return produtoDao::chaveUnidades(connection_, empresaUnidades, c);
    };
    // With nothing missing, no statement is sent. The same key function serves the check and the
    // storing, so what is stored here is found by the next check.
    if (const QStringList f = faltam(chaveUnidades); !f.isEmpty())
        produtoDao::guardarPorProduto<TProdunid>(f, chaveUnidades, [&](const auto& Linha) {
            TProdunidDao(connection_).PercorrerDosProdutos(f, empresaUnidades, Linha);
        });

    const QDateTime dia(TSessao::getInstancia()->RetornaDataMovimento().date(), QTime(0, 0));
    const auto chavePrecos = [&](const QString& c) {
        return produtoDao::chavePrecosEspeciais(connection_, dia.date(), c);
    };
    if (const QStringList f = faltam(chavePrecos); !f.isEmpty())
        produtoDao::guardarPorProduto<TPrecosespeciais>(f, chavePrecos, [&](const auto& Linha) {
            TPrecosespeciaisDao(connection_).PercorrerDosProdutos(f, dia, Linha);
        });
}

// Reads products by a caller's condition, given without the word "where"; a blank text selects the
// whole table. Neither the branch's search order nor its code filter takes part. Returns nullptr,
// not an empty list, when nothing matches.
std::unique_ptr<TColProduto> TProdutoDaoImpl::RetornaProdutos(const TCondicaoSQL& Where, const QString& Codempresa,
                                                              bool CarregaDetalhe, bool Resumido)
{
    Busca b;
    b.codempresa = Codempresa;
    b.carregaDetalhe = CarregaDetalhe;
    if (const auto parafat = TParametrosBO::getInstancia()->RetornaParafat())
        b.precoPorFilial = ehSim(parafat->GetPrecoporfilial());
    QString sql = QStringLiteral(" Select Produto.*, csosn_prod.codcsosn as csosn, NULL as CodGradePesquisa"
                                 " from PRODUTO left join CSOSN_PROD on csosn_prod.codprod = produto.codprod"
                                 " and csosn_prod.padrao = 1");
    if (!Where.Texto.trimmed().isEmpty())
        sql += QStringLiteral(" where ") + Where.Texto;
    // The full form reads a product's branch prices, detail and special
    // prices with a statement each; a statement outside a transaction runs in
    // one of its own, whose start and commit the server writes to disk, so a
    // list of a thousand products took seconds. The whole list is read in one
    // transaction: the caller's when one is running, else one of the list's.
    const bool transacaoPropria = !Resumido && !connection_->InTransaction();
    // A transaction the caller already has open is left alone: only one started here is committed
    // or rolled back here.
    if (transacaoPropria)
        connection_->StartTransaction({});
    try {
        // lerProdutos has its own query and destroys it on return, so the cursor is gone before
        // the commit.
        auto lista = lerProdutos(sql, Where, b, Resumido);
        if (transacaoPropria)
            connection_->Commit({});
        return lista;
    } catch (...) {
        // The transaction is tested again because the error may have come after it had already
        // ended. The exception is passed on unchanged.
        if (transacaoPropria && connection_->InTransaction())
            connection_->Rollback({});
        throw;
    }
}

// Reads the rows one by one and attaches the related data as it goes, so the list query stays open
// while anexar runs its own statements on the same connection.
std::unique_ptr<TColProduto> TProdutoDaoImpl::lerProdutos(const QString& Sql, const TCondicaoSQL& Where,
                                                          const Busca& b, bool Resumido)
{
    TSQLQuery q(connection_);
    q.SQL() << Sql;
    for (const auto& [nome, valor] : Where.Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColProduto>();
    // Built once and used for each row: it reads whichever row the query stands on.
    const db::TLeitorModelo leitor(Mapeamento(), q);
    for (; !q.Eof(); q.Next()) {
        auto produto = std::make_unique<TProduto>();
        if (Resumido) {
            TProduto lido;
            leitor.Ler(&lido);
            // Copies the short columns without the product type, so in a short list CODTIPOPRODUTO
            // stays unset even though the query selects it.
            copiarResumo(lido, *produto, false);
        } else {
            leitor.Ler(produto.get());
        }
        // CSOSN comes from the joined table and is set by hand in both forms; copying the short
        // columns would otherwise lose it.
        produto->SetCsosn(q.FieldByName(QStringLiteral("CSOSN")).AsString());
        produto->AtualizarTipoEstoque();
        if (!Resumido)
            anexar(*produto, b, true);
        // The list receives the raw pointer, so ownership passes to it at this point.
        lista->Add(produto.release());
    }
    return lista;
}

// Returns the plain record for a code, compared exactly, without prices, units or detail; nullptr
// if there is none.
std::unique_ptr<TProduto> TProdutoDaoImpl::RetornaProdutoCadastro(const QString& Codprod)
{
    auto produto =
        Primeiro(TCondicaoSQL(QStringLiteral("CODPROD = :PCODPROD"), {{QStringLiteral("PCODPROD"), Codprod}}));
    if (produto)
        produto->AtualizarTipoEstoque();
    return produto;
}

// Writes all the model's writable columns, not just the changed ones. The product must therefore
// come from a complete read: saving a short-form or partly filled one would overwrite the
// remaining columns with defaults. Returns false when no row has the code.
bool TProdutoDaoImpl::AtualizaProduto(const TProduto& Produto)
{
    try {
        QStringList atribuicoes;
        for (const db::ColunaModelo* c : Mapeamento().Gravaveis(connection_, Tabela())) {
            // The code is left out of the assignments because it identifies the row; its parameter
            // appears only in the Where.
            if (c->nomeMaiusculo != QLatin1String("CODPROD"))
                atribuicoes << c->nomeMaiusculo + QStringLiteral(" = :") + c->nomeMaiusculo;
        }
        TSQLQuery q(connection_);
        q.SQL() << QStringLiteral("UPDATE Produto SET ") + atribuicoes.join(QStringLiteral(", "))
                       + QStringLiteral(" Where CODPROD = :CODPROD ");
        // Binds by parameter name, which is why the assignments above name each parameter after
        // its column.
        db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Produto);
        // The row's version keeps its milliseconds.
        const QDateTime versao = Produto.GetVersion();
        // Binds the version again as a date and time after the general binding, so this must stay
        // below Vincular. Without milliseconds the first binding is kept.
        if (versao.isValid() && versao.time().msec() != 0)
            q.ParamByName(QStringLiteral("VERSION")).SetAsDateTime(versao);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados do produto %1. Motivo: ")
                            .arg(Produto.GetCodprod()),
                        e);
    }
}

// Works the type out afresh from the three controls the product holds now, so it reflects changes
// made since the product was read.
uint8_t TProdutoDaoImpl::RetornaTipoEstoque(const TProduto& Produto)
{
    return TProduto::CalcularTipoEstoque(Produto.GetControleserie(), Produto.GetControlelote(), Produto.GetGrade());
}

// Applies the same calculation as RetornaTipoEstoque but reads only the three columns it needs. An
// unknown code counts as simple stock rather than as an error.
uint8_t TProdutoDaoImpl::RetornaTipoEstoquePorCodigo(const QString& Codprod)
{
    try {
        TSQLQuery q(connection_);
        q.SQL() << QStringLiteral(" SELECT CONTROLESERIE, CONTROLELOTE, GRADE FROM PRODUTO    WHERE PRODUTO.CODPROD = :CODPROD");
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
        q.Open();
        if (q.IsEmpty())
            return TProduto::EstoqueSimples;
        return TProduto::CalcularTipoEstoque(q.FieldByName(QStringLiteral("CONTROLESERIE")).AsString(),
                                             q.FieldByName(QStringLiteral("CONTROLELOTE")).AsString(),
                                             q.FieldByName(QStringLiteral("GRADE")).AsInteger());
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Ocorreu um erro ao buscar tipo do estoque: Motivo: "), e);
    }
}

namespace {

// Shared by PreCarregarDescricoes and RetornaDescricao; a change made for one of them alone would
// leave the preloaded descriptions unused.
QString chaveDescricaoDoProduto(const TCustomConnection* Conexao, const QString& Codprod)
{
    return QStringLiteral("PRODUTO.DESCRICAO|%1|%2").arg(reinterpret_cast<quintptr>(Conexao)).arg(Codprod);
}

}  // namespace

// Fills the cache with the descriptions of many products in batches, so that later calls of
// RetornaDescricao need no query. The set removes repeated codes, and those already kept are not
// read again.
void TProdutoDaoImpl::PreCarregarDescricoes(const QStringList& Codprods)
{
    if (!TCacheExecucao::Ativo())
        return;
    QSet<QString> faltam;
    for (const QString& codprod : Codprods)
        if (!codprod.isEmpty() && !TCacheExecucao::Guardado(chaveDescricaoDoProduto(connection_, codprod)))
            faltam.insert(codprod);
    QStringList lista(faltam.cbegin(), faltam.cend());
    constexpr qsizetype kLote = TDaoModelo<TProduto>::kLoteValores;
    for (qsizetype inicio = 0; inicio < lista.size(); inicio += kLote) {
        QStringList lote = lista.mid(inicio, kLote);
        // The last batch is filled up by repeating its last code, so the statement has the same
        // number of parameters each time. With a batch of 100, for instance, 250 codes would make
        // three, the last holding 50 codes and 50 repeats. Repeats in an In list do not repeat
        // rows.
        while (lote.size() < kLote)
            lote << lote.back();
        TCondicaoSQL onde;
        const QString emLista = ListaEmParametros(QStringLiteral("V"), lote, onde);
        TSQLQuery q(connection_);
        q.SQL() << QStringLiteral("Select Produto.CodProd, Produto.Descricao From Produto Where CodProd In ") + emLista;
        for (const auto& [nome, valor] : onde.Parametros)
            q.ParamByName(nome).Value = valor;
        for (q.Open(); !q.Eof(); q.Next()) {
            const QString codprod = q.FieldByName(QStringLiteral("CODPROD")).AsString();
            // Removing the code as it is found leaves in faltam just the codes without a product,
            // which the final loop relies on.
            if (faltam.remove(codprod))
                TCacheExecucao::Guardar<QString>(chaveDescricaoDoProduto(connection_, codprod),
                                                 std::make_shared<const QString>(q.FieldByName(QStringLiteral("DESCRICAO")).AsString()));
        }
    }
    // Records the codes that have no product as well, so they are not taken for codes still to be
    // read.
    for (const QString& codprod : std::as_const(faltam))
        TCacheExecucao::Guardar<QString>(chaveDescricaoDoProduto(connection_, codprod), nullptr);
}

// Cleared before anything else, so the caller gets an empty text, not an old one, if the product
// does not exist or the read fails.
void TProdutoDaoImpl::RetornaDescricao(const QString& Codprod, QString& Descricao)
{
    Descricao.clear();
    try {
        // The reading function gives nullptr for an unknown product, which keeps "no product"
        // apart from a product whose description is empty.
        const auto descricao = TCacheExecucao::Obter<QString>(chaveDescricaoDoProduto(connection_, Codprod), [&] {
            TSQLQuery q(connection_);
            q.SQL() << QStringLiteral(" Select Produto.Descricao From Produto Where CodProd = :CODPROD");
            q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
            q.Open();
            return q.IsEmpty() ? nullptr
                               : std::make_shared<const QString>(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        });
        if (descricao)
            Descricao = *descricao;
    } catch (const std::exception& e) {
        produto::FalharComClasse({}, e);
    }
}

// An empty result may mean either an unknown product or one without the code.
QString TProdutoDaoImpl::RetornaCodcest(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("Select Produto.CodCest From Produto Where CodProd = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODCEST")).AsString();
}

// Leaves out codes starting with "P" or "S" and returns the largest of the rest as a number, so
// "001234" gives 1234. MAX compares text here, which agrees with numeric order as long as the
// codes have the same width, as padded ones do.
int TProdutoDaoImpl::RetornaMaiorCodigo()
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral(" SELECT MAX(CODPROD) FROM PRODUTO   WHERE CODPROD NOT LIKE 'P%'       AND CODPROD NOT LIKE 'S%'   ");
    q.Open();
    const QString maior = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    // MAX over no rows still returns one row holding NULL, so the empty text is tested and not
    // just the empty query.
    if (maior.isEmpty())
        return 0;
    bool ok = false;
    const int valor = maior.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(maior));
    return valor;
}

// Fills the first gap after an existing code rather than continuing from the largest: with 000001,
// 000002 and 000005 in use it gives 000003. The search starts at the lowest existing code, so free
// numbers below that one are not offered.
void TProdutoDaoImpl::RetornaProximoCodigo(QString& Codigo)
{
    // Stands as the answer when the table has no all-digit code, as the query then returns no row.
    Codigo = QStringLiteral("000001");
    try {
        // The first all-digit code whose successor is free, in code order.
        TSQLQuery q(connection_);
        q.SQL() << QStringLiteral("SELECT FIRST 1 CAST(P.CODPROD AS INTEGER) + 1 AS PROXIMO FROM PRODUTO P"
                                  " WHERE P.CODPROD SIMILAR TO '[0-9]+' AND NOT EXISTS (SELECT 1 FROM PRODUTO S"
                                  " WHERE S.CODPROD SIMILAR TO '[0-9]+'"
                                  " AND CAST(S.CODPROD AS INTEGER) = CAST(P.CODPROD AS INTEGER) + 1)"
                                  " ORDER BY P.CODPROD");
        q.Open();
        if (!q.IsEmpty())
            Codigo = TFuncoes::PreencherZerosEsquerda(q.FieldByName(QStringLiteral("PROXIMO")).AsString(), 6);
    } catch (const std::exception& e) {
        produto::Falhar(
            QStringLiteral("Ocorreu um erro ao tentar buscar o próximo código de produto disponível. Motivo: "), e);
    }
}

// "Filho" asks whether some other record names this code in its CODPRODBAIXA; "Pai" asks whether
// the product itself has that column filled. In the second case NULL and empty both count as not
// filled. A different Tipo is an error, not a "no".
bool TProdutoDaoImpl::VerificaProdutoBaixa(const QString& Codprod, const QString& Tipo)
{
    try {
        const QString tipo = Tipo.trimmed();
        TSQLQuery q(connection_);
        if (tipo == QLatin1String("Filho"))
            q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE CODPRODBAIXA = :CODPROD");
        else if (tipo == QLatin1String("Pai"))
            q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE CODPROD = :CODPROD"
                                      " AND COALESCE(CODPRODBAIXA, '') <> ''");
        else
            throw Exception(QStringLiteral("SQL não informado."));
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
        q.Open();
        return q.Fields(0).AsInteger() > 0;
    } catch (const std::exception& e) {
        produto::FalharComClasse({}, e);
    }
}

// Changes the ISS rate of products of type "S" and returns how many rows were changed. The group
// and subgroup narrow the update only when given; with both empty, all services get the new rate.
int TProdutoDaoImpl::AlteraAliquotaIssServicos(double Aliquota, const QString& CodGrupo,
                                              const QString& CodSubGrupo)
{
    TSQLQuery q(connection_);
    QString sql = QStringLiteral("UPDATE PRODUTO SET ALIQISS = :ALIQISS WHERE TIPOPROD = 'S'");
    if (!CodGrupo.isEmpty())
        sql += QStringLiteral(" AND CODGRUPO = :CODGRUPO");
    if (!CodSubGrupo.isEmpty())
        sql += QStringLiteral(" AND CODSUBGRUPO = :CODSUBGRUPO");
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("ALIQISS")).Value = Aliquota;
    // The conditions repeat those used while building the text, because a parameter can be set
    // only if the text names it.
    if (!CodGrupo.isEmpty())
        q.ParamByName(QStringLiteral("CODGRUPO")).Value = CodGrupo;
    if (!CodSubGrupo.isEmpty())
        q.ParamByName(QStringLiteral("CODSUBGRUPO")).Value = CodSubGrupo;
    q.ExecSQL();
    return q.RowsAffected();
}

bool TProdutoDaoImpl::MarcaEmUso(int IdMarca)
{
    // Zero stands for no brand, so it is never in use and needs no query; otherwise products
    // without a brand could be counted.
    if (IdMarca == 0)
        return false;
    try {
        TSQLQuery q(connection_);
        q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE ID_MARCA = :IDMARCA");
        q.ParamByName(QStringLiteral("IDMARCA")).SetAsInteger(IdMarca);
        q.Open();
        return q.Fields(0).AsInteger() > 0;
    } catch (const std::exception& e) {
        produto::FalharComClasse(
            QStringLiteral("Houve um erro ao verificar se a marca está sendo usada em algum produto.\r"), e);
    }
}

// Reads one numeric column chosen by the caller. It returns 0 for a blank argument and for an
// unknown product, so the caller cannot tell either from a price that is really zero.
double TProdutoDaoImpl::RetornaPrecoColuna(const QString& Codprod, const QString& Coluna)
{
    if (Codprod.trimmed().isEmpty() || Coluna.trimmed().isEmpty())
        return 0;
    try {
        // The column is the caller's: only a column of the table.
        const QString coluna = Coluna.trimmed().toUpper();
        // The name is placed in the SQL text, so it is accepted only if the table has such a
        // column.
        if (!connection_->ColunasDaTabela(Tabela()).contains(coluna))
            throw Exception(QStringLiteral("Campo %1 inexistente na tabela PRODUTO.").arg(Coluna));
        TSQLQuery q(connection_);
        q.SQL() << QStringLiteral(" SELECT ") + coluna + QStringLiteral(" FROM PRODUTO ")
                << QStringLiteral("  WHERE CODPROD = :CODPROD");
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
        q.Open();
        return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Falha consultar preço da multipla unidade do produto."), e);
    }
}

// An empty column list asks for all columns of the row.
QHash<QString, QVariant> TProdutoDaoImpl::ColunasDoProduto(const QString& Codprod)
{
    return ColunasDoProduto(Codprod, {});
}

// Returns the values keyed by column name in upper case; an unknown product gives an empty hash.
QHash<QString, QVariant> TProdutoDaoImpl::ColunasDoProduto(const QString& Codprod, const QStringList& Colunas)
{
    // The names go into the SQL text, so only plain upper-case identifiers pass: "PRECO2" is
    // accepted, "preco" and "P.PRECO" raise an exception. The check covers the form alone, and a
    // well-formed name the table lacks is left for the server to refuse.
    static const QRegularExpression nomeDeColuna(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    for (const QString& c : Colunas)
        if (!nomeDeColuna.match(c).hasMatch())
            throw Exception(QStringLiteral("Coluna de produto inválida: ") + c);
    QHash<QString, QVariant> valores;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODPROD = :C")
                   .arg(Colunas.isEmpty() ? QStringLiteral("*") : Colunas.join(QStringLiteral(", ")));
    q.ParamByName(QStringLiteral("C")).SetAsString(Codprod);
    q.Open();
    if (q.Eof())
        return valores;
    // If a name occurs twice in the result, the first value is kept.
    for (int i = 0; i < q.FieldCount(); ++i)
        if (!valores.contains(q.Fields(i).FieldName().toUpper()))
            valores.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    return valores;
}

// Runs on the connection it is given. Grade is written only when the product exists, so on false
// the caller's earlier value remains.
bool TProdutoDaoImpl::RetornaGrade(TCustomConnection* Conexao, const QString& CodProd, int& Grade)
{
    TQueryBdeDbExpress q(Conexao);
    q.SQL() << QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    if (q.IsEmpty())
        return false;
    Grade = q.FieldByName(QStringLiteral("GRADE")).AsInteger();
    return true;
}

void TProdutoDaoImpl::RetornaGrupoSubgrupo(TCustomConnection* Conexao, const QString& CodProd, QString& Grupo,
                                           QString& Subgrupo)
{
    TSQLQuery produto(Conexao);
    produto.SQL() << QStringLiteral("SELECT CODGRUPO, CODSUBGRUPO FROM PRODUTO WHERE CODPROD = :CODPROD");
    produto.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    produto.Open();
    Grupo = produto.FieldByName(QStringLiteral("CODGRUPO")).AsString();
    Subgrupo = produto.FieldByName(QStringLiteral("CODSUBGRUPO")).AsString();
}

QVariant TProdutoDaoImpl::PrecoProduto(const QString& Codprod)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT PRECO FROM PRODUTO WHERE CODPROD = :C"),
                            TCondicaoSQL({}, {{QStringLiteral("C"), Codprod}}));
    return db::PrimeiroValor(q);
}

// No value means that the product does not exist; a product whose type is blank still gives a
// value, an empty text.
std::optional<QString> TProdutoDaoImpl::TipoProduto(const QString& Codprod)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT TIPOPROD FROM PRODUTO WHERE CODPROD = :P"));
    q.ParamByName(QStringLiteral("P")).SetAsString(Codprod);
    q.Open();
    std::optional<QString> tipo;
    if (!q.IsEmpty())
        tipo = q.FieldByName(QStringLiteral("TIPOPROD")).AsString();
    // The query comes from Consulta rather than being local, so leaving the method would not close
    // it.
    q.Close();
    return tipo;
}

// Returns a product with just these six fields filled; even its code is unset. It serves for
// reading the tax codes and must not go to AtualizaProduto, which would write the unset fields
// too.
std::unique_ptr<TProduto> TProdutoDaoImpl::CodigosTributarios(const QString& Codprod)
{
    TSQLQuery p(connection_);
    p.SQL() << QStringLiteral("SELECT CODTRIBUT00, CODTRIBUT01, CODTRIBUT02, CODTRIBUT03, CODTRIBUTDIVERSOS, "
                              "TIPODIVERSOS FROM PRODUTO WHERE CODPROD = :P");
    p.ParamByName(QStringLiteral("P")).SetAsString(Codprod);
    p.Open();
    if (p.IsEmpty())
        return nullptr;
    const auto s = [&](const char* Campo) { return p.FieldByName(QString::fromLatin1(Campo)).AsString(); };
    auto produto = std::make_unique<TProduto>();
    produto->SetCodtribut00(s("CODTRIBUT00"));
    produto->SetCodtribut01(s("CODTRIBUT01"));
    produto->SetCodtribut02(s("CODTRIBUT02"));
    produto->SetCodtribut03(s("CODTRIBUT03"));
    produto->SetCodtributdiversos(s("CODTRIBUTDIVERSOS"));
    produto->SetTipodiversos(s("TIPODIVERSOS"));
    return produto;
}

// Gives 0 for an unknown product; RetornaGrade is the one to use where a missing product must be
// told apart.
int TProdutoDaoImpl::TipoGrade(const QString& Codprod)
{
    TSQLQuery p(connection_);
    p.SQL() << QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :P");
    p.ParamByName(QStringLiteral("P")).SetAsString(Codprod);
    p.Open();
    return p.IsEmpty() ? 0 : p.Fields(0).AsInteger();
}

// The first price goes to PRECO and the others to PRECO2, PRECO3 and PRECO4. All four are
// overwritten, so a price that is to stay must be passed with its present value. Returns the
// number of rows changed.
int TProdutoDaoImpl::AtualizaPrecos(TCustomConnection* Conexao, const QString& CodProd, const double (&Precos)[4])
{
    return db::ExecutarSql(Conexao,
                           QStringLiteral("UPDATE PRODUTO SET PRECO = :PRECO1, PRECO2 = :PRECO2, PRECO3 = :PRECO3, "
                                          "PRECO4 = :PRECO4 WHERE CODPROD = :CODPROD"),
                           {{QStringLiteral("PRECO1"), Precos[0]},
                            {QStringLiteral("PRECO2"), Precos[1]},
                            {QStringLiteral("PRECO3"), Precos[2]},
                            {QStringLiteral("PRECO4"), Precos[3]},
                            {QStringLiteral("CODPROD"), CodProd}});
}

// Detaches the location from all products that use it, storing an empty text and not NULL. The
// result is the number of products changed.
int TProdutoDaoImpl::RetiraLocal(TCustomConnection* Conexao, const QString& CodLocal)
{
    return db::ExecutarSql(Conexao, QStringLiteral("UPDATE PRODUTO SET CODLOCAL = '' WHERE CODLOCAL = :CODLOCAL"),
                           {{QStringLiteral("CODLOCAL"), CodLocal}});
}


// True with Registro at 0 means that the product exists without a registration, since NULL is read
// as 0. On false, Registro keeps the value the caller had put in it.
bool TProdutoDaoImpl::RetornaRegistroAnvisa(const QString& CodProd, double& Registro)
{
    TSQLQuery a(Conexao());
    a.SQL() << QStringLiteral("SELECT COALESCE(CODREGISTROANVISA, 0) FROM PRODUTO WHERE CODPROD = :P");
    a.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    a.Open();
    const bool existe = !a.IsEmpty();
    if (existe)
        Registro = a.Fields(0).AsFloat();
    a.Close();
    return existe;
}

// The invoice entry form's item rules (invoicing/entryform/items).
QString TProdutoDaoImpl::CodTipoProduto(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL().append(QStringLiteral("SELECT CODTIPOPRODUTO FROM PRODUTO WHERE CODPROD = :CODPROD"));
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.Open();
    // A missing product and a NULL column both end as an empty text.
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return QString();
    return q.Fields(0).Value().toString();
}

// Reads both values in one statement and returns no pair at all for an unknown product, so the
// caller can tell that from a product with blank columns.
std::optional<std::pair<QString, QString>> TProdutoDaoImpl::TipoEClassificacao(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL().append(QStringLiteral("SELECT TIPOPROD, CODCLASFIS FROM PRODUTO WHERE CODPROD = :CODPROD"));
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("TIPOPROD")).AsString(),
                          q.FieldByName(QStringLiteral("CODCLASFIS")).AsString());
}

// The type is tested inside the query, so a row comes back just for a service; an unknown product
// therefore answers false as well.
bool TProdutoDaoImpl::EhServico(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL().append(QStringLiteral("SELECT 1 FROM PRODUTO WHERE CODPROD = :CODPROD AND TIPOPROD = 'S'"));
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.Open();
    return !q.IsEmpty() && !q.Fields(0).IsNull() && q.Fields(0).Value().toBool();
}

// Unlike TipoGrade, keeps "not set" apart from zero: an unknown product or a NULL grade gives an
// empty text, a stored zero gives "0".
QString TProdutoDaoImpl::GradeTexto(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL().append(QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :CODPROD"));
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.Open();
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return QString();
    return q.Fields(0).Value().toString();
}

// --- the entry form's imports (importacao_*_dig_em_nf) ---------------------

QSet<QString> TProdutoDaoImpl::ServicosEntre(const QStringList& Codprods)
{
    // Each code gets a numbered parameter, so two codes make "IN (:P0, :P1)". The loop that sets
    // the values counts the same way, and the list needs at least one code.
    QStringList marcadores;
    for (qsizetype i = 0; i < Codprods.size(); ++i)
        marcadores << QStringLiteral(":P%1").arg(i);
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODPROD, TIPOPROD FROM PRODUTO WHERE CODPROD IN (%1)")
                   .arg(marcadores.join(QStringLiteral(", ")));
    for (qsizetype i = 0; i < Codprods.size(); ++i)
        q.ParamByName(QStringLiteral("P%1").arg(i)).Value = Codprods.at(i);
    QSet<QString> servicos;
    // Type and code are trimmed before use, so the set holds codes without padding and callers
    // should look them up trimmed. Codes without a product are simply absent, just like those that
    // are not services.
    for (q.Open(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("TIPOPROD")).Value().toString().trimmed() == QLatin1String("S"))
            servicos.insert(q.FieldByName(QStringLiteral("CODPROD")).Value().toString().trimmed());
    q.Close();
    return servicos;
}
