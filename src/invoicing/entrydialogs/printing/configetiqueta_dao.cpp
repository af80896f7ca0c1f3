/*
 * Reads and writes the label layout rows of CONFIGETIQUETA with named parameters. The write
 * statements share two helpers: codigoNomeComando gives the identifying values and valoresEtiqueta
 * appends the layout's parameters, whose names must match the placeholders in the SQL. Apart from
 * MaiorCodigo, the statements are tied to TABELA 'N', so rows of another kind that have the same
 * code are left alone. No transaction is opened here; callers that write are expected to wrap the
 * calls in one.
 */
#include "invoicing/entrydialogs/printing/configetiqueta_dao.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/entrydialogs/printing/configuracao_etiqueta_nf_bo.h"

namespace configetiquetaDetalhe {

// Flags are stored as the letters S and N; the reader of the layout takes only an exact S as true.
QString simNaoEtiqueta(bool Valor) { return Valor ? QStringLiteral("S") : QStringLiteral("N"); }

// The layout's parameters (the columns of kColunasParametros), after the
// values given before them: the code, and the name and command when given.
db::ValoresSql valoresEtiqueta(db::ValoresSql Valores, const TEtiquetaNF& e)
{
    // Valores is the function's own copy, so appending leaves the caller's list as it was. A new
    // layout column has to be added here, in kColunasParametros and in both the column and the
    // value list of Inclui, or names and placeholders stop matching.
    Valores << db::ValoresSql{{QStringLiteral("MARGEMLATERAL"), e.MargemLateral},
                              {QStringLiteral("MARGEMSUPERIOR"), e.MargemSuperior},
                              {QStringLiteral("LARGURA"), e.Largura}, {QStringLiteral("ALTURA"), e.Altura},
                              {QStringLiteral("LINHA"), e.Linha}, {QStringLiteral("COLUNA"), e.Coluna},
                              {QStringLiteral("MASCARA"), e.Mascara}, {QStringLiteral("FONTE"), e.Fonte},
                              {QStringLiteral("TAMANHOTEXTO"), e.TamanhoTexto},
                              {QStringLiteral("LARGURACODBARRA"), e.LarguraCodBarra},
                              {QStringLiteral("ALTURACODBARRA"), e.AlturaCodBarra},
                              {QStringLiteral("USACODBARRA"), simNaoEtiqueta(e.UsaCodBarra)},
                              {QStringLiteral("CAMPOUSACODBARRA"), e.CampoUsaCodBarra},
                              {QStringLiteral("USAROTULO"), simNaoEtiqueta(e.UsaRotulo)},
                              {QStringLiteral("ROTULO"), e.Rotulo}, {QStringLiteral("MODELO"), e.Modelo}};
    return Valores;
}

db::ValoresSql codigoNomeComando(const QString& CodEtiq, const QString& Nome, const QString& Comando)
{
    return {{QStringLiteral("CODETIQ"), CodEtiq}, {QStringLiteral("NOME"), Nome}, {QStringLiteral("COMANDO"), Comando}};
}

// The SET list shared by Altera and AtualizaParametros. It has no comma at either end, so a
// statement that sets more columns has to bring its own separator, as Altera does after COMANDO.
const QString kColunasParametros = QStringLiteral(
    "MARGEMLATERAL = :MARGEMLATERAL, MARGEMSUPERIOR = :MARGEMSUPERIOR, LARGURA = :LARGURA, ALTURA = :ALTURA, "
    "LINHA = :LINHA, COLUNA = :COLUNA, MASCARA = :MASCARA, FONTE = :FONTE, TAMANHOTEXTO = :TAMANHOTEXTO, "
    "LARGURACODBARRA = :LARGURACODBARRA, ALTURACODBARRA = :ALTURACODBARRA, USACODBARRA = :USACODBARRA, "
    "CAMPOUSACODBARRA = :CAMPOUSACODBARRA, USAROTULO = :USAROTULO, ROTULO = :ROTULO, MODELO = :MODELO");

}  // namespace configetiquetaDetalhe

using namespace configetiquetaDetalhe;

QString TConfigetiquetaDao::MaiorCodigo()
{
    // MAX over an empty table still returns one row, holding null, which ends up as empty text
    // here. There is no TABELA filter, so a code derived from this value is above those of the
    // other kinds of label too.
    return db::comoTexto(db::PrimeiroValor(conexao_, QStringLiteral("SELECT MAX(CODETIQ) AS MAIOR FROM CONFIGETIQUETA")))
        .trimmed();
}

void TConfigetiquetaDao::AbreEtiqueta(TSQLQuery& q, const QString& CodEtiq)
{
    // The text is appended with <<, so q should come in with no SQL of its own. It is left open
    // for the caller to read, and an unknown code shows as an empty result.
    q.SQL() << QStringLiteral("SELECT * FROM CONFIGETIQUETA WHERE CODETIQ = :CODETIQ AND TABELA = 'N'");
    q.ParamByName(QStringLiteral("CODETIQ")).SetAsString(CodEtiq);
    q.Open();
}

void TConfigetiquetaDao::Inclui(const QString& CodEtiq, const QString& Nome, const QString& Comando,
                                const TEtiquetaNF& Etiqueta)
{
    // The statement names 21 columns: 19 take bound values (3 from codigoNomeComando and 16 from
    // valoresEtiqueta), while TABELA and ATENDERDECRETO5903 are fixed to 'N' in the text.
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, MARGEMLATERAL, "
                                   "MARGEMSUPERIOR, LARGURA, ALTURA, LINHA, COLUNA, MASCARA, FONTE, "
                                   "TAMANHOTEXTO, LARGURACODBARRA, ALTURACODBARRA, USACODBARRA, "
                                   "CAMPOUSACODBARRA, USAROTULO, ROTULO, MODELO, TABELA, ATENDERDECRETO5903) "
                                   "VALUES (:CODETIQ, :NOME, :COMANDO, :MARGEMLATERAL, :MARGEMSUPERIOR, "
                                   ":LARGURA, :ALTURA, :LINHA, :COLUNA, :MASCARA, :FONTE, :TAMANHOTEXTO, "
                                   ":LARGURACODBARRA, :ALTURACODBARRA, :USACODBARRA, :CAMPOUSACODBARRA, "
                                   ":USAROTULO, :ROTULO, :MODELO, 'N', 'N')"),
                    valoresEtiqueta(codigoNomeComando(CodEtiq, Nome, Comando), Etiqueta));
}

void TConfigetiquetaDao::Altera(const QString& CodEtiq, const QString& Nome, const QString& Comando,
                                const TEtiquetaNF& Etiqueta)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE CONFIGETIQUETA SET NOME = :NOME, COMANDO = :COMANDO, ") +
                        kColunasParametros + QStringLiteral(" WHERE CODETIQ = :CODETIQ AND TABELA = 'N'"),
                    valoresEtiqueta(codigoNomeComando(CodEtiq, Nome, Comando), Etiqueta));
}

void TConfigetiquetaDao::Exclui(const QString& CodEtiq)
{
    db::ExecutarSql(conexao_, QStringLiteral("DELETE FROM CONFIGETIQUETA WHERE CODETIQ = :CODETIQ AND TABELA = 'N'"),
                    {{QStringLiteral("CODETIQ"), CodEtiq}});
}

void TConfigetiquetaDao::AtualizaParametros(const QString& CodEtiq, const TEtiquetaNF& Etiqueta)
{
    // Only the code goes in ahead of the parameters, because this statement has no :NOME or
    // :COMANDO placeholder; the stored name and command stay as they are.
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE CONFIGETIQUETA SET ") + kColunasParametros +
                        QStringLiteral(" WHERE CODETIQ = :CODETIQ AND TABELA = 'N'"),
                    valoresEtiqueta({{QStringLiteral("CODETIQ"), CodEtiq}}, Etiqueta));
}
