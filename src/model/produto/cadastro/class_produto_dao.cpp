/*
 * Finds products from a typed text and reads their grades, descriptions and photo. The static
 * entry points build a short-lived DAO and call its member methods, which share statements cached
 * by their text. The full search tries the installation's three keys, then the prefixed and plain
 * codes, then grade and unit barcodes, and stops at the first hit. A Busca carries the branch tie
 * and the answer being filled through those steps. The answer is an object even when nothing
 * matched, so callers test its product code.
 */
#include "model/produto/cadastro/class_produto_dao.h"

#include "refdata/filiais/filiais.h"
#include "access/sessao/sessao.h"
#include "core/db/custom_connection.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/produto/cadastro/imagens/prodimg_dao.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/gerais/parapesq.h"

#include <QImage>
#include <QSet>

namespace classproduto {

namespace {

// Typed texts are compared as texts of their own size: a text longer than
// the column simply does not match instead of failing. Longer than this,
// no column of the lookup could match it.
const int kTamanhoMaximoTexto = 250;
const QString kTexto = QStringLiteral("Cast(:TEXTO As Varchar(250))");

// The columns preencher reads by name. Taking one out breaks each search that fills its answer
// through it.
const QString kColunasProduto =
    QStringLiteral("Produto.CodProd, Produto.Descricao, Produto.Referencia, Produto.RefFabricante, "
                   "Produto.UnidadeEnt, Produto.UnidadeSaida, Produto.Ativo, Produto.ProdBloqueado, "
                   "Produto.TipoProd");

// Shown for a grade without a description, including the 0000 that stands in for a product with no
// grade rows.
const QString kGradePadrao = QStringLiteral("GRADE PADRÃO");

// A composite grade's barcode.
const QString kClassProdutoCodBarraGrade =
    QStringLiteral("Select CodBarra From ProdGrade Where CodProd = :CODPROD And CodGrade = :CODGRADE");

}  // namespace

// ---------------------------------------------------------------------------

TClassDAO::TClassDAO(TCustomConnection* Conexao)
    : conexao_(Conexao), temEcommerce_(!Conexao->ColunasDaTabela(QStringLiteral("ECOM_PRODUTO_FILHO")).isEmpty())
{
}

TClassDAO::~TClassDAO() = default;

// Gives the statement for this exact text, created on first use and kept for the life of the DAO.
// It comes back closed, ready for new parameters, so asking for the same text again while its rows
// are still being read ends that reading. Values belong in parameters: one glued into the text
// would add a new cached statement for each value.
TSQLQuery& TClassDAO::Consulta(const QString& Texto)
{
    auto& q = consultas_[Texto];
    if (!q) {
        q = std::make_unique<TSQLQuery>(conexao_);
        q->SQL().append(Texto);
    }
    q->Close();
    return *q;
}

// ---------------------------------------------------------------------------

TClassParaPesq::TClassParaPesq(TCustomConnection* Conexao) : TClassDAO(Conexao)
{
    // Without search settings the keys keep the values they were declared with.
    const auto parapesq = TParametrosBO::getInstancia()->BuscaParapesq();
    if (!parapesq)
        return;
    Chave1 = TipoDaChave(parapesq->GetChave1());
    Chave2 = TipoDaChave(parapesq->GetChave2());
    Chave3 = TipoDaChave(parapesq->GetChave3());
}

// Turns a key's caption from the settings into a key number. The exact captions are tested before
// the "Ref" prefix, or "Referência Fabricante" would be taken for the plain reference. The prefix
// then catches other spellings: "Referencia" without its accent gives ChaveReferencia. A caption
// nothing recognises gives ChaveDesconhecida, which pesquisaPorChave treats as a code search
// without the branch tie.
int TClassParaPesq::TipoDaChave(const QString& Legenda)
{
    if (Legenda == QStringLiteral("Código Produto"))
        return ChaveCodigo;
    if (Legenda == QStringLiteral("Referência"))
        return ChaveReferencia;
    if (Legenda == QStringLiteral("Referência Fabricante"))
        return ChaveReferenciaFabricante;
    if (Legenda.left(3) == QLatin1String("Ref"))
        return ChaveReferencia;
    return ChaveDesconhecida;
}

// ---------------------------------------------------------------------------

// One PesquisaProduto call: how codes are tied to the logged branch and
// the answer being filled.
struct TClassProdutoDAO::Busca {
    // 0 no tie, 1 the branch's two characters, 3 its second character.
    int modo = 0;
    QString filialLogada;
    TClassProdutoBaseComGrade* produto = nullptr;
};

TClassProdutoDAO::TClassProdutoDAO(TCustomConnection* Conexao) : TClassDAO(Conexao) {}

TClassProdutoDAO::~TClassProdutoDAO() = default;

std::unique_ptr<TClassProdutoBaseComGrade> TClassProdutoDAO::PesquisaProduto(TCustomConnection* Conexao,
                                                                            const QString& Codigo,
                                                                            bool SemBuscaPorCodigo, bool SemEmpresa)
{
    return TClassProdutoDAO(Conexao).pesquisaProduto(Codigo, SemBuscaPorCodigo, SemEmpresa);
}

std::unique_ptr<TClassProdutoBaseComGrade> TClassProdutoDAO::RetornaProdutoPorCodigo(TCustomConnection* Conexao,
                                                                                    const QString& Codigo)
{
    // Goes by the code alone: neither the search keys nor the branch tie of PesquisaProduto apply.
    return TClassProdutoDAO(Conexao).retornaProdutoPorCodigo(Codigo);
}

std::unique_ptr<TColGrade> TClassProdutoDAO::RetornaGrades(TCustomConnection* Conexao, const QString& Codprod)
{
    // Grade names come from the register here, not from the e-commerce variants, though the
    // variants' order is still used where the database has them.
    return TClassProdutoDAO(Conexao).ListaGrades(Codprod, false);
}

int TClassProdutoDAO::RetornaTipoGrade(TCustomConnection* Conexao, const QString& Codprod)
{
    // The DAO needs a name because q belongs to it; with a temporary, the reference would outlive
    // its statement.
    TClassProdutoDAO dao(Conexao);
    TSQLQuery& q = dao.Consulta(QStringLiteral("Select Grade From Produto Where CodProd = :CODPROD"));
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.Open();
    // An unknown product answers 0, the same value ListaGrades uses for a product whose grade kind
    // is null.
    const int tipo = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return tipo;
}

void TClassProdutoDAO::RetornaDescricao(TCustomConnection* Conexao, const QString& Codprod, QString& Descricao)
{
    Descricao = TClassProdutoDAO(Conexao).primeiroTexto(
        QStringLiteral("Select Descricao From Produto Where CodProd = :CODPROD"), Codprod.trimmed());
}

void TClassProdutoDAO::RetornaCodigoNCM(TCustomConnection* Conexao, const QString& Codprod, QString& CodigoNCM)
{
    // The inner join drops a product without a fiscal class, so that case, an unknown product and
    // a null NCM code all end as an empty text.
    CodigoNCM = TClassProdutoDAO(Conexao).primeiroTexto(
        QStringLiteral("Select Coalesce(ClasFisc.CodigoNCM, '') From Produto "
                       "Inner Join ClasFisc On (ClasFisc.CodClasFis = Produto.CodClasFis) "
                       "Where Produto.CodProd = :CODPROD"),
        Codprod);
}

void TClassProdutoDAO::RetornaCodigoNBS(TCustomConnection* Conexao, const QString& Codprod, QString& CodigoNBS)
{
    CodigoNBS = TClassProdutoDAO(Conexao).primeiroTexto(
        QStringLiteral("Select Coalesce(CodigoNBS, '') From ProdutoDetalhe Where CodProd = :CODPROD"), Codprod);
}

void TClassProdutoDAO::RetornaReferenciaAtual(TCustomConnection* Conexao, const QString& Referencia,
                                              QString& ReferenciaAtual)
{
    // The caller's current value goes in as the fallback. It survives only when the reference is
    // too long to look up; a reference with no successor empties it.
    ReferenciaAtual = TClassProdutoDAO(Conexao).referenciaAtual(Referencia, ReferenciaAtual);
}

void TClassProdutoDAO::RetornaCodBarraGrade(TCustomConnection* Conexao, const QString& Codprod,
                                            const QString& Codgrade, QString& CodBarra)
{
    CodBarra = TClassProdutoDAO(Conexao).primeiroTexto(kClassProdutoCodBarraGrade, Codprod, Codgrade);
}

// Runs a one-column query and returns its first row's text, or an empty one without rows. The
// statement must name :CODPROD; :CODGRADE is optional and is bound only where the text contains
// it, so queries by product alone can share this method.
QString TClassProdutoDAO::primeiroTexto(const QString& Sql, const QString& Codprod, const QString& Codgrade)
{
    TSQLQuery& q = Consulta(Sql);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    if (Sql.contains(QLatin1String(":CODGRADE")))
        q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(Codgrade);
    q.Open();
    const QString texto = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return texto;
}

// Follows an old reference to the one that replaced it. The join accepts the new reference only if
// a product carries it, so a leftover relation leads nowhere and gives an empty text.
QString TClassProdutoDAO::referenciaAtual(const QString& Referencia, const QString& Anterior)
{
    // The statement casts the parameter to 20 characters, so a longer text is answered here
    // without reaching the database.
    if (Referencia.size() > 20)
        return Anterior;
    TSQLQuery& q = Consulta(QStringLiteral("Select First 1 R.ReferenciaAtual From RelacionaRefAnt R "
                                           "Inner Join Produto On (Produto.Referencia = R.ReferenciaAtual) "
                                           "Where R.ReferenciaAntiga = Cast(:REFERENCIA As Varchar(20))"));
    q.ParamByName(QStringLiteral("REFERENCIA")).SetAsString(Referencia);
    q.Open();
    const QString atual = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return atual;
}

// --- The searches ------------------------------------------------------------

QString TClassProdutoDAO::filtro(const Busca& b, bool ComFiltro) const
{
    // Modes 0 and 2 add no condition. The other two share one text and differ only in the prefix
    // that abrir binds to it.
    if (!ComFiltro || (b.modo != 1 && b.modo != 3))
        return {};
    return QStringLiteral(" And (Produto.CodProd Like :FILIALPROD || '%')");
}

// Completes and opens a search statement. Sql must hold a %1 where the branch condition goes; it
// is replaced by that condition or by nothing, so the tied and untied forms are cached as separate
// statements. The query comes back open on its first row, and the caller has to close it after
// reading.
TSQLQuery& TClassProdutoDAO::abrir(const Busca& b, const QString& Sql, const QString& Texto, bool ComFiltro)
{
    const QString texto = Sql.arg(filtro(b, ComFiltro));
    TSQLQuery& q = Consulta(texto);
    q.ParamByName(QStringLiteral("TEXTO")).SetAsString(Texto);
    // With branch 01 logged in, mode 1 binds 01 and keeps codes such as 010023, while mode 3 binds
    // 1 and keeps codes such as 100023.
    if (texto.contains(QLatin1String(":FILIALPROD")))
        q.ParamByName(QStringLiteral("FILIALPROD")).SetAsString(b.modo == 3 ? b.filialLogada.mid(1, 1) : b.filialLogada);
    // Only the unit barcode search has this parameter, and only with prices kept per branch.
    if (texto.contains(QLatin1String(":CODEMPRESA")))
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(TSessao::getInstancia()->RetornaFilial()->GetCodempresa());
    q.Open();
    return q;
}

// Copies the current row into the answer. ColunaReferencia names the column that matched, so
// Referencia receives the manufacturer's reference or the barcode when one of those was searched.
// Encontrado is left alone: pesquisaProduto sets it for hits by key.
void TClassProdutoDAO::preencher(TClassProdutoBase& Produto, TSQLQuery& Q, const QString& ColunaReferencia,
                                 int Tipo)
{
    Produto.SetCodprod(Q.FieldByName(QStringLiteral("CODPROD")).AsString());
    Produto.Descricao = Q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    Produto.Referencia = Q.FieldByName(ColunaReferencia).AsString();
    Produto.UnidadeEnt = Q.FieldByName(QStringLiteral("UNIDADEENT")).AsString();
    Produto.UnidadeSaida = Q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString();
    Produto.Ativo = MarcaSim(Q.FieldByName(QStringLiteral("ATIVO")).AsString());
    Produto.ProdBloqueado = MarcaSim(Q.FieldByName(QStringLiteral("PRODBLOQUEADO")).AsString());
    Produto.TipoProd = Q.FieldByName(QStringLiteral("TIPOPROD")).AsString();
    Produto.TipoPesquisa = Tipo;
}

// Searches by product code after padding it, so "123" looks for 000123. ComFiltro decides whether
// the branch tie applies; the callers that pass false search the codes of all branches.
bool TClassProdutoDAO::pesquisaPorCodigo(Busca& b, const QString& Texto, bool ComFiltro)
{
    const QString texto = Texto.toUpper();
    // Longer texts are turned away before padding, which keeps only the last six characters:
    // 1234567 would otherwise find product 234567.
    if (texto.trimmed().isEmpty() || texto.size() > 6)
        return false;
    TSQLQuery& q = abrir(b,
                         QStringLiteral("Select ") + kColunasProduto +
                             QStringLiteral(" From Produto Where Upper(Produto.CodProd) = ") + kTexto +
                             QStringLiteral("%1"),
                         FStrZero(texto, 6), ComFiltro);
    const bool achou = !q.IsEmpty();
    if (achou)
        preencher(*b.produto, q, QStringLiteral("REFERENCIA"), TClassProdutoBase::PesquisaCodigo);
    q.Close();
    return achou;
}

// Searches one text column for an exact match, ignoring case. Coluna becomes part of the SQL and
// also names the field copied to Referencia, so it must be a fixed column name from the code,
// never typed text.
bool TClassProdutoDAO::pesquisaPorColuna(Busca& b, const QString& Coluna, const QString& Texto, int Tipo)
{
    const QString texto = Texto.toUpper();
    if (texto.trimmed().isEmpty() || texto.size() > kTamanhoMaximoTexto)
        return false;
    // Several products may share a reference and only the first row is used, so the descending
    // order on Ativo decides which product wins.
    TSQLQuery& q = abrir(b,
                         QStringLiteral("Select ") + kColunasProduto + QStringLiteral(" From Produto Where Upper(Produto.") +
                             Coluna + QStringLiteral(") = ") + kTexto + QStringLiteral("%1  Order By Produto.Ativo Desc"),
                         texto, true);
    const bool achou = !q.IsEmpty();
    if (achou)
        preencher(*b.produto, q, Coluna, Tipo);
    q.Close();
    return achou;
}

// Runs the search a configured key stands for. The code and both reference searches respect the
// branch tie; the default case, reached by an unrecognised caption, searches by code without it.
bool TClassProdutoDAO::pesquisaPorChave(Busca& b, int Chave, const QString& Texto)
{
    switch (Chave) {
    case TClassParaPesq::ChaveCodigo:
        return pesquisaPorCodigo(b, Texto, true);
    case TClassParaPesq::ChaveReferencia:
        return pesquisaPorColuna(b, QStringLiteral("REFERENCIA"), Texto, TClassProdutoBase::PesquisaReferencia);
    case TClassParaPesq::ChaveReferenciaFabricante:
        // A text over 20 characters skips this search quietly and the next key gets its turn.
        if (Texto.size() > 20)
            return false;
        return pesquisaPorColuna(b, QStringLiteral("REFFABRICANTE"), Texto,
                                 TClassProdutoBase::PesquisaReferenciaFabricante);
    default:
        return pesquisaPorCodigo(b, Texto, false);
    }
}

// Lets codes that start with P or S be typed short: "p12" becomes P00012. The ordinary code search
// would pad the same text in front of the letter, giving 000P12. Six characters are already a full
// code, hence the limit of five. The branch tie is not applied, as the first character is the
// letter and not part of a branch number.
bool TClassProdutoDAO::pesquisaCodigoPrefixado(Busca& b, const QString& Texto)
{
    const QString texto = Texto.toUpper();
    if (texto.size() > 5 || !(texto.startsWith(QLatin1Char('P')) || texto.startsWith(QLatin1Char('S'))))
        return false;
    return pesquisaPorCodigo(b, texto.left(1) + FStrZero(texto.mid(1), 5), false);
}

// Finds one grade of a product by its barcode, or by product and grade code written together:
// 0001230102 is grade 0102 of product 000123. A hit adds that grade to the answer's list, which no
// other search step does, so a filled list tells the caller that a precise grade was identified.
bool TClassProdutoDAO::pesquisaCodBarraGrade(Busca& b, const QString& Texto)
{
    const QString texto = Texto.toUpper();
    if (texto.trimmed().isEmpty())
        return false;
    // Product codes are digits or upper-case letters: only the grade code
    // needs upper-casing, the form the index of product and grade codes has.
    const QString condicao =
        QStringLiteral("(Upper(ProdGrade.CodBarra) = %1 "
                       "Or Cast((ProdGrade.CodProd || Upper(ProdGrade.CodGrade)) As Varchar(50)) = %1)")
            .arg(kTexto);
    // The two halves differ in where the grade's name comes from. Kinds 1 and 2 read it from
    // Grade; kind 3 joins two SubGrade names, so 0102 takes 01 from division 1 and 02 from
    // division 2. The condition has its own %1 already filled in, and the one left in each half is
    // the place for abrir's branch condition, which must appear in both.
    const QString sql =
        QStringLiteral("Select ProdGrade.CodProd, ProdGrade.CodGrade, Produto.Descricao As DescricaoProduto, "
                       "Cast(Grade.Descricao As Varchar(40)) As Descricao, ProdGrade.CodBarra, ProdGrade.Ativa, "
                       "Produto.TipoProd From ProdGrade "
                       "Inner Join Produto On (Produto.CodProd = ProdGrade.CodProd) "
                       "Inner Join Grade On (Grade.CodGrade = ProdGrade.CodGrade) "
                       "Where Produto.Grade In (1, 2) And ") +
        condicao +
        QStringLiteral("%1 Union "
                       "Select ProdGrade.CodProd, ProdGrade.CodGrade, Produto.Descricao As DescricaoProduto, "
                       "Cast(SubGrade1.DescSubGrade || '-' || SubGrade2.DescSubGrade As Varchar(40)) As Descricao, "
                       "ProdGrade.CodBarra, ProdGrade.Ativa, Produto.TipoProd From ProdGrade "
                       "Inner Join Produto On (Produto.CodProd = ProdGrade.CodProd) "
                       "Inner Join SubGrade SubGrade1 On (SubGrade1.CodSubGrade = Substring(ProdGrade.CodGrade From 1 For 2) "
                       "And SubGrade1.TipoDivisao = 1) "
                       "Inner Join SubGrade SubGrade2 On (SubGrade2.CodSubGrade = Substring(ProdGrade.CodGrade From 3 For 2) "
                       "And SubGrade2.TipoDivisao = 2) "
                       "Where Produto.Grade = 3 And ") +
        condicao + QStringLiteral("%1");
    TSQLQuery& q = abrir(b, sql, texto, true);
    const bool achou = !q.IsEmpty();
    if (achou) {
        TClassProdutoBaseComGrade& p = *b.produto;
        // The answer is filled by hand because the columns differ from those of preencher. Ativo
        // is the grade's own flag rather than the product's, Referencia takes the barcode, and
        // TipoPesquisa, the units and ProdBloqueado keep their initial values.
        p.Encontrado = true;
        p.SetCodprod(q.FieldByName(QStringLiteral("CODPROD")).AsString());
        p.Descricao = q.FieldByName(QStringLiteral("DESCRICAOPRODUTO")).AsString();
        p.Referencia = q.FieldByName(QStringLiteral("CODBARRA")).AsString();
        p.Ativo = MarcaSim(q.FieldByName(QStringLiteral("ATIVA")).AsString());
        p.TipoProd = q.FieldByName(QStringLiteral("TIPOPROD")).AsString();
        auto* grade = new TClassGrade;
        grade->SetCodgrade(q.FieldByName(QStringLiteral("CODGRADE")).AsString());
        grade->SetDescricao(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        p.Grades->Add(grade);
    }
    q.Close();
    return achou;
}

// Finds a product by the barcode of one of its units. It is the last search tried, and its result
// shows only in the filled answer, as pesquisaProduto ignores the returned value.
bool TClassProdutoDAO::pesquisaCodBarraUnidade(Busca& b, const QString& Texto)
{
    const QString texto = Texto.toUpper();
    if (texto.trimmed().isEmpty())
        return false;
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Missing billing settings count as prices not kept per branch. The choice changes the
    // statement's text, so abrir binds the company only when it is needed.
    const bool porFilial = parafat && parafat->GetPrecoporfilial() == QLatin1String("S");
    TSQLQuery& q = abrir(b,
                         QStringLiteral("Select ") + kColunasProduto +
                             // Only products with a unit can match: the server starts from
                             // the barcode's index.
                             QStringLiteral(", Produnid.CodBarra From Produto "
                                            "Inner Join Produnid On (Produnid.CodProd = Produto.CodProd) "
                                            "Where Upper(Produnid.CodBarra) = ") +
                             kTexto +
                             (porFilial ? QStringLiteral(" And Produnid.CodEmpresa = :CODEMPRESA")
                                        : QStringLiteral(" And Produnid.Codempresa = '' ")) +
                             QStringLiteral("%1 Order By Produto.Ativo Desc"),
                         texto, true);
    const bool achou = !q.IsEmpty();
    if (achou)
        preencher(*b.produto, q, QStringLiteral("CODBARRA"), TClassProdutoBase::PesquisaCodBarraUnidade);
    q.Close();
    return achou;
}

// Codigo is taken by value because the key searches replace it with the current reference and
// upper-case it.
std::unique_ptr<TClassProdutoBaseComGrade> TClassProdutoDAO::pesquisaProduto(QString Codigo, bool SemBuscaPorCodigo,
                                                                             bool SemEmpresa)
{
    auto resultado = std::make_unique<TClassProdutoBaseComGrade>();
    // Only a truly empty text stops here. One made of blanks goes on, but each search turns it
    // away before opening a query on products.
    if (Codigo.isEmpty())
        return resultado;
    // Kept aside for the barcode searches, which must see what was typed and not the replaced
    // reference.
    const QString digitado = Codigo;
    Busca b;
    b.produto = resultado.get();
    b.filialLogada = ValoresLogin().FilialLogada;
    if (!SemEmpresa) {
        const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
        // Without register settings the tie stays empty and the mode stays 0, so no branch
        // condition is added.
        const QString vinculo = paracad ? paracad->GetCodempresaprod() : QString();
        if (vinculo == QLatin1String("S"))
            b.modo = 1;
        else if (vinculo == QLatin1String("M"))
            b.modo = 2;
        else if (vinculo == QLatin1String("E"))
            b.modo = 3;
    }

    // The installation's search keys, the text of an old reference turned
    // into the current one where a key searches references.
    const auto pesquisaPorChaves = [&]() -> bool {
        if (Codigo.trimmed().isEmpty())
            return false;
        // Looked up once, before any key runs; it stays empty when the text is no old reference or
        // is over 20 characters.
        const QString atual = referenciaAtual(Codigo, {}).trimmed();
        TClassParaPesq chaves(Conexao());
        int chave1 = chaves.Chave1, chave2 = chaves.Chave2, chave3 = chaves.Chave3;
        // The replacement applies to the text itself, so it also reaches the later keys and the
        // code searches after them. The configured keys are tested here, before SemBuscaPorCodigo
        // puts the fixed ones in their place.
        if ((chave1 == TClassParaPesq::ChaveReferencia || chave2 == TClassParaPesq::ChaveReferencia) &&
            !atual.isEmpty())
            Codigo = atual;
        Codigo = Codigo.toUpper();
        // The fixed order is reference, then manufacturer's reference. The first key is set to the
        // code but never run, because the next search is skipped under SemBuscaPorCodigo.
        if (SemBuscaPorCodigo) {
            chave1 = TClassParaPesq::ChaveCodigo;
            chave2 = TClassParaPesq::ChaveReferencia;
            chave3 = TClassParaPesq::ChaveReferenciaFabricante;
        }
        resultado->Encontrado = false;
        if (!SemBuscaPorCodigo && pesquisaPorChave(b, chave1, Codigo))
            return resultado->Encontrado = true;
        if (chave1 == TClassParaPesq::ChaveReferenciaFabricante && chave2 == TClassParaPesq::ChaveReferencia &&
            !atual.isEmpty())
            Codigo = atual;
        if (pesquisaPorChave(b, chave2, Codigo))
            return resultado->Encontrado = true;
        // Reached only after the first two keys failed with the text they had; a third key on
        // references then tries the current one.
        if ((chave3 == TClassParaPesq::ChaveReferencia || chave3 == TClassParaPesq::ChaveReferenciaFabricante) &&
            !atual.isEmpty())
            Codigo = atual;
        if (pesquisaPorChave(b, chave3, Codigo))
            return resultado->Encontrado = true;
        // A hit here or in the plain code search below leaves Encontrado false, so the product
        // code, not that flag, shows whether something was found.
        if (pesquisaCodigoPrefixado(b, Codigo))
            return true;
        return !SemBuscaPorCodigo && pesquisaPorCodigo(b, Codigo, true);
    };

    // Barcodes are tried only when the keys and codes find nothing, so a text that is both a
    // reference and a barcode resolves to the reference. The grade barcode goes first, as it
    // identifies the product more narrowly than a unit's does.
    if (!pesquisaPorChaves()) {
        const QString barras = digitado.left(20);
        if (!pesquisaCodBarraGrade(b, barras))
            pesquisaCodBarraUnidade(b, barras);
    }
    return resultado;
}

// Fills the code, description, both flags and the kind of product; the reference, the units,
// TipoPesquisa and Encontrado keep their initial values. A blank code returns the empty answer
// without a query.
std::unique_ptr<TClassProdutoBaseComGrade> TClassProdutoDAO::retornaProdutoPorCodigo(const QString& Codigo)
{
    auto resultado = std::make_unique<TClassProdutoBaseComGrade>();
    const QString codigo = Codigo.trimmed().toUpper();
    if (codigo.isEmpty())
        return resultado;
    TSQLQuery& q = Consulta(QStringLiteral("Select ") + kColunasProduto +
                            QStringLiteral(" From Produto Where Upper(Produto.CodProd) = ") + kTexto);
    q.ParamByName(QStringLiteral("TEXTO")).SetAsString(FStrZero(codigo, 6));
    q.Open();
    if (!q.IsEmpty()) {
        resultado->SetCodprod(q.FieldByName(QStringLiteral("CODPROD")).AsString());
        resultado->Descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        resultado->Ativo = MarcaSim(q.FieldByName(QStringLiteral("ATIVO")).AsString());
        resultado->ProdBloqueado = MarcaSim(q.FieldByName(QStringLiteral("PRODBLOQUEADO")).AsString());
        resultado->TipoProd = q.FieldByName(QStringLiteral("TIPOPROD")).AsString();
    }
    q.Close();
    return resultado;
}

// --- Grades ----------------------------------------------------------------------

std::unique_ptr<TColGrade> TClassProdutoDAO::ListaGrades(const QString& Codprod, bool Ecommerce)
{
    // The variant of a grade: its SKU (or e-commerce code) carries the grade
    // code in characters 7 to 10. Where the database keeps no e-commerce
    // variants, the grades are named as the grade register names them.
    const QString variante =
        QStringLiteral(" Left Join Ecom_Produto_Filho F On (F.Codprod_Kxe = %1 "
                       "And (Trim(Substring(F.Cod_Sku From 7 For 4)) = ProdGrade.CodGrade "
                       "Or Trim(Substring(F.Codprod_Ecom From 7 For 4)) = ProdGrade.CodGrade))");
    // The outer joins below keep a product without grades: it gives one row with code 0000 and
    // this default name. An unknown product gives no row, and so an empty list.
    QString descricao = QStringLiteral("Coalesce(Grade.Descricao, '%1')").arg(kGradePadrao);
    QString juncoes;
    QString ordem;
    // The variant's name comes first: its colour description when the parent's
    // Equivalencia_GradeComum is 0, otherwise its SKU description, also when there is no parent
    // row. A blank name falls back to the grade register, then to the standard name.
    if (Ecommerce && TemEcommerce()) {
        descricao = QStringLiteral("Coalesce(Nullif(Trim(Case When P.Equivalencia_GradeComum = 0 "
                                   "Then F.Descricao_Cor Else F.Descricao_Sku End), ''), Grade.Descricao, '%1')")
                        .arg(kGradePadrao);
        juncoes = variante.arg(QStringLiteral("ProdGrade.CodProd")) +
                  QStringLiteral(" Left Join Ecom_Produto_Pai P On (P.Codprod_Kxe = Produto.CodProd)");
        ordem = QStringLiteral(" Order By F.Ordem");
    } else if (!Ecommerce && TemEcommerce()) {
        // The variants are joined only to sort by their order; the names still come from the grade
        // register.
        juncoes = variante.arg(QStringLiteral("Produto.CodProd"));
        ordem = QStringLiteral(" Order By F.Ordem");
    }
    TSQLQuery& q = Consulta(
        QStringLiteral("Select Produto.CodProd, ProdGrade.CodBarra, Coalesce(ProdGrade.CodGrade, '0000') As CodGrade, "
                       "%1 As Grade, Coalesce(Produto.Grade, 0) As TipoGrade From Produto "
                       "Left Join ProdGrade On (ProdGrade.CodProd = Produto.CodProd) "
                       "Left Join Grade On (Grade.CodGrade = ProdGrade.CodGrade)%2 "
                       "Where Produto.CodProd = :CODPROD%3")
            .arg(descricao, juncoes, ordem));
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.Open();
    struct Linha {
        QString codgrade, descricao, codbarra;
        int tipo;
    };
    // The rows are copied out so that this statement is closed before the composite grades below
    // run further queries.
    QList<Linha> linhas;
    for (; !q.Eof(); q.Next())
        linhas.append({q.FieldByName(QStringLiteral("CODGRADE")).AsString(),
                       q.FieldByName(QStringLiteral("GRADE")).AsString(),
                       q.FieldByName(QStringLiteral("CODBARRA")).AsString(),
                       q.FieldByName(QStringLiteral("TIPOGRADE")).AsInteger()});
    q.Close();

    auto lista = std::make_unique<TColGrade>();
    for (const Linha& l : linhas) {
        auto* grade = new TClassGrade;
        grade->SetCodgrade(l.codgrade);
        grade->SetTipoGrade(l.tipo);
        // Kind 3 is the composite grade, whose name is built from its two halves; the name and
        // barcode of the row just read are not used for it.
        if (l.tipo == 3) {
            // On this DAO's statement, prepared once for every grade.
            grade->SetCodBarra(primeiroTexto(kClassProdutoCodBarraGrade, Codprod, l.codgrade));
            grade->SetDescricao(descricaoComposta(Codprod, l.codgrade, Ecommerce && TemEcommerce()));
        } else {
            grade->SetDescricao(l.descricao);
            grade->SetCodBarra(l.codbarra);
        }
        lista->Add(grade);
    }
    return lista;
}

// Builds a composite grade's name from its code: 0102 reads subgrade 01 of division 1 and 02 of
// division 2 and joins the names with a blank. Ecommerce may be true only where the variant tables
// exist, since the statement then joins them.
QString TClassProdutoDAO::descricaoComposta(const QString& Codprod, const QString& Codgrade, bool Ecommerce)
{
    // The first division's name, then the second's.
    QString nome = QStringLiteral("S.DescSubGrade");
    QString juncoes;
    if (Ecommerce) {
        // %1 is the division's number: the division the parent marks as colour takes the colour
        // description, the other the SKU description, and a blank one falls back to the subgrade's
        // name.
        nome = QStringLiteral("Coalesce(Nullif(Trim(Case When P.Tipo_Div_GradeComposta_Cor = %1 "
                              "Then F.Descricao_Cor Else F.Descricao_Sku End), ''), S.DescSubGrade)");
        juncoes = QStringLiteral(" Left Join Ecom_Produto_Filho F On (F.Codprod_Kxe = :CODPROD "
                                 "And Substring(F.Cod_Sku From 7 For 4) = :CODGRADE) "
                                 "Left Join Ecom_Produto_Pai P On (P.Codprod_Kxe = :CODPROD)");
    }
    const QString parte = QStringLiteral("Select %1 As Descricao, %2 As Divisao From SubGrade S%3 "
                                         "Where S.CodSubGrade = :COD%2 And S.TipoDivisao = %2");
    // One template serves both halves: with 2 in place of %2 it reads :COD2 and TipoDivisao = 2.
    // Sorting by the second column, the division, puts the first half's name in front whatever
    // order the union returns.
    TSQLQuery& q = Consulta(parte.arg(nome.arg(1), QStringLiteral("1"), juncoes) + QStringLiteral(" Union All ") +
                            parte.arg(nome.arg(2), QStringLiteral("2"), juncoes) + QStringLiteral(" Order By 2"));
    q.ParamByName(QStringLiteral("COD1")).SetAsString(Codgrade.mid(0, 2));
    q.ParamByName(QStringLiteral("COD2")).SetAsString(Codgrade.mid(2, 2));
    if (Ecommerce) {
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
        q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(Codgrade);
    }
    q.Open();
    QString descricao;
    if (!q.IsEmpty()) {
        const QString primeira = q.Fields(0).AsString();
        q.Next();
        // If only one half is registered, its name stands in both places; if neither is, the
        // description stays empty.
        const QString segunda = q.Eof() ? primeira : q.Fields(0).AsString();
        descricao = (primeira + QLatin1Char(' ') + segunda).trimmed();
    }
    q.Close();
    return descricao;
}

std::unique_ptr<TColSubGrade> TClassProdutoDAO::RetornaSubGradesProduto(const QString& Codprod)
{
    // Only the grades' codes count, read at once: a product of hundreds of
    // composite grades costs two reads, not two per grade.
    QSet<QString> usados;
    TSQLQuery& g = Consulta(QStringLiteral("Select CodGrade From ProdGrade Where CodProd = :CODPROD"));
    g.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    g.Open();
    for (; !g.Eof(); g.Next()) {
        // Both halves of each code go into the set: 0102 and 0103 leave 01, 02 and 03, with
        // repeats merged.
        const QString codigo = g.Fields(0).AsString().trimmed();
        usados.insert(codigo.mid(0, 2));
        usados.insert(codigo.mid(2, 2));
    }
    g.Close();
    auto lista = std::make_unique<TColSubGrade>();
    // The subgrade table is read whole and filtered here against the set.
    TSQLQuery& q = Consulta(QStringLiteral(" Select CodSubGrade,DescSubGrade,TipoDivisao from SubGrade "));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString codigo = q.Fields(0).AsString();
        if (!usados.contains(codigo))
            continue;
        auto* sub = new TSubGrade;
        sub->SetCodSubGrade(codigo);
        sub->SetDescSubGrade(q.Fields(1).AsString());
        sub->SetTipoDivisao(q.Fields(2).AsInteger());
        lista->Add(sub);
    }
    q.Close();
    return lista;
}

// --- Photo ---------------------------------------------------------------------------

void TClassCarregaImagem::CarregaFotoProduto(TSQLConnection* Conexao, const QString& Codprod, QImage& Imagem,
                                             const QString& Descricao)
{
    // Cleared first, so each early return leaves the caller a null image rather than the previous
    // product's photo.
    Imagem = QImage();
    const auto paracad = TParametrosBO::getInstancia()->BuscaParacad();
    if (!paracad || paracad->GetPesquisamostrafotoprod() != QLatin1String("S"))
        return;
    // The product's own photo wins over the installation's default one.
    TProdimgDao dao(Conexao);
    // The default photo replaces only a missing one. A stored photo that cannot be decoded leads
    // to the message below, not to the default.
    std::optional<QByteArray> foto = dao.RetornaFoto(Codprod);
    if (!foto)
        foto = dao.RetornaFoto(TProdimgDao::CodigoImagemPadrao);
    if (!foto)
        return;
    // The format is named for each attempt: BMP first, then JPEG. Data in neither form leaves the
    // image null and tells the user, while a product without any photo passes silently.
    if (Imagem.loadFromData(*foto, "BMP") || Imagem.loadFromData(*foto, "JPEG"))
        return;
    Imagem = QImage();
    TMessageUtil::MostrarInformacao(QStringLiteral("Não foi possível carregar a imagem do produto: \r\n") + Codprod +
                                    QStringLiteral(" - ") + Descricao + QStringLiteral("."));
}

}  // namespace classproduto
