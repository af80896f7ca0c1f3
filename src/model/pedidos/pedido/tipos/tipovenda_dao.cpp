/*
 * Reads and maintains the sale types, partly through the model operations of the base class and
 * partly through direct SQL. RetornaTipovenda and Lista give whole models, while the other readers
 * fetch single columns or pairs of them. Inserting and updating go through the model, deleting
 * through a statement of its own. The direct statements run on the connection given to the
 * constructor.
 */
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/db/sql_direto.h"
TTipovendaDao::TTipovendaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TIPOVENDA"), {QStringLiteral("CODTVENDA")})
{
}

std::unique_ptr<TTipovenda> TTipovendaDao::RetornaTipovenda(const QString& Codtvenda, bool SomenteAtivos)
{
    QString texto = QStringLiteral("CODTVENDA = :CODTVENDA");
    // With SomenteAtivos an inactive type is treated like an unknown code: both give nullptr.
    if (SomenteAtivos)
        texto += QStringLiteral(" AND ATIVO = 1");
    return Primeiro(TCondicaoSQL(texto, {{QStringLiteral("CODTVENDA"), Codtvenda}}));
}

QString TTipovendaDao::RetornaCodigoEDescricao(const QString& Codtvenda)
{
    TSQLQuery q(Conexao());
    // Code "01" with description "Retail" gives "01 - Retail". The alias must stay DESCRICAO,
    // because the value is read by that name.
    q.SQL() << QStringLiteral("SELECT CODTVENDA || ' - ' || DESCRICAO AS DESCRICAO FROM TIPOVENDA WHERE CODTVENDA = :CODTVENDA");
    q.ParamByName(QStringLiteral("CODTVENDA")).SetAsString(Codtvenda);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

// Used by the entry form's header (TCabecalhoDigEmNf and its parts).
QList<QPair<QString, QString>> TTipovendaDao::ListaPorDescricao(bool SomenteAtivos)
{
    TSQLQuery q(Conexao());
    // Both statements must select the code first and the description second, because the loop
    // below reads them by position.
    q.SQL() << (SomenteAtivos
                    ? QStringLiteral("SELECT CODTVENDA, DESCRICAO FROM TIPOVENDA WHERE ATIVO = 1 ORDER BY DESCRICAO")
                    : QStringLiteral("SELECT CODTVENDA, DESCRICAO FROM TIPOVENDA ORDER BY DESCRICAO"));
    q.Open();
    QList<QPair<QString, QString>> r;
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return r;
}

bool TTipovendaDao::ExisteAtivo()
{
    // COUNT(*) gives a row even for an empty table, so the value is then 0 and the answer false.
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT COUNT(*) FROM TIPOVENDA WHERE ATIVO = 1")).toInt() > 0;
}

// The entry form's item values (invoicing/entryform/itementry).

QVariantHash TTipovendaDao::PrecoDoTipoVenda(const QString& Codtvenda)
{
    return db::PrimeiraLinha(Conexao(), QStringLiteral("SELECT USARPRECO, PERC_LUCRO_P1 FROM TIPOVENDA WHERE "
                                                       "CODTVENDA = :T"),
                                        {{QStringLiteral("T"), Codtvenda}});
}

// The sale types register (registers/sales).

std::vector<std::unique_ptr<TTipovenda>> TTipovendaDao::Lista()
{
    std::vector<std::unique_ptr<TTipovenda>> r;
    // The empty condition selects every row, and the vector owns each model added to it.
    Selecionar({}, QStringLiteral("CODTVENDA"), [&](const db::TLeitorModelo& l) {
        r.emplace_back(l.Novo<TTipovenda>());
        return true;
    });
    return r;
}

QStringList TTipovendaDao::Codigos()
{
    QStringList r;
    for (const QVariant& v :
         db::ValoresColuna(Conexao(), QStringLiteral("SELECT CODTVENDA FROM TIPOVENDA ORDER BY CODTVENDA")))
        r << v.toString();
    return r;
}

QString TTipovendaDao::MaiorCodigo()
{
    // If the column is text, MAX compares character by character, so "9" ranks above "10". An
    // empty table gives a null, which becomes an empty string.
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT MAX(CODTVENDA) FROM TIPOVENDA")).toString();
}

void TTipovendaDao::Inserir(const TTipovenda& Tipo)
{
    InserirModelo(const_cast<TTipovenda*>(&Tipo));
}

int TTipovendaDao::Alterar(const TTipovenda& Tipo)
{
    return AtualizarModelo(&Tipo);
}

void TTipovendaDao::Excluir(const QString& Codtvenda)
{
    // A code that matches no row deletes nothing, and the caller is not told.
    db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM TIPOVENDA WHERE CODTVENDA = :CODTVENDA"),
                    {{QStringLiteral("CODTVENDA"), Codtvenda}});
}
