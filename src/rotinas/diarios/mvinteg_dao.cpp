/*
 * Writes rows to the integration table MVINTEG, with variants for three, four and five CAMPO
 * columns. The three-field insert builds a query on every call, the five-field one keeps its query
 * in the object for repeated use, and the four-field one only puts its text into the caller's
 * query.
 */
#include "rotinas/diarios/mvinteg_dao.h"

#include "core/db/sql_query.h"

TMvintegDao::TMvintegDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

// Defined here, where TSQLQuery is a complete type, because the unique_ptr member has to delete
// it.
TMvintegDao::~TMvintegDao() = default;

void TMvintegDao::InsereTresCampos(const TLinhaMvInteg& Linha)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO MVINTEG (DT_MOVIMENTO, CHAVE, ACAO, ALIAS, TABELA, CAMPO1, CAMPO2, CAMPO3)")
            << QStringLiteral("VALUES (:DATA, :CHAVE, :ACAO, :ALIAS, :TABELA, :CAMPO1, :CAMPO2, :CAMPO3)");
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(Linha.Data);
    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(Linha.Chave);
    q.ParamByName(QStringLiteral("ACAO")).SetAsString(Linha.Acao);
    q.ParamByName(QStringLiteral("ALIAS")).SetAsString(Linha.Alias);
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(Linha.Tabela);
    // Parameters count from 1 and the list from 0, so i = 0 fills CAMPO1. A position Campos lacks
    // yields an empty text from value(), so a short list is accepted.
    for (int i = 0; i < 3; ++i)
        q.ParamByName(QStringLiteral("CAMPO%1").arg(i + 1)).SetAsString(Linha.Campos.value(i));
    q.ExecSQL();
}

void TMvintegDao::InsereCincoCampos(const TLinhaMvInteg& Linha)
{
    if (!cincoCampos_)
        cincoCampos_ = std::make_unique<TSQLQuery>(conexao_);
    TSQLQuery& q = *cincoCampos_;
    q.Close();
    // The text is set only the first time; later calls bind new values to the same statement.
    if (q.SQL().isEmpty())
        q.SQL() << QStringLiteral("INSERT INTO MVINTEG (DT_MOVIMENTO, ACAO, TABELA, ALIAS, CHAVE, CAMPO1, CAMPO2, "
                                  "CAMPO3, CAMPO4, CAMPO5)")
                << QStringLiteral("VALUES (:DATA, :ACAO, :TABELA, :ALIAS, :CHAVE, :CAMPO1, :CAMPO2, :CAMPO3, "
                                  ":CAMPO4, :CAMPO5)");
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(Linha.Data);
    q.ParamByName(QStringLiteral("ACAO")).SetAsString(Linha.Acao);
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(Linha.Tabela);
    q.ParamByName(QStringLiteral("ALIAS")).SetAsString(Linha.Alias);
    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(Linha.Chave);
    for (int i = 0; i < 5; ++i)
        q.ParamByName(QStringLiteral("CAMPO%1").arg(i + 1)).SetAsString(Linha.Campos.value(i));
    q.ExecSQL();
}

void TMvintegDao::PreparaInsercaoQuatroCampos(TSQLQuery& Destino)
{
    Destino.Close();
    Destino.SQL().clear();
    // Nothing is bound or run here: the caller has nine parameters to fill, DATA through CAMPO4,
    // before executing.
    Destino.SQL() << QStringLiteral("insert into MVINTEG (DT_MOVIMENTO, ACAO, TABELA, ALIAS, CHAVE, CAMPO1, CAMPO2, "
                                    "CAMPO3, CAMPO4)")
                  << QStringLiteral("values (:DATA, :ACAO, :TABELA, :ALIAS, :CHAVE, :CAMPO1, :CAMPO2, :CAMPO3, "
                                    ":CAMPO4)");
}
