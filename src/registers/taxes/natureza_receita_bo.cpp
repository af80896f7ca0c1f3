/*
 * Stands between the nature windows and TNatReceitaDao: it normalises what was typed, then passes
 * the call on. Searches and writes pad the code by the same rule, so a nature saved as "7" is
 * found as "7" or "007". Writes run in a transaction of their own; reads do not. The listing
 * layout is pure text work and needs no connection.
 */
#include "registers/taxes/natureza_receita_bo.h"

#include "core/db/custom_connection.h"
#include "core/texto/preenchimento.h"
#include "registers/taxes/consultas_natureza_receita.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kLinhaDescricaoNatureza = 39;
constexpr int kFatiaTabelaNatureza = 29;

// Cuts by position, not at words: 80 characters at width 39 give slices of 39, 39 and 2. An empty
// text gives no slice at all.
QStringList fatiasNatureza(const QString& Texto, int Largura)
{
    QStringList r;
    for (int i = 0; i < Texto.size(); i += Largura)
        r << Texto.mid(i, Largura);
    return r;
}

}  // namespace

std::optional<TNatReceita> TNaturezaReceitaBO::Retorna(int Id)
{
    return TNatReceitaDao(conexao_).Busca(Id);
}

std::optional<int> TNaturezaReceitaBO::ProximoId(int Id)
{
    return TNatReceitaDao(conexao_).ProximoId(Id);
}

std::optional<int> TNaturezaReceitaBO::AnteriorId(int Id)
{
    return TNatReceitaDao(conexao_).AnteriorId(Id);
}

QList<TNatReceita> TNaturezaReceitaBO::Lista()
{
    return TNatReceitaDao(conexao_).Lista();
}

QList<TNatReceita> TNaturezaReceitaBO::Pesquisa(const QString& Id, const QString& Natureza, const QString& Descricao)
{
    std::optional<int> id;
    bool numero = false;
    const int valor = Id.trimmed().toInt(&numero);
    // Text that is not a whole number leaves the ID filter out; a typed 0 does filter.
    if (numero)
        id = valor;
    return TNatReceitaDao(conexao_).Pesquisa(id, NaturezaCompleta(Natureza), Descricao.trimmed());
}

QString TNaturezaReceitaBO::NaturezaCompleta(const QString& Digitada)
{
    const QString t = Digitada.trimmed();
    // Padding an empty text would make it "000", and Pesquisa would then filter by that code
    // instead of by none.
    return t.isEmpty() ? t : FStrZero(t, 3);
}

void TNaturezaReceitaBO::Inclui(TNatReceita Natureza)
{
    Natureza.CodReceita = NaturezaCompleta(Natureza.CodReceita);
    conexao_->ExecutarEmTransacao([&] { TNatReceitaDao(conexao_).Inserir(Natureza); });
}

void TNaturezaReceitaBO::Altera(TNatReceita Natureza)
{
    Natureza.CodReceita = NaturezaCompleta(Natureza.CodReceita);
    conexao_->ExecutarEmTransacao([&] { TNatReceitaDao(conexao_).Alterar(Natureza); });
}

// Exclui does not ask this itself, so a caller asks before deleting.
bool TNaturezaReceitaBO::EmUso(const QString& CodReceita)
{
    return TConsultasNaturezaReceita(conexao_).UsadaPorClassificacao(CodReceita);
}

void TNaturezaReceitaBO::Exclui(int Id)
{
    conexao_->ExecutarEmTransacao([&] { TNatReceitaDao(conexao_).Excluir(Id); });
}

QList<TNaturezaReceitaBO::TLinhaListagem> TNaturezaReceitaBO::LinhasListagem(const TNatReceita& Natureza)
{
    QStringList descricao;
    QString texto = Natureza.DescReceita;
    // The pair goes first; replacing a lone carriage return before it would turn one line break
    // into two.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& linha : texto.split(QLatin1Char('\n'))) {
        const QStringList partes = fatiasNatureza(linha, kLinhaDescricaoNatureza);
        // A blank line inside the description has no slices but keeps its place as an empty line.
        descricao << (partes.isEmpty() ? QStringList{QString()} : partes);
    }
    // A description that ends with a line break leaves no further line.
    while (!descricao.isEmpty() && descricao.last().isEmpty())
        descricao.removeLast();
    QStringList tabela;
    for (const QString& f : fatiasNatureza(Natureza.Tabela, kFatiaTabelaNatureza))
        tabela << f.trimmed();
    // At least one line, so that a nature without texts still shows its ID and code. With 3
    // description lines and 2 table slices there are 3 lines, and value(i) fills the missing slice
    // with an empty text.
    const int linhas = std::max<int>({1, static_cast<int>(descricao.size()), static_cast<int>(tabela.size())});
    QList<TLinhaListagem> r;
    for (int i = 0; i < linhas; ++i)
        r << TLinhaListagem{i == 0 ? QString::number(Natureza.Id) : QString(),
                            i == 0 ? Natureza.CodReceita.trimmed() : QString(), descricao.value(i), tabela.value(i)};
    return r;
}
