/*
 * Handles the entry of exchange items that have no origin document, from the product code to the
 * row in cdsTrocas. Leaving the code field loads the product, its units, grades and price;
 * btnSelecionarItemClick checks the fields, writes the row through PIncluiItemSemOrigem and clears
 * the entry. Product, grade and unit together identify a row, and one already present is brought
 * back into the fields by PAlteraItemSemOrigem rather than entered twice. Between events the state
 * lies in the screen's own texts, in produto_ and in the names of the users who released a credit
 * or a promotional price. Those names last until the row is written or the entry is dropped.
 */
#include "sales/exchanges/sem_origem_trocas.h"

#include "core/db/sql_connection.h"
#include "core/sessao/sessao_atual.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/texto/formato_br.h"
#include "model/estoque/movimento/estoque.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/preco_bo.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/unidades/produnid_dao.h"
#include "params/vendas/paramtrocas.h"
#include "sales/exchanges/itens_origem_trocas.h"
#include "sales/exchanges/modos_lancamento_trocas.h"
#include "sales/exchanges/motor_lancamento_trocas.h"
#include "sales/exchanges/permissaousuariotroca.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"
#include "sales/exchanges/visao_lancamento_trocas.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString semOrigemCodProd = u"vProdutoSemOrig.edCodProd"_s;
const QString semOrigemDescricao = u"vProdutoSemOrig.edMostraProd"_s;
const QString semOrigemGradePadrao = u"0000"_s;
// This caption is also the state: emAlteracao reads it from the button to learn whether a row is
// being changed. A new wording must come from this constant on both sides.
const QString semOrigemBotaoAtualizar = u"Atualizar item"_s;
const QString semOrigemBotaoSelecionar = u"&Selecionar item"_s;
constexpr int semOrigemMaxJustificativa = 250;

// Decimals of a number pattern: the characters after its point; none
// without a point, 2 for a blank pattern.
int semOrigemCasas(const QString& Mascara)
{
    if (Mascara.trimmed().isEmpty())
        return 2;
    // "#,##0.000" has 9 characters with the point at index 5, so 9 - 5 - 1 = 3 decimals; "0" has
    // no point and gives none.
    const qsizetype ponto = Mascara.indexOf(u'.');
    return ponto < 0 ? 0 : static_cast<int>(Mascara.size() - ponto - 1);
}

// A failure while reading the product, its lists or prices: the caught text
// and the failure's class.
[[noreturn]] void semOrigemRelancar(const std::exception& e)
{
    // The application's own exceptions know their class name; for others the name comes from
    // typeid and its form depends on the compiler. The class goes on a line of its own after the
    // message.
    const auto* propria = dynamic_cast<const EMovanta*>(&e);
    const QString classe = propria ? QString::fromLatin1(propria->ClassName()) : QString::fromLatin1(typeid(e).name());
    throw Exception(MensagemDe(e) + u"\r"_s + classe);
}

// The list's screen is told once, when it is filled (and also when filling
// it fails).
class TSemOrigemSuspensao {
public:
    explicit TSemOrigemSuspensao(TClientDataSet& Dados) : dados_(Dados) { dados_.DisableControls(); }
    ~TSemOrigemSuspensao() { dados_.EnableControls(); }
    // A copy would call EnableControls a second time for a single DisableControls.
    TSemOrigemSuspensao(const TSemOrigemSuspensao&) = delete;
    TSemOrigemSuspensao& operator=(const TSemOrigemSuspensao&) = delete;

private:
    TClientDataSet& dados_;
};

}  // namespace

TSemOrigemTrocas::TSemOrigemTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TSemOrigemTrocas::~TSemOrigemTrocas() = default;

// ---------------------------------------------------------------- helpers

int TSemOrigemTrocas::casasValor() const { return semOrigemCasas(c_.FParamTrocas() ? c_.MascaraValor() : QString()); }

// Without the exchange parameters the pattern counts as blank, which makes two decimals.
int TSemOrigemTrocas::casasQuant() const { return semOrigemCasas(c_.FParamTrocas() ? c_.MascaraQuant() : QString()); }

// An empty or unreadable text counts as 0, so the later test for a quantity of zero or less also
// catches a blank field.
double TSemOrigemTrocas::numero(const QString& Controle) const
{
    return formatoBR::lerNumero(c_.Visao().Texto(Controle).trimmed()).value_or(0);
}

void TSemOrigemTrocas::definirNumero(const QString& Controle, double Valor, int Casas)
{
    c_.Visao().DefinirTexto(Controle, formatoBR::numero(Valor, Casas, false));
}

// Price and credit start out equal, so FValidaCreditoSemOrigem has something to question only
// after the credit is changed by hand. A credit typed earlier is overwritten, and the total is
// worked out again from the new price.
void TSemOrigemTrocas::definirPreco(double Preco)
{
    definirNumero(u"edtPrecoSemOrig"_s, Preco, casasValor());
    definirNumero(u"edtVlrCredito"_s, Preco, casasValor());
    edtQtdeSemOrigChange();
}

IPrecoBO& TSemOrigemTrocas::precos()
{
    // Made on first use with the session's branch at that moment, then reused.
    if (!precos_)
        precos_ = precoBO::getInstancia(sessaoAtual::codigoFilial(), 9);
    return *precos_;
}

QString TSemOrigemTrocas::codigoProduto() const { return c_.Visao().Texto(semOrigemCodProd).trimmed(); }

QString TSemOrigemTrocas::gradeEscolhida() const { return c_.Visao().Texto(u"cmbGrade"_s); }

// Relies on the list text beginning with a four-character code, as PCarregaGrades writes it: "0000
// - GRADE PADRÃO" gives "0000".
QString TSemOrigemTrocas::codigoGradeEscolhida() const { return gradeEscolhida().left(4); }

bool TSemOrigemTrocas::emAlteracao() const
{
    return c_.Visao().Texto(u"btnSelecionarItem"_s).toUpper() == semOrigemBotaoAtualizar.toUpper();
}

// Finds the row with the same product, grade and unit among those without an origin document. It
// returns a zero-based index, or -1 when there is none or the dataset is closed; SetRecNo counts
// from 1, so callers add 1. Values are read by row index, without moving the current record.
int TSemOrigemTrocas::linhaIgual(const QString& CodProd, const QString& CodGrade, const QString& Unidade)
{
    TClientDataSet& t = c_.cdsTrocas;
    if (!t.Active())
        return -1;
    const int com = t.FieldByName(u"ComDoctoOrigem"_s).Index();
    const int prod = t.FieldByName(u"Codprod"_s).Index();
    const int grade = t.FieldByName(u"Codgrade"_s).Index();
    const int unid = t.FieldByName(u"Unidade"_s).Index();
    // Rows hold the code padded to six places, so "123" has to be compared as "000123".
    const QString codigo = TFuncoes::PreencherZerosEsquerda(CodProd, 6);
    for (int i = 0; i < t.RecordCount(); ++i)
        if (!t.ValorNaLinha(i, com).toBool() && t.ValorNaLinha(i, prod).toString() == codigo
            && t.ValorNaLinha(i, grade).toString() == CodGrade && t.ValorNaLinha(i, unid).toString() == Unidade)
            return i;
    return -1;
}

// ---------------------------------------------------------------- events

void TSemOrigemTrocas::SemDoctoOrigemEnter() { c_.Visao().Focar(semOrigemCodProd); }

void TSemOrigemTrocas::vProdutoSemOrigedCodProdExit()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    // Read before ValidaFrame, and the code again after it: the validation may change the field,
    // while the text as typed is still needed to recognise a bar code.
    const QString digitado = v.Texto(semOrigemCodProd).trimmed();
    if (c_.FUltimaTecla == 13)
        v.ValidaFrame(u"vProdutoSemOrig"_s);
    if (codigoProduto().isEmpty())
        return;
    PCarregaProdutoSemOrigem(codigoProduto(), digitado, false);
    // With grade and unit both locked the item is fully known, so the search for an equal row runs
    // now. Otherwise it waits until cmbGradeExit or cmbUnidadeExit.
    if (produto_ && !v.Habilitado(u"cmbGrade"_s) && !v.Habilitado(u"cmbUnidade"_s))
        PVerificaItemSemOrigemIncluido();
}

void TSemOrigemTrocas::PAjustaDecimaisSemOrigem()
{
    // The fields show the decimals of the patterns when written; the
    // values already there are written again with them.
    IVisaoLancamentoTrocas& v = c_.Visao();
    // Blank fields stay blank; written through numero they would turn into a zero.
    for (const QString& campo : {u"edtPrecoSemOrig"_s, u"edtTotalSemOrig"_s, u"edtVlrCredito"_s})
        if (!v.Texto(campo).trimmed().isEmpty())
            definirNumero(campo, numero(campo), casasValor());
    if (!v.Texto(u"edtQtdeSemOrig"_s).trimmed().isEmpty())
        definirNumero(u"edtQtdeSemOrig"_s, numero(u"edtQtdeSemOrig"_s), casasQuant());
}

// Loads the product and its lists, then the price and the focus. With Alteracao only the product
// and lists are loaded, because PAlteraItemSemOrigem writes the row's own price and places the
// focus itself. Digitado is the text as typed, which may be a bar code of a unit or a grade.
void TSemOrigemTrocas::PCarregaProdutoSemOrigem(const QString& Codigo, const QString& Digitado, bool Alteracao)
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    try {
        PAjustaDecimaisSemOrigem();
        const QString codigo = TFuncoes::PreencherZerosEsquerda(Codigo.trimmed(), 6);
        const QString filial = sessaoAtual::codigoFilial();
        produto_ = TItemBO::getInstancia(c_.FConexao(), filial)
                       ->RetornaProdutoComEstoque(codigo, filial, false, true, false, false, false);
        // The refusal has already shown its message and put the focus back on the code.
        if (!FValidaProdutoSemOrigem(codigo))
            return;
        PCarregaUnidades(Digitado);
        PCarregaGrades();
        if (Alteracao)
            return;
        // With several units the price depends on the one just chosen by PCarregaUnidades, which
        // is why the lists are loaded first. With a single unit the current price of the standard
        // grade is taken.
        if (c_.cdsUnidade.RecordCount() > 1)
            definirPreco(precos().RetornaPrecoUnidade(0, codigo, v.Texto(u"cmbUnidade"_s)));
        else
            definirPreco(precos().RetornaPrecoAtual(0, codigo, semOrigemGradePadrao, false, false));
        // The price is not typed by the user; a different amount goes into the credit field, where
        // it needs permission or a release.
        v.Habilitar(u"edtPrecoSemOrig"_s, false);
    } catch (const std::exception& e) {
        semOrigemRelancar(e);
    }
    // The focus goes to the first thing still open: the grade, then the unit, then the quantity.
    if (v.Habilitado(u"cmbGrade"_s)) {
        v.Focar(u"cmbGrade"_s);
        // A typed text unlike the product's code may be the bar code of a grade. A short code such
        // as "123" for "000123" also gets here; its search then normally finds nothing and the
        // user picks the grade.
        if (!Digitado.isEmpty() && Digitado != produto_->GetCodprod() && FGradePorCodigoBarras(Digitado))
            v.ProximoControle(true);
    } else if (v.Habilitado(u"cmbUnidade"_s)) {
        v.Focar(u"cmbUnidade"_s);
    } else {
        v.Focar(u"edtQtdeSemOrig"_s);
    }
}

// Fills the unit list and decides whether the user may choose. The combo stays open only when
// there is more than one unit and the typed text did not name one by its bar code.
void TSemOrigemTrocas::PCarregaUnidades(const QString& Digitado)
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    TClientDataSet& u = c_.cdsUnidade;
    const QString venda = produto_->GetUnidadesaida();
    QString pelaBarra;
    {
        // Its block ends before the combo is written, so the screen has heard of the new list by
        // then.
        const TSemOrigemSuspensao suspensao(u);
        u.Close();
        u.CreateDataSet();
        if (std::unique_ptr<TColProdunid> lista = TProdunidDao(c_.FConexao())
                                                      .RetornaProdunidsFilial(produto_->GetCodprod(),
                                                                              sessaoAtual::codigoFilial()))
            for (const TProdunid* un : lista->Itens()) {
                u.AppendRecord({un->GetUnidade(), un->GetCodbarra()});
                // If several units share the bar code, the last one in the list wins.
                if (!Digitado.isEmpty() && un->GetCodbarra().trimmed() == Digitado)
                    pelaBarra = un->GetUnidade();
            }
        // The sale unit is added after the branch's units and in any case, so the list is never
        // empty and fewer than two records means that the sale unit stands alone.
        u.AppendRecord({venda, QString()});
    }
    if (u.RecordCount() < 2) {
        v.DefinirTexto(u"cmbUnidade"_s, venda);
        v.Habilitar(u"cmbUnidade"_s, false);
    } else if (!pelaBarra.isEmpty()) {
        // The bar code has already named the unit, so it is locked.
        v.DefinirTexto(u"cmbUnidade"_s, pelaBarra);
        v.Habilitar(u"cmbUnidade"_s, false);
    } else {
        v.DefinirTexto(u"cmbUnidade"_s, venda);
        v.Habilitar(u"cmbUnidade"_s, true);
    }
}

void TSemOrigemTrocas::PCarregaGrades()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    TClientDataSet& g = c_.cdsGrades;
    // Stays empty when the product has grades: the user has to pick one, and
    // btnSelecionarItemClick refuses a blank grade.
    v.DefinirTexto(u"cmbGrade"_s, QString());
    const std::shared_ptr<IEstoque>& estoque = produto_->GetEstoqueGrade();
    const uint8_t tipo = produto_->GetTipoEstoque();
    const bool deGrade = tipo == TProduto::EstoqueGradeComum || tipo == TProduto::EstoqueGradeEspecial
                         || tipo == TProduto::EstoqueGradeComposta;
    // All three are needed: a loaded grade stock, a grade on the product and a stock type of the
    // grade kind. Otherwise the list gets the single standard grade and the combo is locked.
    const bool comGrades = estoque && produto_->GetGrade() != 0 && deGrade;
    {
        const TSemOrigemSuspensao suspensao(g);
        g.Close();
        g.CreateDataSet();
        if (comGrades) {
            grades::TGradeDaoImpl descricoes(c_.FConexao());
            for (int i = 0; i < estoque->Count(); ++i) {
                // The stock of a common grade keeps no description: the grade's own.
                QString descricao = estoque->Descricao(i).trimmed();
                if (descricao.isEmpty())
                    descricao = descricoes.DescricaoDaGrade(estoque->Codigo(i)).trimmed();
                // The code must stand first in the text, because codigoGradeEscolhida cuts its
                // first four characters out again.
                g.AppendRecord({estoque->Codigo(i), estoque->Codigo(i) + u" - "_s + descricao});
            }
        } else {
            g.AppendRecord({semOrigemGradePadrao, u"0000 - GRADE PADRÃO"_s});
        }
    }
    if (comGrades) {
        v.Habilitar(u"cmbGrade"_s, true);
    } else {
        v.DefinirTexto(u"cmbGrade"_s, u"0000 - GRADE PADRÃO"_s);
        v.Habilitar(u"cmbGrade"_s, false);
    }
}

// Tries to choose the grade from a typed bar code. A miss, another product's bar code or an
// exception all give false without a message, and the user chooses by hand.
bool TSemOrigemTrocas::FGradePorCodigoBarras(const QString& Digitado)
{
    try {
        std::unique_ptr<grades::TProdgrade> grade = grades::TProdgradeDaoImpl(c_.FConexao()).RetornaGradePorCodBarra(Digitado);
        if (!grade || grade->GetCodprod() != produto_->GetCodprod())
            return false;
        // Both codes are filled with zeros to the longer length before comparing, so leading zeros
        // do not matter: "789" and "0789" are both compared as "0789". Any other difference
        // rejects the row found.
        const int tamanho = std::max(Digitado.size(), grade->GetCodbarra().trimmed().size());
        if (grade->GetCodbarra().trimmed().rightJustified(tamanho, u'0') != Digitado.rightJustified(tamanho, u'0'))
            return false;
        TClientDataSet& g = c_.cdsGrades;
        if (!g.Locate(u"CodGrade"_s, {grade->GetCodgrade()}))
            return false;
        c_.Visao().DefinirTexto(u"cmbGrade"_s, g.FieldByName(u"DescGrade"_s).AsString());
        // Sets the price for the chosen grade first; a positive price on the bar code's own row
        // then replaces it. In the reverse order that price would be lost.
        cmbGradeClick();
        if (grade->GetPrecograde() > 0)
            definirPreco(grade->GetPrecograde());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Decides whether the product can be exchanged without a document, both on loading and again
// before the row is written. The test for no product comes first because the later ones read
// produto_. Each refusal shows its reason and returns the focus to the code.
bool TSemOrigemTrocas::FValidaProdutoSemOrigem(const QString& Codigo)
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    const auto recusa = [&](const QString& Mensagem) {
        TMessageUtil::MostrarAlerta(Mensagem);
        v.Focar(semOrigemCodProd);
        return false;
    };
    const QString codigo = TFuncoes::PreencherZerosEsquerda(Codigo.trimmed(), 6);
    // Loads again only when another product is held. With none held there is no second search, and
    // the code is refused as invalid.
    if (produto_ && produto_->GetCodprod() != codigo) {
        const QString filial = sessaoAtual::codigoFilial();
        produto_ = TItemBO::getInstancia(c_.FConexao(), filial)
                       ->RetornaProdutoComEstoque(codigo, filial, false, true, false, false, false);
    }
    if (!produto_)
        return recusa(u"Informe um produto válido."_s);
    if (produto_->GetTipoprod() == u"S"_s)
        return recusa(u"Não é possível realizar a troca de um serviço."_s);
    if (TProdutoBO::getInstancia()->ProdutoEhKit(produto_->GetCodprod()))
        return recusa(u"O produto informado é um Kit. Para devolvê-lo, informe os itens que compôem o kit."_s);
    if (produto_->GetControleserie() == u"S"_s)
        return recusa(u"O produto informado possúi controle de Série. Não é possível realizar troca de item com série "
                      u"sem documento de origem."_s);
    if (produto_->GetControlelote() == u"S"_s)
        return recusa(u"O produto informado possúi controle de Lote. Não é possível realizar troca de item com lote "
                      u"sem documento de origem."_s);
    return true;
}

// Prices the chosen grade. The current price applies unless the grade has an active row with a
// price of its own: with 50.00 current and 55.00 on the grade, an active row gives 55.00 and an
// inactive one 50.00. The standard grade skips that search.
void TSemOrigemTrocas::cmbGradeClick()
{
    if (!produto_ || gradeEscolhida().isEmpty())
        return;
    try {
        const QString grade = codigoGradeEscolhida();
        double preco = precos().RetornaPrecoAtual(0, produto_->GetCodprod(), grade, false, false);
        if (grade != semOrigemGradePadrao)
            if (std::unique_ptr<grades::TProdgrade> linha =
                    grades::TProdgradeDaoImpl(c_.FConexao()).RetornaGrade(produto_->GetCodprod(), grade))
                if (linha->GetAtiva() == u"S"_s && std::abs(linha->GetPrecograde()) > 0)
                    preco = linha->GetPrecograde();
        definirPreco(preco);
    } catch (const std::exception& e) {
        semOrigemRelancar(e);
    }
}

void TSemOrigemTrocas::cmbGradeExit()
{
    // A locked combo was not chosen by the user, so leaving it asks nothing.
    if (c_.Visao().Habilitado(u"cmbGrade"_s))
        PVerificaItemSemOrigemIncluido();
}

void TSemOrigemTrocas::cmbUnidadeClick()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    // The combo is locked while a row is being changed, so the price stored in that row is not
    // replaced here.
    if (codigoProduto().isEmpty() || v.Texto(u"cmbUnidade"_s).isEmpty() || !v.Habilitado(u"cmbUnidade"_s))
        return;
    try {
        definirPreco(precos().RetornaPrecoUnidade(0, TFuncoes::PreencherZerosEsquerda(codigoProduto(), 6),
                                                  v.Texto(u"cmbUnidade"_s)));
    } catch (const std::exception& e) {
        semOrigemRelancar(e);
    }
}

void TSemOrigemTrocas::cmbUnidadeExit()
{
    if (c_.Visao().Habilitado(u"cmbUnidade"_s))
        PVerificaItemSemOrigemIncluido();
}

// Keeps the total in step with the quantity: 3 at 12.50 shows 37.50. The total uses the price,
// whereas the row's value is taken from the credit.
void TSemOrigemTrocas::edtQtdeSemOrigChange()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    const QString texto = v.Texto(u"edtQtdeSemOrig"_s);
    // Minus signs are taken out as they are typed. If this write raises the change event again,
    // the second pass finds none and does not write the quantity again.
    if (texto.contains(u'-'))
        v.DefinirTexto(u"edtQtdeSemOrig"_s, QString(texto).remove(u'-'));
    definirNumero(u"edtTotalSemOrig"_s, numero(u"edtQtdeSemOrig"_s) * numero(u"edtPrecoSemOrig"_s), casasValor());
}

void TSemOrigemTrocas::edtQtdeSemOrigExit()
{
    // The quantity is checked on leaving only after key 13; any other way out leaves the check to
    // btnSelecionarItemClick.
    if (c_.FUltimaTecla == 13)
        FValidaQuantidadeSemOrigem();
}

bool TSemOrigemTrocas::FValidaQuantidadeSemOrigem()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    const double quantidade = numero(u"edtQtdeSemOrig"_s);
    // The tolerance absorbs binary rounding in the number read: 3 passes, 2.5 is refused for a
    // product marked "N".
    if (produto_ && produto_->GetFracionado() == u"N"_s && std::abs(quantidade - std::trunc(quantidade)) > 1e-9) {
        TMessageUtil::MostrarAlerta(u"Esse produto não pode ser fracionado."_s);
        v.DefinirTexto(u"edtQtdeSemOrig"_s, QString());
        v.Focar(u"edtQtdeSemOrig"_s);
        return false;
    }
    // Catches a blank quantity too, since that reads as 0.
    if (quantidade <= 0) {
        TMessageUtil::MostrarAlerta(u"Quantidade não pode ser menor ou igual a zero."_s);
        v.Focar(u"edtQtdeSemOrig"_s);
        return false;
    }
    return true;
}

bool TSemOrigemTrocas::FValidaCreditoSemOrigem()
{
    const double preco = numero(u"edtPrecoSemOrig"_s);
    const double credito = numero(u"edtVlrCredito"_s);
    const int altera = c_.FParamTrocas() ? c_.FParamTrocas()->GetAlteracreditoitem() : 0;
    const bool temPermissao = c_.FPermissao() && c_.FPermissao()->GetAlterarcreditodoitem() == 1;
    // No questions when the credit equals the price, or when the parameter and the current user's
    // permission are both 1. With a price of 10.00 and a credit of 9.00, the other cases go on to
    // the release.
    if (std::abs(credito - preco) < 1e-9 || (altera == 1 && temPermissao))
        return true;
    TMessageUtil::MostrarAlerta(u"O valor de crédito está diferente do valor que o item foi vendido, \rinforme usuário e "
                                u"senha para autorizar essa operação."_s);
    QString usuario;
    if (FLiberaAlteracaoCredito(usuario)) {
        if (!usuario.isEmpty())
            usuarioLibCredito_ = usuario;
        return true;
    }
    c_.Visao().Focar(u"btnSelecionarItem"_s);
    return false;
}

// Asks for another user's release and then looks up that user's own exchange permission; a release
// by someone without it is refused with a message. Usuario is written only when the permission is
// there, and a release not given returns false without a further message.
bool TSemOrigemTrocas::FLiberaAlteracaoCredito(QString& Usuario)
{
    if (!c_.FParamTrocas() || c_.FParamTrocas()->GetAlteracreditoitem() == 0)
        return true;
    const TResultadoLiberacaoGerente liberacao = ILiberacaoGerente::SolicitaRegistrada(false);
    if (!liberacao.Liberado)
        return false;
    const std::unique_ptr<TPermissaousuariotroca> permissao =
        c_.FPermissaoDao().RetornaPermissaoUsuario(liberacao.UsuarioLiberacao);
    if (permissao && permissao->GetAlterarcreditodoitem() == 1) {
        Usuario = liberacao.UsuarioLiberacao;
        return true;
    }
    TMessageUtil::MostrarAlerta(
        u"O usuário informado não está autorizado a alterar o credito gerado para um item de troca."_s);
    return false;
}

// ---------------------------------------------------------------- reason

QString TSemOrigemTrocas::FiltraCodigoMotivo(const QString& Texto)
{
    // Only digits are kept: "1a-2" gives "12".
    QString saida;
    for (const QChar c : Texto)
        if (c.isDigit())
            saida += c;
    return saida;
}

// Code and description move as a pair: clearing the code clears the combo here, and cmbMotivosExit
// does the reverse.
void TSemOrigemTrocas::edtCodMotivoChange()
{
    if (c_.Visao().Texto(u"edtCodMotivo"_s).trimmed().isEmpty())
        c_.Visao().DefinirTexto(u"cmbMotivos"_s, QString());
}

void TSemOrigemTrocas::edtCodMotivoExit()
{
    if (c_.FUltimaTecla == 13)
        FValidaMotivo();
}

// Turns the typed code into the reason's description. An empty code passes, because the duty to
// give a reason is checked in btnSelecionarItemClick.
bool TSemOrigemTrocas::FValidaMotivo()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    const QString texto = v.Texto(u"edtCodMotivo"_s).trimmed();
    if (texto.isEmpty())
        return true;
    // Brings the code to its plain form, "007" to "7"; a text that is not a number becomes "0".
    const QString codigo = QString::number(texto.toLongLong());
    v.DefinirTexto(u"edtCodMotivo"_s, codigo);
    TClientDataSet& m = c_.cdsMotivos;
    // A closed reason list counts as not found, so the code is cleared and the focus returns to
    // it.
    if (m.Active() && m.Locate(u"IdMotivo"_s, {codigo.toInt()})) {
        v.DefinirTexto(u"cmbMotivos"_s, m.FieldByName(u"Motivo"_s).AsString());
        return true;
    }
    TMessageUtil::MostrarAlerta(u"Motivo de troca não encontrado."_s);
    v.DefinirTexto(u"edtCodMotivo"_s, QString());
    v.Focar(u"edtCodMotivo"_s);
    return false;
}

void TSemOrigemTrocas::cmbMotivosClick()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    TClientDataSet& m = c_.cdsMotivos;
    // A description missing from the list leaves the code as it was.
    if (m.Active() && m.Locate(u"Motivo"_s, {v.Texto(u"cmbMotivos"_s)}))
        v.DefinirTexto(u"edtCodMotivo"_s, m.FieldByName(u"IdMotivo"_s).AsString());
}

void TSemOrigemTrocas::cmbMotivosExit()
{
    if (c_.Visao().Texto(u"cmbMotivos"_s).isEmpty())
        c_.Visao().DefinirTexto(u"edtCodMotivo"_s, QString());
}

int TSemOrigemTrocas::TamanhoJustificativa(const QString& Texto)
{
    // Line breaks are not counted: "ab\r\ncd" has 6 characters and a length of 4, so the counter
    // shows 246 left.
    return static_cast<int>(Texto.size() - Texto.count(u'\r') - Texto.count(u'\n'));
}

QString TSemOrigemTrocas::ContadorJustificativa(const QString& Texto)
{
    return u"Restam "_s + QString::number(semOrigemMaxJustificativa - TamanhoJustificativa(Texto)) +
           u"/250 caracteres."_s;
}

void TSemOrigemTrocas::edtJustificativaSemOrigChange()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    QString texto = v.Texto(u"edtJustificativaSemOrig"_s);
    // Measured without line breaks, so a text of 250 letters on several lines is left alone.
    if (TamanhoJustificativa(texto) > semOrigemMaxJustificativa) {
        // The memo takes 250 characters plus its line breaks.
        int contados = 0;
        // Moves forward until 250 counted characters are behind it, and on over breaks that follow
        // directly. With 252 letters and one "\r\n" after the hundredth, it stops at 252: 250
        // letters and the two break characters.
        qsizetype corte = 0;
        while (corte < texto.size() && (contados < semOrigemMaxJustificativa || texto[corte] == u'\r' || texto[corte] == u'\n')) {
            if (texto[corte] != u'\r' && texto[corte] != u'\n')
                ++contados;
            ++corte;
        }
        texto.truncate(corte);
        v.DefinirTexto(u"edtJustificativaSemOrig"_s, texto);
    }
    // Counts the text after the cut, so the number shown does not fall below zero.
    v.DefinirTexto(u"lblContador"_s, ContadorJustificativa(texto));
}

// ---------------------------------------------------------------- the row

void TSemOrigemTrocas::PVerificaItemSemOrigemIncluido()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    // The question makes sense only for a new exchange and once product, grade and unit are all
    // known, since these identify the row.
    if (c_.FOperacao != modoTroca::Inclusao || !produto_ || gradeEscolhida().isEmpty()
        || v.Texto(u"cmbUnidade"_s).isEmpty() || !c_.cdsTrocas.Active())
        return;
    const int linha = linhaIgual(produto_->GetCodprod(), codigoGradeEscolhida(), v.Texto(u"cmbUnidade"_s));
    if (linha < 0)
        return;
    if (TMessageUtil::Perguntar(u"O item "_s + produto_->GetCodprod() + u" - "_s + produto_->GetDescricao() + u"\r"_s +
                                u" já foi inserido na troca!"_s + u"\r"_s + u"\r"_s + u"Deseja alterar o mesmo?"_s)) {
        // Makes the found row current, as PAlteraItemSemOrigem reads the current record; the index
        // starts at 0 and SetRecNo at 1.
        c_.cdsTrocas.SetRecNo(linha + 1);
        PAlteraItemSemOrigem();
        // Comes after the call because PAlteraItemSemOrigem enables the field; the product must
        // not change while its row is being edited.
        v.Habilitar(semOrigemCodProd, false);
    } else {
        PLimpaSemOrigem();
    }
}

// Both dates must be valid and both days count: a promotion from the 1st to the 10th still holds
// on the 10th, whatever the hour, and no longer on the 11th.
bool TSemOrigemTrocas::FPrecoPromocionalVigente() const
{
    if (!produto_ || produto_->GetPrecopromo() <= 0)
        return false;
    const QDate hoje = QDate::currentDate();
    const QDate inicio = produto_->GetDatainipromo().date();
    const QDate fim = produto_->GetDatafimpromo().date();
    return inicio.isValid() && fim.isValid() && hoje >= inicio && hoje <= fim;
}

// Takes the entry into the exchange. Each failed check returns before cdsTrocas is touched and
// leaves the fields filled, so the user can correct and press again.
void TSemOrigemTrocas::btnSelecionarItemClick()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    if (codigoProduto().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Informe o código do produto a ser trocado."_s);
        v.Focar(semOrigemCodProd);
        return;
    }
    if (gradeEscolhida().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Grade não pode ficar em branco."_s);
        v.Focar(u"cmbGrade"_s);
        return;
    }
    if (v.Texto(u"cmbUnidade"_s).isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Unidade não pode ficar em branco."_s);
        v.Focar(u"cmbUnidade"_s);
        return;
    }
    const QString codigo = TFuncoes::PreencherZerosEsquerda(codigoProduto(), 6);
    // The loaded product may not be the one on the screen: a different code or description makes
    // it load again, and the description is then written from the product.
    if (!produto_ || produto_->GetCodprod() != codigo || produto_->GetDescricao() != v.Texto(semOrigemDescricao)) {
        const QString filial = sessaoAtual::codigoFilial();
        try {
            produto_ = TItemBO::getInstancia(c_.FConexao(), filial)
                           ->RetornaProdutoComEstoque(codigo, filial, false, true, false, false, false);
        } catch (const std::exception& e) {
            semOrigemRelancar(e);
        }
        if (produto_)
            v.DefinirTexto(semOrigemDescricao, produto_->GetDescricao());
    }
    // Evaluation stops at the first refusal, so just one complaint appears. The credit comes last
    // of the three because it may ask for a user and password, pointless while product or quantity
    // is wrong.
    if (!FValidaProdutoSemOrigem(codigo) || !FValidaQuantidadeSemOrigem() || !FValidaCreditoSemOrigem())
        return;
    if (v.Texto(u"edtCodMotivo"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Motivo da troca não pode ficar em branco."_s);
        v.Focar(u"edtCodMotivo"_s);
        return;
    }
    if (c_.cdsGrades.Active() && c_.cdsGrades.IsEmpty())
        v.DefinirTexto(u"cmbGrade"_s, u"0000 - GRADE PADRÃO"_s);
    // A release counts for one item only, so one left from an earlier attempt is dropped before
    // the promotion is looked at.
    usuarioLibPromo_.clear();
    if (FPrecoPromocionalVigente()) {
        const int troca = c_.FParamTrocas() ? c_.FParamTrocas()->GetTrocaitemprecopromocional() : 0;
        const bool pode = c_.FPermissao() && c_.FPermissao()->GetTrocaprecopromocional() == 1;
        // Parameter 1 with the user's own permission passes directly. Parameter 0 refuses
        // outright, whatever the permission; the remaining cases need a release by another user,
        // whose name is kept for the row.
        if (!(troca == 1 && pode)) {
            if (troca == 0) {
                TMessageUtil::MostrarAlerta(
                    u"Não é permitido fazer trocas de itens que foram vendidos com preço promocional."_s);
                return;
            }
            TMessageUtil::MostrarAlerta(
                u"Item vendido com preço promocional, informe \rusuário e senha para autorizar essa operação."_s);
            if (!m_.ItensOrigem().FLiberaPrecoPromocional())
                return;
            usuarioLibPromo_ = c_.FLiberouPrecoPromo;
        }
    }
    // The row is written first because it reads the very fields that PLimpaSemOrigem empties.
    PIncluiItemSemOrigem();
    PLimpaSemOrigem();
}

// Writes the fields as a row of cdsTrocas, creating the dataset when it is closed. An equal row is
// edited in place, and then its product data, price and IdComp stay as they were; only the fields
// after the branch are set again. produto_ must be loaded.
void TSemOrigemTrocas::PIncluiItemSemOrigem()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    TClientDataSet& t = c_.cdsTrocas;
    if (!t.Active())
        t.CreateDataSet();
    const double quantidade = numero(u"edtQtdeSemOrig"_s);
    const double credito = numero(u"edtVlrCredito"_s);
    const QString unidade = v.Texto(u"cmbUnidade"_s);
    const QString grade = codigoGradeEscolhida();
    const QString descMotivo = v.Texto(u"cmbMotivos"_s);
    const int linha = linhaIgual(produto_->GetCodprod(), grade, unidade);
    if (linha >= 0) {
        t.SetRecNo(linha + 1);
        t.Edit();
    } else {
        // Taken before Append opens the new row.
        const int idComp = c_.ProximoIdComp();
        t.Append();
        t.FieldByName(u"Codprod"_s).SetValue(TFuncoes::PreencherZerosEsquerda(produto_->GetCodprod(), 6));
        t.FieldByName(u"Codgrade"_s).SetValue(grade);
        t.FieldByName(u"DescGrade"_s).SetValue(gradeEscolhida());
        t.FieldByName(u"Descricao"_s).SetValue(produto_->GetDescricao());
        t.FieldByName(u"Unidade"_s).SetValue(unidade);
        // Nothing refers to an origin here: these fields stay empty and the original quantities
        // are zero. ComDoctoOrigem set to false below is what linhaIgual looks for.
        for (const QString& campo : {u"Tipodoctoorig"_s, u"Documentoorig"_s, u"Codemporig"_s, u"Cliente"_s})
            t.FieldByName(campo).SetValue(QString());
        t.FieldByName(u"QtdeOriginal"_s).SetValue(0.0);
        t.FieldByName(u"Iditemdocorigem"_s).SetValue(0);
        t.FieldByName(u"PrecoUnit"_s).SetValue(numero(u"edtPrecoSemOrig"_s));
        t.FieldByName(u"QtdTrocaOrigem"_s).SetValue(0.0);
        t.FieldByName(u"IdComp"_s).SetValue(idComp);
        t.FieldByName(u"ControlaSerie"_s).SetValue(produto_->GetControleserie());
        t.FieldByName(u"ControlaLote"_s).SetValue(produto_->GetControlelote());
        t.FieldByName(u"Fracionado"_s).SetValue(produto_->GetFracionado());
        t.FieldByName(u"UsuLibPrecoPromo"_s).SetValue(usuarioLibPromo_);
        t.FieldByName(u"ComDoctoOrigem"_s).SetValue(false);
    }
    t.FieldByName(u"Qtdetroca"_s).SetValue(quantidade);
    // The row keeps the credit for the whole quantity: 3 at 9.00 gives 27.00. PAlteraItemSemOrigem
    // divides it back into the unit credit.
    t.FieldByName(u"Valor"_s).SetValue(credito * quantidade);
    t.FieldByName(u"Motivo"_s).SetValue(v.Texto(u"edtCodMotivo"_s).trimmed());
    t.FieldByName(u"DescMotivo"_s).SetValue(descMotivo);
    t.FieldByName(u"Justificativa"_s).SetValue(v.Texto(u"edtJustificativaSemOrig"_s));
    // Written only if another user released the credit now; editing a row without a new release
    // keeps the one recorded before.
    if (!usuarioLibCredito_.isEmpty()) {
        t.FieldByName(u"UsuLibAlteracaoCredito"_s).SetValue(usuarioLibCredito_);
        t.FieldByName(u"DataAlteracaoCredito"_s).SetValue(QDate::currentDate());
        t.FieldByName(u"HoraAlteracaoCredito"_s).SetValue(QTime::currentTime().toString(u"hh:mm"_s));
    }
    t.Post();
    // The released names are in the row by now; left standing, they would be credited to the next
    // item.
    usuarioLibPromo_.clear();
    usuarioLibCredito_.clear();
    t.First();
}

// Brings the current row of cdsTrocas back into the entry fields. The caller must have placed the
// dataset on that row; with no rows nothing happens.
void TSemOrigemTrocas::PAlteraItemSemOrigem()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    TClientDataSet& t = c_.cdsTrocas;
    if (!t.Active() || t.IsEmpty())
        return;
    // The whole row is copied before the screen is touched, so later steps do not depend on the
    // dataset staying on this record.
    const QString codProd = t.FieldByName(u"Codprod"_s).AsString();
    const QString codGrade = t.FieldByName(u"Codgrade"_s).AsString();
    const QString unidade = t.FieldByName(u"Unidade"_s).AsString();
    const double quantidade = t.FieldByName(u"Qtdetroca"_s).AsFloat();
    const double preco = t.FieldByName(u"PrecoUnit"_s).AsFloat();
    const double valor = t.FieldByName(u"Valor"_s).AsFloat();
    const QString motivo = t.FieldByName(u"Motivo"_s).AsString();
    const QString descMotivo = t.FieldByName(u"DescMotivo"_s).AsString();
    const QString justificativa = t.FieldByName(u"Justificativa"_s).AsString();
    v.AtivarAba(u"SemDoctoOrigem"_s);
    // Locked so that the user cannot move to another row halfway through; PLimpaSemOrigem unlocks
    // it.
    v.Habilitar(u"grdItensTroca"_s, false);
    v.DefinirTexto(semOrigemCodProd, codProd);
    v.Habilitar(semOrigemCodProd, true);
    v.ValidaFrame(u"vProdutoSemOrig"_s);
    // The last argument keeps the loading from pricing the item afresh; the row's own price and
    // credit are written further down.
    PCarregaProdutoSemOrigem(codProd, codProd, true);
    v.Habilitar(semOrigemDescricao, false);
    if (c_.cdsGrades.Active() && c_.cdsGrades.Locate(u"CodGrade"_s, {codGrade}))
        v.DefinirTexto(u"cmbGrade"_s, c_.cdsGrades.FieldByName(u"DescGrade"_s).AsString());
    v.DefinirTexto(u"cmbUnidade"_s, unidade);
    // Grade and unit are part of what identifies the row. If they could change,
    // PIncluiItemSemOrigem would not find this row again and would add another.
    v.Habilitar(u"cmbGrade"_s, false);
    v.Habilitar(u"cmbUnidade"_s, false);
    definirNumero(u"edtQtdeSemOrig"_s, quantidade, casasQuant());
    definirNumero(u"edtPrecoSemOrig"_s, preco, casasValor());
    // The row holds the total credit, so the unit credit is worked out again: 27.00 for 3 gives
    // 9.00.
    definirNumero(u"edtVlrCredito"_s, TFuncoes::Dividir(valor, quantidade), casasValor());
    edtQtdeSemOrigChange();
    v.DefinirTexto(u"edtCodMotivo"_s, motivo);
    v.DefinirTexto(u"cmbMotivos"_s, descMotivo);
    v.DefinirTexto(u"edtJustificativaSemOrig"_s, justificativa);
    edtJustificativaSemOrigChange();
    v.Focar(u"edtQtdeSemOrig"_s);
    // From this caption on, emAlteracao answers true and leaving the tab asks about the unfinished
    // change.
    v.DefinirTexto(u"btnSelecionarItem"_s, semOrigemBotaoAtualizar);
}

void TSemOrigemTrocas::btnLimparSemOrigClick() { PLimpaSemOrigem(); }

// Returns the tab to an empty entry, whether an item was taken in, refused as a repeat or cleared
// by the button. It undoes the locks set by PAlteraItemSemOrigem, and the caption ends the change
// state. Rows already in cdsTrocas are not touched.
void TSemOrigemTrocas::PLimpaSemOrigem()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    v.DefinirTexto(u"btnSelecionarItem"_s, semOrigemBotaoSelecionar);
    v.Habilitar(u"grdItensTroca"_s, true);
    v.DefinirGradeEditavel(u"grdItensTroca"_s, true);
    v.Habilitar(u"vProduto.edCodProd"_s, true);
    v.Habilitar(semOrigemCodProd, true);
    v.Habilitar(semOrigemDescricao, true);
    c_.cdsGrades.Close();
    // Dropped before the fields are emptied, so a cmbGradeClick set off by the clearing finds no
    // product and returns.
    DescartarProduto();
    c_.cdsUnidade.Close();
    for (const QString& campo :
         {u"edtCodMotivo"_s, u"cmbMotivos"_s, u"cmbGrade"_s, u"cmbUnidade"_s, u"edtQtdeSemOrig"_s, u"edtPrecoSemOrig"_s,
          u"edtTotalSemOrig"_s, u"edtVlrCredito"_s, u"edtJustificativaSemOrig"_s, semOrigemCodProd, semOrigemDescricao})
        v.DefinirTexto(campo, QString());
    v.DefinirTexto(u"lblContador"_s, ContadorJustificativa(QString()));
    v.Focar(semOrigemCodProd);
}

// The two released names belong to the item being entered, so they go with its product and cannot
// pass to another.
void TSemOrigemTrocas::DescartarProduto()
{
    produto_.reset();
    usuarioLibCredito_.clear();
    usuarioLibPromo_.clear();
}

// Going to the tab with origin documents during a change first asks whether to give the change up.
// If the user stays, the old tab is put back and false is returned. The status message is set in
// either case.
bool TSemOrigemTrocas::tbsDocumentosChange(const QString& Aba)
{
    bool seguiu = true;
    if (Aba == u"ComDoctoOrigem"_s && emAlteracao()) {
        seguiu = m_.Modos().FDescartaItemEmAlteracao();
        if (!seguiu)
            c_.Visao().AtivarAba(u"SemDoctoOrigem"_s);
    }
    m_.Modos().PMensagemStatus(1);
    return seguiu;
}
