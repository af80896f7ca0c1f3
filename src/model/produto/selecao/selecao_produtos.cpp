/*
 * Produces the product listing, from the chosen columns to the printed page. Executa rejects
 * unsupported tables, loads the related registers into memory, then walks the product query once
 * and turns each row into texts, adding up totals on the way. Cells travel as text with a decimal
 * comma, and valorDaCelula turns them back into numbers wherever a sum or a mask needs one.
 * Cabecalho and Imprime take that result to the print engine; Cabecalho sets the page width that
 * Imprime uses for its closing rule, so it has to run first.
 */
#include "model/produto/selecao/selecao_produtos.h"

#include "model/produto/selecao/consultas_selecao_produtos.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/negocio/colunas_relatorio.h"
#include "core/texto/rotinas_numero.h"
#include "printing/print_fast.h"

#include <QHash>
#include <QSet>

namespace selecaoProdutos {

namespace {

const QString kMascaraProduto = QStringLiteral("###,##0.00");

// The tables other than the product's that a column may read, each with
// the key its rows are found by.
enum class Relacao { Nenhuma, Grupo, Subgrupo, Fabricante, Compprod, Detalhe, Csosn, ClassFiscal, Marca, Local };

// The match is exact, so names must arrive in upper case as RetornaColunas delivers them. LOCPROD
// and LOCALPROD share one relation because both are found by location code; Executa keeps their
// rows apart by table name.
Relacao relacaoDaTabela(const QString& Tabela)
{
    static const QHash<QString, Relacao> tabelas = {
        {QStringLiteral("GRUPROD"), Relacao::Grupo},         {QStringLiteral("SUBGRUP"), Relacao::Subgrupo},
        {QStringLiteral("CADFABR"), Relacao::Fabricante},    {QStringLiteral("COMPPROD"), Relacao::Compprod},
        {QStringLiteral("PRODUTODETALHE"), Relacao::Detalhe}, {QStringLiteral("CSOSN_PROD"), Relacao::Csosn},
        {QStringLiteral("CLASFISC"), Relacao::ClassFiscal},  {QStringLiteral("CADMARCA"), Relacao::Marca},
        {QStringLiteral("LOCPROD"), Relacao::Local},         {QStringLiteral("LOCALPROD"), Relacao::Local}};
    return tabelas.value(Tabela, Relacao::Nenhuma);
}

bool daProdutoOuGrade(const QString& Tabela)
{
    return Tabela == QLatin1String("PRODUTO") || Tabela == QLatin1String("PRODGRADE");
}

QString dataExibida(const QDateTime& Data)
{
    // Day 30/12/1899 is the zero of Delphi-style dates, so it and anything earlier count as no
    // date and show empty.
    if (!Data.isValid() || Data.date() <= QDate(1899, 12, 30))
        return {};
    return Data.toString(QStringLiteral("dd/MM/yyyy"));
}

// A cell of one of the related tables: texts as stored, numbers in plain
// decimal form, dates as dd/mm/yyyy.
QString textoRelacionado(const TField& Campo)
{
    if (Campo.IsNull())
        return {};
    switch (Campo.Tipo()) {
    case db::TipoCampo::Numerico:
        // Up to 15 significant digits with no thousands separator: 1234.5 becomes 1234,5, a form
        // valorDaCelula can read back.
        return QString::number(Campo.AsFloat(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case db::TipoCampo::DataHora:
    case db::TipoCampo::Data:
        return dataExibida(Campo.AsDateTime());
    default:
        return Campo.AsString().trimmed();
    }
}

// A cell of the product query: texts as stored, numbers with the product
// mask, dates as dd/mm/yyyy.
QString textoProduto(const TField& Campo)
{
    switch (Campo.Tipo()) {
    case db::TipoCampo::Texto:
    case db::TipoCampo::Memo:
        return Campo.AsString().trimmed();
    case db::TipoCampo::Numerico:
        return formatarMascara(kMascaraProduto, Campo.AsFloat());
    case db::TipoCampo::DataHora:
    case db::TipoCampo::Data:
        return dataExibida(Campo.AsDateTime());
    case db::TipoCampo::Inteiro:
    case db::TipoCampo::Inteiro64:
        return Campo.IsNull() ? QString() : QString::number(Campo.AsLargeInt());
    default:
        return {};
    }
}

// The number a cell holds: thousands dots dropped, decimal comma; empty 0.
double valorDaCelula(const QString& Texto)
{
    QString t = Texto.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

using Linha = TConsultasSelecaoProdutos::TLinha;

}  // namespace

QList<TColunaSelecao> FMontaColunasConsulta(TCustomConnection* Conexao, const QString& NomeForm, bool Configurado)
{
    return TConsultasSelecaoProdutos(Conexao).RetornaColunas(NomeForm, Configurado);
}

// The leading :: in the call selects the global function; without it this function would call
// itself without end.
void PRestauraOrdemPadrao(TCustomConnection* Conexao, const QString& NomeForm)
{
    ::PRestauraOrdemPadrao(Conexao, NomeForm);
}

bool UsaColunaDeGrade(TCustomConnection* Conexao, bool Configurado)
{
    return TConsultasSelecaoProdutos(Conexao).UsaColunaDeGrade(Configurado);
}

// Puts the branch into a six-character code by replacing its first characters. With Filial 03,
// code 000123 becomes 030123 under S (branch plus four characters from the third on) and 300123
// under E (the branch's second character plus five). Other settings leave the code as it is.
QString CodigoComPrefixo(const QString& Codigo, const TOpcoesSelecaoProdutos& Opcoes)
{
    if (Opcoes.PrefixoCodigo == QLatin1String("S"))
        return Opcoes.Filial + Codigo.mid(2, 4);
    if (Opcoes.PrefixoCodigo == QLatin1String("E"))
        return Opcoes.Filial.mid(1, 1) + Codigo.mid(1, 5);
    return Codigo;
}

QString RotuloOrdem(int Ordem)
{
    switch (Ordem) {
    case 1:
        return QStringLiteral("Nome Produto.");
    case 2:
        return QStringLiteral("Referência.");
    case 3:
        return QStringLiteral("Referência do Fabricante.");
    default:
        return QStringLiteral("Código Produto.");
    }
}

TCondicaoSQL MontaSql(const TFiltroSelecaoProdutos& F, const TOpcoesSelecaoProdutos& Opcoes, bool ComGrade,
                      const QStringList& Campos)
{
    return TConsultasSelecaoProdutos::MontaSql(F, Opcoes, ComGrade, Campos);
}

// Related registers are matched in memory by key instead of being joined, so the product query
// stays the same whichever registers the columns name. The column order is the index shared by
// campos, totais, each line and Totais, and every step below depends on it.
TResultadoSelecao Executa(TCustomConnection* Conexao, const TFiltroSelecaoProdutos& Filtro,
                          const TOpcoesSelecaoProdutos& Opcoes, const QList<TColunaSelecao>& Colunas, bool ComGrade)
{
    TResultadoSelecao r;
    r.Colunas = Colunas;
    r.RotuloOrdem = RotuloOrdem(Filtro.Ordem);
    QSet<Relacao> usadas;
    for (const TColunaSelecao& c : Colunas) {
        if (daProdutoOuGrade(c.Tabela))
            continue;
        const Relacao rel = relacaoDaTabela(c.Tabela);
        // Checked before the first statement runs, so an unsupported table stops the listing
        // without reading anything. It also guarantees that the row loop finds a loaded register
        // for each related column.
        if (rel == Relacao::Nenhuma)
            throw Exception(QStringLiteral("O relatório não foi desenvolvido para imprimir dados da tabela \"%1\", favor "
                                           "entrar em contato com o suporte e solicitar uma evolução do sistema.")
                                .arg(c.Tabela));
        usadas.insert(rel);
    }

    // The related rows, each table read once.
    QHash<Relacao, QHash<QString, Linha>> rel;
    using TTabela = TConsultasSelecaoProdutos::TTabela;
    TConsultasSelecaoProdutos consultas(Conexao);
    // Loads a register only when some column uses it.
    const auto ler = [&](Relacao R, TTabela Tabela) {
        if (usadas.contains(R))
            rel.insert(R, consultas.LeTabela(Tabela, Opcoes.Filial, textoRelacionado));
    };
    ler(Relacao::Grupo, TTabela::Grupo);
    ler(Relacao::Subgrupo, TTabela::Subgrupo);
    ler(Relacao::Fabricante, TTabela::Fabricante);
    ler(Relacao::Compprod, TTabela::Compprod);
    ler(Relacao::Detalhe, TTabela::Detalhe);
    ler(Relacao::Csosn, TTabela::Csosn);
    ler(Relacao::ClassFiscal, TTabela::ClassFiscal);
    ler(Relacao::Marca, TTabela::Marca);
    // Both location tables have the same relation, so their rows are held by table name; a single
    // entry in rel could hold only one of them.
    QHash<QString, QHash<QString, Linha>> locais;
    for (const TColunaSelecao& c : Colunas)
        if (relacaoDaTabela(c.Tabela) == Relacao::Local && !locais.contains(c.Tabela))
            locais.insert(c.Tabela, consultas.LeTabela(c.Tabela == QLatin1String("LOCPROD") ? TTabela::LocProd
                                                                                           : TTabela::LocalProd,
                                                       Opcoes.Filial, textoRelacionado));

    // Only the product columns the listing reads: a product row is wide. A
    // catalogue field goes into the statement only when PRODUTO has it.
    QStringList camposProduto{QStringLiteral("CODPROD"),    QStringLiteral("CODGRUPO"),   QStringLiteral("CODSUBGRUPO"),
                              QStringLiteral("CODFABRIC"),  QStringLiteral("CODCLASFIS"), QStringLiteral("ID_MARCA"),
                              QStringLiteral("CODLOCAL")};
    {
        // MontaSql writes these names into the statement as text, so a field that PRODUTO lacks is
        // left out here and shows as an empty cell later. The contains test on the list keeps a
        // column from being selected twice.
        const QSet<QString> existentes = consultas.RetornaColunasProduto();
        for (const TColunaSelecao& c : Colunas)
            if (c.Tabela == QLatin1String("PRODUTO") && existentes.contains(c.Campo) && !camposProduto.contains(c.Campo))
                camposProduto << c.Campo;
    }
    // The query owns the fields that the pointers and references below refer to, so it has to live
    // until the row loop ends.
    const std::unique_ptr<TSQLQuery> produtos = consultas.AbreProdutos(Filtro, Opcoes, ComGrade, camposProduto);
    TSQLQuery& q = *produtos;
    // With no products the result still carries the columns and the order label, but no lines and
    // no totals.
    if (q.Eof())
        return r;

    // Where each column's value sits in the product query.
    QList<TField*> campos;
    for (const TColunaSelecao& c : Colunas) {
        TField* f = nullptr;
        // A pointer stays null when the query has no such field, and the row loop then shows an
        // empty text. With locations per branch, the product's CODLOCAL column is read from the
        // joined COMPPROD row instead.
        if (c.Tabela == QLatin1String("PRODGRADE"))
            f = q.FindField(QStringLiteral("PG_") + c.Campo);
        else if (c.Tabela == QLatin1String("PRODUTO"))
            f = q.FindField(Opcoes.LocalPorEmpresa && c.Campo == QLatin1String("CODLOCAL") ? QStringLiteral("CODLOCALCOMP")
                                                                                         : c.Campo);
        campos << f;
    }
    // These key fields are taken once and read again on each row. FieldByName expects them to be
    // in the query, which is why camposProduto starts with them even if no column shows them.
    TField& codigo = q.FieldByName(QStringLiteral("CODPROD"));
    TField& grupo = q.FieldByName(QStringLiteral("CODGRUPO"));
    TField& subgrupo = q.FieldByName(QStringLiteral("CODSUBGRUPO"));
    TField& fabric = q.FieldByName(QStringLiteral("CODFABRIC"));
    TField& clasfis = q.FieldByName(QStringLiteral("CODCLASFIS"));
    TField& marca = q.FieldByName(QStringLiteral("ID_MARCA"));
    TField& local = q.FieldByName(Opcoes.LocalPorEmpresa ? QStringLiteral("CODLOCALCOMP") : QStringLiteral("CODLOCAL"));

    QList<double> totais(Colunas.size(), 0.0);
    for (; !q.Eof(); q.Next()) {
        const QString prod = codigo.AsString().trimmed();
        // Gives the current product's key into a register, in the form LeTabela stored it; the
        // subgroup key, for instance, is group, bar, subgroup. Relations not named here are keyed
        // by the product code.
        const auto chaveDe = [&](Relacao R) -> QString {
            switch (R) {
            case Relacao::Grupo:
                return grupo.AsString().trimmed();
            case Relacao::Subgrupo:
                return grupo.AsString().trimmed() + QLatin1Char('|') + subgrupo.AsString().trimmed();
            case Relacao::Fabricante:
                return fabric.AsString().trimmed();
            case Relacao::ClassFiscal:
                return clasfis.AsString().trimmed();
            case Relacao::Marca:
                return marca.AsInteger() > 0 ? QString::number(marca.AsInteger()) : QString();
            case Relacao::Local:
                return local.AsString().trimmed();
            default:
                return prod;
            }
        };
        QStringList linha;
        for (int i = 0; i < Colunas.size(); ++i) {
            const TColunaSelecao& c = Colunas.at(i);
            QString texto;
            if (daProdutoOuGrade(c.Tabela)) {
                texto = campos.at(i) ? textoProduto(*campos.at(i)) : QString();
            } else {
                const Relacao R = relacaoDaTabela(c.Tabela);
                const QHash<QString, Linha>& tabela = R == Relacao::Local ? locais[c.Tabela] : rel[R];
                const auto achado = tabela.constFind(chaveDe(R));
                // A product without a stock row shows 0 rather than an empty cell.
                // ESTOQUEDISPONIVEL is calculated here and not read from a column: ESTOQUE 10,5
                // less QUANTBLOQUEADA 2 gives 8,5.
                if (R == Relacao::Compprod) {
                    const Linha vazia;
                    const Linha& l = achado == tabela.cend() ? vazia : achado.value();
                    const auto numero = [&](const char* Campo) { return valorDaCelula(l.value(QLatin1String(Campo))); };
                    if (c.Campo == QLatin1String("ESTOQUEDISPONIVEL"))
                        texto = QString::number(numero("ESTOQUE") - numero("QUANTBLOQUEADA"), 'g', 15)
                                    .replace(QLatin1Char('.'), QLatin1Char(','));
                    else
                        texto = l.value(c.Campo, QStringLiteral("0"));
                } else if (achado != tabela.cend()) {
                    texto = achado.value().value(c.Campo);
                }
            }
            // The total adds the number in the cell's text, before the catalogue mask is applied
            // further down; text that is not a number adds 0.
            if (c.Total)
                totais[i] += valorDaCelula(texto);
            linha << texto;
        }
        r.Linhas << linha;
    }
    r.Registros = static_cast<int>(r.Linhas.size());

    // Masked columns show their mask; an empty cell counts as zero.
    for (int i = 0; i < Colunas.size(); ++i) {
        const TColunaSelecao& c = Colunas.at(i);
        if (!c.Mascara.isEmpty())
            for (QStringList& l : r.Linhas)
                l[i] = formatarMascara(c.Mascara, valorDaCelula(l.at(i)));
        // A zero total is stored as empty text, which Imprime skips. The entry is still added so
        // that Totais keeps one position per column.
        if (!c.Total || totais.at(i) == 0.0)
            r.Totais << QString();
        else
            r.Totais << (c.Mascara.isEmpty() ? QString::number(totais.at(i), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','))
                                             : formatarMascara(c.Mascara, totais.at(i)));
    }
    return r;
}

// Returns the character position where each column starts and builds the title line with the same
// widths. A title of 5 characters with Tamanho 10 takes 13 positions (10 + 3), so the next column
// starts at 13; with Tamanho 4 the title decides and the width is 7 (5 + 2).
QList<int> InicioColunas(const QList<TColunaSelecao>& Colunas, QString& LinhaTitulos)
{
    QList<int> inicio;
    LinhaTitulos.clear();
    for (const TColunaSelecao& c : Colunas) {
        inicio << static_cast<int>(LinhaTitulos.size());
        const int largura = c.Tamanho >= c.Titulo.size() + 4 ? c.Tamanho + 3 : static_cast<int>(c.Titulo.size()) + 2;
        LinhaTitulos += c.Titulo.leftJustified(largura, QLatin1Char(' '));
    }
    return inicio;
}

// The page is as wide as the title line. Since Imprime gets its positions from the same
// InicioColunas, headings and cells line up as long as both receive the same columns.
void Cabecalho(TPrintFast& Motor, const TResultadoSelecao& R, const QString& Empresa, const QString& Titulo)
{
    QString titulos;
    InicioColunas(R.Colunas, titulos);
    Motor.PageWidth = static_cast<int>(titulos.size());
    THeaderData& h = Motor.HeaderData();
    h.Title1 = QStringLiteral("LISTAGEM DE PRODUTOS");
    h.Left2 = Empresa;
    h.Left3 = Titulo;
    h.Left4 = QStringLiteral("Ordenado por  ") + R.RotuloOrdem;
    h.ColHeader1 = titulos + QStringLiteral(",000");
}

// Prints the lines, then the totals if some column asks for them, then the rule and the record
// count. Cells are sent with false as the last argument, and an empty text with true follows each
// row.
void Imprime(TPrintFast& Motor, const TResultadoSelecao& R)
{
    QString titulos;
    const QList<int> inicio = InicioColunas(R.Colunas, titulos);

    const auto celula = [&](int i, const QString& Texto) {
        const TColunaSelecao& c = R.Colunas.at(i);
        // An empty text prints nothing; the columns after it keep their places because each cell
        // has its own start position.
        if (Texto.isEmpty())
            return;
        QString t = Texto;
        // The text may already be masked, so it is turned back into a number before the engine
        // formats it with the same mask.
        if (!c.Mascara.isEmpty())
            Motor.FormataNumero(c.Mascara, t, valorDaCelula(Texto));
        Motor.ImprimeTexto(QString(), t, inicio.at(i), false);
    };
    for (const QStringList& l : R.Linhas) {
        for (int i = 0; i < l.size(); ++i)
            celula(i, l.at(i));
        Motor.ImprimeTexto(QString(), QString(), 0, true);
    }
    bool totaliza = false;
    for (const TColunaSelecao& c : R.Colunas)
        totaliza = totaliza || c.Total;
    // The totals row appears when a column is marked for totals, even if the sums are zero and
    // only its label prints.
    if (totaliza) {
        Motor.ImprimeTexto(QString(), QStringLiteral("Totalizacao"), 0, true);
        for (int i = 0; i < R.Totais.size(); ++i)
            celula(i, R.Totais.at(i));
    }
    Motor.ImprimeTexto(QString(), QString(), 0, true);
    QString traco;
    // PageWidth is the value Cabecalho set from the titles, so the rule spans exactly the columns.
    Motor.Replica(QLatin1Char('-'), Motor.PageWidth, traco);
    Motor.ImprimeTexto(QString(), traco, 0, true);
    Motor.ImprimeTexto(QString(), QStringLiteral("Total de Registros ..: ") + QString::number(R.Registros), 0, true);
}

}  // namespace selecaoProdutos
