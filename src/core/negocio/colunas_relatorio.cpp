#include "core/negocio/colunas_relatorio.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

namespace {

QString textoColunaRelatorio(TSQLQuery& Query, const char* Campo)
{
    return Query.FieldByName(QLatin1String(Campo)).AsString().trimmed();
}

}  // namespace

QString& NomeFormVarCorel()
{
    static QString nome;
    return nome;
}

std::array<RegVarCorel, 100>& OrdemPadraoVarCorel()
{
    static std::array<RegVarCorel, 100> ordem;
    return ordem;
}

void PRestauraOrdemPadrao(TCustomConnection* Conexao, const QString& NomeForm)
{
    TSQLQuery atualiza(Conexao);
    atualiza.SQL() << QStringLiteral("update VARCOREL") << QStringLiteral("set Ordem = OrdPad");
    atualiza.ExecSQL();

    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT TABELA, CAMPO, ORDPAD FROM VARCOREL WHERE NOMEFORM = :NOMEFORM "
                              "ORDER BY ORDPAD, TABELA, CAMPO, NOMEFORM");
    q.ParamByName(QStringLiteral("NOMEFORM")).SetAsString(NomeForm);
    q.Open();
    auto& memoria = OrdemPadraoVarCorel();
    for (size_t i = 0; !q.Eof() && i < memoria.size(); q.Next(), ++i) {
        memoria[i].Tabela = textoColunaRelatorio(q, "TABELA");
        memoria[i].Campo = textoColunaRelatorio(q, "CAMPO");
        memoria[i].Ordem = q.FieldByName(QStringLiteral("ORDPAD")).AsInteger();
    }
}

void PDesmarcaCamposVarCorel(TCustomConnection* Conexao)
{
    TSQLQuery desmarca(Conexao);
    desmarca.SQL() << QStringLiteral("UPDATE VARCOREL") << QStringLiteral("SET ORDEM = 999, SELECIONADO = 'N'")
                   << QStringLiteral("WHERE (NOMEFORM = :PNOMEFORM)");
    desmarca.ParamByName(QStringLiteral("PNOMEFORM")).SetAsString(NomeFormVarCorel().toUpper());
    desmarca.ExecSQL();

    // The first row of the column (by the primary key) takes its default
    // position back; a column the catalogue no longer has is skipped.
    TSQLQuery volta(Conexao);
    volta.SQL() << QStringLiteral("UPDATE VARCOREL SET ORDEM = :ORDEM WHERE TABELA = :TABELA AND CAMPO = :CAMPO AND "
                                  "NOMEFORM = :NOMEFORM AND ORDPAD = (SELECT MIN(V.ORDPAD) FROM VARCOREL V WHERE "
                                  "V.TABELA = :TABELA AND V.CAMPO = :CAMPO AND V.NOMEFORM = :NOMEFORM)");
    auto& memoria = OrdemPadraoVarCorel();
    for (const RegVarCorel& r : memoria) {
        if (r.Tabela.size() < 2 || r.Campo.size() < 2)
            break;
        volta.ParamByName(QStringLiteral("ORDEM")).SetAsInteger(r.Ordem);
        volta.ParamByName(QStringLiteral("TABELA")).SetAsString(r.Tabela);
        volta.ParamByName(QStringLiteral("CAMPO")).SetAsString(r.Campo);
        volta.ParamByName(QStringLiteral("NOMEFORM")).SetAsString(NomeFormVarCorel());
        volta.ExecSQL();
    }
    memoria.fill(RegVarCorel());
}

QList<TColunaVarCorel> FColunasVarCorel(TCustomConnection* Conexao, const QString& NomeForm, bool Selecionados)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT * FROM VARCOREL WHERE NOMEFORM = :NOMEFORM AND ") +
                   (Selecionados ? QStringLiteral("SELECIONADO = 'S'") : QStringLiteral("PADRAO = 'S'")) +
                   QStringLiteral(" ORDER BY NOMEFORM, ORDEM");
    q.ParamByName(QStringLiteral("NOMEFORM")).SetAsString(NomeForm);
    q.Open();
    QList<TColunaVarCorel> colunas;
    for (; !q.Eof(); q.Next()) {
        TColunaVarCorel c;
        c.Tabela = textoColunaRelatorio(q, "TABELA");
        c.Campo = textoColunaRelatorio(q, "CAMPO");
        c.Descricao = textoColunaRelatorio(q, "DESCRICAO");
        c.Mascara = textoColunaRelatorio(q, "MASCARA");
        c.Formula = textoColunaRelatorio(q, "FORMULA");
        c.Tamanho = q.FieldByName(QStringLiteral("TAMANHO")).AsInteger();
        c.Calculado = textoColunaRelatorio(q, "CALCULADO");
        c.TotalCol = textoColunaRelatorio(q, "TOTALCOL");
        colunas << c;
    }
    return colunas;
}
