// One query run many times: the prepared statement, the parameter list and
// the input message are kept between runs, and must follow every change of
// text, of value kind and of value size.
#include "core/db/cache_execucao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>
#include <QSet>
#include <functional>

namespace teste_core_db_db_query_reuso_test {

namespace {

class QueryReutilizada : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(QStringLiteral(
            "CREATE TABLE ITEM (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10), COPIA VARCHAR(10), "
            "VALOR NUMERIC(15,2))"));
        cn = banco.novaConexao();
    }
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(QueryReutilizada, ValoresDeOutroTipoOuTamanhoENovoTextoEntreExecucoes)
{
    TSQLQuery q(cn.get());
    // NOME feeds two markers.
    q.SQL() << QStringLiteral("INSERT INTO ITEM (COD, NOME, COPIA, VALOR)")
            << QStringLiteral("VALUES (:COD, :NOME, :NOME, :VALOR)");
    auto gravar = [&](const QVariant& cod, const QVariant& nome, const QVariant& valor) {
        q.ParamByName(QStringLiteral("cod")).Value = cod;
        q.ParamByName(QStringLiteral("NOME")).Value = nome;
        q.ParamByName(QStringLiteral("Valor")).Value = valor;
        q.ExecSQL();
        return q.RowsAffected();
    };
    EXPECT_EQ(gravar(1, QStringLiteral("abc"), 1.5), 1);
    EXPECT_EQ(gravar(2, QVariant(), 2), 1);                      // null text, integer into NUMERIC
    EXPECT_THROW(gravar(3, QStringLiteral("longo demais"), 3.0), db::EDatabaseError);  // wider than the column
    EXPECT_EQ(gravar(4, QStringLiteral("ok"), QVariant()), 1);   // back to the column's size
    EXPECT_EQ(gravar(QStringLiteral("5"), QStringLiteral("é"), 5.25), 1);  // text into INTEGER

    // The line is changed in place: the parameters follow the new text.
    q.SQL()[0] = QStringLiteral("SELECT COD, NOME, COPIA, VALOR FROM ITEM");
    q.SQL()[1] = QStringLiteral("WHERE COD >= :DESDE ORDER BY COD");
    EXPECT_THROW(q.ParamByName(QStringLiteral("COD")), Exception);
    q.ParamByName(QStringLiteral("desde")).SetAsInteger(1);
    q.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        linhas << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(q.FieldByName(QStringLiteral("cod")).AsInteger())
                      .arg(q.FieldByName(QStringLiteral("NOME")).AsString(),
                           q.FieldByName(QStringLiteral("Copia")).AsString())
                      .arg(q.FieldByName(QStringLiteral("VALOR")).AsFloat())
                      .arg(q.FieldByName(QStringLiteral("NOME")).IsNull() ? QStringLiteral("nulo") : QString());
    }
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("1|abc|abc|1.5|"), QStringLiteral("2|||2|nulo"),
                                   QStringLiteral("4|ok|ok|0|"), QStringLiteral("5|é|é|5.25|")}));
    EXPECT_EQ(q.FindField(QStringLiteral("CODIGO")), nullptr);
}

// Inside a run the statement a query lets go of serves the run's next query
// of the same text, by whatever object, prepared; a query running while
// another holds that text gets one of its own; outside a run, and after
// the run, every new query prepares again; a statement of an attachment
// that closed is never used again.
TEST_F(QueryReutilizada, NaExecucaoOMesmoTextoEPreparadoUmaVez)
{
    banco.executar(QStringLiteral("INSERT INTO ITEM (COD, NOME) VALUES (1, 'um')"));
    banco.executar(QStringLiteral("INSERT INTO ITEM (COD, NOME) VALUES (2, 'dois')"));
    const QString texto = QStringLiteral("SELECT NOME FROM ITEM WHERE COD = :COD");
    auto ler = [&](int Cod) {
        TSQLQuery q(cn.get());
        q.SQL() << texto;
        q.ParamByName(QStringLiteral("COD")).SetAsInteger(Cod);
        q.Open();
        return q.FieldByName(QStringLiteral("NOME")).AsString();
    };
    auto preparosDe = [&](const std::function<void()>& Passo) {
        const quint64 antes = cn->ComandosPreparados();
        Passo();
        return cn->ComandosPreparados() - antes;
    };

    EXPECT_EQ(preparosDe([&] {
                  ler(1);
                  ler(2);
              }),
              2u);
    {
        TCacheExecucao execucao;
        EXPECT_EQ(preparosDe([&] {
                      EXPECT_EQ(ler(1), QStringLiteral("um"));
                      EXPECT_EQ(ler(2), QStringLiteral("dois"));
                  }),
                  1u);
        // Two open at once: the second has its own, and both read their rows.
        TSQLQuery primeira(cn.get());
        primeira.SQL() << texto;
        primeira.ParamByName(QStringLiteral("COD")).SetAsInteger(1);
        EXPECT_EQ(preparosDe([&] {
                      primeira.Open();
                      EXPECT_EQ(ler(2), QStringLiteral("dois"));
                  }),
                  1u);
        EXPECT_EQ(primeira.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("um"));

        // A reconnection leaves the statements of the old attachment behind.
        cn->Close();
        EXPECT_EQ(preparosDe([&] { EXPECT_EQ(ler(1), QStringLiteral("um")); }), 1u);
        EXPECT_EQ(preparosDe([&] { EXPECT_EQ(ler(2), QStringLiteral("dois")); }), 0u);
    }
    EXPECT_EQ(preparosDe([&] { ler(1); }), 1u);
}

// What a run keeps of rows it writes itself is changed in place by its
// holder and read only once; a rollback forgets it (the writes it followed
// are undone) but not the rows the run only read; outside a run nothing is
// kept. Kept rows are keyed by their columns as the server compares them.
TEST_F(QueryReutilizada, OQueAExecucaoGuardaDasSuasEscritasSomeNoRollback)
{
    int leituras = 0;
    const auto ler = [&] {
        ++leituras;
        return std::make_shared<QSet<QString>>();
    };
    EXPECT_EQ(TCacheExecucao::ObterParaEscrita<QSet<QString>>(QStringLiteral("ITEM|1"), ler), nullptr);
    EXPECT_EQ(TCacheExecucao::ChaveDeColunas({QStringLiteral("P1  "), QStringLiteral(" 0000"), QString()}),
              QStringLiteral("P1| 0000|"));
    {
        TCacheExecucao execucao;
        TCacheExecucao::Obter<QString>(QStringLiteral("LIDO"), [] { return std::make_shared<const QString>("x"); });
        TCacheExecucao::ObterParaEscrita<QSet<QString>>(QStringLiteral("ITEM|1"), ler)->insert(QStringLiteral("a"));
        EXPECT_TRUE(TCacheExecucao::ObterParaEscrita<QSet<QString>>(QStringLiteral("ITEM|1"), ler)
                        ->contains(QStringLiteral("a")));
        EXPECT_EQ(leituras, 1);

        cn->StartTransaction({});
        cn->Rollback({});
        EXPECT_TRUE(TCacheExecucao::ObterParaEscrita<QSet<QString>>(QStringLiteral("ITEM|1"), ler)->isEmpty());
        EXPECT_EQ(leituras, 2);
        EXPECT_TRUE(TCacheExecucao::Guardado(QStringLiteral("LIDO")));
    }
    EXPECT_EQ(TCacheExecucao::ObterParaEscrita<QSet<QString>>(QStringLiteral("ITEM|1"), ler), nullptr);
    EXPECT_EQ(leituras, 2);
}

// Outside a transaction a SELECT reads in a read-only transaction of its
// own. A selectable procedure that writes before its first row still runs,
// and every write it makes is kept; a sequence step and a row lock are never
// read-only.
TEST_F(QueryReutilizada, UmaLeituraForaDaTransacaoQueEscreveAindaGrava)
{
    banco.executar(QStringLiteral("CREATE SEQUENCE SEQ_ITEM"));
    banco.executar(QStringLiteral(
        "CREATE PROCEDURE GRAVA_E_DEVOLVE (C INTEGER) RETURNS (N INTEGER) AS BEGIN "
        "INSERT INTO ITEM (COD, NOME) VALUES (:C, 'proc'); N = :C; SUSPEND; "
        "INSERT INTO ITEM (COD, NOME) VALUES (:C + 100, 'proc'); N = :C + 100; SUSPEND; END"));
    cn = banco.novaConexao();
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("SELECT N FROM GRAVA_E_DEVOLVE(:C)");
    q.ParamByName(QStringLiteral("C")).SetAsInteger(7);
    q.Open();
    QList<int> lidos;
    for (; !q.Eof(); q.Next())
        lidos << q.Fields(0).AsInteger();
    q.Close();
    EXPECT_EQ(lidos, (QList<int>{7, 107}));
    EXPECT_FALSE(cn->InTransaction());

    const auto contar = [&] {
        TSQLQuery c(cn.get());
        c.SQL() << QStringLiteral("SELECT COUNT(*) FROM ITEM WHERE NOME = 'proc'");
        c.Open();
        return c.Fields(0).AsInteger();
    };
    EXPECT_EQ(contar(), 2);

    TSQLQuery s(cn.get());
    s.SQL() << QStringLiteral("SELECT NEXT VALUE FOR SEQ_ITEM FROM RDB$DATABASE");
    s.Open();
    EXPECT_EQ(s.Fields(0).AsInteger(), 1);
    s.Close();
    TSQLQuery l(cn.get());
    l.SQL() << QStringLiteral("SELECT COD FROM ITEM WHERE COD = 7 WITH LOCK");
    l.Open();
    EXPECT_EQ(l.Fields(0).AsInteger(), 7);
    l.Close();
}

}  // namespace teste_core_db_db_query_reuso_test
