/*
 * Works out how many printed lines each invoice item takes on a pre-printed form, and from those
 * counts which form each item falls on. The layout switches are read once into shared members by
 * lerLeiaute, and FLinhasItens clears the flag so that each full count reads them afresh. An
 * item's count is the larger of two figures: a sum of its parts, and a walk over the layout's item
 * rows in their order. The counts, with zero for items that share an earlier row, then go with a
 * form capacity to the methods that cut forms or number pages.
 */
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura.h"
#include "invoicing/issuing/run/formularios_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "printing/layouts/tabulacao_dao.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <optional>


namespace linhasFormularioDetalhe {

// The layout tables a note may print on; the name is chosen by the form,
// never typed.
bool layoutDaNota(const QString& Tabela)
{
    // The comparison is exact, so callers pass the name already trimmed and upper-cased.
    return Tabela == QLatin1String("TABULANF") || Tabela == QLatin1String("TABULANFEMP")
           || Tabela == QLatin1String("TABULANFD");
}

// Characters to a line of series when the layout row gives no width; FLinhasSeries divides by it
// whatever the layout says.
constexpr int kCaracteresLinhaSeries = 110;

}  // namespace linhasFormularioDetalhe

using namespace linhasFormularioDetalhe;

QString TLinhasFormularioFatura::codPedido() const
{
    return m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed();
}

// Without an operation the answer is false. It decides where FItemTemLotes looks for lots, and it
// turns the grouping of products off.
bool TLinhasFormularioFatura::operacaoAjuste() const
{
    const TCdoperc* op = m_.CdOperc();
    return op && op->GetTpoperacao() == QLatin1String("A");
}

// Looks a row up by name in the layout table of the current note, for the branch. When the note's
// layout is none of the known tables it returns false and leaves the outputs untouched, so callers
// set them beforehand.
bool TLinhasFormularioFatura::FLinhaLayout(const QString& Nome, int* Tamanho, int* Linha, QString* Rotulo)
{
    const QString tabela = m_.Numeracao().LayoutNotaFiscal().trimmed().toUpper();
    if (!layoutDaNota(tabela))
        return false;
    const TTabelaTabulacao tipo = tabela == QLatin1String("TABULANFEMP") ? TTabelaTabulacao::NotaFiscalEmpresa
                                  : tabela == QLatin1String("TABULANFD") ? TTabelaTabulacao::NotaFiscalD
                                                                         : TTabelaTabulacao::NotaFiscal;
    return TTabulacaoDao(m_.Conexao(), tipo).LeLinhaImpressa(Nome, TMotorFatura::Filial(), Tamanho, Linha, Rotulo);
}

// ---------------------------------------------------------------------------
// Layout switches

int TLinhasFormularioFatura::FTamDescricaoAvulsa()
{
    // Zero stands both for a missing row and for a row without a usable size; either way the
    // description adds no lines.
    int tamanho = 0;
    return FLinhaLayout(QStringLiteral("DESCRICAO AVULSA"), &tamanho) ? qMax(tamanho, 0) : 0;
}

// Line feeds of the lot row, or zero when lot control is off or the layout has no lot row.
int TLinhasFormularioFatura::FLinhasLote()
{
    const std::shared_ptr<const TParafat> parafat = m_.Parametros()->RetornaParafat();
    if (!parafat || parafat->GetControlelote() != QLatin1String("S"))
        return 0;
    for (const char* nome : {"Lote Simples", "Lote Simples/Quant.", "Número de Lote"}) {
        int linha = 0;
        if (!FLinhaLayout(QString::fromUtf8(nome), nullptr, &linha))
            continue;
        // "Número de Lote" prints its lots whatever its line, one a line.
        if (QString::fromUtf8(nome) == QStringLiteral("Número de Lote"))
            return 1;
        return qMax(linha, 0);
    }
    return 0;
}

// Counts the lines of the lot text itself, without its empty ones, because the number of lots
// varies from product to product and the layout row cannot tell it.
int TLinhasFormularioFatura::FLinhasNumeroLote(const QString& CodProd)
{
    const TCdoperc* op = m_.CdOperc();
    TSQLQuery lotes(m_.Conexao()), baixas(m_.Conexao());
    QStringList linhas = FTextoLotes(codPedido(), CodProd, op ? op->GetTpoperacao().trimmed() : QString(), false, lotes,
                                     baixas, 2, false);
    linhas.removeAll(QString());
    return static_cast<int>(linhas.size());
}

// Needs both the billing parameter and a layout row with a line above zero. That is why
// FLinhasAnvisa can take one from the line and never go below zero.
bool TLinhasFormularioFatura::FImprimeAnvisa()
{
    const std::shared_ptr<const TParafat> parafat = m_.Parametros()->RetornaParafat();
    if (!parafat || parafat->GetUsaanvisa() != QLatin1String("S"))
        return false;
    int linha = 0;
    return FLinhaLayout(QStringLiteral("ANVISA"), nullptr, &linha) && linha > 0;
}

int TLinhasFormularioFatura::FLinhasAnvisa(bool TemAnvisa)
{
    lerLeiaute();
    if (!imprimeAnvisa_)
        return 0;
    return linhaAnvisa_ - 1 + (TemAnvisa && tamanhoAnvisa_ > 0 ? 1 : 0);
}

// Cuts the label and series into pieces of the given width, without regard to where a series ends.
// With no label and no width, 250 characters give pieces of 110, 110 and 30. Empty text with no
// label gives no piece at all.
QStringList TLinhasFormularioFatura::FLinhasTextoSeries(const QString& Rotulo, const QString& Series, int Tamanho)
{
    const QString texto = Rotulo.trimmed().isEmpty() ? Series : Rotulo.trimmed() + QStringLiteral(" -> ") + Series;
    const int largura = Tamanho > 0 ? Tamanho : kCaracteresLinhaSeries;
    QStringList linhas;
    for (qsizetype k = 0; k < texto.size(); k += largura)
        linhas << texto.mid(k, largura);
    return linhas;
}

int TLinhasFormularioFatura::FLinhasSeriesImpressas(const QString& Series)
{
    lerLeiaute();
    const int minimas = FLinhasSeries(Series);
    if (!imprimeSeries_ || Series.isEmpty())
        return minimas;
    const int linhasTexto = static_cast<int>(FLinhasTextoSeries(rotuloSeries_, Series, larguraSeries_).size());
    // The first line feed, or without any the first line of the numbers,
    // is the item's own line.
    return qMax(minimas, linhaSeries_ + linhasTexto - 1);
}

// Fills the members that the counting methods read, so each of those methods calls it first. Later
// calls return at once until FLinhasItens clears the flag.
void TLinhasFormularioFatura::lerLeiaute()
{
    if (leiauteLido_)
        return;
    leiauteLido_ = true;
    tamDescricao_ = FTamDescricaoAvulsa();
    linhasLote_ = FLinhasLote();
    imprimeAnvisa_ = FImprimeAnvisa();
    // The size and line are filled only when the row prints; FLinhasAnvisa returns before reading
    // them otherwise.
    if (imprimeAnvisa_)
        FLinhaLayout(QStringLiteral("ANVISA"), &tamanhoAnvisa_, &linhaAnvisa_);
    imprimeSeries_ = FLinhaLayout(QStringLiteral("Número de Séries"), &larguraSeries_, &linhaSeries_, &rotuloSeries_);
    linhaSeries_ = qMax(linhaSeries_, 0);
    // True only when the lots were found through the numbered row alone. The lot count then comes
    // from the lots themselves instead of from the row's line feeds.
    numeroDeLote_ = linhasLote_ > 0 && !FLinhaLayout(QStringLiteral("Lote Simples"))
                    && !FLinhaLayout(QStringLiteral("Lote Simples/Quant."));
    // The line numbers go back to zero before being read, since FLinhaLayout may leave them
    // untouched and the value of a former note would otherwise stay.
    linhaGrade_ = 0;
    FLinhaLayout(QStringLiteral("GRADE"), nullptr, &linhaGrade_);
    linhaGrade_ = qMax(linhaGrade_, 0);
    linhaTotalPermuta_ = 0;
    imprimeTotalPermuta_ = FLinhaLayout(QStringLiteral("TOTAL PERMUTA"), nullptr, &linhaTotalPermuta_);

    // The item rows as the printout reads them from the note's layout.
    camposItem_.clear();
    // With an unknown layout table the row list stays empty, and the walk in FLinhasImpressasItem
    // then gives its minimum of one line.
    const QString tabela = m_.Numeracao().LayoutNotaFiscal().trimmed().toUpper();
    if (layoutDaNota(tabela)) {
        const TLeiauteTabulacao leiaute =
            tabela == QLatin1String("TABULANFEMP")
                ? TLeiauteTabulacao::LerNotaFiscal(m_.Conexao(), TMotorFatura::Filial(), QString())
                : TLeiauteTabulacao::Ler(m_.Conexao(), tabela == QLatin1String("TABULANFD")
                                                           ? TTabelaTabulacao::NotaFiscalD
                                                           : TTabelaTabulacao::NotaFiscal);
        camposItem_ = leiaute.Itens();
    }
    const std::shared_ptr<const TParafat> parafat = m_.Parametros()->RetornaParafat();
    usaAnvisa_ = parafat && parafat->GetUsaanvisa() == QLatin1String("S");
    // These flags note which rows the layout has, so that impressaoItem queries only for what will
    // be printed.
    camposPermuta_ = camposNumeroLote_ = camposLinhasDescricao_ = false;
    bool camposAnvisa = false;
    for (const TLinhaTabulacao& campo : camposItem_) {
        const QString nome = campo.GetNome();
        // Exchange and ANVISA names are matched in upper case, lot and description names exactly.
        // FLinhasImpressasItem compares them the same way, and the two must stay in step or the
        // walk meets a row whose data was not fetched.
        camposPermuta_ = camposPermuta_ || nome.toUpper() == QStringLiteral("PERMUTA")
                         || nome.toUpper() == QStringLiteral("TOTAL PERMUTA");
        camposNumeroLote_ = camposNumeroLote_ || nome == QStringLiteral("Número de Lote");
        camposLinhasDescricao_ = camposLinhasDescricao_ || nome == QStringLiteral("Descrição Avulsa 2")
                                 || nome == QStringLiteral("Descrição Avulsa 3");
        camposAnvisa = camposAnvisa || nome.toUpper() == QStringLiteral("ANVISA");
    }
    // Unlike imprimeAnvisa_, this one accepts a row on line zero, since in the walk such a row can
    // still print its text.
    usaAnvisa_ = usaAnvisa_ && camposAnvisa;
}

// An adjustment is looked up among the lots of the document, with type and order joined into one
// key; other operations are looked up among the lot write-offs, with type and order apart.
bool TLinhasFormularioFatura::FItemTemLotes(const QString& CodProd)
{
    const QString pedido = codPedido();
    if (operacaoAjuste())
        return TLotesDaoImpl(m_.Conexao())
            .ExisteLoteDoDocumento(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota + pedido, CodProd);
    return TLotemovbaixaDaoImpl(m_.Conexao())
        .ExisteBaixaDoDocumento(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, pedido, CodProd);
}

bool TLinhasFormularioFatura::FProdutoTemAnvisa(const QString& CodProd)
{
    // No result for the product's free fields counts as having no text, so the product adds no
    // ANVISA line.
    const std::optional<QStringList> livres = TProdutoDaoImpl(m_.Conexao()).CamposLivres(CodProd);
    if (!livres)
        return false;
    return !FTextoAnvisa(*livres).isEmpty();
}

// Joins the four free fields from the last to the first: with only the second and first filled,
// "B" and "C" give "B - C". The result is empty only when all four are blank, which is the test
// FProdutoTemAnvisa relies on.
QString TLinhasFormularioFatura::FTextoAnvisa(const QStringList& Livres)
{
    QString texto;
    for (int i = 3; i >= 0; --i) {
        const QString campo = Livres.value(i).trimmed().isEmpty() ? QString() : Livres.value(i);
        texto = texto.isEmpty() ? campo : texto + QStringLiteral(" - ") + campo;
    }
    return texto;
}

// Picks the text in order of preference: the free description, then the three fixed lines, and the
// product's description when there is no row of its own. It reads the current record and does not
// move the query.
QString TLinhasFormularioFatura::FTextoDescricaoAvulsa(TSQLQuery* Prdncad, const QString& DescricaoProduto)
{
    if (!Prdncad || !Prdncad->Active() || Prdncad->Eof())
        return DescricaoProduto;
    // Only null passes on to the three lines; a free description that is present but empty is
    // still the one used.
    if (TField* livre = Prdncad->FindField(QStringLiteral("DESCLIVRE")); livre && !livre->IsNull())
        return livre->AsString();
    QStringList linhas;
    for (const char* campo : {"LINHA1", "LINHA2", "LINHA3"}) {
        TField* f = Prdncad->FindField(QLatin1String(campo));
        linhas << (f ? f->AsString() : QString());
    }
    return linhas.join(QLatin1Char('\n'));
}

TLinhasFormularioFatura::TDescricaoItem TLinhasFormularioFatura::descricaoItem(const QString& CodProd, int IdItem,
                                                                              int Largura)
{
    // The item's own description as the printout reads it.
    TSQLQuery propria(m_.Conexao());
    TPrdncadDao(m_.Conexao())
        .AbreDescricaoPropria(propria, TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, codPedido(), CodProd,
                              IdItem);
    // The second and third lines are taken before the width is looked at, because the rows that
    // print them exist apart from the wrapped description.
    TDescricaoItem d;
    d.Propria = !propria.Eof();
    if (d.Propria) {
        d.Linha2 = propria.FieldByName(QStringLiteral("LINHA2")).AsString();
        d.Linha3 = propria.FieldByName(QStringLiteral("LINHA3")).AsString();
    }
    if (Largura <= 0)
        return d;
    // The product's description is fetched only when the item has no row of its own, which saves a
    // query for the others.
    const QString produto =
        propria.Eof() ? TProdutoDaoImpl(m_.Conexao()).DescricaoProduto(CodProd).toString() : QString();
    const QStringList linhas = FLinhasDescricaoAvulsa(FTextoDescricaoAvulsa(&propria, produto), Largura);
    // Two counts are kept because they differ on blank text: an empty description still wraps to
    // one line, so it gives 1 here and 0 among the printed ones.
    d.Linhas = static_cast<int>(linhas.size());
    d.Impressas = static_cast<int>(std::count_if(linhas.begin(), linhas.end(),
                                                 [](const QString& l) { return !l.trimmed().isEmpty(); }));
    return d;
}

// The first description line shares the item's own row, so three lines add two and a single line
// adds none.
int TLinhasFormularioFatura::FLinhasExtrasDescricao(const QString& CodProd, int IdItem, int Largura)
{
    if (Largura <= 0)
        return 0;
    const int linhas = descricaoItem(CodProd, IdItem, Largura).Linhas;
    return linhas >= 2 ? linhas - 1 : 0;
}

// ---------------------------------------------------------------------------
// The item rows as they print

bool TLinhasFormularioFatura::FTerminaLinhaItem(const TLinhaTabulacao& Campo)
{
    // Names must match exactly, accents included. The walk asks this only about the last row of
    // the layout, where such a row closes the item's line.
    static const QStringList nomes{QStringLiteral("Valor Total"),         QStringLiteral("Total Item"),
                                   QStringLiteral("Total Desconto Item"), QStringLiteral("Desconto Valor -> %"),
                                   QStringLiteral("Descrição Avulsa 1"),  QStringLiteral("Valor Unitario"),
                                   QStringLiteral("Embalagem Várias Un"), QStringLiteral("Lote Simples"),
                                   QStringLiteral("Lote Simples/Quant.")};
    return Campo.EhArquivo() || nomes.contains(Campo.GetNome());
}

// The test is case-sensitive and looks at the first letter alone. Only these codes can print the
// text of the second and third description rows.
bool TLinhasFormularioFatura::FProdutoDigitado(const QString& CodProd)
{
    return CodProd.startsWith(QLatin1Char('S')) || CodProd.startsWith(QLatin1Char('P'));
}

// Walks the layout rows in their order and counts how often the printout ends a line. It uses only
// its arguments, so whatever a row needs must already be in Item.
int TLinhasFormularioFatura::FLinhasImpressasItem(const QList<TLinhaTabulacao>& Campos, bool UsaAnvisa,
                                                  const TImpressaoItem& Item)
{
    int fins = 0;
    // Line ends counted before the description row; minus one means the layout has no such row.
    int finsAntesDescricao = -1;
    for (int c = 0; c < Campos.size(); ++c) {
        const TLinhaTabulacao& campo = Campos[c];
        const bool ultimo = c == Campos.size() - 1;
        if (campo.EhArquivo()) {
            // A file field ends a line only as the last row; elsewhere it adds nothing to the
            // count.
            fins += ultimo ? 1 : 0;
            continue;
        }
        const int fim = ultimo && FTerminaLinhaItem(campo) ? 1 : 0;
        const QString nome = campo.GetNome();
        const QString maiusculo = nome.toUpper();
        const int saltos = qMax(campo.GetLinha(), 0);
        const int tamanho = campo.GetTamanho();
        if (nome == QStringLiteral("Descrição Avulsa 2") || nome == QStringLiteral("Descrição Avulsa 3")) {
            // The second row ends the item's line even when it has nothing to print, and the third
            // does not. With both texts present the second adds two line ends and the third adds
            // one.
            const bool segunda = nome == QStringLiteral("Descrição Avulsa 2");
            if (segunda)
                ++fins;
            // The text is cut to the row's size before the test, so what counts is what would
            // reach the paper.
            if (Item.Digitado && Item.DescricaoPropria
                && !formatoTabulacao::CortaTamanho(segunda ? Item.Linha2 : Item.Linha3, tamanho).isEmpty())
                ++fins;
        } else if (maiusculo == QStringLiteral("DESCRICAO AVULSA")) {
            // The description runs downwards beside the rows that follow. With two line ends so
            // far and four printed lines, the item needs at least six lines, however few the later
            // rows add.
            finsAntesDescricao = fins;
        } else if (nome == QStringLiteral("Lote Simples") || nome == QStringLiteral("Lote Simples/Quant.")) {
            // The line feeds belong to the lots and are skipped for an item without them, but a
            // closing row ends its line either way.
            fins += (Item.Lotes ? saltos : 0) + fim;
        } else if (nome == QStringLiteral("Número de Lote")) {
            fins += Item.LotesNumerados;
        } else if (nome == QStringLiteral("Número de Séries")) {
            // Without series the row still ends one line. With them it adds its feeds and the
            // wrapped text, so one feed and two pieces make three.
            if (Item.Series.isEmpty()) {
                ++fins;
            } else {
                fins += saltos + static_cast<int>(FLinhasTextoSeries(campo.GetRotulo(), Item.Series, tamanho).size());
            }
        } else if (maiusculo == QStringLiteral("PERMUTA")) {
            fins += Item.Permuta ? 1 : 0;
        } else if (maiusculo == QStringLiteral("TOTAL PERMUTA")) {
            // The feeds print for every item here, and only the line of the total depends on the
            // exchange.
            fins += saltos + (Item.Permuta ? 1 : 0);
        } else if (maiusculo == QStringLiteral("GRADE")) {
            fins += saltos;
        } else if (maiusculo == QStringLiteral("ANVISA")) {
            if (UsaAnvisa)
                fins += saltos + (Item.Anvisa && tamanho > 0 ? 1 : 0);
        } else {
            fins += fim;
        }
    }
    // The description prints one line on each line from its row on, and
    // the lines left after the rows end one each.
    if (finsAntesDescricao >= 0)
        fins = qMax(fins, finsAntesDescricao + Item.Descricao);
    // An item that prints a row takes at least one line, even when no layout row ends one.
    return qMax(fins, 1);
}

// Gathers what both counts need for one printed row, which may stand for several items when grades
// are grouped. lerLeiaute must have run, since its flags decide which queries are made.
TLinhasFormularioFatura::TImpressaoItem TLinhasFormularioFatura::impressaoItem(const QString& CodProd,
                                                                              const QList<int>& IdItens,
                                                                              const QString& Series)
{
    TImpressaoItem item;
    item.Digitado = FProdutoDigitado(CodProd);
    item.Series = Series;
    // Read for the wrapped description, or for the second and third rows of a typed product, which
    // need it even without a width.
    if (tamDescricao_ > 0 || (item.Digitado && camposLinhasDescricao_))
        for (int id : IdItens) {
            const TDescricaoItem d = descricaoItem(CodProd, id, tamDescricao_);
            // The items share one printed row, so the longest description counts, not the sum of
            // them all.
            item.LinhasDescricao = qMax(item.LinhasDescricao, d.Linhas);
            item.Descricao = qMax(item.Descricao, d.Impressas);
            // The first item with a description of its own supplies the second and third lines, so
            // the order of the ids matters.
            if (d.Propria && !item.DescricaoPropria) {
                item.DescricaoPropria = true;
                item.Linha2 = d.Linha2;
                item.Linha3 = d.Linha3;
            }
        }
    // Numbered lots are left out here because they are counted one by one just below.
    item.Lotes = linhasLote_ > 0 && !numeroDeLote_ && FItemTemLotes(CodProd);
    // Either flag is enough, as the sum uses one and the walk the other; a layout may have the
    // numbered row beside a simple one.
    if (numeroDeLote_ || camposNumeroLote_)
        item.LotesNumerados = FLinhasNumeroLote(CodProd);
    if (imprimeTotalPermuta_ || camposPermuta_)
        item.Permuta = !TFormulariosFatura(m_).FRetPermuta(CodProd).isEmpty();
    if (imprimeAnvisa_ || usaAnvisa_)
        item.Anvisa = FProdutoTemAnvisa(CodProd);
    return item;
}

// ---------------------------------------------------------------------------
// Lines of the items

int TLinhasFormularioFatura::FLinhasSeries(const QString& Series)
{
    const int tamanho = Series.size();
    if (tamanho == 0)
        return 0;
    // Division rounded up: 110 characters fill one line and 111 need two.
    return tamanho / kCaracteresLinhaSeries + (tamanho % kCaracteresLinhaSeries != 0 ? 1 : 0);
}

QString TLinhasFormularioFatura::FJuntaLinhas(const QStringList& Linhas)
{
    // Line breaks become spaces, so blank lines at the ends vanish and the text wraps as one
    // paragraph.
    return Linhas.join(QLatin1Char(' ')).trimmed();
}

QStringList TLinhasFormularioFatura::FLinhasDescricaoAvulsa(const QString& Texto, int Largura)
{
    // The pair comes first in the pattern so that a Windows line break is split once, not into two
    // breaks with an empty line between them.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    return FQuebraTexto(FJuntaLinhas(Texto.split(quebra)), Largura);
}

// Cuts by characters, not at words. A piece that already fits is kept as it is, even empty, so
// empty text gives one line; a width of zero or less gives none.
QStringList TLinhasFormularioFatura::FQuebraTexto(const QString& Texto, int Largura)
{
    QStringList resultado;
    if (Largura <= 0)
        return resultado;
    for (const QString& linha : Texto.split(QLatin1Char('\n'))) {
        QString resto = linha;
        if (resto.size() <= Largura) {
            resultado << resto;
            continue;
        }
        while (!resto.isEmpty()) {
            // Trimming before each cut keeps a space from opening the next line. At width 5,
            // "abcde fghij" gives "abcde" and "fghij"; untrimmed it would spill into a third line.
            resto = resto.trimmed();
            if (resto.isEmpty())
                break;
            resultado << resto.left(Largura);
            resto = resto.mid(Largura);
        }
    }
    return resultado;
}

// A single item is counted as a grade row of one, so both cases follow the same rules. An item
// without a product goes on with an empty code.
int TLinhasFormularioFatura::FLinhasItem(const TItem& Item)
{
    return FLinhasGradesAgrupadas(Item.GetProduto() ? Item.GetProduto()->GetCodprod() : QString(), {Item.GetIdItem()});
}

int TLinhasFormularioFatura::FLinhasGradesAgrupadas(const QString& CodProd, const QList<int>& IdItens)
{
    lerLeiaute();
    const TImpressaoItem item = impressaoItem(CodProd, IdItens, FSeriesGradesAgrupadas(CodProd, IdItens));
    int linhas = 1;
    // Numbered lots add a line for each lot, while a simple lot row adds its fixed feeds and only
    // when the item has lots.
    if (numeroDeLote_)
        linhas += item.LotesNumerados;
    else if (item.Lotes)
        linhas += linhasLote_;
    // The grade prints after its line feeds, the first ending the item's
    // own line, on a line of its own.
    linhas += linhaGrade_;
    if (imprimeTotalPermuta_)
        linhas += qMax(0, linhaTotalPermuta_ - 1 + (item.Permuta ? 1 : 0));
    if (imprimeAnvisa_)
        linhas += FLinhasAnvisa(item.Anvisa);
    linhas += item.LinhasDescricao >= 2 ? item.LinhasDescricao - 1 : 0;
    linhas += FLinhasSeriesImpressas(item.Series);
    // Never fewer than the rows print, walked in their order.
    return qMax(linhas, FLinhasImpressasItem(camposItem_, usaAnvisa_, item));
}

// Takes positions in the document's item list, not item ids, and counts the row those items would
// make together. Without a document or positions the answer is zero.
int TLinhasFormularioFatura::FLinhasGradesNoFormulario(const QList<int>& Itens)
{
    const TVendaNF* venda = m_.Documento();
    if (!venda || !venda->vItens || Itens.isEmpty())
        return 0;
    const auto& itens = venda->vItens->Itens();
    QString codProd;
    QList<int> ids;
    for (int i : Itens) {
        // Positions outside the list are skipped; the page count for goods and services sends
        // minus one for a place it cannot map.
        if (i < 0 || i >= itens.size())
            continue;
        if (codProd.isEmpty() && itens[i]->GetProduto())
            codProd = itens[i]->GetProduto()->GetCodprod();
        ids << itens[i]->GetIdItem();
    }
    // The order of the ids shapes the joined series and picks whose description is used, so
    // sorting makes the count independent of the order received.
    std::sort(ids.begin(), ids.end());
    return FLinhasGradesAgrupadas(codProd, ids);
}

// Items without series are left out so that no stray separator appears. The separators count
// towards the width, and so towards the number of lines.
QString TLinhasFormularioFatura::FSeriesGradesAgrupadas(const QString& CodProd, const QList<int>& IdItens)
{
    QStringList series;
    for (int id : IdItens)
        if (const QString s = m_.Estoque().FRetSeries(CodProd, id); !s.isEmpty())
            series << s;
    return series.join(QStringLiteral(" / "));
}

// Maps item id to grouping code. It is empty when grouping is off, and callers then treat each
// item as standing alone.
QHash<int, QString> TLinhasFormularioFatura::agrupamentoProdutos()
{
    QHash<int, QString> agrupamento;
    if (!FAgrupaProdutos())
        return agrupamento;
    TSQLQuery q(m_.Conexao());
    TPedidoiDaoImpl(m_.Conexao()).AbreAgrupamentos(q, TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, codPedido());
    for (; !q.Eof(); q.Next())
        agrupamento.insert(q.FieldByName(QStringLiteral("ID_ITEM")).AsInteger(),
                           q.FieldByName(QStringLiteral("CODPRODAGRUPADO")).AsString().trimmed());
    return agrupamento;
}

// Gives one key for each item in document order, so callers can index it beside the items. An item
// that has a grouping entry gets an empty key, as the grouping of products goes before that of
// grades.
QList<QString> TLinhasFormularioFatura::gradesDosItens(const QHash<int, QString>& Agrupamento)
{
    QList<QString> grades;
    const TVendaNF* venda = m_.Documento();
    if (!venda || !venda->vItens)
        return grades;
    const QHash<int, QString> linhas = FGradesAgrupadas();
    for (const auto& item : venda->vItens->Itens())
        grades << (Agrupamento.contains(item->GetIdItem()) ? QString() : linhas.value(item->GetIdItem()));
    return grades;
}

QList<QString> TLinhasFormularioFatura::FGradesDosItens()
{
    return gradesDosItens(agrupamentoProdutos());
}

// Gives one count for each item of the document, in its order. With two grades of a product in one
// row of 5 lines and then a lone item of 3, the result is 5, 0, 3.
QList<int> TLinhasFormularioFatura::FLinhasItens()
{
    // Forces the layout to be read again, as the note or its layout may have changed since the
    // last count.
    leiauteLido_ = false;
    QList<int> linhas;
    const TVendaNF* venda = m_.Documento();
    if (!venda || !venda->vItens)
        return linhas;
    // Grouped products print one row for their grouping code: the items
    // after the first of a code add no line of their own.
    const QHash<int, QString> agrupamento = agrupamentoProdutos();
    // With the grades grouped, the grades of a product print as one row:
    // the first takes the row's lines, the others none.
    const QList<QString> grades = gradesDosItens(agrupamento);
    // The ids of each grade are collected before the count, because its first item must already
    // take the lines for all of them.
    QHash<QString, QList<int>> itensDaGrade;
    for (int i = 0; i < grades.size(); ++i)
        if (!grades[i].isEmpty())
            itensDaGrade[grades[i]] << venda->vItens->Itens()[i]->GetIdItem();
    QSet<QString> grupos;
    QSet<QString> gradesContadas;
    int i = 0;
    for (const auto& item : venda->vItens->Itens()) {
        // The index moves on here, ahead of the early continues, so that keys and items stay in
        // step.
        const QString grade = grades.value(i++);
        const QString grupo = agrupamento.value(item->GetIdItem());
        // The code is registered by its first item, which goes on to be counted; only the later
        // ones stop here with zero.
        if (!grupo.isEmpty() && grupos.contains(grupo)) {
            linhas << 0;
            continue;
        }
        if (!grupo.isEmpty())
            grupos.insert(grupo);
        if (!grade.isEmpty()) {
            if (gradesContadas.contains(grade)) {
                linhas << 0;
                continue;
            }
            gradesContadas.insert(grade);
            linhas << FLinhasGradesAgrupadas(item->GetProduto() ? item->GetProduto()->GetCodprod() : QString(),
                                             itensDaGrade.value(grade));
            continue;
        }
        linhas << FLinhasItem(*item);
    }
    return linhas;
}

// Maps item id to a key, and items with equal keys print as one row. An empty map, as for an
// electronic invoice or a layout without the switch, means that grades are not grouped.
QHash<int, QString> TLinhasFormularioFatura::FGradesAgrupadas()
{
    QHash<int, QString> grades;
    if (m_.FUsaNFe() || !FLinhaLayout(QStringLiteral("Agrupa Grades")))
        return grades;
    // The branch's newer invoice print lays the forms itself and prints
    // every grade on its own row.
    const std::shared_ptr<const TParafat> parafat = m_.Parametros()->RetornaParafat();
    if (parafat && parafat->GetUsaimpressaonfnova() == QLatin1String("S"))
        return grades;
    TSQLQuery q(m_.Conexao());
    TPedidoiDaoImpl(m_.Conexao())
        .AbreItensNaoCancelados(q, TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, codPedido());
    // The grades of a product make one row when these columns agree.
    static const char* const kColunas[] = {"CODCLIENTE", "CODPROD",          "CODTRIBUT", "UNIDADESAIDA",
                                           "MENSAGEMTRIB", "CFOP",           "CODPRODAGRUPADO", "TIPOPRECO",
                                           "CODTVENDA",  "CODCSOSN",         "LINHAPEDIDOCOMPRA"};
    // Subtotalled by tax group, the grades of a row share their group too:
    // the tax code and rate the invoice's rows take from the document.
    QHash<int, QString> grupoIcms;
    if (FSubtotalizaIcms())
        if (const TVendaNF* venda = m_.Documento(); venda && venda->vItens)
            for (const auto& item : venda->vItens->Itens()) {
                // Taxes or ICMS may be missing on an item; it then gets an empty group instead of
                // stopping the count.
                const auto* icms = item->GetImpostos() ? item->GetImpostos()->GetICMS() : nullptr;
                grupoIcms.insert(item->GetIdItem(), icms ? icms->GetCST() + QString::number(icms->GetAliquota(), 'f', 2)
                                                         : QString());
            }
    for (; !q.Eof(); q.Next()) {
        QStringList chave;
        for (const char* coluna : kColunas) {
            TField* f = q.FindField(QLatin1String(coluna));
            // A column the query lacks gives the same empty text in each key, so it separates
            // nothing.
            chave << (f ? f->AsString().trimmed() : QString());
        }
        const int id = q.FieldByName(QStringLiteral("ID_ITEM")).AsInteger();
        // Without subtotals this part is empty in all the keys and has no effect on the grouping.
        chave << grupoIcms.value(id);
        // The control character keeps neighbouring values apart: "1" and "23" would otherwise give
        // the same key as "12" and "3".
        grades.insert(id, chave.join(QChar(0x1f)));
    }
    return grades;
}

bool TLinhasFormularioFatura::FSubtotalizaIcms()
{
    // The subtotal row alone is not enough: the note must also be a single one by its layout, or
    // an electronic one.
    return FLinhaLayout(QStringLiteral("SubTotalizar ICMS"))
           && (FLinhaLayout(QStringLiteral("Gera Nota Unica")) || m_.FUsaNFe() || m_.FUsaNFSe());
}

// ---------------------------------------------------------------------------
// The forms

QList<TLinhasFormularioFatura::TFormulario> TLinhasFormularioFatura::FCortaFormularios(const QList<int>& Linhas,
                                                                                      int Capacidade,
                                                                                      const QList<QString>& Grades,
                                                                                      const TLinhasGrades& LinhasGrades)
{
    const int capacidade = qMax(Capacidade, 1);
    QList<TFormulario> formularios;
    TGradesNosFormularios grades(Linhas, Grades, LinhasGrades);
    int usadas = 0;
    for (int i = 0; i < Linhas.size(); ++i) {
        // The form number goes along because a grade's lines can depend on which form it lands on.
        int l = grades.Linhas(i, qMax(Linhas[i], 0), static_cast<int>(formularios.size()));
        if (formularios.isEmpty() || (l > 0 && usadas + l > capacidade)) {
            formularios.append({i, 0});
            usadas = 0;
            // Asked again under the new form's number, as the first answer was for the form that
            // had no room.
            l = grades.Linhas(i, qMax(Linhas[i], 0), static_cast<int>(formularios.size()));
        }
        // Recorded once the form is settled and before the next item is asked about.
        grades.Coloca(i, static_cast<int>(formularios.size()));
        ++formularios.last().Quantos;
        usadas += l;
    }
    // No items still means one form, with nothing on it.
    if (formularios.isEmpty())
        formularios.append({0, 0});
    return formularios;
}

QList<int> TLinhasFormularioFatura::FPaginasNotaUnica(const QList<int>& Linhas, int Capacidade,
                                                      const QList<TChaveIcms>& Grupos, const QList<QString>& Grades,
                                                      const TLinhasGrades& LinhasGrades)
{
    TGradesNosFormularios grades(Linhas, Grades, LinhasGrades);
    // At least one, since the capacity is a divisor below.
    const int capacidade = qMax(Capacidade, 1);
    // Subtotals need one group for each item; a list of another length is ignored, and the items
    // then keep their order.
    const bool subtotais = !Grupos.isEmpty() && Grupos.size() == Linhas.size();
    QList<int> ordem(Linhas.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // The printout reads the rows by tax code and ICMS rate; the subtotal
    // compares the code with the rate as two decimals.
    const auto grupo = [&](int i) {
        return Grupos[i].CodTribut + QString::number(Grupos[i].AliqIcm, 'f', 2);
    };
    // The sort is stable so that items of the same code and rate stay in document order.
    if (subtotais)
        std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
            if (Grupos[a].CodTribut != Grupos[b].CodTribut)
                return Grupos[a].CodTribut < Grupos[b].CodTribut;
            return Grupos[a].AliqIcm < Grupos[b].AliqIcm;
        });
    QList<int> paginas(Linhas.size(), 1);
    // Runs on over all the forms: divided by the capacity it gives the form, and the remainder
    // gives the lines used on it.
    int linha = 0;
    for (int k = 0; k < ordem.size(); ++k) {
        const int i = ordem[k];
        int linhasItem = grades.Linhas(i, qMax(Linhas[i], 0), linha / capacidade + 1);
        // An item that does not fit in the rest of the form starts the next
        // one: its lines all print on the form of its row.
        if (linhasItem > 0 && linha % capacidade != 0 && linha % capacidade + linhasItem > capacidade) {
            // Skips to the top of the next form: with capacity 10 and 9 lines used, it moves from
            // 9 to 10. An item already at the top stays there even if longer than the form, as
            // moving it would only leave a blank one.
            linha += capacidade - linha % capacidade;
            linhasItem = grades.Linhas(i, qMax(Linhas[i], 0), linha / capacidade + 1);
        }
        // The last row of a group does not end on a form's last line, for
        // its subtotal would open the next form alone: it starts that form
        // and the subtotal follows it there.
        if (subtotais && linhasItem > 0 && linha % capacidade != 0 && (linha + linhasItem) % capacidade == 0
            && (k + 1 == ordem.size() || grupo(ordem[k + 1]) != grupo(i)))
            linha += capacidade - linha % capacidade;
        // A row of no line of its own (a grouped product or grade after the
        // first) prints with the row before it.
        // A grade whose row is already on this form prints in it.
        paginas[i] = linhasItem == 0 && k > 0 && !grades.EmLinha(i) ? paginas[ordem[k - 1]] : linha / capacidade + 1;
        grades.Coloca(i, paginas[i]);
        linha += linhasItem;
        // The subtotal takes a line between two groups. The last group's is not counted, since no
        // item follows to be pushed down by it.
        if (subtotais && k + 1 < ordem.size() && grupo(ordem[k + 1]) != grupo(i))
            ++linha;
    }
    return paginas;
}

// Goods and services fill separate areas, each with its own capacity, and both number their pages
// from 1. The two lists are paged apart and the results put back at the items' original positions.
QList<int> TLinhasFormularioFatura::FPaginasNotaUnicaServicos(const QList<int>& Linhas, const QList<bool>& Servico,
                                                              int Capacidade, int CapacidadeServicos,
                                                              const QList<TChaveIcms>& Grupos,
                                                              const QList<QString>& Grades,
                                                              const TLinhasGrades& LinhasGrades)
{
    QList<int> mercadorias, servicos;
    QList<int> linhasMercadorias, linhasServicos;
    QList<TChaveIcms> gruposMercadorias;
    QList<QString> gradesMercadorias;
    for (int i = 0; i < Linhas.size(); ++i) {
        // An item beyond the end of the list counts as goods.
        if (Servico.value(i)) {
            servicos << i;
            linhasServicos << Linhas[i];
            continue;
        }
        mercadorias << i;
        linhasMercadorias << Linhas[i];
        gradesMercadorias << Grades.value(i);
        // Groups are copied only when the list is complete; otherwise it stays empty and the goods
        // are paged without subtotals.
        if (Grupos.size() == Linhas.size())
            gruposMercadorias << Grupos[i];
    }
    QList<int> paginas(Linhas.size(), 1);
    // The rows of grades are made of goods, given by their places among them.
    TLinhasGrades linhasGradesMercadorias;
    // The paging sees positions among the goods, while the caller's function expects positions in
    // the whole document, so each is mapped back. With items 0 and 2 as goods, place 1 becomes 2.
    // An unset function is left unset.
    if (LinhasGrades)
        linhasGradesMercadorias = [&](const QList<int>& Itens) {
            QList<int> itens;
            for (int k : Itens)
                itens << mercadorias.value(k, -1);
            return LinhasGrades(itens);
        };
    const QList<int> paginasMercadorias = FPaginasNotaUnica(linhasMercadorias, Capacidade, gruposMercadorias,
                                                            gradesMercadorias, linhasGradesMercadorias);
    for (int k = 0; k < mercadorias.size(); ++k)
        paginas[mercadorias[k]] = paginasMercadorias[k];
    if (!servicos.isEmpty()) {
        // Services are cut in document order, without grades or subtotals.
        const QList<TFormulario> formularios = FCortaFormularios(linhasServicos, CapacidadeServicos);
        for (int f = 0; f < formularios.size(); ++f)
            for (int k = formularios[f].Inicio; k < formularios[f].Inicio + formularios[f].Quantos; ++k)
                paginas[servicos[k]] = f + 1;
    }
    return paginas;
}

// An empty list tells the paging that there are no subtotals. Otherwise there is one entry for
// each item, in document order, as the paging compares the two lengths.
QList<TLinhasFormularioFatura::TChaveIcms> TLinhasFormularioFatura::FGruposSubtotalIcms()
{
    QList<TChaveIcms> grupos;
    const TVendaNF* venda = m_.Documento();
    if (!venda || !venda->vItens || !FLinhaLayout(QStringLiteral("SubTotalizar ICMS")))
        return grupos;
    for (const auto& item : venda->vItens->Itens()) {
        // An item without ICMS still gets an entry, with an empty code and rate zero, so the list
        // keeps its length.
        const auto* icms = item->GetImpostos() ? item->GetImpostos()->GetICMS() : nullptr;
        grupos.append({icms ? icms->GetCST() : QString(), icms ? icms->GetAliquota() : 0});
    }
    return grupos;
}

// ---------------------------------------------------------------------------
// Grouped products

bool TLinhasFormularioFatura::FAgrupaProdutos()
{
    // Grouping needs groups named in the billing parameters, and adjustment operations never
    // group.
    const std::shared_ptr<const TParafat> parafat = m_.Parametros()->RetornaParafat();
    return parafat && !parafat->GetGruposagrupaveis().trimmed().isEmpty() && !operacaoAjuste();
}

// Works on the order passed in, not on the note at hand as the other queries do. Codes are trimmed
// so that they compare equal whatever padding the columns carry.
QList<TLinhasFormularioFatura::TItemAgrupado> TLinhasFormularioFatura::FItensAgrupados(const QString& CodEmpresa,
                                                                                        const QString& TipoPedido,
                                                                                        const QString& CodPedido)
{
    TSQLQuery q(m_.Conexao());
    TPedidoiDaoImpl(m_.Conexao()).AbreItensAgrupados(q, CodEmpresa, TipoPedido, CodPedido);
    QList<TItemAgrupado> itens;
    for (; !q.Eof(); q.Next())
        itens.append({q.FieldByName(QStringLiteral("CODPROD")).AsString().trimmed(),
                      q.FieldByName(QStringLiteral("CODAGRUP")).AsString().trimmed(),
                      q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                      q.FieldByName(QStringLiteral("PRECOUNIT")).AsFloat()});
    return itens;
}
