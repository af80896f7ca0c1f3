/*
 * Runs the record lookups against a test database, nearly all through one shared TSQLQuery that
 * they rewrite and reopen. Some lookups leave their own result open in the query, and the tests
 * then read its rows or its SQL text. Others borrow a query the caller already has open and must
 * hand it back with the same text, parameter value and current row. For those, a test first calls
 * abrirProdutos, then the lookup, then esperarProdutosComoEstavam. The functions that save and
 * restore that state are also tested on their own, including nested use.
 */
#include "core/negocio/consultas_registros.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "core/texto/conversao_texto.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_negocio_consultas_registros_test {

using ::testing::ElementsAre;

namespace {

class ConsultasRegistros : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Rows are inserted through banco but read through this separate connection.
        conexao = banco.novaConexao();
        query = std::make_unique<TSQLQuery>(conexao.get());
        // The logged branch is global state. FUltimoMovSerie takes no branch argument and depends
        // on it, which is also why TearDown puts back a default TValoresLogin.
        ValoresLogin().FilialLogada = QStringLiteral("01");
    }
    void TearDown() override { ValoresLogin() = TValoresLogin(); }

    // The values of one column over the rows of the query, in order.
    QStringList coluna(const QString& nome)
    {
        // Walks the query from the first row to the end and leaves it there, so it must not come
        // before a check of the current row. Values are trimmed because CHAR columns arrive padded
        // with blanks.
        QStringList valores;
        for (query->First(); !query->Eof(); query->Next())
            valores << query->FieldByName(nome).AsString().trimmed();
        return valores;
    }

    // The screen's own lookup, open on the second of three products.
    void abrirProdutos()
    {
        for (const char* cod : {"000001", "000002", "000003"})
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD) VALUES ('%1')").arg(QLatin1String(cod)));
        query->SQL() = QStringList{QStringLiteral("Select * From Produto"), QStringLiteral("Where CodProd >= :PCodProd"),
                                   QStringLiteral("Order By CodProd")};
        query->ParamByName(QStringLiteral("PCodProd")).SetAsString(QStringLiteral("000001"));
        query->Open();
        // Moves to 000002, because a query that was merely reopened would stand on 000001 and the
        // loss of position would go unnoticed.
        query->Next();
    }
    void esperarProdutosComoEstavam()
    {
        EXPECT_THAT(query->SQL(), ElementsAre("Select * From Produto", "Where CodProd >= :PCodProd", "Order By CodProd"));
        EXPECT_EQ(query->ParamByName(QStringLiteral("PCodProd")).AsString(), QStringLiteral("000001"));
        // Asserts so that the field is not read from a closed query. A failure here leaves only
        // this helper; the calling test goes on.
        ASSERT_TRUE(query->Active());
        EXPECT_EQ(query->FieldByName(QStringLiteral("CODPROD")).AsString(), QStringLiteral("000002"));
    }

    // Every row is for product 000010. The value in ultimoMov is the number FUltimoMovSerie
    // reports, and idItem matters only to the counts by item.
    void serie(const QString& empresa, const QString& tipoMov, const QString& documento, const QString& agente,
               const QString& numSerie, int ultimoMov, int idItem = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO CONTSER (CODEMPRESA, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                                      "NUMSERIE, ULTIMOMOV, ID_ITEM) VALUES ('%1', '000010', '%2', '%3', '%4', '%5', %6, %7)")
                           .arg(empresa, tipoMov, documento, agente, numSerie)
                           .arg(ultimoMov)
                           .arg(idItem));
    }

    // Declared before the query so that it is destroyed after it: the query holds a raw pointer to
    // this connection.
    std::unique_ptr<TSQLConnection> conexao;
    std::unique_ptr<TSQLQuery> query;
};

TEST_F(ConsultasRegistros, ComplementoDoPedidoSemFilialAbreComWhereNoPrimeiroFiltro)
{
    banco.executar(QStringLiteral("INSERT INTO COMPLPEDIDO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '51', '000100')"));
    banco.executar(QStringLiteral("INSERT INTO COMPLPEDIDO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('02', '55', '000100')"));
    // Empty filters are left out of the SQL. With no branch given, the order code becomes the
    // first condition and takes the WHERE, and the type follows with AND. Both rows share code
    // 000100, so it is type 55 that singles out branch 02.
    EXPECT_TRUE(FAbreComplPedido(*query, QString(), QStringLiteral("55"), QStringLiteral("000100")));
    EXPECT_THAT(coluna(QStringLiteral("CODEMPRESA")), ElementsAre("02"));
    // The text is compared exactly, including the blanks after the table name.
    EXPECT_THAT(query->SQL(), ElementsAre("SELECT * FROM COMPLPEDIDO        ", "WHERE (CODPEDIDO  = :PCODPEDIDO )",
                                          "AND (TIPOPEDIDO = :PTIPOPEDIDO)"));
    // A lookup returns false when no row matches; here only the branch filter is in use.
    EXPECT_FALSE(FAbreComplPedido(*query, QStringLiteral("03"), QString(), QString()));
}

TEST_F(ConsultasRegistros, PedidoCompletaAFilialEIgnoraOsCancelados)
{
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                                  "VALUES ('01', '51', '000100', '00000001', 'N')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                                  "VALUES ('01', '51', '000101', '00000001', 'X')"));
    // Branch "1" is completed to "01". Order 000101 belongs to the same customer, but its FATURADO
    // is X, so it is left out.
    EXPECT_TRUE(FAbrePedidoC(*query, QStringLiteral("1"), QStringLiteral("51"), QString(), QStringLiteral("00000001")));
    EXPECT_THAT(coluna(QStringLiteral("CODPEDIDO")), ElementsAre("000100"));
    // Asking for the X order by its own code does not bring it back either.
    EXPECT_FALSE(FAbrePedidoC(*query, QStringLiteral("01"), QString(), QStringLiteral("000101"), QString()));
}

TEST_F(ConsultasRegistros, ItensDoPedidoSemCanceladosComValoresComoParametros)
{
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                                  "CANCELADO) VALUES ('01', '51', '000100', '00000001', '000010', '0000', 'N')"));
    // This item does not fill in CANCELADO and must still be listed; only the one marked S is
    // dropped.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE) "
                                  "VALUES ('01', '51', '000100', '00000001', '000011', '0000')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                                  "CANCELADO) VALUES ('01', '51', '000100', '00000001', '000012', '0000', 'S')"));
    EXPECT_TRUE(FAbrePedidoI(*query, QStringLiteral("1"), QStringLiteral("51"), QStringLiteral("000100"), QString(),
                             QString(), QString()));
    EXPECT_THAT(coluna(QStringLiteral("CODPROD")), ElementsAre("000010", "000011"));
    // A quote in a value is a value, not SQL.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE) "
                                  "VALUES ('01', '51', '000100', '0000''001', '000013', '0000')"));
    // The doubled quote in the insert above is SQL notation for a single one, so the stored code
    // and the value passed here are the same text.
    EXPECT_TRUE(FAbrePedidoI(*query, QStringLiteral("01"), QString(), QString(), QStringLiteral("0000'001"), QString(),
                             QString()));
    EXPECT_THAT(coluna(QStringLiteral("CODPROD")), ElementsAre("000013"));
    // Bound as a parameter, this is just a customer code that no row has, so the lookup finds
    // nothing.
    EXPECT_FALSE(FAbrePedidoI(*query, QStringLiteral("01"), QString(), QString(), QStringLiteral("1' OR '"), QString(),
                              QString()));
}

TEST_F(ConsultasRegistros, FaturasProcuramOCodigoDentroDasParcelas)
{
    for (const char* cod : {"A123/1", "123", "999"})
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_EMISSAO) "
                                      "VALUES ('01', '00000001', 'FT', '%1', '10.03.2024')")
                           .arg(QLatin1String(cod)));
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_EMISSAO) "
                                  "VALUES ('01', '00000001', 'DP', '123', '10.03.2024')"));
    // For type FT the code is searched for inside CODDOCTO: 123 finds both "A123/1" and "123", but
    // not "999". The DP document with the same code is kept out by its type.
    EXPECT_TRUE(FAbreDocuRec(*query, QStringLiteral("01"), QString(), QStringLiteral("FT"), QStringLiteral("123"),
                             QString(), QString(), QString()));
    EXPECT_THAT(coluna(QStringLiteral("CODDOCTO")), testing::UnorderedElementsAre("A123/1", "123"));
    // For type DP the blanks around the code are removed, and the date is given as day/month/year.
    EXPECT_TRUE(FAbreDocuRec(*query, QStringLiteral("01"), QString(), QStringLiteral("DP"), QStringLiteral(" 123 "),
                             QStringLiteral("10/03/2024"), QString(), QString()));
    EXPECT_THAT(coluna(QStringLiteral("TIPODOCTO")), ElementsAre("DP"));
    // Outside FT the whole code must match: "12" is part of "123" and still finds nothing.
    EXPECT_FALSE(FAbreDocuRec(*query, QStringLiteral("01"), QString(), QStringLiteral("DP"), QStringLiteral("12"),
                              QString(), QString(), QString()));
}

TEST_F(ConsultasRegistros, MovimentoDeEstoqueCompletaOProdutoEAceitaDataEHora)
{
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD) VALUES ('000015')"));
    banco.executar(QStringLiteral("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                                  "CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE) VALUES ('01', '000015', '0000', "
                                  "'14.03.2024 10:30:00', 'C', '00000001', '51', '000100', 1)"));
    // Short codes are completed with zeros, "1" to "01" and "15" to "000015". The date and time
    // together must equal the stored moment.
    EXPECT_TRUE(FAbreMvGeral(*query, QStringLiteral("1"), QString(), QString(), QStringLiteral("000100"),
                             QStringLiteral("15"), QString(), QStringLiteral("14/03/2024 10:30:00"), QString()));
    // A date alone does not cover the whole day: the movement of 10:30 on 14/03/2024 is not found.
    EXPECT_FALSE(FAbreMvGeral(*query, QStringLiteral("01"), QString(), QString(), QString(), QStringLiteral("15"),
                              QString(), QStringLiteral("14/03/2024"), QString()));
}

TEST_F(ConsultasRegistros, DataInvalidaFalhaAntesDeMexerNaConsulta)
{
    abrirProdutos();
    // February has no 31st, so the date cannot be converted. The conversion has to come before the
    // query is changed, or the caller would get the exception and lose its open lookup as well.
    EXPECT_THROW(FAbreLotes(*query, QStringLiteral("01"), QString(), QString(), QString(), QString(), QString(),
                            QStringLiteral("31/02/2024")),
                 EConvertError);
    esperarProdutosComoEstavam();
}

TEST_F(ConsultasRegistros, LotesPorFiltrosDeTextoNasDuasFormas)
{
    banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                  "DT_MOVIMENTO, ID_ITEM) VALUES ('01', '51', '000100', '000010', 'L1', '14.03.2024', 2)"));
    // The last argument is the item number: 2 finds the row, and 3 below finds none although the
    // type and product still match.
    EXPECT_TRUE(FAbreLoteMovBaixa(*query, QString(), QStringLiteral("51"), QString(), QStringLiteral("000010"),
                                  QString(), QStringLiteral("14/03/2024"), 2));
    EXPECT_FALSE(FAbreLoteMovBaixa(*query, QString(), QStringLiteral("51"), QString(), QStringLiteral("000010"),
                                   QString(), QString(), 3));
    // This form takes text filters only, without date or item; lot L1 exists and L2 does not.
    EXPECT_TRUE(FAbreLoteMovBaixaDbx(*query, QStringLiteral("01"), QString(), QStringLiteral("000100"), QString(),
                                     QStringLiteral("L1")));
    EXPECT_FALSE(FAbreLoteMovBaixaDbx(*query, QStringLiteral("01"), QString(), QString(), QString(), QStringLiteral("L2")));
}

TEST_F(ConsultasRegistros, EstadoDaConsultaVoltaComTextoValoresELinha)
{
    abrirProdutos();
    TEstadoQuery estado = PSalvaEstadoQuery(*query);
    // Replaces the text and result of the same query, so there is something to undo.
    FAbreCliente(*query, QString());
    PRestauraEstadoQuery(*query, estado);
    esperarProdutosComoEstavam();
    EXPECT_FALSE(estado.TemTexto);  // the kept state is spent

    // Kept states of routines that call each other do not disturb one another.
    TEstadoQuery externo = PSalvaEstadoQuery(*query);
    FAbreProduto(*query, QStringLiteral("000003"));
    // Now externo holds the products lookup and interno the single product 000003. They are
    // restored innermost first, each bringing back its own text, value and rows.
    TEstadoQuery interno = PSalvaEstadoQuery(*query);
    FAbreCliente(*query, QString());
    PRestauraEstadoQuery(*query, interno);
    // Reading the column moves the query to its end, which must not affect the row that externo
    // brings back.
    EXPECT_THAT(coluna(QStringLiteral("CODPROD")), ElementsAre("000003"));
    PRestauraEstadoQuery(*query, externo);
    esperarProdutosComoEstavam();
}

TEST_F(ConsultasRegistros, EstadoComTodosOsParametrosNulosGuardaSoOTexto)
{
    abrirProdutos();
    // With its only parameter null, the saved state has text but no values. Restoring it brings
    // back the three lines of SQL and leaves the query closed.
    query->ParamByName(QStringLiteral("PCodProd")).Clear();
    TEstadoQuery estado = PSalvaEstadoQuery(*query);
    EXPECT_TRUE(estado.TemTexto);
    EXPECT_FALSE(estado.TemValores);
    PRestauraEstadoQuery(*query, estado);
    EXPECT_EQ(query->SQL().size(), 3);
    EXPECT_FALSE(query->Active());
}

TEST_F(ConsultasRegistros, SalvaERestauraTextoELinha)
{
    abrirProdutos();
    query->Close();
    // Uses SQL without parameters because FSalvaSQLQuery hands back only the text and a row
    // marker, with no place for parameter values.
    query->SQL() = QStringList{QStringLiteral("Select * From Produto"), QStringLiteral("Order By CodProd")};
    query->Open();
    query->Next();
    QString texto;
    std::optional<int> marcador;
    ASSERT_TRUE(FSalvaSQLQuery(*query, texto, marcador));
    FAbreCliente(*query, QString());
    // The final true asks for the saved row, so the query returns to 000002, and the marker is
    // emptied once used.
    PRestauraSQLQuery(*query, texto, marcador, true);
    EXPECT_THAT(query->SQL(), ElementsAre("Select * From Produto", "Order By CodProd"));
    EXPECT_EQ(query->FieldByName(QStringLiteral("CODPROD")).AsString(), QStringLiteral("000002"));
    EXPECT_FALSE(marcador.has_value());

    ASSERT_TRUE(FSalvaSQLQuery(*query, texto, marcador));
    // With false the same text is reopened but the row is not sought, so the query stands on the
    // first product.
    PRestauraSQLQuery(*query, texto, marcador, false);
    EXPECT_EQ(query->FieldByName(QStringLiteral("CODPROD")).AsString(), QStringLiteral("000001"));

    query->Close();
    // A closed query cannot be saved, and the function says so by returning false.
    EXPECT_FALSE(FSalvaSQLQuery(*query, texto, marcador));
}

TEST_F(ConsultasRegistros, UltimoMovimentoDaSerieNaFilialLogada)
{
    serie(QStringLiteral("01"), QStringLiteral("07"), QStringLiteral("NF1"), QStringLiteral("F001"), QStringLiteral("SN1"), 1);
    serie(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("000100"), QStringLiteral("00000001"), QStringLiteral("SN1"), 2);
    serie(QStringLiteral("02"), QStringLiteral("07"), QStringLiteral("NF9"), QStringLiteral("F001"), QStringLiteral("SN1"), 7);
    abrirProdutos();
    // SN1 has movements 1 and 2 in the logged branch and 7 in branch 02; the answer is 2 because
    // the other branch does not count. The final false hands the caller's lookup back.
    EXPECT_EQ(FUltimoMovSerie(*query, QStringLiteral("SN1"), QStringLiteral("000010"), false), 2);
    esperarProdutosComoEstavam();
    // When nothing is found the answer is 0, and the lookup is handed back even though true asked
    // to keep the result.
    EXPECT_EQ(FUltimoMovSerie(*query, QStringLiteral("SN9"), QStringLiteral("000010"), true), 0);
    esperarProdutosComoEstavam();
    // With a series found and true passed, the query stays on the row of the last movement.
    EXPECT_EQ(FUltimoMovSerie(*query, QStringLiteral("SN1"), QStringLiteral("000010"), true), 2);
    EXPECT_EQ(query->FieldByName(QStringLiteral("DOCUMENTO")).AsString().trimmed(), QStringLiteral("000100")) << "DOCUMENTO is CHAR(10)";
}

TEST_F(ConsultasRegistros, ContaSeriesDeEntradaPorAgenteEDeSaidaDeTodos)
{
    serie(QStringLiteral("01"), QStringLiteral("07"), QStringLiteral("NF1"), QStringLiteral("F001"), QStringLiteral("SN1"), 1, 1);
    serie(QStringLiteral("01"), QStringLiteral("07"), QStringLiteral("NF1"), QStringLiteral("F002"), QStringLiteral("SN2"), 1, 2);
    serie(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("000100"), QStringLiteral("C001"), QStringLiteral("SN1"), 2, 1);
    serie(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("000100"), QStringLiteral("C002"), QStringLiteral("SN2"), 2, 2);
    abrirProdutos();
    // For type 07 the agent narrows the count: of two series on NF1, only one is from F001. Item 0
    // sets no item filter, since the counted row has item 1.
    EXPECT_EQ(FContaSeries(*query, QStringLiteral("000010"), QStringLiteral("01"), QStringLiteral("07"),
                           QStringLiteral("NF1"), QStringLiteral("F001"), 0),
              1);
    // For type 51 the agent is not applied: C001 is passed, yet the series of C002 counts too. The
    // "*" takes the place of a product code and does not restrict the product.
    EXPECT_EQ(FContaSeries(*query, QStringLiteral("*"), QStringLiteral("01"), QStringLiteral("51"),
                           QStringLiteral("000100"), QStringLiteral("C001"), 0),
              2);
    // A nonzero item does narrow the count, leaving only the series of item 2.
    EXPECT_EQ(FContaSeries(*query, QStringLiteral("000010"), QStringLiteral("01"), QStringLiteral("51"),
                           QStringLiteral("000100"), QString(), 2),
              1);
    esperarProdutosComoEstavam();
    // A movement type that is not a number raises an error, and the caller's lookup must survive
    // that as well.
    EXPECT_THROW(FContaSeries(*query, QStringLiteral("000010"), QStringLiteral("01"), QStringLiteral("XX"),
                              QStringLiteral("000100"), QString(), 0),
                 EConvertError);
    esperarProdutosComoEstavam();
}

TEST_F(ConsultasRegistros, AbreTabelaMantemOuDesfaz)
{
    abrirProdutos();
    const TCondicaoSQL condicao(QStringLiteral("Where CodProd = :CODPROD Order By CodProd"),
                                {{QStringLiteral("CODPROD"), QStringLiteral("000009")}});
    // No product 000009 exists, so the result is false and the earlier lookup comes back, although
    // true asked to keep the new one.
    EXPECT_FALSE(FAbreTabela(*query, QStringLiteral("PRODUTO"), condicao, true));
    esperarProdutosComoEstavam();

    // Here the row exists and the answer is true, but false as the last argument makes it a mere
    // check: the caller's lookup is put back.
    EXPECT_TRUE(FAbreTabela(*query, QStringLiteral("PRODUTO"),
                            TCondicaoSQL(QStringLiteral("Where CodProd = :CODPROD"),
                                         {{QStringLiteral("CODPROD"), QStringLiteral("000003")}}),
                            false));
    esperarProdutosComoEstavam();

    // A table that does not exist gives false instead of an exception, and the query is put back.
    EXPECT_FALSE(FAbreTabela(*query, QStringLiteral("TABELA_QUE_NAO_EXISTE"), TCondicaoSQL(), true));
    esperarProdutosComoEstavam();

    // Only a row found together with true leaves the new result in the query.
    EXPECT_TRUE(FAbreTabela(*query, QStringLiteral("PRODUTO"),
                            TCondicaoSQL(QStringLiteral("Where CodProd = :CODPROD"),
                                         {{QStringLiteral("CODPROD"), QStringLiteral("000003")}}),
                            true));
    EXPECT_THAT(coluna(QStringLiteral("CODPROD")), ElementsAre("000003"));
}

}  // namespace

}  // namespace teste_core_negocio_consultas_registros_test
