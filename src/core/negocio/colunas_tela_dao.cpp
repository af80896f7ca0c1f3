/*
 * Reads and rewrites the column rows of VARCOREL through parameterised queries on the borrowed
 * connection. Lista and GravaEscolha form a pair: the rows read by the first carry the key that
 * the second needs to find them again. The remaining methods serve a screen's opening and closing,
 * where positions are reset, remembered, set to 999 and given back, and the reading of the columns
 * to show. Apart from the connection pointer no state is kept between calls.
 */
#include "core/negocio/colunas_tela_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"

// Columns sharing a position, such as the unchosen ones at 999, fall back to ORDPAD, so their
// order among themselves stays stable.
QList<TColunaTela> TColunasTelaDao::Lista(const QString& NomeForm)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, ORDEM, SELECIONADO FROM VARCOREL "
                              "WHERE NOMEFORM = :NOMEFORM ORDER BY ORDEM, ORDPAD");
    q.ParamByName(QStringLiteral("NOMEFORM")).Value = NomeForm;
    q.Open();
    QList<TColunaTela> r;
    for (; !q.Eof(); q.Next()) {
        TColunaTela c;
        c.OrdPad = q.FieldByName(QStringLiteral("ORDPAD")).AsInteger();
        // Table, field and screen are kept exactly as read, unlike the title, because GravaEscolha
        // compares them with the stored key.
        c.Tabela = q.FieldByName(QStringLiteral("TABELA")).AsString();
        c.Campo = q.FieldByName(QStringLiteral("CAMPO")).AsString();
        c.NomeForm = q.FieldByName(QStringLiteral("NOMEFORM")).AsString();
        c.Descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed();
        c.Ordem = q.FieldByName(QStringLiteral("ORDEM")).AsInteger();
        c.Selecionado = q.FieldByName(QStringLiteral("SELECIONADO")).AsString().trimmed() == QLatin1String("S");
        r << c;
    }
    return r;
}

// With two chosen columns and one available, the rows get 1 and 2 with 'S', then 999 with 'N'. The
// available list is written last, so a column present in both lists ends up unchosen. Columns in
// neither list keep their values.
void TColunasTelaDao::GravaEscolha(const QList<TColunaTela>& Escolhidas, const QList<TColunaTela>& Disponiveis)
{
    conexao_->ExecutarEmTransacao([&] {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("UPDATE VARCOREL SET ORDEM = :ORDEM, SELECIONADO = :SELECIONADO WHERE ORDPAD = "
                                  ":ORDPAD AND TABELA = :TABELA AND CAMPO = :CAMPO AND NOMEFORM = :NOMEFORM");
        // The statement text is set once and run again for each column, so every parameter has to
        // be assigned anew before ExecSQL.
        auto grava = [&q](const TColunaTela& c, int Ordem, const char* Selecionado) {
            q.ParamByName(QStringLiteral("ORDEM")).Value = Ordem;
            q.ParamByName(QStringLiteral("SELECIONADO")).Value = QString::fromLatin1(Selecionado);
            q.ParamByName(QStringLiteral("ORDPAD")).Value = c.OrdPad;
            q.ParamByName(QStringLiteral("TABELA")).Value = c.Tabela;
            q.ParamByName(QStringLiteral("CAMPO")).Value = c.Campo;
            q.ParamByName(QStringLiteral("NOMEFORM")).Value = c.NomeForm;
            q.ExecSQL();
        };
        for (int i = 0; i < Escolhidas.size(); ++i)
            grava(Escolhidas.at(i), i + 1, "S");
        for (const TColunaTela& c : Disponiveis)
            grava(c, 999, "N");
    });
}

// There is no WHERE clause, so this reaches the rows of all screens; SELECIONADO is left as it is.
void TColunasTelaDao::RestauraOrdemPadrao()
{
    TSQLQuery atualiza(conexao_);
    atualiza.SQL() << QStringLiteral("update VARCOREL") << QStringLiteral("set Ordem = OrdPad");
    atualiza.ExecSQL();
}

QList<RegVarCorel> TColunasTelaDao::OrdemPadrao(const QString& NomeForm, qsizetype Maximo)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT TABELA, CAMPO, ORDPAD FROM VARCOREL WHERE NOMEFORM = :NOMEFORM "
                              "ORDER BY ORDPAD, TABELA, CAMPO, NOMEFORM");
    q.ParamByName(QStringLiteral("NOMEFORM")).SetAsString(NomeForm);
    q.Open();
    QList<RegVarCorel> colunas;
    // The limit is tested before a row is read, so the list never exceeds Maximo;
    // PRestauraOrdemPadrao relies on this to stay inside its fixed array of 100.
    for (; !q.Eof() && colunas.size() < Maximo; q.Next()) {
        RegVarCorel r;
        r.Tabela = q.FieldByName(QStringLiteral("TABELA")).AsString().trimmed();
        r.Campo = q.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed();
        r.Ordem = q.FieldByName(QStringLiteral("ORDPAD")).AsInteger();
        colunas << r;
    }
    return colunas;
}

void TColunasTelaDao::DesmarcaCampos(const QString& NomeForm)
{
    TSQLQuery desmarca(conexao_);
    desmarca.SQL() << QStringLiteral("UPDATE VARCOREL") << QStringLiteral("SET ORDEM = 999, SELECIONADO = 'N'")
                   << QStringLiteral("WHERE (NOMEFORM = :PNOMEFORM)");
    desmarca.ParamByName(QStringLiteral("PNOMEFORM")).SetAsString(NomeForm);
    desmarca.ExecSQL();
}

void TColunasTelaDao::VoltaOrdens(const QList<RegVarCorel>& Colunas, const QString& NomeForm)
{
    TSQLQuery volta(conexao_);
    // The subquery narrows each update to the lowest ORDPAD of the column: with rows at 3 and 8,
    // only the one at 3 is touched. A column without rows on this screen matches nothing, and the
    // loop goes on to the next.
    volta.SQL() << QStringLiteral("UPDATE VARCOREL SET ORDEM = :ORDEM WHERE TABELA = :TABELA AND CAMPO = :CAMPO AND "
                                  "NOMEFORM = :NOMEFORM AND ORDPAD = (SELECT MIN(V.ORDPAD) FROM VARCOREL V WHERE "
                                  "V.TABELA = :TABELA AND V.CAMPO = :CAMPO AND V.NOMEFORM = :NOMEFORM)");
    for (const RegVarCorel& r : Colunas) {
        volta.ParamByName(QStringLiteral("ORDEM")).SetAsInteger(r.Ordem);
        volta.ParamByName(QStringLiteral("TABELA")).SetAsString(r.Tabela);
        volta.ParamByName(QStringLiteral("CAMPO")).SetAsString(r.Campo);
        volta.ParamByName(QStringLiteral("NOMEFORM")).SetAsString(NomeForm);
        volta.ExecSQL();
    }
}

QList<TColunaVarCorel> TColunasTelaDao::Colunas(const QString& NomeForm, bool Selecionados)
{
    const auto texto = [](TSQLQuery& Query, const char* Campo) {
        return Query.FieldByName(QLatin1String(Campo)).AsString().trimmed();
    };
    TSQLQuery q(conexao_);
    // The + operators bind tighter than <<, so the pieces join into one SQL line. Only fixed text
    // is concatenated; the screen name goes in as a parameter. As the filter leaves a single
    // NOMEFORM, ORDEM alone decides the sequence.
    q.SQL() << QStringLiteral("SELECT * FROM VARCOREL WHERE NOMEFORM = :NOMEFORM AND ") +
                   (Selecionados ? QStringLiteral("SELECIONADO = 'S'") : QStringLiteral("PADRAO = 'S'")) +
                   QStringLiteral(" ORDER BY NOMEFORM, ORDEM");
    q.ParamByName(QStringLiteral("NOMEFORM")).SetAsString(NomeForm);
    q.Open();
    QList<TColunaVarCorel> colunas;
    for (; !q.Eof(); q.Next()) {
        TColunaVarCorel c;
        c.Tabela = texto(q, "TABELA");
        c.Campo = texto(q, "CAMPO");
        c.Descricao = texto(q, "DESCRICAO");
        c.Mascara = texto(q, "MASCARA");
        c.Formula = texto(q, "FORMULA");
        c.Tamanho = q.FieldByName(QStringLiteral("TAMANHO")).AsInteger();
        c.Calculado = texto(q, "CALCULADO");
        c.TotalCol = texto(q, "TOTALCOL");
        colunas << c;
    }
    return colunas;
}
