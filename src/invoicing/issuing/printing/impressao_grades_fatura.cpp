// The grades of a product printed in one row of the item area ("Agrupa
// Grades"): the invoice keeps a row per grade, and the print lays the rows
// of one printed row of grades on the page into one, as the billing counted
// it.
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/printing/impressao_fatura.h"
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// How a column of the merged row is made of its grades' rows: unit values
// by the quantity-weighted mean, rates by their mean, the other amounts
// summed; texts, codes and whole numbers as the first grade has them.
enum class TJuncaoGrades { Primeira, Soma, Media, PorQuantidade };

TJuncaoGrades juncaoGrades(const TField& Campo)
{
    if (Campo.Tipo() != db::TipoCampo::Numerico)
        return TJuncaoGrades::Primeira;
    const QString nome = Campo.FieldName().toUpper();
    static const QStringList porQuantidade{u"PRECOUNIT"_s, u"DESCONTOVLR"_s, u"PRECOMAXCONSUMIDOR"_s,
                                           u"VLRPAUTAFISCAL"_s, u"ADREMICMSRET"_s};
    static const QStringList primeira{u"LINHAPEDIDOCOMPRA"_s, u"ENCERRANTEINICIAL"_s, u"ENCERRANTEFINAL"_s,
                                      u"LITRAGEMBOMBA"_s};
    if (porQuantidade.contains(nome))
        return TJuncaoGrades::PorQuantidade;
    if (primeira.contains(nome))
        return TJuncaoGrades::Primeira;
    if (nome == u"BASEICM"_s || nome == u"QTDEPERCDEVOLVIDA"_s || nome.startsWith(u"ALIQ"_s)
        || (nome.startsWith(u"PERC"_s) && nome != u"PERCRATEIOITEM"_s))
        return TJuncaoGrades::Media;
    return TJuncaoGrades::Soma;
}

}  // namespace

void TImpressaoFatura::sobreporGrades(QSet<QString>& Impressas)
{
    seriesLinha_.reset();
    if (gradesAgrupadas_.isEmpty())
        return;
    TSQLQuery& itens = conjuntos_.Conjunto(u"NfSaidI"_s);
    TField* id = itens.FindField(u"ID_ITEM"_s);
    if (!id)
        return;
    const QString linha = gradesAgrupadas_.value(id->AsInteger());
    if (linha.isEmpty())
        return;
    Impressas.insert(linha);

    // The page's rows of this row of grades, in the order of their items.
    struct TGrade {
        int Id;
        std::vector<QVariant> Valores;
    };
    std::vector<TGrade> grades;
    const int atual = itens.RecNo();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (gradesAgrupadas_.value(id->AsInteger()) != linha)
            continue;
        TGrade g{id->AsInteger(), {}};
        for (int c = 0; c < itens.FieldCount(); ++c)
            g.Valores.push_back(itens.Fields(c).Value());
        grades.push_back(std::move(g));
    }
    itens.First();
    while (itens.RecNo() < atual && !itens.Eof())
        itens.Next();
    std::sort(grades.begin(), grades.end(), [](const TGrade& a, const TGrade& b) { return a.Id < b.Id; });

    QList<int> ids;
    for (const TGrade& g : grades)
        ids << g.Id;
    const QString codProd = conjuntos_.Campo(u"NfSaidI"_s, u"CODPROD"_s);
    seriesLinha_ = TLinhasFormularioFatura(m_).FSeriesGradesAgrupadas(codProd, ids);
    if (grades.size() < 2)
        return;

    TField* quantidade = itens.FindField(u"QUANTIDADE"_s);
    const int colunaQuantidade = quantidade ? quantidade->Index() : -1;
    double somaQuantidade = 0;
    for (const TGrade& g : grades)
        somaQuantidade += colunaQuantidade >= 0 ? db::comoReal(g.Valores[colunaQuantidade]) : 0;
    QHash<QString, QVariant> valores;
    for (int c = 0; c < itens.FieldCount(); ++c) {
        const TField& campo = itens.Fields(c);
        const size_t k = static_cast<size_t>(c);
        if (campo.FieldName().toUpper() == u"CODGRADE"_s) {
            valores.insert(campo.FieldName(), u"0000"_s);
            continue;
        }
        const TJuncaoGrades juncao = juncaoGrades(campo);
        if (juncao == TJuncaoGrades::Primeira) {
            valores.insert(campo.FieldName(), grades.front().Valores[k]);
            continue;
        }
        double soma = 0;
        for (const TGrade& g : grades) {
            const double v = db::comoReal(g.Valores[k]);
            soma += juncao == TJuncaoGrades::PorQuantidade && colunaQuantidade >= 0
                        ? v * db::comoReal(g.Valores[colunaQuantidade])
                        : v;
        }
        double valor = soma;
        if (juncao == TJuncaoGrades::Media)
            valor = soma / static_cast<double>(grades.size());
        else if (juncao == TJuncaoGrades::PorQuantidade)
            valor = somaQuantidade != 0 ? soma / somaQuantidade : db::comoReal(grades.front().Valores[k]);
        valores.insert(campo.FieldName(), valor);
    }
    conjuntos_.Sobrepor(u"NfSaidI"_s, valores);
}

void TImpressaoFatura::pularGradesImpressas(const QSet<QString>& Impressas)
{
    if (Impressas.isEmpty())
        return;
    TSQLQuery& itens = conjuntos_.Conjunto(u"NfSaidI"_s);
    TField* id = itens.FindField(u"ID_ITEM"_s);
    while (id && !itens.Eof() && Impressas.contains(gradesAgrupadas_.value(id->AsInteger())))
        itens.Next();
}
