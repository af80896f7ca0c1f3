#include "gravacao_item_cenario.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_itementry_gravacao_item_linha_test {

namespace {

class LinhaItem : public CenarioGravacaoItem {
protected:
    QVariant coluna(const char* Coluna, int IdItem = 1)
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM PEDIDOI WHERE CODPEDIDO = '000100' AND ID_ITEM = %2")
                               .arg(QLatin1String(Coluna))
                               .arg(IdItem));
    }
};

// Only a complete FCI code (36 characters in the 8-4-4-4-12 mask) is stored.
TEST_F(LinhaItem, CodigoFciIncompletoGravadoVazio)
{
    struct Caso {
        const char* fci;
        const char* gravado;
    };
    for (const Caso& caso : {Caso{"12345678-1234-1234-1234-123456789012", "12345678-1234-1234-1234-123456789012"},
                             Caso{"12345678-1234-1234-1234-            ", ""}}) {
        SCOPED_TRACE(caso.fci);
        banco.executar("DELETE FROM PEDIDOI");
        painel({{"EdtCodFCI", caso.fci}});
        gravacao().PGravaCamposPedidoI(QStringLiteral("01"), QStringLiteral("I"), 2);
        EXPECT_EQ(coluna("COALESCE(CODIGOFCI, '')").toString(), QString::fromUtf8(caso.gravado));
    }
}

// The deferral percentage is kept only for the deferral CST (x51).
TEST_F(LinhaItem, PercentualDeDiferimentoSoParaCst51)
{
    motor->ImpostosItem().DefinirPercDiferimentoItem(33.33);
    struct Caso {
        const char* ct;
        double perc;
    };
    for (const Caso& caso : {Caso{"051", 33.33}, Caso{"020", 0}}) {
        SCOPED_TRACE(caso.ct);
        banco.executar("DELETE FROM PEDIDOI");
        painel({{"CT", caso.ct}});
        gravacao().PGravaCamposPedidoI(QStringLiteral("01"), QStringLiteral("I"), 2);
        EXPECT_DOUBLE_EQ(coluna("PERCDIFERIM").toDouble(), caso.perc);
    }
}

// An ordinary sale stores no ST nor FCP whatever the ST fields show; manual
// ST to a customer that is not a final consumer stores what they show.
TEST_F(LinhaItem, ColunasDeStSoNaOperacaoComStManual)
{
    painel({{"BaseST", "100,00"}, {"VlrIcmsST", "8,00"}, {"AliqIcmsST", "18,00"}, {"edtBaseFCPST", "100,00"},
            {"edtaliqFCPST", "2,00"}, {"edtValorFCPST", "2,00"}, {"edtPercMVA", "40,00"}});
    struct Caso {
        const char* stManual;
        const char* tipoCliente;
        double icmsSt;
        double fcpSt;
    };
    for (const Caso& caso : {Caso{"N", "1", 0, 0}, Caso{"S", "0", 0, 0}, Caso{"S", "1", 8, 2}}) {
        SCOPED_TRACE(std::string(caso.stManual) + caso.tipoCliente);
        banco.executar("DELETE FROM PEDIDOI");
        banco.executar(QStringLiteral("UPDATE CDOPERC SET SUBSTRIBMANUAL = '%1'").arg(QLatin1String(caso.stManual)));
        banco.executar(QStringLiteral("UPDATE CLIENTE SET TIPOCLIENTE = '%1'").arg(QLatin1String(caso.tipoCliente)));
        gravacao().PGravaCamposPedidoI(QStringLiteral("01"), QStringLiteral("I"), 2);
        EXPECT_DOUBLE_EQ(coluna("VLRICMSST").toDouble(), caso.icmsSt);
        EXPECT_DOUBLE_EQ(coluna("VALORFCPST").toDouble(), caso.fcpSt);
        EXPECT_DOUBLE_EQ(coluna("PERCIVASUBSTRIBSAIDA").toDouble(), caso.icmsSt > 0 ? 40 : 0);
        EXPECT_DOUBLE_EQ(coluna("VALORFCP").toDouble(), 0);
    }
}

// Altering an item edits its row; when another station deleted it, a new
// row with the same item id is written instead of failing.
TEST_F(LinhaItem, AlteracaoDeItemExcluidoPorOutraEstacaoIncluiDeNovo)
{
    motor->Itens().DefinirIdItemAtual(7);
    gravacao().PGravaCamposPedidoI(QStringLiteral("01"), QStringLiteral("I"), 2);
    painel({{"Quantidade", "5,00"}, {"edtQtdAdic", "3,00"}});
    gravacao().PGravaCamposPedidoI(QStringLiteral("01"), QStringLiteral("A"), 5);
    EXPECT_EQ(itensGravados(), 1);
    EXPECT_DOUBLE_EQ(coluna("QUANTIDADE", 7).toDouble(), 5);

    // An additional quantity of 0 leaves the column as the row holds it.
    painel({{"edtQtdAdic", "0,00"}});
    gravacao().PGravaCamposPedidoI(QStringLiteral("01"), QStringLiteral("A"), 5);
    EXPECT_DOUBLE_EQ(coluna("QUANTIDADE_ADICIONAL", 7).toDouble(), 3);

    banco.executar("DELETE FROM PEDIDOI");
    gravacao().PGravaCamposPedidoI(QStringLiteral("01"), QStringLiteral("A"), 5);
    EXPECT_EQ(itensGravados(), 1);
    EXPECT_EQ(coluna("CODGRADE", 7).toString(), QStringLiteral("0000"));
}

// With integration on and the point of sale's non-fiscal sales sent too,
// the item's row is journalled for the integration program.
TEST_F(LinhaItem, IntegracaoRecebeOItem)
{
    banco.executar("UPDATE PARACAD SET USARINTEG = 'S'");
    gravacao().PGravaCamposPedidoI(QStringLiteral("01"), QStringLiteral("I"), 2);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVINTEG").toInt(), 0);

    banco.executar("CREATE TABLE PARAINT (IMPPDVNAOFISCAL VARCHAR(1))");
    banco.executar("INSERT INTO PARAINT (IMPPDVNAOFISCAL) VALUES ('S')");
    motor->Itens().DefinirIdItemAtual(2);
    gravacao().PGravaCamposPedidoI(QStringLiteral("01"), QStringLiteral("I"), 2);
    EXPECT_EQ(banco.valor("SELECT TABELA || '|' || ACAO || '|' || CHAVE FROM MVINTEG").toString(),
              QStringLiteral("PEDIDOI|I|01;51;000100;00000001;000001;0000;2"));
}

// The quantity in the product's standard unit comes from the conversion
// procedure; the product keeps its code when it moves its own stock.
TEST_F(LinhaItem, QuantidadeNaUnidadePadrao)
{
    QString produto = QStringLiteral("000001");
    EXPECT_DOUBLE_EQ(gravacao().FConvQuantidade(produto, QStringLiteral("N"), 3), 3);
    EXPECT_EQ(produto, QStringLiteral("000001"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_itementry_gravacao_item_linha_test
