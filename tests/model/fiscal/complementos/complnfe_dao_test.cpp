// NF-e complements through COMPLNFE: every column written and read back,
// the series of the update's key, the status and the SVC replacement mark.
#include "core/db/sql_connection.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "support/banco_teste.h"
#include "support/colunas_iguais.h"
#include "../colunas_preenchidas.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_complementos_complnfe_dao_test {

namespace {

// The base supplies cn, the connection handed to the DAO, and banco, through which a test seeds or
// inspects rows without going through the DAO.
class ComplnfeDao : public TesteComConexao {};

}  // namespace

TEST_F(ComplnfeDao, SemComplementoNadaResponde)
{
    TComplnfeDao dao(cn.get());
    // With no row for the key the three readers answer null, an empty text and false; none of them
    // throws.
    EXPECT_FALSE(dao.RetornarComplnfe(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("01")));
    EXPECT_EQ(dao.RetornarStatus(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("01")), QString());
    EXPECT_FALSE(dao.NotaSubstituidaSVC(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("01")));
}

TEST_F(ComplnfeDao, ComplementoGravadoVoltaComTodasAsColunas)
{
    TComplnfeDao dao(cn.get());
    TComplnfe c;
    // The generic values go in first, cut to the column widths; the setters after it replace some
    // of them, so moving this call down would overwrite the series, the XML and the mark.
    preencherColunas(c, largurasDasColunas(cn.get(), QStringLiteral("COMPLNFE")));
    c.SetSerie(QStringLiteral("1"));
    // 5 + 5000 + 6 = 5011 characters, so a long text has to come back whole.
    c.SetNfeassinadaxml(QStringLiteral("<NFe>") + QString(5000, u'x') + QStringLiteral("</NFe>"));
    c.Setnfsubstituidasvc(1);
    const QDateTime protocolo(QDate(2024, 5, 6), QTime(10, 11, 12));
    c.SetDatahoraprotocolo(protocolo);
    ASSERT_TRUE(dao.Inserir(c));

    // The insert keeps the series as given; the protocol date loses its time.
    auto lido = dao.RetornarComplnfe(c.GetCodempresa(), c.GetNumnf(), QStringLiteral("1"));
    ASSERT_TRUE(lido);
    // The protocol date is left out of the column comparison because 10:11:12 comes back as
    // midnight; the next check covers it.
    esperarColunasIguais(c, *lido, "COMPLNFE", {QStringLiteral("Datahoraprotocolo")});
    EXPECT_EQ(lido->GetDatahoraprotocolo(), QDateTime(protocolo.date(), QTime(0, 0)));
    EXPECT_EQ(dao.RetornarStatus(c.GetCodempresa(), c.GetNumnf(), QStringLiteral("1")), c.GetStatus());
    EXPECT_TRUE(dao.NotaSubstituidaSVC(c.GetCodempresa(), c.GetNumnf(), QStringLiteral("1")));
}

TEST_F(ComplnfeDao, AtualizacaoEnderecaASerieComDoisDigitos)
{
    // The stored series is '01' while the object below carries "1", so the update succeeds only if
    // its key is brought to two digits.
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS) VALUES ('01', '00000001', '01', 'P')");
    TComplnfeDao dao(cn.get());
    TComplnfe c;
    c.SetCodempresa(QStringLiteral("01"));
    c.SetNumnf(QStringLiteral("00000001"));
    c.SetSerie(QStringLiteral("1"));
    c.SetStatus(QStringLiteral("A"));
    c.SetProtocolo(QStringLiteral("135240000000001"));
    ASSERT_TRUE(dao.Atualizar(c));
    // One NULL among the joined columns would make the whole text NULL, so a single comparison
    // covers all three.
    EXPECT_EQ(banco.valor("SELECT STATUS || '|' || PROTOCOLO || '|' || SERIE FROM COMPLNFE").toString(),
              QStringLiteral("A|135240000000001|01"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM COMPLNFE").toInt(), 1);
}

}  // namespace teste_model_fiscal_complementos_complnfe_dao_test
