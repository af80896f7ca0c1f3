/*
 * Turns a configurable list of report columns and a set of filters into a printed product listing.
 * FMontaColunasConsulta reads the columns from VARCOREL, MontaSql writes the product statement
 * with its named parameters, and Executa runs it, looks up related tables in memory and returns
 * rows and totals as text. Cabecalho and Imprime lay that result out on the print engine, both
 * taking positions from InicioColunas. Cells travel as text with a decimal comma, and
 * valorDaCelula turns them back into numbers for sums and masks. Cabecalho has to run before
 * Imprime, which draws its closing rule across the PageWidth set there.
 */
#include "model/produto/cadastro/selecao_produtos.h"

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

// Names are matched exactly and in capitals, the form FMontaColunasConsulta delivers. A table
// outside the list gives Nenhuma, which makes Executa refuse the column. LOCPROD and LOCALPROD
// share one value because both are keyed by CODLOCAL; Executa keeps their rows apart by table
// name.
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

// Columns of these two tables are read straight from the product query, so Executa loads no lookup
// table for them.
bool daProdutoOuGrade(const QString& Tabela)
{
    return Tabela == QLatin1String("PRODUTO") || Tabela == QLatin1String("PRODGRADE");
}

QString dataExibida(const QDateTime& Data)
{
    // Invalid dates and dates up to 30/12/1899 leave the cell blank instead of printing a
    // meaningless day.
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
        // Fifteen significant digits hide binary rounding noise: 1234.5 becomes "1234,5". No
        // thousands dot is written, so valorDaCelula can read the text back.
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
        // The cell keeps the masked text, not the field's full value, and the column totals in
        // Executa are added up from that text.
        return formatarMascara(kMascaraProduto, Campo.AsFloat());
    case db::TipoCampo::DataHora:
    case db::TipoCampo::Data:
        return dataExibida(Campo.AsDateTime());
    case db::TipoCampo::Inteiro:
    case db::TipoCampo::Inteiro64:
        // A null integer stays blank, so it can be told from a stored 0.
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

using Linha = QHash<QString, QString>;

// The rows of a related table by key, read once per run.
QHash<QString, Linha> lerTabela(TCustomConnection* Conexao, const QString& Sql, const TCondicaoSQL& Valores,
                                const QStringList& Chave)
{
    // Runs the statement with its named parameters and keeps the whole result in memory, so that
    // Executa can look rows up per product without a query for each one.
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    for (const auto& p : Valores.Parametros)
        q.ParamByName(p.first).Value = p.second;
    q.Open();
    QHash<QString, Linha> r;
    for (; !q.Eof(); q.Next()) {
        QStringList partes;
        for (const QString& c : Chave)
            partes << q.FieldByName(c).AsString().trimmed();
        Linha l;
        // Field names are stored in capitals because Executa asks for cells by the column's Campo,
        // which was capitalised when the columns were loaded.
        for (int i = 0; i < q.FieldCount(); ++i)
            l.insert(q.Fields(i).FieldName().toUpper(), textoRelacionado(q.Fields(i)));
        // Key parts are trimmed and joined with a bar, so group "001" and subgroup "02" give
        // "001|02", the same form chaveDe builds in Executa. When two rows share a key, the later
        // one replaces the earlier.
        r.insert(partes.join(QLatin1Char('|')), l);
    }
    return r;
}

}  // namespace

// Configurado picks the columns marked SELECIONADO for the form, otherwise the ones marked PADRAO.
// ORDEM sets the sequence, and that sequence is the index shared by cells, totals and print
// positions later on. A form with no marked rows gives an empty list.
QList<TColunaSelecao> FMontaColunasConsulta(TCustomConnection* Conexao, const QString& NomeForm, bool Configurado)
{
    TSQLQuery q(Conexao);
    q.SQL() << (Configurado ? QStringLiteral("SELECT * FROM VARCOREL WHERE NOMEFORM = :NOMEFORM AND SELECIONADO = 'S' "
                                             "ORDER BY NOMEFORM, ORDEM")
                            : QStringLiteral("SELECT * FROM VARCOREL WHERE NOMEFORM = :NOMEFORM AND PADRAO = 'S' "
                                             "ORDER BY NOMEFORM, ORDEM"));
    q.ParamByName(QStringLiteral("NOMEFORM")).Value = NomeForm;
    q.Open();
    QList<TColunaSelecao> r;
    for (; !q.Eof(); q.Next()) {
        TColunaSelecao c;
        // Table and field are trimmed and capitalised here because later steps compare them
        // exactly against capital literals and field names.
        c.Tabela = q.FieldByName(QStringLiteral("TABELA")).AsString().trimmed().toUpper();
        c.Campo = q.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed().toUpper();
        c.Titulo = q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed();
        c.Mascara = q.FieldByName(QStringLiteral("MASCARA")).AsString().trimmed();
        c.Tamanho = q.FieldByName(QStringLiteral("TAMANHO")).AsInteger();
        c.Total = q.FieldByName(QStringLiteral("TOTALCOL")).AsString().trimmed() == QLatin1String("S");
        r << c;
    }
    return r;
}

// The leading :: calls the global function of the same name; without it this function would call
// itself without end.
void PRestauraOrdemPadrao(TCustomConnection* Conexao, const QString& NomeForm)
{
    ::PRestauraOrdemPadrao(Conexao, NomeForm);
}

// Tells whether a PRODGRADE column is marked, for use as the ComGrade argument of MontaSql and
// Executa. The question is put to the whole of VARCOREL, with no restriction to one form, and
// without Configurado either mark counts. One row is enough for the answer, hence FIRST 1.
bool UsaColunaDeGrade(TCustomConnection* Conexao, bool Configurado)
{
    TSQLQuery q(Conexao);
    q.SQL() << (Configurado ? QStringLiteral("SELECT FIRST 1 1 AS HA FROM VARCOREL WHERE TABELA = 'PRODGRADE' AND "
                                             "SELECIONADO = 'S'")
                            : QStringLiteral("SELECT FIRST 1 1 AS HA FROM VARCOREL WHERE TABELA = 'PRODGRADE' AND "
                                             "(SELECIONADO = 'S' OR PADRAO = 'S')"));
    q.Open();
    return !q.IsEmpty();
}

// Puts the branch into a product code while keeping its six characters. With branch "05" and code
// "001234", option "S" replaces the first two characters and gives "051234", while "E" replaces
// only the first with the branch's second character and gives "501234". Other options return the
// code unchanged. MontaSql filters by the same prefixes, so the two must change together.
QString CodigoComPrefixo(const QString& Codigo, const TOpcoesSelecaoProdutos& Opcoes)
{
    if (Opcoes.PrefixoCodigo == QLatin1String("S"))
        return Opcoes.Filial + Codigo.mid(2, 4);
    if (Opcoes.PrefixoCodigo == QLatin1String("E"))
        return Opcoes.Filial.mid(1, 1) + Codigo.mid(1, 5);
    return Codigo;
}

// The numbers must stay in step with the ordens array in MontaSql: 0 code, 1 description, 2
// reference, 3 manufacturer's reference. Otherwise the heading would name another order than the
// one used.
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

// Builds the statement and collects its parameters side by side; nothing is run here. Values typed
// by the user go in as parameters, and only fixed texts and the names in Campos are joined into
// the SQL, so Campos must hold real PRODUTO columns, as Executa ensures. An empty Campos selects
// the whole product row.
TCondicaoSQL MontaSql(const TFiltroSelecaoProdutos& F, const TOpcoesSelecaoProdutos& Opcoes, bool ComGrade,
                      const QStringList& Campos)
{
    QList<QPair<QString, QVariant>> p;
    QString sql;
    const QString produto =
        Campos.isEmpty() ? QStringLiteral("PRODUTO.*") : QStringLiteral("PRODUTO.") + Campos.join(QStringLiteral(", PRODUTO."));
    // The branch's location needs its COMPPROD row, with or without grades.
    const QString comp = Opcoes.LocalPorEmpresa ? QStringLiteral(" LEFT JOIN COMPPROD ON COMPPROD.CODPROD = "
                                                                 "PRODUTO.CODPROD AND COMPPROD.CODEMPRESA = :FILIAL")
                                                : QString();
    // The outer join keeps products without grades, with "0000" as grade code, and gives one row
    // per grade to the others: a product with three grades fills three rows. A grade price that is
    // null or zero falls back to the product's price. The PG_ aliases are the names Executa
    // searches for PRODGRADE columns.
    if (ComGrade) {
        sql = QStringLiteral("SELECT ") + produto + QStringLiteral(", COALESCE(PRODGRADE.CODGRADE, '0000') AS PG_CODGRADE, "
                             "IIF(COALESCE(PRODGRADE.PRECOGRADE, 0) = 0, PRODUTO.PRECO, PRODGRADE.PRECOGRADE) AS "
                             "PG_PRECOGRADE, PRODGRADE.CODBARRA AS PG_CODBARRA")
              + (Opcoes.LocalPorEmpresa ? QStringLiteral(", COMPPROD.CODLOCAL AS CODLOCALCOMP") : QString())
              + QStringLiteral(" FROM PRODUTO LEFT OUTER JOIN PRODGRADE ON PRODGRADE.CODPROD = PRODUTO.CODPROD")
              + comp;
    } else if (Opcoes.LocalPorEmpresa) {
        sql = QStringLiteral("SELECT COMPPROD.CODLOCAL AS CODLOCALCOMP, ") + produto + QStringLiteral(" FROM PRODUTO") + comp;
    } else {
        sql = QStringLiteral("SELECT ") + produto + QStringLiteral(" FROM PRODUTO");
    }
    // The :FILIAL marker exists only when the COMPPROD join was written, so its value is added
    // under the same condition.
    if (Opcoes.LocalPorEmpresa)
        p << qMakePair(QStringLiteral("FILIAL"), QVariant(Opcoes.Filial));

    QStringList onde;
    // Adds a condition together with its value, so that no marker is left without a parameter.
    // Each name must be used once per statement.
    auto condicao = [&](const QString& Texto, const QString& Nome, const QVariant& Valor) {
        onde << Texto;
        p << qMakePair(Nome, Valor);
    };
    if (F.Alfabetica) {
        const QString ini = F.DescProdIni.isEmpty() ? QStringLiteral("0") : F.DescProdIni;
        // The last character is raised by one: "CAFE" becomes "CAFF", and "CAFE TORRADO" sorts
        // below it. An empty end text is first replaced by "Z", so there is a last character to
        // change; "Z" becomes "[".
        QString fim = F.DescProdFim.isEmpty() ? QStringLiteral("Z") : F.DescProdFim;
        // Every description that begins with the end text is inside.
        fim[fim.size() - 1] = QChar(fim.at(fim.size() - 1).unicode() + 1);
        condicao(QStringLiteral("UPPER(PRODUTO.DESCRICAO) >= :DESCINI"), QStringLiteral("DESCINI"), ini);
        condicao(QStringLiteral("UPPER(PRODUTO.DESCRICAO) <= :DESCFIM"), QStringLiteral("DESCFIM"), fim);
    } else {
        condicao(QStringLiteral("PRODUTO.CODPROD >= :PRODINI"), QStringLiteral("PRODINI"),
                 F.ProdutoInic.isEmpty() ? QStringLiteral("000001") : F.ProdutoInic);
        condicao(QStringLiteral("PRODUTO.CODPROD <= :PRODFIM"), QStringLiteral("PRODFIM"),
                 F.ProdutoFim.isEmpty() ? QStringLiteral("999999") : F.ProdutoFim);
    }
    // Restricts the listing to the branch's own codes. With branch "05", "S" keeps codes starting
    // with "05" and "E" those starting with "5", matching CodigoComPrefixo.
    if (Opcoes.PrefixoCodigo == QLatin1String("S"))
        condicao(QStringLiteral("PRODUTO.CODPROD STARTING WITH :PREFIXO"), QStringLiteral("PREFIXO"), Opcoes.Filial);
    else if (Opcoes.PrefixoCodigo == QLatin1String("E"))
        condicao(QStringLiteral("PRODUTO.CODPROD STARTING WITH :PREFIXO"), QStringLiteral("PREFIXO"),
                 Opcoes.Filial.mid(1, 1));
    // The range is skipped when FaixaPor is 0 or both ends are empty. Value 1 compares REFERENCIA,
    // higher values REFFABRICANTE; column and bounds are capitalised, so case makes no difference.
    if (F.FaixaPor > 0 && !(F.FaixaIni.isEmpty() && F.FaixaFim.isEmpty())) {
        const QString coluna = F.FaixaPor == 1 ? QStringLiteral("PRODUTO.REFERENCIA") : QStringLiteral("PRODUTO.REFFABRICANTE");
        condicao(QStringLiteral("UPPER(") + coluna + QStringLiteral(") >= :FAIXAINI"), QStringLiteral("FAIXAINI"),
                 F.FaixaIni.toUpper());
        condicao(QStringLiteral("UPPER(") + coluna + QStringLiteral(") <= :FAIXAFIM"), QStringLiteral("FAIXAFIM"),
                 F.FaixaFim.toUpper());
    }
    // A blank filter adds no condition at all, which means no restriction rather than a search for
    // empty values.
    auto igual = [&](const QString& Valor, const char* Coluna, const char* Nome) {
        if (!Valor.trimmed().isEmpty())
            condicao(QStringLiteral("PRODUTO.%1 = :%2").arg(QLatin1String(Coluna), QLatin1String(Nome)),
                     QLatin1String(Nome), Valor.trimmed());
    };
    igual(F.PrincFornec, "PRINCIPALFORNEC", "FORNEC");
    igual(F.TipoProd, "CODTIPOPRODUTO", "TIPO");
    igual(F.Grupo, "CODGRUPO", "GRUPO");
    igual(F.SubGrupo, "CODSUBGRUPO", "SUBGRUPO");
    if (F.Bloqueado == QLatin1String("Sim"))
        onde << QStringLiteral("PRODUTO.PRODBLOQUEADO = 'S'");
    else if (F.Bloqueado == QStringLiteral("Não"))
        onde << QStringLiteral("PRODUTO.PRODBLOQUEADO = 'N'");
    // A product whose ATIVO is null is listed among the inactive ones. Values other than 0 and 1
    // add no condition and list both kinds.
    if (F.Ativos == 0)
        onde << QStringLiteral("PRODUTO.ATIVO = 'S'");
    else if (F.Ativos == 1)
        onde << QStringLiteral("(PRODUTO.ATIVO = 'N' OR PRODUTO.ATIVO IS NULL)");
    igual(F.CodFabric, "CODFABRIC", "FABRIC");
    igual(F.UnidEnt, "UNIDADEENT", "UNIDENT");
    igual(F.UnidSaida, "UNIDADESAIDA", "UNIDSAIDA");
    igual(F.Embalagem, "EMBALAGEM", "EMBALAGEM");
    // The location is compared where it is kept: in the branch's COMPPROD row or in the product
    // itself. In the first case products without a COMPPROD row for the branch drop out, since
    // their joined CODLOCAL is null.
    if (!F.CodLocal.trimmed().isEmpty())
        condicao(Opcoes.LocalPorEmpresa ? QStringLiteral("TRIM(COMPPROD.CODLOCAL) = :CODLOCAL")
                                        : QStringLiteral("TRIM(PRODUTO.CODLOCAL) = :CODLOCAL"),
                 QStringLiteral("CODLOCAL"), F.CodLocal.trimmed());
    igual(F.CodClassFiscal, "CODCLASFIS", "CLASFIS");
    if (F.IdMarca > 0)
        condicao(QStringLiteral("PRODUTO.ID_MARCA = :MARCA"), QStringLiteral("MARCA"), F.IdMarca);
    // These two dates together stand for no date filter. Once either differs, both bounds apply,
    // and products whose date is null are left out.
    if (F.DataIni != QLatin1String("01/01/1950") || F.DataFim != QLatin1String("01/01/2099")) {
        const QString coluna = F.Alterados ? QStringLiteral("PRODUTO.DATA_ULT_ALTERACAO") : QStringLiteral("PRODUTO.DT_CADASTRO");
        const auto data = [](const QString& Texto) {
            return QDateTime(QDate::fromString(Texto, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
        };
        condicao(coluna + QStringLiteral(" >= :DTINI"), QStringLiteral("DTINI"), data(F.DataIni));
        // The end is the following midnight, not included, so times during the last day still
        // count: 31/03/2024 is bound as before 01/04/2024 00:00.
        condicao(coluna + QStringLiteral(" < :DTFIM"), QStringLiteral("DTFIM"), data(F.DataFim).addDays(1));
    }
    if (!onde.isEmpty())
        sql += QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND "));
    static const char* const ordens[] = {"PRODUTO.CODPROD", "PRODUTO.DESCRICAO", "PRODUTO.REFERENCIA",
                                         "PRODUTO.REFFABRICANTE"};
    // The index is forced into 0 to 3, so an odd Ordem can't read outside the array.
    sql += QStringLiteral(" ORDER BY ") + QLatin1String(ordens[qBound(0, F.Ordem, 3)]);
    // Grades follow in code order among rows that tie on the main order.
    if (ComGrade)
        sql += QStringLiteral(", PG_CODGRADE");
    return TCondicaoSQL(sql, p);
}

// Checks the columns, loads the related tables they need, runs the product query and builds one
// text row per result row. Each row has one cell per column, in the order of Colunas, and Totais
// follows the same index.
TResultadoSelecao Executa(TCustomConnection* Conexao, const TFiltroSelecaoProdutos& Filtro,
                          const TOpcoesSelecaoProdutos& Opcoes, const QList<TColunaSelecao>& Colunas, bool ComGrade)
{
    TResultadoSelecao r;
    r.Colunas = Colunas;
    r.RotuloOrdem = RotuloOrdem(Filtro.Ordem);
    QSet<Relacao> usadas;
    // Unknown tables are refused before anything is read from the database, so a bad column setup
    // fails early and not halfway through the listing.
    for (const TColunaSelecao& c : Colunas) {
        if (daProdutoOuGrade(c.Tabela))
            continue;
        const Relacao rel = relacaoDaTabela(c.Tabela);
        if (rel == Relacao::Nenhuma)
            throw Exception(QStringLiteral("O relatório não foi desenvolvido para imprimir dados da tabela \"%1\", favor "
                                           "entrar em contato com o suporte e solicitar uma evolução do sistema.")
                                .arg(c.Tabela));
        usadas.insert(rel);
    }

    // The related rows, each table read once.
    QHash<Relacao, QHash<QString, Linha>> rel;
    // COMPPROD is read for one branch only, which is why CODPROD alone can serve as its key.
    const TCondicaoSQL daFilial(QString(), {{QStringLiteral("FILIAL"), Opcoes.Filial}});
    const auto ler = [&](Relacao R, const QString& Sql, const QStringList& Chave, const TCondicaoSQL& Valores = {}) {
        if (usadas.contains(R))
            rel.insert(R, lerTabela(Conexao, Sql, Valores, Chave));
    };
    ler(Relacao::Grupo, QStringLiteral("SELECT * FROM GRUPROD"), {QStringLiteral("CODGRUPO")});
    ler(Relacao::Subgrupo, QStringLiteral("SELECT * FROM SUBGRUP"), {QStringLiteral("CODGRUPO"), QStringLiteral("CODSUBGRUPO")});
    ler(Relacao::Fabricante, QStringLiteral("SELECT * FROM CADFABR"), {QStringLiteral("CODFABRIC")});
    ler(Relacao::Compprod, QStringLiteral("SELECT * FROM COMPPROD WHERE CODEMPRESA = :FILIAL"), {QStringLiteral("CODPROD")},
        daFilial);
    ler(Relacao::Detalhe, QStringLiteral("SELECT * FROM PRODUTODETALHE"), {QStringLiteral("CODPROD")});
    ler(Relacao::Csosn, QStringLiteral("SELECT * FROM CSOSN_PROD WHERE PADRAO = 1"), {QStringLiteral("CODPROD")});
    ler(Relacao::ClassFiscal, QStringLiteral("SELECT CODCLASFIS, CODNBM FROM CLASFISC"), {QStringLiteral("CODCLASFIS")});
    ler(Relacao::Marca, QStringLiteral("SELECT ID, DESCRICAO FROM CADMARCA"), {QStringLiteral("ID")});
    // The two location tables share one Relacao value, so a map by that value would let one
    // overwrite the other. They are kept by table name instead.
    QHash<QString, QHash<QString, Linha>> locais;
    for (const TColunaSelecao& c : Colunas)
        if (relacaoDaTabela(c.Tabela) == Relacao::Local && !locais.contains(c.Tabela))
            locais.insert(c.Tabela, lerTabela(Conexao, c.Tabela == QLatin1String("LOCPROD")
                                                           ? QStringLiteral("SELECT * FROM LOCPROD")
                                                           : QStringLiteral("SELECT * FROM LOCALPROD"),
                                              {}, {QStringLiteral("CODLOCAL")}));

    // Only the product columns the listing reads: a product row is wide. A
    // catalogue field goes into the statement only when PRODUTO has it.
    QStringList camposProduto{QStringLiteral("CODPROD"),    QStringLiteral("CODGRUPO"),   QStringLiteral("CODSUBGRUPO"),
                              QStringLiteral("CODFABRIC"),  QStringLiteral("CODCLASFIS"), QStringLiteral("ID_MARCA"),
                              QStringLiteral("CODLOCAL")};
    {
        // Firebird's system table lists the fields PRODUTO really has. A configured field missing
        // there would make the whole statement fail; left out, it only gives blank cells.
        TSQLQuery colunas(Conexao);
        colunas.SQL() << QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS WHERE "
                                        "RDB$RELATION_NAME = 'PRODUTO'");
        colunas.Open();
        QSet<QString> existentes;
        for (; !colunas.Eof(); colunas.Next())
            existentes.insert(colunas.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed().toUpper());
        for (const TColunaSelecao& c : Colunas)
            if (c.Tabela == QLatin1String("PRODUTO") && existentes.contains(c.Campo) && !camposProduto.contains(c.Campo))
                camposProduto << c.Campo;
    }
    const TCondicaoSQL consulta = MontaSql(Filtro, Opcoes, ComGrade, camposProduto);
    TSQLQuery q(Conexao);
    q.SQL() << consulta.Texto;
    for (const auto& p : consulta.Parametros)
        q.ParamByName(p.first).Value = p.second;
    q.Open();
    // With no products, the result still carries the columns and the order label that Cabecalho
    // needs, but no rows or totals.
    if (q.Eof())
        return r;

    // Where each column's value sits in the product query.
    QList<TField*> campos;
    // The fields are looked up once and then read again on each row as the query moves on. A null
    // entry marks a column the query doesn't deliver, and its cells stay blank. CODLOCAL is taken
    // from the branch's row when locations are kept per branch.
    for (const TColunaSelecao& c : Colunas) {
        TField* f = nullptr;
        if (c.Tabela == QLatin1String("PRODGRADE"))
            f = q.FindField(QStringLiteral("PG_") + c.Campo);
        else if (c.Tabela == QLatin1String("PRODUTO"))
            f = q.FindField(Opcoes.LocalPorEmpresa && c.Campo == QLatin1String("CODLOCAL") ? QStringLiteral("CODLOCALCOMP")
                                                                                         : c.Campo);
        campos << f;
    }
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
        // Builds the key under which lerTabela stored the related row, so the parts and their
        // order must agree with the key lists given to ler. COMPPROD, PRODUTODETALHE and
        // CSOSN_PROD fall to the default, the product code.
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
                // Without a COMPPROD row for the branch the cell shows "0", not a blank.
                // ESTOQUEDISPONIVEL is calculated rather than read: ESTOQUE "10,5" less
                // QUANTBLOQUEADA "2" gives "8,5".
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
            // Adding happens before the column's mask is applied below, so rounding by that mask
            // doesn't reach the total.
            if (c.Total)
                totais[i] += valorDaCelula(texto);
            linha << texto;
        }
        r.Linhas << linha;
    }
    // Counts result rows, so with grades a product counts once for each of its grades.
    r.Registros = static_cast<int>(r.Linhas.size());

    // Masked columns show their mask; an empty cell counts as zero.
    for (int i = 0; i < Colunas.size(); ++i) {
        const TColunaSelecao& c = Colunas.at(i);
        if (!c.Mascara.isEmpty())
            for (QStringList& l : r.Linhas)
                l[i] = formatarMascara(c.Mascara, valorDaCelula(l.at(i)));
        // Totais gets an entry for each column to keep the indexes aligned. Columns without a
        // total, and totals of exactly zero, get an empty text, which Imprime skips.
        if (!c.Total || totais.at(i) == 0.0)
            r.Totais << QString();
        else
            r.Totais << (c.Mascara.isEmpty() ? QString::number(totais.at(i), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','))
                                             : formatarMascara(c.Mascara, totais.at(i)));
    }
    return r;
}

// Returns each column's zero-based start and builds the title line in the same pass, so titles and
// cells line up. A six-letter title with Tamanho 10 takes 13 characters, and with Tamanho 6 it
// takes 8; after those two the next column starts at 21.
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

void Cabecalho(TPrintFast& Motor, const TResultadoSelecao& R, const QString& Empresa, const QString& Titulo)
{
    QString titulos;
    InicioColunas(R.Colunas, titulos);
    // The page is as wide as the title line, and Imprime reads this width back for its dashed
    // rule.
    Motor.PageWidth = static_cast<int>(titulos.size());
    THeaderData& h = Motor.HeaderData();
    h.Title1 = QStringLiteral("LISTAGEM DE PRODUTOS");
    h.Left2 = Empresa;
    h.Left3 = Titulo;
    h.Left4 = QStringLiteral("Ordenado por  ") + R.RotuloOrdem;
    h.ColHeader1 = titulos + QStringLiteral(",000");
}

void Imprime(TPrintFast& Motor, const TResultadoSelecao& R)
{
    QString titulos;
    const QList<int> inicio = InicioColunas(R.Colunas, titulos);

    const auto celula = [&](int i, const QString& Texto) {
        const TColunaSelecao& c = R.Colunas.at(i);
        if (Texto.isEmpty())
            return;
        QString t = Texto;
        // The cell may already carry its mask, so it is parsed back to a number before the engine
        // formats it.
        if (!c.Mascara.isEmpty())
            Motor.FormataNumero(c.Mascara, t, valorDaCelula(Texto));
        Motor.ImprimeTexto(QString(), t, inicio.at(i), false);
    };
    // Cells go out with false as last argument, at their own positions; the empty text with true
    // then ends the row. Blank cells are skipped without shifting the others.
    for (const QStringList& l : R.Linhas) {
        for (int i = 0; i < l.size(); ++i)
            celula(i, l.at(i));
        Motor.ImprimeTexto(QString(), QString(), 0, true);
    }
    bool totaliza = false;
    for (const TColunaSelecao& c : R.Colunas)
        totaliza = totaliza || c.Total;
    if (totaliza) {
        Motor.ImprimeTexto(QString(), QStringLiteral("Totalizacao"), 0, true);
        for (int i = 0; i < R.Totais.size(); ++i)
            celula(i, R.Totais.at(i));
    }
    // Ends the line the totals were placed on before the rule and the record count follow.
    Motor.ImprimeTexto(QString(), QString(), 0, true);
    QString traco;
    Motor.Replica(QLatin1Char('-'), Motor.PageWidth, traco);
    Motor.ImprimeTexto(QString(), traco, 0, true);
    Motor.ImprimeTexto(QString(), QStringLiteral("Total de Registros ..: ") + QString::number(R.Registros), 0, true);
}

}  // namespace selecaoProdutos
