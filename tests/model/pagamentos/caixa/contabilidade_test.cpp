// The ledger lines and the entries left to be posted later, written on a
// real database.
#include "core/db/sql_connection.h"
#include "model/pagamentos/caixa/contabilizacaofutura_dao.h"
#include "model/pagamentos/caixa/lancctb_dao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_caixa_contabilidade_test {

namespace {

// Fixture that gives a test its own connection in SetUp. The DAOs take it as a raw pointer, so
// conexao has to outlive them; as a fixture member it does, because a DAO built inside a test body
// is gone before the fixture is destroyed.
class Contabilidade : public TesteComBanco {
protected:
    void SetUp() override { conexao = banco.novaConexao(); }
    std::unique_ptr<TSQLConnection> conexao;
};

}  // namespace

// The line is filled except for its RATEIOCTB value, which is left unset to see what the DAO
// stores for it.
TEST_F(Contabilidade, LinhaDoRazaoComRateioVazio)
{
    TLancctb l;
    l.SetCodempresa("01");
    l.SetNumerolanc(1234);
    l.SetSequencia(2);
    l.SetContaredu(315);
    l.SetContaanal("1.1.01.001");
    l.SetTipolanc("D");
    l.SetCoddocto("000123");
    l.SetDt_lanc(QDateTime(QDate(2026, 3, 10), QTime(14, 0)));
    l.SetNatureza("D");
    l.SetValorlanc(99.9);
    l.SetCodigohis("00012");
    l.SetUsuario("MARIA");
    l.SetDatahora("100320261400");
    l.SetNumord("000000000042");
    l.SetHistorico("Venda NF 123");
    TLancctbDao dao(conexao.get());
    ASSERT_TRUE(dao.Inserir(l));
    // In SQL a NULL operand turns the whole concatenation into NULL, so one missing column would
    // spoil the comparison. RATEIOCTB alone is wrapped in COALESCE: the expected text ends in a
    // bare "|", which means an empty string was stored, since a NULL would have ended it in
    // "NULO".
    EXPECT_EQ(banco.valor("SELECT CODEMPRESA || '|' || CAST(NUMEROLANC AS INTEGER) || '|' || SEQUENCIA || '|' || "
                          "CONTAREDU || '|' || CONTAANAL || '|' || TIPOLANC || '|' || CODDOCTO || '|' || NATUREZA "
                          "|| '|' || CODIGOHIS || '|' || USUARIO || '|' || DATAHORA || '|' || NUMORD || '|' || "
                          "HISTORICO || '|' || COALESCE(RATEIOCTB, 'NULO') FROM LANCCTB")
                  .toString()
                  .toStdString(),
              "01|1234|2|315|1.1.01.001|D|000123|D|00012|MARIA|100320261400|000000000042|Venda NF 123|");
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORLANC FROM LANCCTB").toDouble(), 99.9);
    // The line was given 14:00 and comes back at midnight, so the ledger keeps the day and drops
    // the time.
    EXPECT_EQ(banco.valor("SELECT DT_LANC FROM LANCCTB").toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));

    // A line without a date goes with the zero date; the same key again is
    // refused with the DAO's text.
    TLancctb semData;
    semData.SetCodempresa("01");
    semData.SetNumerolanc(1235);
    ASSERT_TRUE(dao.Inserir(semData));
    EXPECT_EQ(banco.valor("SELECT DT_LANC FROM LANCCTB WHERE NUMEROLANC = 1235").toDateTime().date(),
              QDate(1899, 12, 30));
    // l still carries the key of the row inserted first. The comparison stops after "Motivo: ",
    // because the rest depends on the cause of the failure.
    const QString erro = falha([&] { dao.Inserir(l); });
    EXPECT_TRUE(erro.startsWith("Ocorreu um erro ao tentar inserir os dados da TLancctbDao.\rMotivo: "))
        << erro.toStdString();
}

// The position is not chosen by the caller: the same object is inserted twice, and the stored rows
// must come out numbered 1 and 2.
TEST_F(Contabilidade, PendentesNumeradasPelaTabelaEmSequencia)
{
    TContabilizacaofutura c;
    c.SetCodempresa("01");
    c.SetOrigemlancamento("07");
    c.SetChave("01$%$51$%$00000010$%$00000001$%$");
    c.SetContaredudeb(315);
    c.SetContareducred(410);
    c.SetHistorico("Venda a prazo");
    c.SetDatalancamento(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    c.SetValorlancamento(250.5);
    c.SetUsuario("MARIA");
    c.SetNumord("000000000042");
    c.SetSituacao("P");
    EXPECT_EQ(c.GetPosicao(), 0);
    TContabilizacaofuturaDao dao(conexao.get());
    ASSERT_TRUE(dao.Inserir(c));
    ASSERT_TRUE(dao.Inserir(c));  // same key, another position
    // The inner query sorts the positions before LIST joins them, so the text does not depend on
    // the order in which the rows are read.
    EXPECT_EQ(banco.valor("SELECT LIST(POSICAO, ',') FROM (SELECT POSICAO FROM CONTABILIZACAOFUTURA ORDER BY 1)")
                  .toString(),
              "1,2");
    // Reading the second row shows that the repeated insert carried the whole entry again. Company
    // "01" and origin "07" are joined without a separator, hence "0107" at the start.
    EXPECT_EQ(banco.valor("SELECT CODEMPRESA || ORIGEMLANCAMENTO || '|' || CHAVE || '|' || CONTAREDUDEB || '|' || "
                          "CONTAREDUCRED || '|' || HISTORICO || '|' || USUARIO || '|' || NUMORD || '|' || SITUACAO "
                          "FROM CONTABILIZACAOFUTURA WHERE POSICAO = 2")
                  .toString()
                  .toStdString(),
              "0107|01$%$51$%$00000010$%$00000001$%$|315|410|Venda a prazo|MARIA|000000000042|P");
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORLANCAMENTO FROM CONTABILIZACAOFUTURA WHERE POSICAO = 1").toDouble(),
                     250.5);
    EXPECT_EQ(banco.valor("SELECT DATALANCAMENTO FROM CONTABILIZACAOFUTURA WHERE POSICAO = 1").toDateTime(),
              QDateTime(QDate(2026, 3, 10), QTime(0, 0)));

    // The value must be refused with the DAO's own text, not silently cut back to "07".
    c.SetOrigemlancamento("077");  // wider than the column
    const QString erro = falha([&] { dao.Inserir(c); });
    EXPECT_TRUE(erro.startsWith("Ocorreu um erro ao tentar inserir os dados da TContabilizacaofuturaDao.\rMotivo: "))
        << erro.toStdString();
}

}  // namespace teste_model_pagamentos_caixa_contabilidade_test
