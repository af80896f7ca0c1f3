#include "gravacao_item_cenario.h"
#include "support/falha.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_itementry_gravacao_item_transacao_test {

using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

class TransacaoItem : public CenarioGravacaoItem {
protected:
    int linhas(const char* Tabela) const
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(Tabela))).toInt();
    }
};

// With the audit on, the item's row, its description and its audit row are
// written together: key without separators, action of the item mode.
TEST_F(TransacaoItem, GravaLinhaDescricaoEAuditoriaJuntas)
{
    banco.executar("UPDATE PARACAD SET USARLOG = 'S'");
    painel({{"DescLivre", "CANETA AZUL\nTINTA GEL\nPONTA FINA\nPARA ESCRITORIO"}});

    confirmar();

    EXPECT_EQ(linhas("PEDIDOI"), 1);
    EXPECT_EQ(banco.valor("SELECT LINHA1 || '|' || LINHA2 || '|' || LINHA3 FROM PRDNCAD").toString(),
              QStringLiteral("CANETA AZUL|TINTA GEL|PONTA FINA"));
    EXPECT_EQ(banco.valor("SELECT DESCLIVRE FROM PRDNCAD").toString(),
              QStringLiteral("CANETA AZUL\nTINTA GEL\nPONTA FINA\nPARA ESCRITORIO"));
    EXPECT_EQ(banco.valor("SELECT CHAVE FROM MOVLOG WHERE NOMETAB = 'PEDIDOI'").toString(),
              QStringLiteral("0151000100000000010000010000") + QStringLiteral("1"));
    EXPECT_EQ(banco.valor("SELECT ACAO FROM MOVLOG WHERE NOMETAB = 'PEDIDOI'").toString(), QStringLiteral("Inclusão"));
    EXPECT_EQ(linhas("MOVLOG WHERE NOMETAB = 'PEDIDOC'"), 0);
}

// A header saved without its total is recorded in the audit with the item.
TEST_F(TransacaoItem, PedidoSemTotalRegistradoNaAuditoria)
{
    banco.executar("UPDATE PARACAD SET USARLOG = 'S'");
    banco.executar("UPDATE PEDIDOC SET TOTALPEDIDO = NULL");
    confirmar();
    EXPECT_EQ(banco.valor("SELECT OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'PEDIDOC'").toString(),
              QStringLiteral("Pedido foi gravado com o campo TotalPedido nulo"));
}

// When the description row cannot be written, neither the item row nor its
// audit row remain; the clerk reads why and the panel stays as typed.
TEST_F(TransacaoItem, FalhaNaDescricaoNaoDeixaNadaDoItem)
{
    banco.executar("UPDATE PARACAD SET USARLOG = 'S'");
    banco.executar("CREATE EXCEPTION E_PRDNCAD_TESTE 'PRDNCAD recusada'");
    banco.executar("CREATE TRIGGER PRDNCAD_FALHA_TESTE FOR PRDNCAD BEFORE INSERT AS "
                   "BEGIN EXCEPTION E_PRDNCAD_TESTE; END");
    painel({{"DescLivre", "CANETA AZUL\nTINTA GEL"}});

    confirmar();

    EXPECT_EQ(linhas("PEDIDOI"), 0);
    EXPECT_EQ(linhas("PRDNCAD"), 0);
    EXPECT_EQ(linhas("MOVLOG"), 0);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().at(0).toStdString(), StartsWith("Ocorreu um erro durante a gravação do item:\r"));
    EXPECT_THAT(dialogos.textos().at(0).toStdString(), testing::HasSubstr("PRDNCAD recusada"));
    EXPECT_EQ(motor->Quadro().OpcaoItem(), QStringLiteral("I"));
    EXPECT_FALSE(chamadas.contains(QStringLiteral("PExecutaOpcaoItem")));

    // Once the cause is gone the same OK writes the item.
    banco.executar("DROP TRIGGER PRDNCAD_FALHA_TESTE");
    dialogos.limpar();
    confirmar();
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(linhas("PEDIDOI"), 1);
    EXPECT_EQ(linhas("PRDNCAD"), 1);
}

}  // namespace

}  // namespace teste_invoicing_entryform_itementry_gravacao_item_transacao_test
