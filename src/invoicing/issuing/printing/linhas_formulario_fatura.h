#pragma once

#include "printing/layouts/linha_tabulacao.h"

#include <functional>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TItem;
class TMotorFatura;
class TSQLQuery;

// The printed lines the items of an order take on a pre-printed invoice
// form, and how the items are laid on the forms.
//
// An item takes its own line, plus the lines its lot, ANVISA, serial
// number, grade and trade-in total rows print under it (each row's line
// feeds, the first of which ends the item's own line, and its text; one
// line a lot for "Número de Lote"), the lines beyond the first of
// its free description wrapped to the layout's width, and never fewer
// lines for its serial numbers than one a 110 characters. Where the
// layout's item rows, printed in their order, end more lines than that
// (two rows each under the item, or the row that ends the item's line
// after them), the item takes the lines they print.
class TLinhasFormularioFatura {
public:
    explicit TLinhasFormularioFatura(TMotorFatura& Motor) : m_(Motor) {}

    // The row Nome of the note's layout selected for printing; Tamanho,
    // Linha and Rotulo take its size, line and caption when given. False
    // for a layout table the note cannot print on.
    bool FLinhaLayout(const QString& Nome, int* Tamanho = nullptr, int* Linha = nullptr, QString* Rotulo = nullptr);

    // --- Lines of the items --------------------------------------------------

    // The lines of each item of the document, in its order; with grouped
    // products, the items after the first of a grouping code take none.
    QList<int> FLinhasItens();
    int FLinhasItem(const TItem& Item);
    // The printed row of grades each item of the document goes in, in its
    // order (FGradesAgrupadas); empty for an item printed on a row of its
    // own or grouped by product groups.
    QList<QString> FGradesDosItens();
    // The lines of the row the grades IdItens of CodProd print in: its own,
    // its lot and ANVISA lines, the longest of their free descriptions and
    // the lines of all their serial numbers. For one item, FLinhasItem.
    int FLinhasGradesAgrupadas(const QString& CodProd, const QList<int>& IdItens);
    // The lines of a row of grades made of the items Itens (their places
    // in the document) alone on a form: a form prints the grades it holds.
    int FLinhasGradesNoFormulario(const QList<int>& Itens);
    // The serial numbers of the grades IdItens of CodProd printed as one
    // row, in that order, joined by " / ".
    QString FSeriesGradesAgrupadas(const QString& CodProd, const QList<int>& IdItens);

    // The width of the free description (layout row "DESCRICAO AVULSA",
    // any case), 0 when it is not printed.
    int FTamDescricaoAvulsa();
    // The lines the lot row adds to an item with lots: the line feeds of
    // the first of "Lote Simples" and "Lote Simples/Quant." the layout
    // selects, which print the lot after them; none when the branch does
    // not control lots. "Número de Lote", printed at
    // any line, gives 1 here and adds FLinhasNumeroLote to each item.
    int FLinhasLote();
    // The lines "Número de Lote" prints for CodProd: one a lot.
    int FLinhasNumeroLote(const QString& CodProd);
    // The branch prints ANVISA data and the layout row "ANVISA" is selected
    // at a line above 0.
    bool FImprimeAnvisa();
    // The lines the ANVISA row adds to an item (FImprimeAnvisa): its line
    // feeds, whatever the product, the first ending the item's own line;
    // and the line of the product's ANVISA text (TemAnvisa) cut to the
    // row's size, which prints nothing with size 0.
    int FLinhasAnvisa(bool TemAnvisa);
    // The lines the serial numbers Series take: as FLinhasSeries, or, when
    // the layout prints the row "Número de Séries", as that row prints
    // them when that is more: its line feeds, the first ending the item's
    // own line, then the caption, " -> " and the numbers in lines of the
    // row's size (110 when 0).
    int FLinhasSeriesImpressas(const QString& Series);
    // The lines the row "Número de Séries" prints the numbers Series in:
    // its caption (Rotulo, when not blank) and " -> " before them, cut into
    // lines of Tamanho characters (110 when 0 or less).
    static QStringList FLinhasTextoSeries(const QString& Rotulo, const QString& Series, int Tamanho);
    // The order holds lots of the product: lot write-offs of the order, or
    // for an operation of type "A" the lots it entered.
    bool FItemTemLotes(const QString& CodProd);
    // The product has any of its four free fields filled (not only with
    // blanks): its ANVISA text is not empty.
    bool FProdutoTemAnvisa(const QString& CodProd);
    // The ANVISA text of a product as its line prints it: CAMPOLIVRE4, 3, 2
    // and 1 (Livres holds CAMPOLIVRE1 to CAMPOLIVRE4) joined by " - ", with
    // no separator while the text is still empty; a field holding only
    // blanks reads as empty.
    static QString FTextoAnvisa(const QStringList& Livres);
    // The free description an item prints: the PRDNCAD row's DESCLIVRE
    // when it is not null (an empty one prints nothing), else its three
    // lines; without a row (Prdncad null) the product's description.
    static QString FTextoDescricaoAvulsa(TSQLQuery* Prdncad, const QString& DescricaoProduto);
    // The lines beyond the first that the item's free description takes
    // wrapped to Largura: its own description (the free text, else its
    // three lines), else the product's.
    int FLinhasExtrasDescricao(const QString& CodProd, int IdItem, int Largura);

    // The lines a serial-number text takes: none when empty, one up to 110
    // characters, one more for each further 110 or part of them.
    static int FLinhasSeries(const QString& Series);
    // The lines joined by one blank each, the whole trimmed: an empty line
    // still takes its blank, as the printouts join them.
    static QString FJuntaLinhas(const QStringList& Linhas);
    // Each line of Texto longer than Largura cut into pieces of Largura
    // characters (each piece trimmed), shorter lines kept; nothing with
    // Largura 0.
    static QStringList FQuebraTexto(const QString& Texto, int Largura);
    // A free description laid into lines of Largura characters: its lines
    // joined into one paragraph (FJuntaLinhas) and cut by FQuebraTexto.
    // The item printouts lay it by this too, so an item prints the lines
    // it was counted for.
    static QStringList FLinhasDescricaoAvulsa(const QString& Texto, int Largura);

    // --- The item rows as they print -----------------------------------------

    // An item row whose printing, as the last row of the item, ends the
    // item's line (a data-set row, the totals, prices, the first line of
    // the free description, the package and the simple lot rows).
    static bool FTerminaLinhaItem(const TLinhaTabulacao& Campo);
    // A product typed on the order: its code starts with "S" or "P".
    static bool FProdutoDigitado(const QString& CodProd);
    // What an item's rows print, as far as the lines they take go.
    struct TImpressaoItem {
        bool Digitado = false;        // FProdutoDigitado
        bool DescricaoPropria = false; // the item's own PRDNCAD row
        QString Linha2, Linha3;       // that row's second and third lines
        int Descricao = 0;            // the lines of "DESCRICAO AVULSA" printed
        int LinhasDescricao = 0;      // its wrapped lines, blank ones too
        bool Lotes = false;           // "Lote Simples" prints lots
        int LotesNumerados = 0;       // the lines of "Número de Lote"
        QString Series;
        bool Permuta = false;
        bool Anvisa = false;          // the product's ANVISA text is not empty
    };
    // The lines the item rows Campos print for an item, walked in their
    // order as the printout walks them: every line they end, and the lines
    // of the free description left after them, each of which ends one
    // more; at least 1. UsaAnvisa: the branch prints ANVISA data.
    static int FLinhasImpressasItem(const QList<TLinhaTabulacao>& Campos, bool UsaAnvisa,
                                    const TImpressaoItem& Item);

    // --- The forms -----------------------------------------------------------

    // One invoice per form: consecutive items while their lines fit in
    // Capacidade. An item whose lines alone exceed it takes a form of its
    // own, so no item is ever left out; an item of no line of its own (a
    // grouped product after the first) stays with the one before.
    // Grades, when given, holds the printed row of grades of each item
    // (FGradesDosItens): the first item of a row on a form takes the row's
    // lines (the most any of its items has in Linhas), the others of that
    // row on the same form none.
    struct TFormulario {
        int Inicio = 0;
        int Quantos = 0;
    };
    // LinhasGrades, when given, gives the lines of a row of grades made of
    // the items it is given alone on a form (FLinhasGradesNoFormulario), so
    // that a row split over forms takes on each the lines of its grades
    // there; without it a row takes the most lines of its items on each.
    using TLinhasGrades = std::function<int(const QList<int>& Itens)>;
    static QList<TFormulario> FCortaFormularios(const QList<int>& Linhas, int Capacidade,
                                                const QList<QString>& Grades = {},
                                                const TLinhasGrades& LinhasGrades = {});
    // The ICMS group of an item for the subtotals by tax group: its tax
    // code and ICMS rate.
    struct TChaveIcms {
        QString CodTribut;
        double AliqIcm = 0;
    };
    // One invoice over several forms: the form (from 1) where each item's
    // first line falls. With a group per item (subtotals by tax group), the
    // items are laid in the order the printout gives them, by tax code and
    // rate and otherwise as they come, and each change of group takes one
    // line for the subtotal of the group before; on the last line of a form
    // that line stays there and the next item starts the next form. The
    // last item of a group never ends on a form's last line: it starts the
    // next form, so that its subtotal prints on the same form as it. An
    // item whose lines do not fit in what is left of a form starts the next
    // one, for the printout prints all its lines on its form. An item of no
    // line of its own stays on the form of the one before; rows of grades
    // (Grades, LinhasGrades) are laid as FCortaFormularios lays them.
    static QList<int> FPaginasNotaUnica(const QList<int>& Linhas, int Capacidade,
                                        const QList<TChaveIcms>& Grupos = {}, const QList<QString>& Grades = {},
                                        const TLinhasGrades& LinhasGrades = {});
    // The ICMS group of each item of the document, in its order, when the
    // layout subtotals by tax group ("SubTotalizar ICMS" selected); empty
    // otherwise.
    QList<TChaveIcms> FGruposSubtotalIcms();

    // --- A layout with a services section --------------------------------------

    // The invoice layout prints its services in their own section
    // ("Serviços" selected).
    bool FSecaoServicos();
    // The service lines one form holds: the size of the services layout's
    // row "QuantidadeItens"; raises without that row.
    int FLinhasServicoPorFormulario();
    // The lines a service item takes in the services section: over the
    // services layout's product rows, the largest of its line plus one,
    // the free description's row adding the lines of the item's description
    // wrapped to its size (40 when none) beyond the first; at least 1.
    int FCalculaLinhasItemServico(const QString& CodProd, int IdItem);
    // Whether each item of the document is a service (its product's type).
    QList<bool> FItensServico();
    // The service lines of each item Servico marks (0 for the others).
    QList<int> FLinhasServicos(const QList<bool>& Servico);
    // The forms of items whose goods fill Capacidade item lines and whose
    // services fill CapacidadeServicos service lines, each kind on its own:
    // an item that would pass its kind's lines starts the next form.
    static QList<TFormulario> FCortaFormulariosServicos(const QList<int>& Linhas, const QList<bool>& Servico,
                                                        int Capacidade, int CapacidadeServicos,
                                                        const QList<QString>& Grades = {},
                                                        const TLinhasGrades& LinhasGrades = {});
    // One invoice over several forms with a services section: the form
    // (from 1) of each item. The goods are laid on the item lines of the
    // forms as FPaginasNotaUnica lays them (Grupos, when given, holding a
    // group per item), and the services, on their own, fill the
    // CapacidadeServicos service lines of each form in their order.
    static QList<int> FPaginasNotaUnicaServicos(const QList<int>& Linhas, const QList<bool>& Servico, int Capacidade,
                                                int CapacidadeServicos, const QList<TChaveIcms>& Grupos = {},
                                                const QList<QString>& Grades = {},
                                                const TLinhasGrades& LinhasGrades = {});

    // --- An order imported from a quote ----------------------------------------

    // The lines each item of the document takes by its quote's free
    // description (the quote's PRDNCAD rows, walked in step with the
    // items): the text before the word "UNITARIO", word-wrapped as the
    // proposal memo does. Items past the last description take none.
    // Raises when the quote has no description.
    QList<int> FLinhasDescricaoOrcamento();
    // The lines of the proposal memo for Texto: its own lines, each
    // wrapped at the last blank before kLarguraMemoProposta characters;
    // at least one.
    static int FLinhasMemoProposta(const QString& Texto);
    // The lines the proposal memo shows for Texto (an empty one for each
    // empty line of it).
    static QStringList FQuebraMemoProposta(const QString& Texto);
    // The printed part of a quote's free description: its free text, or
    // its three lines when that is blank, cut before the word "UNITARIO"
    // (nothing when the word is absent). The row is a PRDNCAD row.
    static QString FDescricaoProposta(const QString& DescLivre, const QStringList& Linhas);
    static QString FDescricaoProposta(TSQLQuery& Prdncad);
    static constexpr int kLarguraMemoProposta = 65;
    // The forms of a quote's items: an item whose lines, with those already
    // on the form and one more, pass kLinhasFormularioOrcamento starts the
    // next form. A form never stays without items.
    static QList<TFormulario> FCortaFormulariosOrcamento(const QList<int>& Linhas);
    static constexpr int kLinhasFormularioOrcamento = 33;

    // --- Grouped products ------------------------------------------------------

    // The order's items as the branch groups them (PARAFAT's groupable
    // groups): items of one grouping code become one row under that code,
    // with the summed quantity and the quantity-weighted net unit price;
    // the others stay one row each at their net unit price.
    struct TItemAgrupado {
        QString CodProd;
        QString CodAgrup;  // empty for an item not grouped
        double Quantidade = 0;
        double PrecoUnit = 0;
    };
    QList<TItemAgrupado> FItensAgrupados(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido);
    // Whether the branch groups products and the operation allows it.
    bool FAgrupaProdutos();
    // With the layout row "Agrupa Grades" selected (not for an NF-e, nor
    // for the newer invoice print, which prints each grade): the row each
    // not-cancelled item of the order is printed in, by its id; the grades
    // of one product share it. Empty otherwise. Where the printout
    // subtotals by tax group, only grades of one tax code and ICMS rate
    // share a row, so that each subtotal holds its own group's values.
    QHash<int, QString> FGradesAgrupadas();
    // The printout subtotals by tax group: "SubTotalizar ICMS" selected on
    // one invoice over its forms or a service invoice.
    bool FSubtotalizaIcms();

private:
    QString codPedido() const;
    // The grouping code of each item grouped by product groups, by its id
    // (none when the branch does not group them).
    QHash<int, QString> agrupamentoProdutos();
    QList<QString> gradesDosItens(const QHash<int, QString>& Agrupamento);
    bool operacaoAjuste() const;

    // An item's free description wrapped to Largura: its lines, those of
    // them with text, and the item's own PRDNCAD row with its second and
    // third lines.
    struct TDescricaoItem {
        int Linhas = 0;
        int Impressas = 0;
        bool Propria = false;
        QString Linha2, Linha3;
    };
    TDescricaoItem descricaoItem(const QString& CodProd, int IdItem, int Largura);
    TImpressaoItem impressaoItem(const QString& CodProd, const QList<int>& IdItens, const QString& Series);

    TMotorFatura& m_;
    // The layout rows the lines of an item depend on, read once per run of
    // FLinhasItens.
    void lerLeiaute();
    bool leiauteLido_ = false;
    int tamDescricao_ = 0;
    int linhasLote_ = 0;
    bool imprimeAnvisa_ = false;
    int linhaAnvisa_ = 0;
    int tamanhoAnvisa_ = 0;
    bool imprimeSeries_ = false;
    int linhaSeries_ = 0;
    int larguraSeries_ = 0;
    QString rotuloSeries_;
    bool numeroDeLote_ = false;  // the lot row is "Número de Lote"
    int linhaGrade_ = 0;         // line feeds of the row "GRADE"
    bool imprimeTotalPermuta_ = false;
    int linhaTotalPermuta_ = 0;
    // The item rows of the layout the printout reads, in their order, and
    // which of them need the item's data.
    QList<TLinhaTabulacao> camposItem_;
    bool usaAnvisa_ = false;
    bool camposPermuta_ = false;
    bool camposNumeroLote_ = false;
    bool camposLinhasDescricao_ = false;  // "Descrição Avulsa 2" or "3"
};

// The lines each item takes on its form where the grades of a product print
// as one row: the first item of a row on a form takes the row's lines, the
// others of that row on the same form what they add to it. Without
// LinhasGrades a row takes the most any of its items was given, and its
// other items on that form none. Items of no row take their own lines.
class TGradesNosFormularios {
public:
    TGradesNosFormularios(const QList<int>& Linhas, const QList<QString>& Grades,
                          TLinhasFormularioFatura::TLinhasGrades LinhasGrades = {})
        : grades_(Grades), linhasGrades_(std::move(LinhasGrades))
    {
        for (int i = 0; i < Grades.size() && i < Linhas.size(); ++i)
            if (!Grades[i].isEmpty())
                linhasGrade_[Grades[i]] = qMax(linhasGrade_.value(Grades[i]), qMax(Linhas[i], 0));
    }
    bool EmLinha(int Item) const { return !grades_.value(Item).isEmpty(); }
    // The lines of Item when placed on form Formulario.
    int Linhas(int Item, int Proprias, int Formulario) const
    {
        const QString grade = grades_.value(Item);
        if (grade.isEmpty())
            return Proprias;
        const bool noFormulario = formulario_.value(grade, -1) == Formulario;
        if (!linhasGrades_)
            return noFormulario ? 0 : linhasGrade_.value(grade);
        const QList<int> antes = noFormulario ? itens_.value(grade) : QList<int>();
        const int com = linhasGrades_(antes + QList<int>{Item});
        return antes.isEmpty() ? com : qMax(0, com - linhasGrades_(antes));
    }
    void Coloca(int Item, int Formulario)
    {
        const QString grade = grades_.value(Item);
        if (grade.isEmpty())
            return;
        if (formulario_.value(grade, -1) != Formulario)
            itens_[grade].clear();
        itens_[grade] << Item;
        formulario_[grade] = Formulario;
    }

private:
    const QList<QString>& grades_;
    TLinhasFormularioFatura::TLinhasGrades linhasGrades_;
    QHash<QString, int> linhasGrade_;
    QHash<QString, int> formulario_;    // the last form each row was placed on
    QHash<QString, QList<int>> itens_;  // the row's items on that form
};
