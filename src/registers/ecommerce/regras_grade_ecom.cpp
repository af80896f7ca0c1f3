/*
 * Holds the rules of two editing grids, one for a product family's SKUs and one for group
 * characteristics, working on cells through an interface rather than on a widget. CarregaGrid
 * fills the cells from a list and LeGrid turns them back into entries, while the validation
 * methods run in between, returning an empty text when the cell or row is accepted and a message
 * otherwise. Some validations also rewrite cells, by uppercasing them or filling in defaults. In
 * the SKU grid the first data row acts as the parent, from which the other rows take price and
 * characteristics.
 */
#include "registers/ecommerce/regras_grade_ecom.h"

#include "core/texto/rotinas_numero.h"
#include "registers/ecommerce/caracte_grupo_ecom.h"
#include "registers/ecommerce/dados_ecom_caracte_grupo.h"
#include "registers/ecommerce/produto_ecom.h"

#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The ten characteristics of a SKU in column order.
QString* regrasGradeAtributo(TInformacaoSKU& s, int Indice)
{
    // The order must match the grid's characteristic columns, since loading and reading pair index
    // 0 to 9 with consecutive columns. The index is not checked.
    QString* const atributos[] = {&s.TamanhoSKU, &s.CorSKU,    &s.VoltagemSKU, &s.MaterialSKU, &s.FormaSKU,
                                  &s.PessoasSKU, &s.TecidoSKU, &s.EstampaSKU,  &s.RitmoSKU,    &s.EmbalagemSKU};
    return atributos[Indice];
}

int regrasGradeNumeroLinha(const ICelulasGrade& c, int Row)
{
    // Messages count data rows from 1, whatever row the grid's data starts at.
    return Row - c.PrimeiraLinha() + 1;
}

}  // namespace

namespace gradeEcom {

bool Marcado(const QString& Texto)
{
    // Only the first character decides, in either case: "sim" and "*" are marked, "Não" and a
    // blank cell are not.
    const QString t = Texto.trimmed().toUpper();
    return !t.isEmpty() && QStringView(u"*STY").contains(t.at(0));
}

QString Marca(bool Marcado)
{
    return Marcado ? u"S"_s : u"N"_s;
}

std::optional<double> LeNumero(const QString& Texto)
{
    const QString t = Texto.trimmed();
    // The last comma is the decimal separator, and a dot only serves when there is no comma.
    // "1.234,56" splits into "1.234" and "56", loses the remaining separators and gives 1234.56,
    // while "12.5" gives 12.5.
    qsizetype corte = t.lastIndexOf(u',');
    if (corte < 0)
        corte = t.lastIndexOf(u'.');
    QString inteira = corte < 0 ? t : t.left(corte);
    QString fracao = corte < 0 ? QString() : t.mid(corte + 1);
    for (QString* parte : {&inteira, &fracao})
        parte->remove(u',').remove(u'.');
    // A blank text or a lone separator is no number, which callers can tell apart from a typed
    // zero.
    if (inteira.isEmpty() && fracao.isEmpty())
        return std::nullopt;
    // Digits and one leading sign only: no exponents, blanks or words.
    const QString junto = fracao.isEmpty() && corte < 0 ? inteira : inteira + u'.' + fracao;
    for (qsizetype i = 0; i < junto.size(); ++i) {
        const QChar c = junto.at(i);
        if (!c.isDigit() && c != u'.' && !(i == 0 && (c == u'-' || c == u'+')))
            return std::nullopt;
    }
    bool ok = false;
    const double valor = junto.toDouble(&ok);
    // A lone sign passes the character check but fails the conversion here, as does a value too
    // large for a double.
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

QString FormataPreco(double Valor)
{
    return formatarMascara(u"#0.00"_s, Valor);
}

}  // namespace gradeEcom

// --- SKUs -------------------------------------------------------------------

QStringList TRegrasGradeSKU::Titulos()
{
    return {QString(),         u"Tipo"_s,     u"Código"_s, u"Código Pai"_s, u"Referência E-Commerce"_s,
            u"Preço"_s,        u"Tamanho"_s,  u"Cor"_s,    u"Voltagem"_s,   u"Material"_s,
            u"Forma"_s,        u"Pessoas"_s,  u"Tecido"_s, u"Estampa"_s,    u"Ritmo"_s,
            u"Embalagem"_s,    u"Status"_s};
}

void TRegrasGradeSKU::CarregaGrid(const TListaInformacaoSKU& Lista)
{
    celulas_.DefineQuantidadeLinhas(Lista.Quantidade() + 1);
    for (int i = 0; i < Lista.Quantidade(); ++i) {
        TInformacaoSKU& s = Lista.Item(i);
        const int row = celulas_.PrimeiraLinha() + i;
        celulas_.DefineCelula(ColTipo, row, s.TemPai ? u"Filho"_s : u"Pai"_s);
        celulas_.DefineCelula(ColCodigo, row, s.CodProd);
        celulas_.DefineCelula(ColCodigoPai, row, s.CodProdPai);
        celulas_.DefineCelula(ColReferencia, row, s.RefFabricante);
        celulas_.DefineCelula(ColPreco, row, gradeEcom::FormataPreco(s.PrecoPor));
        for (int a = 0; a < 10; ++a)
            celulas_.DefineCelula(ColPrimeiraCaracteristica + a, row, *regrasGradeAtributo(s, a));
        celulas_.DefineCelula(ColStatus, row, gradeEcom::Marca(s.Ativo));
    }
    // The remembered row belonged to the previous contents, so it is dropped and searched for
    // again on the next use.
    linhaProduto_ = -1;
}

// Merges the rows into the list instead of rebuilding it: known codes are updated in place, which
// keeps fields the grid does not show, and entries without a row stay as they are.
void TRegrasGradeSKU::LeGrid(TListaInformacaoSKU& Lista) const
{
    for (int row = celulas_.PrimeiraLinha(); row <= celulas_.UltimaLinha(); ++row) {
        if (LinhaVazia(row))
            continue;
        const QString codigo = celulas_.Celula(ColCodigo, row).trimmed();
        TInformacaoSKU* s = nullptr;
        // New SKUs all share the code "*", so they are never looked up. Otherwise a second new row
        // would overwrite the first.
        if (!codigo.isEmpty() && codigo != TInformacaoSKU::CodigoNovo())
            s = Lista.Busca(codigo);
        if (!s) {
            auto novo = std::make_unique<TInformacaoSKU>();
            novo->CodProd = codigo.isEmpty() ? TInformacaoSKU::CodigoNovo() : codigo;
            s = novo.get();
            Lista.Adiciona(std::move(novo));
        }
        // Anything that does not start with P, even a blank type, is read as a child.
        s->TemPai = !celulas_.Celula(ColTipo, row).trimmed().startsWith(u'P', Qt::CaseInsensitive);
        // A row never checked has no code yet: it is still a new SKU.
        if (!codigo.isEmpty())
            s->CodProd = codigo;
        s->CodProdPai = celulas_.Celula(ColCodigoPai, row).trimmed();
        s->RefFabricante = celulas_.Celula(ColReferencia, row).trimmed();
        // A blank or unreadable price becomes 0.
        s->PrecoPor = gradeEcom::LeNumero(celulas_.Celula(ColPreco, row)).value_or(0);
        for (int a = 0; a < 10; ++a)
            *regrasGradeAtributo(*s, a) = celulas_.Celula(ColPrimeiraCaracteristica + a, row).trimmed();
        s->Ativo = gradeEcom::Marcado(celulas_.Celula(ColStatus, row));
    }
}

// Type, code, parent code and status do not count, so a row holding only those is still blank and
// LeGrid skips it.
bool TRegrasGradeSKU::LinhaVazia(int Row) const
{
    for (int col = ColReferencia; col < ColStatus; ++col)
        if (!celulas_.Celula(col, Row).trimmed().isEmpty())
            return false;
    return true;
}

bool TRegrasGradeSKU::PodeExcluir(int Row, QString& Mensagem) const
{
    // A SKU with no code or with "*" was never stored, so its row may go. Mensagem is only set on
    // refusal.
    const QString codigo = celulas_.Celula(ColCodigo, Row).trimmed();
    if (codigo.isEmpty() || codigo == TInformacaoSKU::CodigoNovo())
        return true;
    Mensagem = u"Não é possível excluir um SKU já gravado. Experimente desativá-lo."_s;
    return false;
}

QString TRegrasGradeSKU::ValidaReferencia(int Row)
{
    const QString referencia = celulas_.Celula(ColReferencia, Row).trimmed().toUpper();
    celulas_.DefineCelula(ColReferencia, Row, referencia);
    // Only rows above are compared, so the later row of a pair is the one reported. Two blank
    // references count as equal.
    for (int r = celulas_.PrimeiraLinha(); r < Row; ++r)
        if (celulas_.Celula(ColReferencia, r).trimmed() == referencia)
            return u"A referência da linha %1 está igual à da linha %2."_s.arg(regrasGradeNumeroLinha(celulas_, Row))
                .arg(regrasGradeNumeroLinha(celulas_, r));
    // A row with neither code nor parent code has just been typed in. It becomes an active child
    // of the first row and takes its price, but only once its reference has passed the check
    // above.
    if (celulas_.Celula(ColCodigo, Row).trimmed().isEmpty() && celulas_.Celula(ColCodigoPai, Row).trimmed().isEmpty()) {
        const int raiz = celulas_.PrimeiraLinha();
        celulas_.DefineCelula(ColTipo, Row, u"Filho"_s);
        celulas_.DefineCelula(ColCodigo, Row, TInformacaoSKU::CodigoNovo());
        celulas_.DefineCelula(ColCodigoPai, Row, celulas_.Celula(ColCodigo, raiz));
        celulas_.DefineCelula(ColPreco, Row, celulas_.Celula(ColPreco, raiz));
        celulas_.DefineCelula(ColStatus, Row, gradeEcom::Marca(true));
    }
    return {};
}

void TRegrasGradeSKU::PrecoDoPai(int Row)
{
    // Only a blank price is filled in; a typed zero stays.
    if (celulas_.Celula(ColPreco, Row).trimmed().isEmpty())
        celulas_.DefineCelula(ColPreco, Row, celulas_.Celula(ColPreco, celulas_.PrimeiraLinha()));
}

QString TRegrasGradeSKU::ValidaCaracteristica(int Col, int Row, const QString& Titulo)
{
    const int raiz = celulas_.PrimeiraLinha();
    // The parent row has nothing to inherit, so its value is accepted untouched.
    if (Row <= raiz)
        return {};
    const QString valor = celulas_.Celula(Col, Row).trimmed();
    const QString doPai = celulas_.Celula(Col, raiz).trimmed();
    if (!valor.isEmpty() && doPai.isEmpty())
        return u"O valor de %1 não está preenchido no produto pai, não podendo, portanto, ser usado nos filhos."_s.arg(
            Titulo);
    // A blank child cell takes the parent's value. With "AZUL" in the parent, a blank child
    // becomes "AZUL" and a typed "verde" becomes "VERDE".
    celulas_.DefineCelula(Col, Row, (valor.isEmpty() ? doPai : valor).toUpper());
    return {};
}

QString TRegrasGradeSKU::ValidaLinha(int Row, int& ColunaFalha) const
{
    // The column is set before any check, so it holds the reference column even when the row is
    // accepted.
    ColunaFalha = ColReferencia;
    QStringList valores;
    int preenchidas = 0;
    for (int col = ColPrimeiraCaracteristica; col <= ColUltimaCaracteristica; ++col) {
        valores << celulas_.Celula(col, Row).trimmed();
        if (!valores.last().isEmpty())
            ++preenchidas;
    }
    if (preenchidas > 5)
        return u"Não é permitido preencher mais de 5 características de SKU por linha. Foram preenchidas %1."_s.arg(
            preenchidas);
    for (int r = celulas_.PrimeiraLinha(); r < Row; ++r) {
        bool iguais = true;
        for (int col = ColPrimeiraCaracteristica; iguais && col <= ColUltimaCaracteristica; ++col)
            iguais = celulas_.Celula(col, r).trimmed() == valores.at(col - ColPrimeiraCaracteristica);
        if (iguais)
            return u"As características de SKU da linha %1 linha são exatamente iguais às da linha %2."_s
                .arg(regrasGradeNumeroLinha(celulas_, Row))
                .arg(regrasGradeNumeroLinha(celulas_, r));
    }
    return {};
}

// Skips on child rows the characteristics the parent leaves blank, where ValidaCaracteristica
// would refuse any value.
bool TRegrasGradeSKU::PulaColuna(int Col, int Row) const
{
    return Row > celulas_.PrimeiraLinha() && Col >= ColPrimeiraCaracteristica && Col <= ColUltimaCaracteristica &&
           celulas_.Celula(Col, celulas_.PrimeiraLinha()).trimmed().isEmpty();
}

int TRegrasGradeSKU::LinhaDoProduto() const
{
    // The remembered row is checked against its current code before use, so a row that was moved
    // or removed leads to a new search. An empty product code matches no row.
    const auto eDoProduto = [this](int row) {
        return row >= celulas_.PrimeiraLinha() && row <= celulas_.UltimaLinha() && !codProd_.isEmpty() &&
               celulas_.Celula(ColCodigo, row).trimmed() == codProd_;
    };
    if (eDoProduto(linhaProduto_))
        return linhaProduto_;
    linhaProduto_ = -1;
    for (int row = celulas_.PrimeiraLinha(); row <= celulas_.UltimaLinha(); ++row)
        if (eDoProduto(row))
            return linhaProduto_ = row;
    return -1;
}

QString TRegrasGradeSKU::ReferenciaProduto() const
{
    const int row = LinhaDoProduto();
    return row < 0 ? QString() : celulas_.Celula(ColReferencia, row).trimmed();
}

void TRegrasGradeSKU::SetReferenciaProduto(const QString& Valor)
{
    // The setters do nothing when the product has no row in the grid.
    if (const int row = LinhaDoProduto(); row >= 0)
        celulas_.DefineCelula(ColReferencia, row, Valor);
}

double TRegrasGradeSKU::PrecoProduto() const
{
    const int row = LinhaDoProduto();
    // Zero stands for a missing row as well as for a blank or unreadable price.
    return row < 0 ? 0 : gradeEcom::LeNumero(celulas_.Celula(ColPreco, row)).value_or(0);
}

void TRegrasGradeSKU::SetPrecoProduto(double Valor)
{
    if (const int row = LinhaDoProduto(); row >= 0)
        celulas_.DefineCelula(ColPreco, row, gradeEcom::FormataPreco(Valor));
}

bool TRegrasGradeSKU::AtivoProduto() const
{
    const int row = LinhaDoProduto();
    return row >= 0 && gradeEcom::Marcado(celulas_.Celula(ColStatus, row));
}

void TRegrasGradeSKU::SetAtivoProduto(bool Valor)
{
    if (const int row = LinhaDoProduto(); row >= 0)
        celulas_.DefineCelula(ColStatus, row, gradeEcom::Marca(Valor));
}

// --- Group characteristics ----------------------------------------------------

QStringList TRegrasGradeCaracteGrupo::Titulos()
{
    return {QString(), u"Obrigatório"_s, u"Característica"_s, u"Valor"_s, u"Ativo"_s};
}

void TRegrasGradeCaracteGrupo::CarregaGrid(const TListaEComDadoCaracteGrupo& Lista)
{
    celulas_.DefineQuantidadeLinhas(Lista.Quantidade() + 1);
    for (int i = 0; i < Lista.Quantidade(); ++i) {
        const TEComDadoCaracteGrupo& d = Lista.Item(i);
        const int row = celulas_.PrimeiraLinha() + i;
        celulas_.DefineCelula(ColObrigatorio, row, gradeEcom::Marca(d.Caracteristica.Obrigatorio));
        celulas_.DefineCelula(ColCaracteristica, row, d.Caracteristica.NomeCaracte);
        celulas_.DefineCelula(ColValor, row, d.Descricao);
        celulas_.DefineCelula(ColAtivo, row, gradeEcom::Marca(d.Ativo));
        // The hidden cells carry the characteristic's code and the stored value's code, which the
        // user does not see but LeGrid needs to rebuild the entry.
        celulas_.DefineCelulaOculta(0, row, d.CodCaracteGrupo);
        celulas_.DefineCelulaOculta(1, row, d.CodDadoCaracteGrupo);
    }
}

void TRegrasGradeCaracteGrupo::LeGrid(const QString& CodProd, TListaEComDadoCaracteGrupo& Lista) const
{
    // Unlike the SKU grid, the list is emptied and rebuilt, so whatever the cells do not carry is
    // lost.
    Lista.Limpa();
    for (int row = celulas_.PrimeiraLinha(); row <= celulas_.UltimaLinha(); ++row) {
        auto d = std::make_unique<TEComDadoCaracteGrupo>();
        d->CodProd = CodProd;
        d->Caracteristica.Obrigatorio = gradeEcom::Marcado(celulas_.Celula(ColObrigatorio, row));
        d->Caracteristica.NomeCaracte = celulas_.Celula(ColCaracteristica, row);
        d->Descricao = celulas_.Celula(ColValor, row);
        d->Ativo = gradeEcom::Marcado(celulas_.Celula(ColAtivo, row));
        d->CodCaracteGrupo = celulas_.CelulaOculta(0, row);
        d->Caracteristica.CodCaracteGrupo = d->CodCaracteGrupo;
        d->CodDadoCaracteGrupo = celulas_.CelulaOculta(1, row);
        // Only a row loaded with a value code counts as having stored data. One added by
        // IncluiCaracteristica has that cell blank.
        d->TemDados = !d->CodDadoCaracteGrupo.trimmed().isEmpty();
        Lista.Adiciona(std::move(d));
    }
}

bool TRegrasGradeCaracteGrupo::LinhaVazia(int Row) const
{
    // The mandatory mark alone does not make a row filled, but a hidden code does, even with no
    // visible text.
    return celulas_.Celula(ColCaracteristica, Row).trimmed().isEmpty() &&
           celulas_.Celula(ColValor, Row).trimmed().isEmpty() &&
           !gradeEcom::Marcado(celulas_.Celula(ColAtivo, Row)) && celulas_.CelulaOculta(0, Row).trimmed().isEmpty() &&
           celulas_.CelulaOculta(1, Row).trimmed().isEmpty();
}

void TRegrasGradeCaracteGrupo::IncluiCaracteristica(const QString& Cod)
{
    TEComCaracteGrupo c;
    dm_->CarregaCaracteristica(Cod, c);
    // Writes over the last row, so the caller must have it free for the new characteristic
    // beforehand.
    const int row = celulas_.UltimaLinha();
    celulas_.DefineCelula(ColObrigatorio, row, gradeEcom::Marca(c.Obrigatorio));
    celulas_.DefineCelula(ColCaracteristica, row, c.NomeCaracte);
    celulas_.DefineCelula(ColValor, row, QString());
    celulas_.DefineCelula(ColAtivo, row, gradeEcom::Marca(true));
    celulas_.DefineCelulaOculta(0, row, Cod);
    celulas_.DefineCelulaOculta(1, row, QString());
}

QStringList TRegrasGradeCaracteGrupo::OpcoesCombo(int Row) const
{
    QStringList valores;
    dm_->ListaValores(celulas_.CelulaOculta(0, Row), valores);
    return valores;
}

// An optional characteristic needs a value only while it is active; a mandatory one needs it
// regardless.
bool TRegrasGradeCaracteGrupo::ValorExigido(int Row) const
{
    return gradeEcom::Marcado(celulas_.Celula(ColObrigatorio, Row)) || gradeEcom::Marcado(celulas_.Celula(ColAtivo, Row));
}

QString TRegrasGradeCaracteGrupo::ValidaValor(int Row)
{
    const QString valor = celulas_.Celula(ColValor, Row).trimmed().toUpper();
    celulas_.DefineCelula(ColValor, Row, valor);
    // A blank value passes here, as ValorExigido is what tells whether one is needed. Others are
    // looked up in uppercase under the row's hidden code.
    if (valor.isEmpty() || dm_->ValorValido(celulas_.CelulaOculta(0, Row), valor))
        return {};
    return u"Valor inválido para esta característica."_s;
}

QString TRegrasGradeCaracteGrupo::ValidaAtivo(int Row)
{
    if (!gradeEcom::Marcado(celulas_.Celula(ColObrigatorio, Row)) || gradeEcom::Marcado(celulas_.Celula(ColAtivo, Row)))
        return {};
    // The mark is put back at once, so the message explains a change already undone.
    celulas_.DefineCelula(ColAtivo, Row, gradeEcom::Marca(true));
    return u"Características obrigatórias não podem ser desativadas."_s;
}

QString TRegrasGradeCaracteGrupo::ValidaLinha(int Row) const
{
    const QString codigo = celulas_.CelulaOculta(0, Row).trimmed();
    const QString valor = celulas_.Celula(ColValor, Row).trimmed();
    // The same characteristic may appear on several rows as long as the values differ. Rows are
    // matched by hidden code, not by the name shown.
    for (int r = celulas_.PrimeiraLinha(); r < Row; ++r)
        if (celulas_.CelulaOculta(0, r).trimmed() == codigo && celulas_.Celula(ColValor, r).trimmed() == valor)
            return u"A característica da linha %1 é exatamente igual à da linha %2."_s
                .arg(regrasGradeNumeroLinha(celulas_, Row))
                .arg(regrasGradeNumeroLinha(celulas_, r));
    return {};
}
