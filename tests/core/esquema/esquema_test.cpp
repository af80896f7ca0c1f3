// Schema helpers against the catalogue of a real database: constraints,
// columns, generators, the statements built from a table's columns and the
// branch's pre-sale codes.
#include "core/conexao/conexao.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/campo_util.h"
#include "core/esquema/constraint_dao.h"
#include "core/esquema/funcoes_bd.h"
#include "core/esquema/gen_pdv.h"
#include "core/funcoes/excecao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <QDate>
#include <gtest/gtest.h>
#include <functional>

namespace teste_core_esquema_esquema_test {

namespace {

// Each test starts from ITENS_TESTE with two rows and a two-column key, and hands cn to the helper
// under test. Results are mostly read back through banco, outside cn, so a change the helper left
// uncommitted would not be seen.
class Esquema : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The key is declared as ITEM, CODIGO, the reverse of the column order, so a helper that
        // listed key fields by their place in the table would be caught.
        banco.executar(QStringLiteral("CREATE TABLE ITENS_TESTE (CODIGO INTEGER NOT NULL, ITEM INTEGER NOT NULL, "
                                      "DESCRICAO VARCHAR(40), PRECO DOUBLE PRECISION, DATA DATE, "
                                      "CONSTRAINT PK_ITENS_TESTE PRIMARY KEY (ITEM, CODIGO))"));
        banco.executar(QStringLiteral("INSERT INTO ITENS_TESTE VALUES (1, 1, 'Parafuso', 2.5, '2024-01-10')"));
        banco.executar(QStringLiteral("INSERT INTO ITENS_TESTE VALUES (1, 2, 'Porca', 1.25, '2024-01-11')"));
        cn = banco.novaConexao();
    }
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(Esquema, ChavePrimariaLidaComSeusCamposEmOrdemERecriada)
{
    TConstraintDao dao(cn.get());
    // Names are accepted in lower case, while the name and fields that come back are in upper case
    // as the catalogue holds them.
    auto pk = dao.RetornarChavePrimaria(QStringLiteral("itens_teste"), tcPrimaryKey);
    ASSERT_TRUE(pk);
    EXPECT_EQ(pk->name, QStringLiteral("PK_ITENS_TESTE"));
    EXPECT_EQ(pk->Campos(), QStringLiteral("ITEM,CODIGO"));
    EXPECT_TRUE(dao.Existe(QStringLiteral("pk_itens_teste")));

    dao.Excluir(QStringLiteral("ITENS_TESTE"), QStringLiteral("PK_ITENS_TESTE"));
    EXPECT_FALSE(dao.Existe(QStringLiteral("PK_ITENS_TESTE")));
    // A table without a primary key gives null, so callers must test the pointer before asking for
    // Campos.
    EXPECT_EQ(dao.RetornarChavePrimaria(QStringLiteral("ITENS_TESTE"), tcPrimaryKey), nullptr);
    // Dropping what is not there does nothing.
    dao.Excluir(QStringLiteral("ITENS_TESTE"), QStringLiteral("PK_ITENS_TESTE"));

    // The fields go into the key in the order given, now the reverse of the first key, and in
    // upper case.
    dao.Adicionar(QStringLiteral("itens_teste"), QStringLiteral("pk_itens_teste"), tcPrimaryKey,
                  QStringLiteral("codigo,item"));
    EXPECT_EQ(dao.RetornarChavePrimaria(QStringLiteral("ITENS_TESTE"), tcPrimaryKey)->Campos(),
              QStringLiteral("CODIGO,ITEM"));

    // A key created without a name of its own is read by its index's name.
    banco.executar(QStringLiteral("CREATE TABLE SEM_NOME_TESTE (ID INTEGER NOT NULL PRIMARY KEY)"));
    // Firebird gives such a constraint one generated name and its index another, RDB$PRIMARY with
    // a number. Existe looks for constraint names, so the name read here is not found by it and
    // cannot be used to ask whether the key exists.
    auto anonima = dao.RetornarChavePrimaria(QStringLiteral("SEM_NOME_TESTE"), tcPrimaryKey);
    ASSERT_TRUE(anonima);
    EXPECT_TRUE(anonima->name.startsWith(QStringLiteral("RDB$PRIMARY")));
    EXPECT_FALSE(dao.Existe(anonima->name));
}

TEST_F(Esquema, FalhasDasConstraintsTrazemOTextoDoAuxiliar)
{
    TConstraintDao dao(cn.get());
    EXPECT_EQ(falha([] { TConstraintDao::NomeTipo(tcIndefinido); }),
              QStringLiteral("Tipo de constraint não definido."));
    // The missing column is refused by the database and the helper puts its own text in front.
    // Only that beginning is compared, since what follows the \r is the reason for the failure.
    const QString texto = falha([&] {
        dao.Adicionar(QStringLiteral("ITENS_TESTE"), QStringLiteral("UNQ_DESCR"), tcUnique, QStringLiteral("NAOEXISTE"));
    });
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Erro ao adicionar UNIQUE UNQ_DESCR na tabela ITENS_TESTE\r")))
        << texto.toStdString();
    // A name that is not an identifier never reaches the statement.
    EXPECT_TRUE(falha([&] {
        dao.Adicionar(QStringLiteral("ITENS_TESTE; DROP TABLE X"), QStringLiteral("U"), tcUnique, QStringLiteral("ITEM"));
    }).contains(QStringLiteral("Nome inválido para o banco de dados")));

    // Fields are put in upper case before they are compared, so item and ITEM count as one and the
    // first keeps its place: three calls give ITEM,CODIGO.
    TConstraint c(tcUnique);
    c.AdicionarCampo(QStringLiteral("item"));
    c.AdicionarCampo(QStringLiteral("ITEM"));
    c.AdicionarCampo(QStringLiteral("Codigo"));
    EXPECT_EQ(c.Campos(), QStringLiteral("ITEM,CODIGO"));
}

TEST_F(Esquema, ConsultaDeUmValorPorCamposTipados)
{
    // The type string has one letter for each value: IID means two integers and a date. Values and
    // column names run parallel to it, all conditions must hold, and the last argument is the
    // column whose value is returned. Here only the second row matches.
    const QString descricao = TFuncoesBD::Consultar(cn.get(), QStringLiteral("ITENS_TESTE"), QStringLiteral("IID"),
                                                     {1, 2, QDate(2024, 1, 11)},
                                                     {QStringLiteral("CODIGO"), QStringLiteral("ITEM"), QStringLiteral("DATA")},
                                                     QStringLiteral("DESCRICAO"))
                                  .AsString();
    EXPECT_EQ(descricao, QStringLiteral("Porca"));
    // A quote in a value is only a value.
    EXPECT_FALSE(TFuncoesBD::Existe(cn.get(), QStringLiteral("ITENS_TESTE"), QStringLiteral("S"),
                                    {QStringLiteral("x' or '1'='1")}, {QStringLiteral("DESCRICAO")},
                                    QStringLiteral("ITEM")));
    // 1.25 has an exact binary form, so comparing it for equality with a DOUBLE PRECISION column
    // is reliable.
    EXPECT_TRUE(TFuncoesBD::Existe(cn.get(), QStringLiteral("ITENS_TESTE"), QStringLiteral("F"), {1.25},
                                   {QStringLiteral("PRECO")}, QStringLiteral("ITEM")));
    // Without columns: the first row of the table.
    EXPECT_FALSE(TFuncoesBD::Consultar(cn.get(), QStringLiteral("ITENS_TESTE"), {}, {}, {}, QStringLiteral("ITEM"))
                     .AsVariant()
                     .isNull());

    // One letter for two values is refused before a query is built, instead of leaving the second
    // value without a type.
    EXPECT_EQ(falha([&] {
                  TFuncoesBD::Consultar(cn.get(), QStringLiteral("ITENS_TESTE"), QStringLiteral("I"), {1, 2},
                                        {QStringLiteral("CODIGO"), QStringLiteral("ITEM")}, QStringLiteral("ITEM"));
              }),
              QStringLiteral("Quantidade de parâmetros, valores e tipos devem ser iguais."));
    // Unlike Consultar, which falls back on the first row, Existe needs at least one condition.
    EXPECT_EQ(falha([&] {
                  TFuncoesBD::Existe(cn.get(), QStringLiteral("ITENS_TESTE"), {}, {}, {}, QStringLiteral("ITEM"));
              }),
              QStringLiteral("Deve ser informado no mínimo um parâmetro."));

    // Text is true only as an upper-case S, so a lower-case s is false. A number goes by its
    // value, and 1 is true.
    EXPECT_FALSE(TResult(QStringLiteral("s")).AsBoolean());
    EXPECT_FALSE(TResult(QStringLiteral("N")).AsBoolean());
    EXPECT_TRUE(TResult(QStringLiteral("S")).AsBoolean());
    EXPECT_TRUE(TResult(1).AsBoolean());
}

TEST_F(Esquema, InsertEUpdateMontadosDoCatalogo)
{
    QString sql;
    // Columns come in table order, and the text is compared with its spaces, so a change in the
    // spacing of the builder breaks this test as well.
    TFuncoesBD::MontarSQLInsert(cn.get(), QStringLiteral("itens_teste"), sql);
    EXPECT_EQ(sql, QStringLiteral(" INSERT INTO ITENS_TESTE (CODIGO,ITEM,DESCRICAO,PRECO,DATA) VALUES "
                                  "(:CODIGO, :ITEM, :DESCRICAO, :PRECO, :DATA)"));
    // The SET part names every column, the key's included, while the WHERE follows the order of
    // the key: ITEM first, then CODIGO.
    TFuncoesBD::MontarSQLUpdate(cn.get(), QStringLiteral("itens_teste"), sql);
    EXPECT_EQ(sql, QStringLiteral(" UPDATE ITENS_TESTE SET  CODIGO = :CODIGO ,  ITEM = :ITEM ,  DESCRICAO = :DESCRICAO "
                                  ",  PRECO = :PRECO ,  DATA = :DATA  WHERE ITEM = :ITEM  AND CODIGO = :CODIGO "));
    // The built statement runs.
    TSQLQuery q(cn.get());
    q.SQL() << sql;
    // CODIGO and ITEM each appear in both SET and WHERE under one parameter name, so a single
    // value serves both and the row is rewritten with its own key.
    q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(1);
    q.ParamByName(QStringLiteral("ITEM")).SetAsInteger(2);
    q.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Arruela"));
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);

    banco.executar(QStringLiteral("CREATE TABLE SEM_CHAVE_TESTE (A INTEGER)"));
    // With no primary key there is nothing to build a WHERE from, so the statement ends after SET
    // and would cover every row of the table.
    TFuncoesBD::MontarSQLUpdate(cn.get(), QStringLiteral("SEM_CHAVE_TESTE"), sql);
    EXPECT_EQ(sql, QStringLiteral(" UPDATE SEM_CHAVE_TESTE SET  A = :A  "));
    // An unknown table clears sql, which still held the UPDATE above, so a caller can test for an
    // empty text. A blank name does the same.
    TFuncoesBD::MontarSQLInsert(cn.get(), QStringLiteral("NAO_HA"), sql);
    EXPECT_TRUE(sql.isEmpty());
    TFuncoesBD::MontarSQLInsert(cn.get(), QStringLiteral(" "), sql);
    EXPECT_TRUE(sql.isEmpty());

    EXPECT_TRUE(TFuncoesBD::ExisteTabela(cn.get(), QStringLiteral("itens_teste")));
    EXPECT_FALSE(TFuncoesBD::ExisteTabela(cn.get(), QStringLiteral("RDB$RELATIONS")));  // a system table
    EXPECT_TRUE(TFuncoesBD::ExisteCampo(cn.get(), QStringLiteral("itens_teste"), QStringLiteral("preco")));
    EXPECT_FALSE(TFuncoesBD::ExisteCampo(cn.get(), QStringLiteral("ITENS_TESTE"), QStringLiteral("CUSTO")));
    EXPECT_EQ(TFuncoesBD::RetornarConstraint(cn.get(), QStringLiteral(""), tcPrimaryKey), nullptr);
}

TEST_F(Esquema, ValorDoGeneratorLidoSemMoverOuMovido)
{
    banco.executar(QStringLiteral("CREATE GENERATOR G_TESTE"));
    banco.executar(QStringLiteral("SET GENERATOR G_TESTE TO 41"));
    // With true the value is only read, so asking twice gives 41 both times. With false the
    // generator moves one step and the new value, 42, is returned.
    EXPECT_EQ(TFuncoesBD::ValorGenerator(cn.get(), QStringLiteral("G_TESTE"), true), 41);
    EXPECT_EQ(TFuncoesBD::ValorGenerator(cn.get(), QStringLiteral("G_TESTE"), true), 41);
    EXPECT_EQ(TFuncoesBD::ValorGenerator(cn.get(), QStringLiteral("G_TESTE"), false), 42);
    EXPECT_EQ(falha([&] { TFuncoesBD::ValorGenerator(cn.get(), QString(), true); }),
              QStringLiteral("Informe o nome do Genarator."));
}

TEST_F(Esquema, ColunaAdicionadaComPadraoPreencheAsLinhasEAlteradaDeTipoENulidade)
{
    EXPECT_FALSE(TCampoUtil::ExisteCampo(cn.get(), QStringLiteral("itens_teste"), QStringLiteral("estoque")));
    // After the table come the default, whether NULL is accepted, the size, the type code and the
    // column name. The codes are those of TTipoDominio::NomeTipo, such as 0 for varchar.
    TCampoUtil::AdicionarCampo(cn.get(), QStringLiteral("ITENS_TESTE"), QStringLiteral("0"), false, 0, 1,
                               QStringLiteral("ESTOQUE"));
    EXPECT_TRUE(TCampoUtil::ExisteCampo(cn.get(), QStringLiteral("itens_teste"), QStringLiteral("estoque")));
    // The two rows that were already there must receive the default, or they would hold NULL in a
    // column that refuses it.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM ITENS_TESTE WHERE ESTOQUE = 0")).toInt(), 2);
    // RDB$NULL_FLAG is 1 when the column refuses NULL.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT RDB$NULL_FLAG FROM RDB$RELATION_FIELDS WHERE "
                                         "RDB$RELATION_NAME = 'ITENS_TESTE' AND RDB$FIELD_NAME = 'ESTOQUE'"))
                  .toInt(),
              1);
    // The catalogue keeps the default as source text, so this shows that a number is written
    // without quotes.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT RDB$DEFAULT_SOURCE FROM RDB$RELATION_FIELDS WHERE "
                                         "RDB$RELATION_NAME = 'ITENS_TESTE' AND RDB$FIELD_NAME = 'ESTOQUE'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("default 0"));

    // A text default with a quote stays a text.
    TCampoUtil::AdicionarCampo(cn.get(), QStringLiteral("ITENS_TESTE"), QStringLiteral("D'Ávila"), true, 20, 0,
                               QStringLiteral("MARCA"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM ITENS_TESTE WHERE MARCA = 'D''Ávila'")).toInt(), 2);
    // For a numeric type the default goes into the statement unquoted, so text that is not a
    // number is refused instead of being passed on.
    EXPECT_TRUE(falha([&] {
        TCampoUtil::AdicionarCampo(cn.get(), QStringLiteral("ITENS_TESTE"), QStringLiteral("0; DROP TABLE X"), true,
                                   0, 1, QStringLiteral("OUTRO"));
    }).contains(QStringLiteral("Valor padrão inválido")));

    // Widened and made to accept NULLs, then refused again with its NULLs filled.
    TCampoUtil::AlterarCampo(cn.get(), QStringLiteral("itens_teste"), QString(), true, 80, 0, QStringLiteral("descricao"));
    // The length belongs to the column's domain in RDB$FIELDS, not to the column's own row, hence
    // the join through RDB$FIELD_SOURCE.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT F.RDB$FIELD_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                                         "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = "
                                         "'ITENS_TESTE' AND R.RDB$FIELD_NAME = 'DESCRICAO'"))
                  .toInt(),
              80);
    // The column has to accept NULL first, or the UPDATE that follows would be refused.
    TCampoUtil::AlterarCampo(cn.get(), QStringLiteral("ITENS_TESTE"), QString(), true, 0, 1, QStringLiteral("ESTOQUE"));
    banco.executar(QStringLiteral("UPDATE ITENS_TESTE SET ESTOQUE = NULL WHERE ITEM = 1"));
    // Going back to refusing NULL fills the empty row with the default given in this call, so item
    // 1 gets 5 and not the 0 the column was created with.
    TCampoUtil::AlterarCampo(cn.get(), QStringLiteral("ITENS_TESTE"), QStringLiteral("5"), false, 0, 1,
                             QStringLiteral("ESTOQUE"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ESTOQUE FROM ITENS_TESTE WHERE ITEM = 1")).toInt(), 5);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT RDB$NULL_FLAG FROM RDB$RELATION_FIELDS WHERE "
                                         "RDB$RELATION_NAME = 'ITENS_TESTE' AND RDB$FIELD_NAME = 'ESTOQUE'"))
                  .toInt(),
              1);

    // The size appears only for types that have one: varchar and char show it, double precision
    // leaves it out.
    EXPECT_EQ(TTipoDominio::NomeTipo(0, 12), QStringLiteral("varchar(12)"));
    EXPECT_EQ(TTipoDominio::NomeTipo(5, 2), QStringLiteral("char(2)"));
    EXPECT_EQ(TTipoDominio::NomeTipo(2, 0), QStringLiteral("double precision"));
    // The helpers run and finish their own transactions, so none may remain open on the connection
    // after all these changes.
    EXPECT_FALSE(cn->InTransaction());
}

TEST_F(Esquema, ColunaNaoEhMexidaDentroDaTransacaoDoChamador)
{
    // Each change of structure is committed before the next can see it, so
    // none is made while the caller's transaction runs: that transaction is
    // neither committed nor undone.
    PIniciaTransacao(cn.get(), 1);
    TSQLQuery q(cn.get());
    // This row stays uncommitted and serves as the witness: it would show up outside if a helper
    // committed the caller's transaction.
    q.SQL() << QStringLiteral("INSERT INTO ITENS_TESTE (CODIGO, ITEM) VALUES (1, 3)");
    q.ExecSQL();
    // Adding and altering a column refuse with the same text, which names the table.
    const QString recusa = QStringLiteral(
        "A estrutura da tabela ITENS_TESTE não pode ser alterada dentro de uma transação em andamento.");
    EXPECT_EQ(falha([&] {
        TCampoUtil::AdicionarCampo(cn.get(), QStringLiteral("ITENS_TESTE"), QStringLiteral("0"), false, 0, 1,
                                   QStringLiteral("ESTOQUE"));
    }), recusa);
    EXPECT_EQ(falha([&] {
        TCampoUtil::AlterarCampo(cn.get(), QStringLiteral("ITENS_TESTE"), QString(), true, 80, 0,
                                 QStringLiteral("DESCRICAO"));
    }), recusa);
    // Both refusals leave the transaction running, so it is still the caller's to end.
    EXPECT_TRUE(cn->InTransaction());
    // Still two rows from outside: the third has not been committed by either refused call.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM ITENS_TESTE")).toInt(), 2);
    // The count stays at two after the rollback, which shows that the insert really was still
    // pending and could be undone.
    PCancelaTransacao(cn.get(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM ITENS_TESTE")).toInt(), 2);
    EXPECT_FALSE(TCampoUtil::ExisteCampo(cn.get(), QStringLiteral("ITENS_TESTE"), QStringLiteral("ESTOQUE")));
}

TEST_F(Esquema, GeneratorCriadoExcluidoENuncaMovidoParaTras)
{
    TGenPDV gen(cn.get());
    EXPECT_FALSE(TGenPDV::ExisteGenerator(QStringLiteral("G_PDV_TESTE")));
    // The result tells whether this call created the generator, so a second call with the same
    // name returns false instead of failing. ExcluirGenerator answers in the same way.
    EXPECT_TRUE(gen.CriarGenerator(QStringLiteral("G_PDV_TESTE")));
    EXPECT_TRUE(TGenPDV::ExisteGenerator(QStringLiteral("g_pdv_teste")));
    EXPECT_FALSE(gen.CriarGenerator(QStringLiteral("G_PDV_TESTE")));

    // The last argument decides whether the value may go down. From a new generator, 10 is
    // accepted; then 4 is ignored with false and the value stays at 10; with true it is forced
    // down to 4.
    gen.AtualizarGenerator(QStringLiteral("G_PDV_TESTE"), 10, false);
    EXPECT_EQ(TFuncoesBD::ValorGenerator(cn.get(), QStringLiteral("G_PDV_TESTE"), true), 10);
    gen.AtualizarGenerator(QStringLiteral("G_PDV_TESTE"), 4, false);
    EXPECT_EQ(TFuncoesBD::ValorGenerator(cn.get(), QStringLiteral("G_PDV_TESTE"), true), 10);
    gen.AtualizarGenerator(QStringLiteral("G_PDV_TESTE"), 4, true);
    EXPECT_EQ(TFuncoesBD::ValorGenerator(cn.get(), QStringLiteral("G_PDV_TESTE"), true), 4);

    EXPECT_TRUE(gen.ExcluirGenerator(QStringLiteral("G_PDV_TESTE")));
    EXPECT_FALSE(gen.ExcluirGenerator(QStringLiteral("G_PDV_TESTE")));
    // Unlike creating and dropping, updating a generator that is not there raises an error, with
    // the reason after the \r.
    EXPECT_TRUE(falha([&] { gen.AtualizarGenerator(QStringLiteral("G_PDV_TESTE"), 1, false); })
                    .startsWith(QStringLiteral("Problemas ao atualizar generator.\rMotivo: ")));
}

TEST_F(Esquema, CodigoDePreVendaPulaOsJaUsadosEDeixaOGeneratorNoDevolvido)
{
    // A new database has the generator of branch 01.
    banco.executar(QStringLiteral("SET GENERATOR GENPREVENDA01 TO 6"));
    // With the generator at 6, the next two numbers, 7 and 8, are already taken by orders.
    for (const char* codigo : {"00000007", "00000008"})
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', '%1')")
                           .arg(QString::fromLatin1(codigo)));
    // Another branch's order and a code with a P do not count for branch 01.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('02', '55', '00000020')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', 'P0000099')"));

    TGenPDV gen(cn.get());
    // With false the generator is left out and the answer is the highest numeric code in the
    // branch's orders, 8. With no branch given all of them count, which brings in the 20 of branch
    // 02; the code with a P is ignored in both cases.
    EXPECT_EQ(gen.RetornarCodigoPreVenda(QStringLiteral("01"), false), 8);
    EXPECT_EQ(gen.RetornarCodigoPreVenda(QString(), false), 20);
    // The generator would give 7, then 8, both in use, so it is moved on until 9 is free. It stays
    // at the number returned, so the next request starts after it.
    EXPECT_EQ(gen.ProximoCodigoPreVenda(QStringLiteral("01")), 9);
    EXPECT_EQ(TFuncoesBD::ValorGenerator(cn.get(), QStringLiteral("GENPREVENDA01"), true), 9);
    // With true the generator counts: it stands at 9, so the answer is 10, although the last order
    // in the table is still 8.
    EXPECT_EQ(gen.RetornarCodigoPreVenda(QStringLiteral("01"), true), 10);
    // Without the branch's generator: the last code in use.
    EXPECT_EQ(gen.RetornarCodigoPreVenda(QStringLiteral("02"), true), 20);
}

}  // namespace teste_core_esquema_esquema_test
