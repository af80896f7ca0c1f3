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
    if (SomenteAtivos)
        texto += QStringLiteral(" AND ATIVO = 1");
    return Primeiro(TCondicaoSQL(texto, {{QStringLiteral("CODTVENDA"), Codtvenda}}));
}

QString TTipovendaDao::RetornaCodigoEDescricao(const QString& Codtvenda)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODTVENDA || ' - ' || DESCRICAO AS DESCRICAO FROM TIPOVENDA WHERE CODTVENDA = :CODTVENDA");
    q.ParamByName(QStringLiteral("CODTVENDA")).SetAsString(Codtvenda);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

// Used by the entry form's header (TCabecalhoDigEmNf and its parts).
QList<QPair<QString, QString>> TTipovendaDao::ListaPorDescricao(bool SomenteAtivos)
{
    TSQLQuery q(Conexao());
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
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT COUNT(*) FROM TIPOVENDA WHERE ATIVO = 1")).toInt() > 0;
}

// The entry form's item values (invoicing/entryform/itementry).

QVariantHash TTipovendaDao::PrecoDoTipoVenda(const QString& Codtvenda)
{
    return db::PrimeiraLinha(Conexao(), QStringLiteral("SELECT USARPRECO, PERC_LUCRO_P1 FROM TIPOVENDA WHERE "
                                                       "CODTVENDA = :T"),
                                        {{QStringLiteral("T"), Codtvenda}});
}
