// The read of an invoice layout's field that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "printing/layouts/tabulacao_dao.h"

#include "core/db/sql_query.h"

// Takes just the first selected row in POSICAO order when a name occurs more than once, and
// compares names without regard to case. With no row it returns false and leaves the outputs as
// they were; a null pointer skips that value.
bool TTabulacaoDao::LeLinhaImpressa(const QString& Nome, const QString& CodEmpresa, int* Tamanho, int* Linha,
                                    QString* Rotulo)
{
    const bool porFilial = Descricao().PorEmpresa;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT TAMANHO, LINHA, ROTULO FROM %1 WHERE UPPER(NOME) = UPPER(:NOME) "
                              "AND SELECIONADO_IMPRESSO = 'S'%2 ORDER BY POSICAO")
                   .arg(Tabela(), porFilial ? QStringLiteral(" AND CODEMPRESA = :CODEMPRESA") : QString());
    q.ParamByName(QStringLiteral("NOME")).SetAsString(Nome);
    // The parameter is in the text only when the layout is kept per company, so it is bound under
    // the same flag.
    if (porFilial)
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    if (q.Eof())
        return false;
    if (Tamanho)
        *Tamanho = q.FieldByName(QStringLiteral("TAMANHO")).AsInteger();
    if (Linha)
        *Linha = q.FieldByName(QStringLiteral("LINHA")).AsInteger();
    if (Rotulo)
        *Rotulo = q.FieldByName(QStringLiteral("ROTULO")).AsString();
    return true;
}

int TTabulacaoDao::ContaLinhasImpressasDaFilial(const QString& CodEmpresa)
{
    // Names TABULANFEMP outright, whatever Tabela() gives, and leaves out the rows marked as
    // fixed.
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT COUNT(*) AS TOTALREGIMPRESSAO FROM TABULANFEMP WHERE (CODEMPRESA = "
                                            ":PCODEMPRESA) AND (FIXO = 'N') AND (SELECIONADO_IMPRESSO = 'S')"),
                             {{QStringLiteral("PCODEMPRESA"), CodEmpresa}})
        .toInt();
}

int TTabulacaoDao::ContaLinhasNotaD()
{
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT COUNT(*) FROM TABULANFD")).toInt();
}

int TTabulacaoDao::ContaLinhasAdicionais()
{
    TSQLQuery q(Conexao());
    // Rows are found by exact name, so a renamed row drops out of the total and a repeated name
    // counts each time.
    q.SQL() << QStringLiteral(
        "SELECT COUNT(*) AS TOTAL FROM TABULANF WHERE NOME IN ('Linha Adicional 1', "
        "'Linha Adicional 2', 'Linha Adicional 3', 'Linha Adicional 4', "
        "'Linha Adicional 5', 'Linha Adicional 6', 'Linha Adicional 7', "
        "'Linha Adicional 8')");
    q.Open();
    // COUNT without GROUP BY yields one row even for an empty table, so Eof needs no test.
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
}
