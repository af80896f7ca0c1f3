// The issued-invoice header and item records in memory, and the data of an
// NF-e cancellation event.
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/emissao/registro_cancel_fatur.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/filiais/filiais.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_notas_notas_saida_registros_test {

// Checks the invoice records and the cancellation event purely in memory: starting values, the
// cutting of free note fields, shared ownership of attached objects, the discount sum of a list
// and the composed event id. Each test builds its own objects, so they share no state and can run
// in any order.
TEST(NfsaidcRegistro, NovoCabecalhoTemPadroesEObjetosVazios)
{
    TNfsaidc nota;
    EXPECT_EQ(nota.GetResultadoRecalculo(), QStringLiteral("N"));
    EXPECT_EQ(nota.GetEmitidaContingTef(), QStringLiteral("N"));
    EXPECT_EQ(nota.GetTipoSaldoCredor(), -1);
    // A new header already owns these objects, so getters can be chained on it; the assertion
    // stops the test before an absent list would be dereferenced.
    ASSERT_TRUE(nota.GetFilial() && nota.GetCliente() && nota.GetVendedor() && nota.GetItens());
    EXPECT_EQ(nota.GetItens()->Count(), 0);
    EXPECT_TRUE(nota.GetCodempresa().isEmpty());
    EXPECT_EQ(nota.GetTotalnf(), 0);
}

TEST(NfsaidcRegistro, ObservacaoLivreCortadaEAparada)
{
    TNfsaidc nota;
    // Cutting comes before trimming: the letters up to R fill 18 places and the blanks places 19
    // and 20, so a cut at 20 ends in blanks that trimming then removes.
    nota.SetObsCampo(QStringLiteral("ABCDEFGHIJKLMNOPQR  STUVW"));
    EXPECT_EQ(nota.GetObsCampo(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    nota.SetObsCampo(QStringLiteral("  CAMPO  "));
    EXPECT_EQ(nota.GetObsCampo(), QStringLiteral("CAMPO"));
    // Of 70 characters 60 remain: the 50 x and the first 10 y.
    nota.SetObsTexto(QString(50, u'x') + QString(20, u'y'));
    EXPECT_EQ(nota.GetObsTexto(), QString(50, u'x') + QString(10, u'y'));
}

TEST(NfsaidcRegistro, ObjetosAtribuidosSobrevivemAoCabecalho)
{
    auto filial = std::make_shared<TFiliais>();
    auto cliente = std::make_shared<TCliente>();
    auto item = std::make_shared<TNfsaidi>();
    auto produto = item->GetProduto();
    auto itens = std::make_shared<TColNfsaidi>();
    itens->Add(item);
    {
        // The block ends the header's life before the counts are read. A count of 1 means the
        // header gave up its share and the local pointer is the last owner.
        TNfsaidc nota;
        nota.SetFilial(filial);
        nota.SetCliente(cliente);
        nota.SetItens(itens);
    }
    EXPECT_EQ(filial.use_count(), 1);
    EXPECT_EQ(cliente.use_count(), 1);
    EXPECT_EQ(itens->Get(0)->GetProduto(), produto);
}

TEST(NfsaidiRegistro, NovoItemEDescontosDaLista)
{
    TNfsaidi item;
    ASSERT_TRUE(item.GetFilial() && item.GetProduto());
    EXPECT_EQ(item.GetIdItem(), 0);
    EXPECT_EQ(item.GetSequencia(), 0);
    EXPECT_EQ(item.GetQuantidade(), 0);
    EXPECT_FALSE(item.GetAbateuIcmsDesonerado());

    TColNfsaidi lista;
    EXPECT_EQ(lista.TotalDescontos(), 0);
    // 1.5 + 2.25 = 3.75; the empty list above sums to 0.
    for (double d : {1.5, 2.25}) {
        auto i = std::make_shared<TNfsaidi>();
        i->SetDescontovlr(d);
        lista.Add(i);
    }
    EXPECT_DOUBLE_EQ(lista.TotalDescontos(), 3.75);
}

TEST(RegistroCancelFatur, IdDoEventoComASequenciaEmDoisDigitos)
{
    const QString chave = QStringLiteral("35200114200166000187550010000000046550000000");
    TRegistroCancelFatur r;
    r.SetChaveAcesso(chave);
    EXPECT_EQ(r.GetnSeqEvento(), QStringLiteral("0"));
    // The id is "ID", the event type 110111, the 44-digit key and the sequence padded to two
    // digits. The padding is done for the id alone: the sequence itself still reads "0".
    EXPECT_EQ(r.GetId(), QStringLiteral("ID110111") + chave + QStringLiteral("00"));
    r.SetnSeqEvento(QStringLiteral("1"));
    EXPECT_EQ(r.GetId(), QStringLiteral("ID110111") + chave + QStringLiteral("01"));
    EXPECT_EQ(r.GettpEvento(), QStringLiteral("110111"));
}

}  // namespace teste_model_fiscal_notas_notas_saida_registros_test
