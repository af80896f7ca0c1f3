// Movements of the receivable documents: the settlements a reprint lists,
// the open amount before a settlement, and deleting a document's movements.
#include "core/db/sql_connection.h"
#include "model/pagamentos/titulos/movirec.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_titulos_movirec_test {

namespace {

// Fixture whose tests write rows through banco and read them back through TMovirecDao on cn. The
// DAO receives a raw pointer to cn, so it must not outlive the fixture; the tests keep it as a
// local for that reason.
class Movirec : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }

    // A movement of document DP 123 of customer 00000001 in branch 01.
    void movimento(const char* TipoMov, const char* NumOrd, double Valor, const char* Resto = "")
    {
        // The defaults describe a plain settlement: not reversed, all three links at 0 and no
        // payment form. The document code is stored padded as '123  ' while the tests ask for
        // "123", so the DAO has to match it in spite of the trailing spaces.
        banco.executar(QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, "
                                      "NUMORD, VALORMOV, VALORDESC, JUROSMULTA, ESTORNADO, DT_MOVIMENTO, "
                                      "ORDEMLIQRECEBER, CODLIQVALOR, CODLIQINTEGRADA, CODFORMAPGTO) VALUES "
                                      "('01', 'DP', '123  ', '00000001', '%1', '%2', %3, 0, 0, 'N', "
                                      "'2024-03-10', 0, 0, 0, '')")
                           .arg(QLatin1String(TipoMov), QLatin1String(NumOrd), QString::number(Valor)));
        // Resto is a raw SQL assignment list such as "CODLIQVALOR = 8", applied after the insert
        // to override the defaults. The row is found by NUMORD alone, so a number must not be
        // repeated within a test.
        if (*Resto)
            banco.executar(QStringLiteral("UPDATE MOVIREC SET %1 WHERE NUMORD = '%2'")
                               .arg(QLatin1String(Resto), QLatin1String(NumOrd)));
    }

    // A null list gives an empty result, and sorting makes the comparisons independent of the
    // order in which the DAO returns the rows.
    QStringList numeros(const std::unique_ptr<TColMovirec>& Lista)
    {
        QStringList n;
        if (Lista)
            for (const TMovirec* m : Lista->Itens())
                n << m->GetNumord();
        n.sort();
        return n;
    }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST(TipoMovReceber, DescricoesESinais)
{
    // The trailing spaces belong to the expected texts, since the comparison is exact. Codes 00
    // and 10 share the undefined description but not the sign: 00 counts as a credit, while 10 has
    // a blank sign.
    const std::tuple<const char*, const char*, char> casos[] = {
        {"01", "Entrada Docto.", 'D'}, {"02", "Transferencia ", ' '}, {"03", "Protesto      ", ' '},
        {"04", "Liq. Total    ", 'C'}, {"05", "Liq. Parcial  ", 'C'}, {"06", "Prorrogacao   ", 'D'},
        {"07", "Cancelamento  ", 'C'}, {"08", "Estorno Liq.  ", 'D'}, {"09", "Devolução     ", ' '},
        {"00", "Indefinido ???", 'C'}, {"10", "Indefinido ???", ' '},
    };
    for (const auto& [codigo, descricao, sinal] : casos) {
        EXPECT_EQ(DescricaoTipoMovReceber(QLatin1String(codigo)), QString::fromUtf8(descricao)) << codigo;
        EXPECT_EQ(SinalTipoMovReceber(QLatin1String(codigo)), QLatin1Char(sinal)) << codigo;
    }
}

// The second argument of RetornarLiquidacoes picks the origin: 0 for settlements with no link, 1
// by ORDEMLIQRECEBER, 2 by CODLIQVALOR, 3 by CODLIQINTEGRADA, and 9 for all of them together.
TEST_F(Movirec, LiquidacoesPorOrigemEFiltro)
{
    banco.executar("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'DINHEIRO')");
    movimento("01", "000000000001", 100);
    movimento("04", "000000000002", 10, "CODFORMAPGTO = '01'");
    // A NULL link is not the same as 0: this settlement appears under none of the origins 0 to 3
    // and is found only when 9 is asked for.
    movimento("05", "000000000003", 10, "CODLIQVALOR = NULL");
    movimento("05", "000000000004", 10, "ORDEMLIQRECEBER = 7");
    movimento("05", "000000000005", 10, "CODLIQVALOR = 8");
    movimento("05", "000000000006", 10, "CODLIQINTEGRADA = 9, CODFORMAPGTO = '77'");
    movimento("05", "000000000007", 10, "ESTORNADO = 'S'");
    // The time of day matters further down, where 20/03/2024 is used as the final date and must
    // still include 16:45 of that day.
    movimento("05", "000000000008", 10, "DT_MOVIMENTO = '2024-03-20 16:45:00'");
    TMovirecDao dao(cn.get());
    TFiltroMovirec filtro;

    const auto avulsas = dao.RetornarLiquidacoes(filtro, 0);
    EXPECT_EQ(numeros(avulsas), (QStringList{"000000000002", "000000000008"}));
    EXPECT_EQ(numeros(dao.RetornarLiquidacoes(filtro, 1)), QStringList{"000000000004"});
    EXPECT_EQ(numeros(dao.RetornarLiquidacoes(filtro, 2)), QStringList{"000000000005"});
    const auto integradas = dao.RetornarLiquidacoes(filtro, 3);
    EXPECT_EQ(numeros(integradas), QStringList{"000000000006"});
    // Eight rows were inserted. The entry (type 01) is no settlement and number 7 is reversed,
    // which leaves 2, 3, 4, 5, 6 and 8.
    EXPECT_EQ(numeros(dao.RetornarLiquidacoes(filtro, 9)).size(), 6);

    // The payment form is read from its register; one missing from it keeps
    // its code, and a movement without one holds an empty form.
    for (const TMovirec* m : avulsas->Itens()) {
        ASSERT_TRUE(m->GetForpgto());
        if (m->GetNumord() == QLatin1String("000000000002"))
            EXPECT_EQ(m->GetForpgto()->GetDescforma(), QStringLiteral("DINHEIRO"));
        else
            EXPECT_EQ(m->GetForpgto()->GetCodforma(), QString());
    }
    EXPECT_EQ(integradas->GetItem(0)->GetForpgto()->GetCodforma(), QStringLiteral("77"));
    EXPECT_EQ(integradas->GetItem(0)->GetCodliqintegrada(), 9);

    filtro.CodDocto = QStringLiteral("123");
    filtro.CodCliente = QStringLiteral("00000001");
    // With the final date left as an empty input mask, the period is not applied at all. Movement
    // 2, dated 10/03, would otherwise fall out and the count would be 1 instead of 2.
    filtro.DataInicial = QStringLiteral("11/03/2024");
    filtro.DataFinal = QStringLiteral("  /  /    ");
    EXPECT_EQ(numeros(dao.RetornarLiquidacoes(filtro, 0)).size(), 2);
    // With both ends filled the period applies: movement 2 of 10/03 is before the start, and
    // movement 8 stays because the final day counts up to its end.
    filtro.DataFinal = QStringLiteral("20/03/2024");
    EXPECT_EQ(numeros(dao.RetornarLiquidacoes(filtro, 0)), QStringList{"000000000008"});
    // Origin 0 requires no link while the filter asks for link 8, so nothing can match. An empty
    // result comes back as a null pointer, not as an empty list.
    filtro.CodLiqValor = QStringLiteral("8");
    EXPECT_FALSE(dao.RetornarLiquidacoes(filtro, 0));
    filtro = TFiltroMovirec();
    // The leading space checks that the code is matched as the number 8 and not as typed text.
    filtro.CodLiqValor = QStringLiteral(" 8");
    EXPECT_EQ(numeros(dao.RetornarLiquidacoes(filtro, 9)), QStringList{"000000000005"});
    filtro.CodCliente = QStringLiteral("00000002");
    EXPECT_FALSE(dao.RetornarLiquidacoes(filtro, 9));

    // The condition may come with or without the word WHERE: this one omits it and binds :N, and
    // the one below includes it. No match gives null.
    const auto primeiro = dao.RetornarPrimeiro(TCondicaoSQL(QStringLiteral(" NUMORD = :N"),
                                                            {{QStringLiteral("N"), QStringLiteral("000000000004")}}));
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->GetOrdemliqreceber(), 7);
    EXPECT_FALSE(dao.RetornarPrimeiro(TCondicaoSQL(QStringLiteral("WHERE TIPOMOV = '09'"))));
}

// The open amount is the entry less the earlier settlements that were not reversed, where interest
// reduces what a settlement pays off and a discount adds to it.
TEST_F(Movirec, ValorEmAbertoAntesDeCadaLiquidacao)
{
    movimento("01", "000000000001", 100);
    movimento("05", "000000000002", 40, "JUROSMULTA = 2, VALORDESC = 1");
    movimento("05", "000000000003", 30, "ESTORNADO = 'S'");
    movimento("05", "000000000004", 20, "JUROSMULTA = NULL, VALORDESC = NULL");
    movimento("04", "000000000005", 41);
    TMovirecDao dao(cn.get());
    // The movement found is dereferenced without a check, so NumOrd must be one that the test has
    // already inserted.
    const auto antes = [&](const char* NumOrd) {
        const auto m = dao.RetornarPrimeiro(TCondicaoSQL(QStringLiteral("WHERE NUMORD = :N"),
                                                         {{QStringLiteral("N"), QLatin1String(NumOrd)}}));
        return dao.ValorEmAbertoAntes(*m);
    };
    EXPECT_DOUBLE_EQ(antes("000000000002"), 100);
    // Settlement 2 pays off 40 - 2 + 1 = 39, which leaves 100 - 39 = 61. The reversed 30 of number
    // 3 changes nothing.
    EXPECT_DOUBLE_EQ(antes("000000000004"), 61);
    // Number 4 has NULL interest and discount and still takes off its full 20: 61 - 20 = 41.
    EXPECT_DOUBLE_EQ(antes("000000000005"), 41);

    // A settlement whose interest and discount were left NULL still counts.
    banco.executar("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, VALORMOV, "
                   "ESTORNADO) VALUES ('01', 'DP', '124', '00000001', '01', '000000000011', 50, 'N')");
    // In SQL, arithmetic with NULL yields NULL and SUM skips it, so without a substitute value the
    // 20 would be lost and the result would be 50 instead of 50 - 20 = 30. Using document 124 also
    // shows that the balance of 123 does not leak in.
    banco.executar("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, VALORMOV, "
                   "JUROSMULTA, VALORDESC, ESTORNADO) VALUES ('01', 'DP', '124', '00000001', '05', '000000000012', "
                   "20, NULL, NULL, 'N')");
    banco.executar("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, VALORMOV, "
                   "ESTORNADO) VALUES ('01', 'DP', '124', '00000001', '04', '000000000013', 30, 'N')");
    EXPECT_DOUBLE_EQ(antes("000000000013"), 30);

    // This movement is not in the table and names no document, so there is no entry to start from
    // and the open amount is 0.
    TMovirec outro;
    outro.SetCodempresa(QStringLiteral("01"));
    outro.SetNumord(QStringLiteral("000000000009"));
    EXPECT_DOUBLE_EQ(dao.ValorEmAbertoAntes(outro), 0);
}

// Excluir takes the document key, not a movement number, so the entry, the settlement and the
// reversal of document 123 go in one call.
TEST_F(Movirec, ExcluirLevaTodosOsMovimentosDoDocumento)
{
    movimento("01", "000000000001", 100);
    movimento("05", "000000000002", 40);
    movimento("08", "000000000003", 40);
    // This row shares branch, type and customer with the others and differs in the document code
    // alone. A delete that ignored the code would bring the final count to 0 instead of 1.
    banco.executar("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD) "
                   "VALUES ('01', 'DP', '124', '00000001', '01', '000000000004')");
    TMovirecDao dao(cn.get());
    EXPECT_TRUE(dao.Excluir("01", "DP", "123", "00000001"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVIREC").toInt(), 1);
}

}  // namespace teste_model_pagamentos_titulos_movirec_test
