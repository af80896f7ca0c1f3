/*
 * Finds one product from a typed or stored code by running a chain of statements, from the most
 * specific setting to the loosest match, until one returns a row. RetornaProduto gathers the
 * parameters and session values into a Busca, the Sql methods build each statement from it, and
 * tentar binds, runs and reads it. A full result then passes through anexar, which loads prices,
 * units, special prices and the tax class with helper DAOs. The short form skips that and fills
 * just the columns of ColunasResumidas.
 */
#include "model/produto/produto_dao.h"

#include "access/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/impostos/clasfisc.h"
#include "model/impostos/clasfisc_dao.h"
#include "model/produto/precofilial_dao.h"
#include "model/produto/precosespeciais_dao.h"
#include "model/produto/produnid_dao.h"
#include "model/produto/produtodetalhe_dao.h"
#include "params/col_ordempesquisaproduto.h"
#include "params/ordempesquisaproduto.h"
#include "params/paracad.h"
#include "params/parafat.h"
#include "params/parametros_bo.h"
#include "params/parapesq.h"

#include <QMetaProperty>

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

QString listaResumida()
{
    // The table prefix is needed because the joined grade table has a CODPROD as well.
    QStringList c;
    for (const QString& n : ColunasResumidas)
        c << QStringLiteral("PRODUTO.") + n;
    return c.join(QStringLiteral(", "));
}

// tentar reads CODGRADEPESQUISA from every full result, so statements that find no particular
// grade must still supply it, as NULL.
const QString TodasAsColunas = QStringLiteral("PRODUTO.*, NULL AS CODGRADEPESQUISA");

// A typed value may be longer than the column it is compared with (a
// barcode against a product code): compared as text of its own size, it
// simply does not match instead of failing.
const QString Valor = QStringLiteral("CAST(:CODPROD AS VARCHAR(60))");

bool ehSim(const QString& Marca)
{
    // Exact match: an empty setting or a lower-case "s" counts as no.
    return Marca == QLatin1String("S");
}

// The columns of the short form, from one product into another.
void copiarResumo(const TProduto& De, TProduto& Para)
{
    const QMetaObject& mo = TProduto::staticMetaObject;
    // Columns are paired with properties by name, ignoring case. A name without a property is
    // passed over silently, and fields outside the list keep their defaults in the target.
    for (const QString& n : ColunasResumidas) {
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
            const QMetaProperty p = mo.property(i);
            if (QString::fromLatin1(p.name()).compare(n, Qt::CaseInsensitive) == 0) {
                p.writeOnGadget(&Para, p.readOnGadget(&De));
                break;
            }
        }
    }
}

std::unique_ptr<TProduto> produtoGenerico(const QString& Codigo)
{
    // RetornaProduto lets in only codes beginning with "P" or "S", so anything that is not "S"
    // here is a "P" code.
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
    QString codigo;
    QString codempresa;
    bool resumido = false;
    bool carregaDetalhe = false;
    // Makes tentarCampo skip the steps that search the product code.
    bool semBuscaPorCodigo = false;
    QString filialLogada;
    // "S" and "E" both restrict codes to a branch prefix, but each takes the prefix differently;
    // see tentar.
    QString codEmpresaProd;
    // Decides whether unit barcodes and units are looked up for a branch or without one.
    bool precoPorFilial = false;
    bool controleGrade = false;
};

// The connection is also kept here because the helper DAOs are built on it later, at first use.
TProdutoDaoImpl::TProdutoDaoImpl(TSQLConnection* Connection)
    : TDaoModelo(Connection, QStringLiteral("PRODUTO"), {QStringLiteral("CODPROD")}), connection_(Connection)
{
}

// Defined here, where the helper DAO types are complete; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
TProdutoDaoImpl::~TProdutoDaoImpl() = default;

QString TProdutoDaoImpl::filtroDaFilial(const Busca& b) const
{
    // The condition begins with And, so it can be appended only to a statement that already has a
    // Where. For any other setting it is empty, and tentar then binds no prefix.
    if (b.codEmpresaProd == QLatin1String("S") || b.codEmpresaProd == QLatin1String("E"))
        return QStringLiteral(" And (Produto.CodProd Like :FILIALPROD || '%')");
    return {};
}

QString TProdutoDaoImpl::colunasCompletas()
{
    QStringList c;
    // Lists columns taken from the model's mapping instead of PRODUTO.*, each prefixed with its
    // table.
    for (const db::ColunaModelo* col : Mapeamento().Gravaveis(connection_, QStringLiteral("PRODUTO")))
        c << QStringLiteral("PRODUTO.") + col->nomeMaiusculo;
    return c.join(QStringLiteral(", "));
}

QString TProdutoDaoImpl::SqlPorCodigo(const Busca& b, bool Resumido)
{
    return QStringLiteral("Select %1 From Produto Where Produto.CodProd = %2")
               .arg(Resumido ? listaResumida() : TodasAsColunas, Valor) +
           filtroDaFilial(b);
}

QString TProdutoDaoImpl::SqlPorCampo(const Busca& b, const QString& Campo, bool Resumido)
{
    // The column comes from the branch's settings: only a column of the table.
    const QString coluna = Campo.trimmed().toUpper();
    // The name becomes part of the SQL text, where it cannot be bound. An unknown column raises
    // and so ends the whole lookup instead of moving on to the next step.
    if (!connection_->ColunasDaTabela(QStringLiteral("PRODUTO")).contains(coluna))
        throw Exception(QStringLiteral("Campo de pesquisa de produto inexistente: ") + Campo);
    // The parentheses around the Or matter: the branch filter is appended with And and must apply
    // to both alternatives. The left join keeps products without grades findable by their own
    // column, and a product with several grades may come back in several rows, of which tentar
    // reads the first.
    const QString comGrade =
        QStringLiteral("Select %1 From Produto Left Join ProdGrade On (ProdGrade.CodProd = Produto.CodProd) "
                       "Where (ProdGrade.CodBarra = %2 Or Produto.%3 = %2)");
    QString sql;
    // The short form joins the grades whatever the grade setting says; the full form does so only
    // under grade control.
    if (Resumido)
        sql = comGrade.arg(listaResumida(), Valor, coluna);
    else if (b.controleGrade)
        sql = comGrade.arg(TodasAsColunas, Valor, coluna);
    else
        sql = QStringLiteral("Select %1, NULL AS CODGRADEPESQUISA From Produto Where Produto.%2 = %3")
                  .arg(colunasCompletas(), coluna, Valor);
    return sql + filtroDaFilial(b);
}

QString TProdutoDaoImpl::SqlPorCodigoBarrasGrade()
{
    // Product 000123 with grade AB is found by its grade barcode or by "000123AB". The branch
    // filter is not added here, so products of any prefix can match. Whole rows are selected even
    // for a short lookup; tentar then reduces them.
    return QStringLiteral("Select PRODUTO.*, PRODGRADE.CODGRADE AS CODGRADEPESQUISA From Produto "
                          "Inner Join ProdGrade On (ProdGrade.CodProd = Produto.CodProd) "
                          "Where UPPER(PRODGRADE.CODBARRA) = %1 "
                          "Or CAST((PRODGRADE.CODPROD || UPPER(PRODGRADE.CODGRADE)) AS VARCHAR(50)) = %1")
        .arg(Valor);
}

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
    // The setting holds a caption, compared exactly, accents included. A further searchable column
    // needs its caption added here, otherwise RetornaProduto passes over that key.
    if (chave == QStringLiteral("Código Produto"))
        return QStringLiteral("CODPROD");
    if (chave == QStringLiteral("Referência"))
        return QStringLiteral("REFERENCIA");
    if (chave == QStringLiteral("Referência Fabricante"))
        return QStringLiteral("REFFABRICANTE");
    return {};
}

std::unique_ptr<TProduto> TProdutoDaoImpl::tentar(const Busca& b, const QString& Sql, const QString& Procurado,
                                                  bool Resumido, const QString& CodEmpr)
{
    QList<QPair<QString, QVariant>> valores{{QStringLiteral("CODPROD"), Procurado}};
    // Not every statement names the branch parameters, so the SQL text itself decides which values
    // are bound. Renaming a parameter in a statement means renaming it here too.
    if (Sql.contains(QLatin1String(":FILIALPROD"))) {
        // For branch "01", setting "E" takes the second character, so codes starting with "1"
        // match; setting "S" takes the whole "01".
        valores.append({QStringLiteral("FILIALPROD"),
                        b.codEmpresaProd == QLatin1String("E") ? b.filialLogada.mid(1, 1) : b.filialLogada});
    }
    if (Sql.contains(QLatin1String(":CodEmpr")))
        valores.append({QStringLiteral("CodEmpr"), CodEmpr});
    TSQLQuery& q = Consulta(Sql, TCondicaoSQL({}, valores));
    q.Open();
    // q is only a reference, so leaving the scope does not close it; the found and the not-found
    // path each close it themselves.
    if (q.IsEmpty()) {
        q.Close();
        return nullptr;
    }
    auto produto = std::make_unique<TProduto>();
    if (Resumido) {
        // Read into a scratch product first, because the barcode steps return whole rows. Copying
        // just the short columns gives the same set of fields whichever step found the product.
        // Columns absent from the short select are ignored by the reader.
        TProduto lido;
        db::TLeitorModelo(Mapeamento(), q, db::ColunaAusente::Ignorar).Ler(&lido);
        copiarResumo(lido, *produto);
    } else {
        db::TLeitorModelo(Mapeamento(), q).Ler(produto.get());
        produto->SetCodGradePesquisa(q.FieldByName(QStringLiteral("CODGRADEPESQUISA")).AsString());
        // A product without a conversion of its own converts one to one.
        if (produto->GetFatorconversao() == 0)
            produto->SetFatorconversao(1);
        if (produto->GetMultdivide().isEmpty())
            produto->SetMultdivide(QStringLiteral("M"));
    }
    q.Close();
    // Runs after both kinds of reading, so that the loaded fields are already in place.
    produto->AtualizarTipoEstoque();
    return produto;
}

std::unique_ptr<TProduto> TProdutoDaoImpl::tentarCampo(const Busca& b, const QString& Campo, bool ComoCodigo)
{
    QString procurado = b.codigo;
    if (ComoCodigo) {
        // Product codes are searched with six positions: "123" becomes "000123", while a 13-digit
        // barcode is turned away without a query and left to the later steps.
        if (b.semBuscaPorCodigo || b.codigo.trimmed().size() > 6)
            return nullptr;
        procurado = TFuncoes::PreencherZerosEsquerda(b.codigo, 6);
    }
    return tentar(b, SqlPorCampo(b, Campo, b.resumido), procurado, b.resumido);
}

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
    if (const auto paracad = parametros->RetornaParacad())
        b.codEmpresaProd = paracad->GetCodempresaprod();
    if (const auto parafat = parametros->RetornaParafat()) {
        b.precoPorFilial = ehSim(parafat->GetPrecoporfilial());
        b.controleGrade = ehSim(parafat->GetControlegrade());
    }

    std::unique_ptr<TProduto> produto;
    // 1. The branch's search order, or the code alone.
    std::unique_ptr<TColOrdempesquisaproduto> ordem;
    // With SomenteCodigo, ordem stays null and the code search below runs. The flag narrows this
    // first step only; steps 2 to 5 still follow when it finds nothing.
    if (!SomenteCodigo)
        ordem = TOrdempesquisaprodutoDaoImpl(connection_).BuscaPorEmpresa(b.filialLogada);
    if (ordem) {
        for (int i = 0; i < ordem->Count() && !produto; ++i) {
            const QString campo = ordem->GetItem(i)->GetCampopesquisa();
            // This comparison is case-sensitive. A column spelled otherwise is still searched,
            // since SqlPorCampo ignores case, but the value is then not padded.
            produto = tentarCampo(b, campo, campo == QLatin1String("CodProd"));
        }
    } else {
        // Padding applies only to SomenteCodigo, "123" becoming "000123"; without a search order
        // the code is compared as typed.
        produto = tentar(b, SqlPorCodigo(b, Resumido),
                         SomenteCodigo ? TFuncoes::PreencherZerosEsquerda(Codigo, 6) : Codigo, Resumido);
    }
    // 2. The installation's search keys.
    for (int chave = 1; chave <= 3 && !produto; ++chave) {
        // An empty column means an unset or unknown key and skips to the next one.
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
        TSQLQuery& q = Consulta(QStringLiteral("Select First 1 ReferenciaAtual From RelacionaRefAnt "
                                               "Where ReferenciaAntiga = CAST(:REFANTIGA AS VARCHAR(60))"),
                                TCondicaoSQL({}, {{QStringLiteral("REFANTIGA"), Codigo}}));
        q.Open();
        // The reference is copied out before q is closed and the next statement is run.
        const QString atual = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("REFERENCIAATUAL")).AsString();
        q.Close();
        // A blank current reference is not searched, as it could match products that have none.
        if (!atual.trimmed().isEmpty())
            produto = tentar(b, SqlPorCampo(b, QStringLiteral("REFERENCIA"), false), atual, Resumido);
    }
    // 6. Nothing: the generic product of a "P" or "S" code.
    if (!produto) {
        // A generic product is returned before anexar, so it carries no prices, units or tax
        // class.
        if (SemProdutoGenerico)
            return nullptr;
        if (Codigo.startsWith(QLatin1Char('P')) || Codigo.startsWith(QLatin1Char('S')))
            return produtoGenerico(Codigo);
        return nullptr;
    }
    if (!Resumido)
        anexar(*produto, b);
    return produto;
}

void TProdutoDaoImpl::anexar(TProduto& Produto, const Busca& b)
{
    // Taken from the product found, because the searched text may have been a barcode or an old
    // reference.
    const QString codprod = Produto.GetCodprod();
    if (!b.codempresa.isEmpty()) {
        // Each helper DAO is created the first time it is needed and reused by later lookups on
        // this object.
        if (!precofilialDao_)
            precofilialDao_ = std::make_unique<TPrecofilialDaoImpl>(connection_);
        Produto.SetPrecofilial(precofilialDao_->RetornaPrecofilial(b.codempresa, codprod));
    }
    if (b.carregaDetalhe) {
        if (!detalheDao_)
            detalheDao_ = std::make_unique<TProdutodetalheDao>(connection_);
        Produto.SetProdutodetalhe(detalheDao_->RetornaProdutodetalhe(codprod));
    }
    if (!produnidDao_)
        produnidDao_ = std::make_unique<TProdunidDao>(connection_);
    // Units kept without branch may hold an empty or a NULL branch.
    Produto.SetProdunids(produnidDao_->RetornaProdunids(
        TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND COALESCE(CODEMPRESA, '') = :CODEMPRESA"),
                     {{QStringLiteral("CODPROD"), codprod},
                      {QStringLiteral("CODEMPRESA"), b.precoPorFilial ? b.codempresa : QString()}})));
    if (!precosEspeciaisDao_)
        precosEspeciaisDao_ = std::make_unique<TPrecosespeciaisDao>(connection_);
    // The session's movement date, not the clock, decides which special prices apply. Its time is
    // set to midnight so that a price whose final date is that same day, stored without a time,
    // still counts.
    const QDateTime dia(TSessao::getInstancia()->RetornaDataMovimento().date(), QTime(0, 0));
    // This filter brings its own Where, unlike the units filter above, which is a bare condition;
    // each DAO expects its own form.
    Produto.SetPrecosEspeciais(precosEspeciaisDao_->RetornaPrecosespeciais(
        TCondicaoSQL(QStringLiteral(" Where Codprod      = :CODPROD\r   And Datainicial <= :DIA\r   And Datafinal   >= :DIA\r"),
                     {{QStringLiteral("CODPROD"), codprod}, {QStringLiteral("DIA"), dia}})));
    // A product without a tax class code is left without the object, so users of a full product
    // must allow for that.
    if (!Produto.GetCodclasfis().isEmpty()) {
        if (!clasfiscDao_)
            clasfiscDao_ = std::make_unique<TClasfiscDao>(connection_);
        Produto.SetClasfisc(clasfiscDao_->RetornarClasfisc(Produto.GetCodclasfis()));
    }
}
