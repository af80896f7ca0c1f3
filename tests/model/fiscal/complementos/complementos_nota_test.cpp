// The complements of an invoice: recipient, transport, service city,
// import and export item data, the rural producer's note, the ICMS-ST
// apuration values and Brazil's code in the country register.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/fiscal/emissao/municipionfse_dao.h"
#include "support/banco_teste.h"
#include "support/colunas_iguais.h"
#include "../colunas_preenchidas.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_complementos_complementos_nota_test {

namespace {

// Checks the DAOs for the data that goes with an invoice, mostly by writing a row through cn,
// reading it back by its key and then updating or deleting it. Wide models are filled by
// preencherColunas and compared column by column; narrow ones are set by hand. What a read by key
// cannot show, such as a row count or a total in another table, is asked of banco.
class ComplementosNota : public TesteComConexao {};

}  // namespace

TEST_F(ComplementosNota, DestinatarioAtualizadoPorFilialENumero)
{
    TComplnfDao dao(cn.get());
    TComplnf c;
    preencherColunas(c, largurasDasColunas(cn.get(), QStringLiteral("COMPLNF")));
    // Replaces the filler's short text with more than 3000 characters, to show that the XML is
    // stored and read whole.
    c.SetXmlnaoassinado(QStringLiteral("<NFe>") + QString(3000, u'x') + QStringLiteral("</NFe>"));
    ASSERT_TRUE(dao.Inserir(c));
    auto lido = dao.RetornarComplnf(c.GetCodempresa(), c.GetSerie(), c.GetNumnf());
    ASSERT_TRUE(lido);
    esperarColunasIguais(c, *lido, "COMPLNF");

    // Another series changes the stored series of that branch and number.
    const QString serieAntiga = c.GetSerie();
    c.SetSerie(QStringLiteral("9"));
    c.SetNome(QStringLiteral("JOSE"));
    ASSERT_TRUE(dao.Atualizar(c));
    // The update ignores the series when it looks for the row, but this read does use it, so the
    // row no longer answers to the old one.
    EXPECT_FALSE(dao.RetornarComplnf(c.GetCodempresa(), serieAntiga, c.GetNumnf()));
    auto novo = dao.RetornarComplnf(c.GetCodempresa(), QStringLiteral("9"), c.GetNumnf());
    ASSERT_TRUE(novo);
    EXPECT_EQ(novo->GetNome(), QStringLiteral("JOSE"));
}

TEST_F(ComplementosNota, TransportePorFilialNumeroESerie)
{
    TTranspnfDao dao(cn.get());
    TTranspnf t;
    preencherColunas(t, largurasDasColunas(cn.get(), QStringLiteral("TRANSPNF")));
    ASSERT_TRUE(dao.Inserir(t));
    // The copy differs in its series alone, so both rows share branch and number, and an update
    // that ignored the series would change the two.
    TTranspnf outraSerie = t;
    outraSerie.SetSerie(QStringLiteral("2"));
    ASSERT_TRUE(dao.Inserir(outraSerie));
    auto lido = dao.RetornarTranspnf(t.GetCodempresa(), t.GetNumnf(), t.GetSerie());
    ASSERT_TRUE(lido);
    esperarColunasIguais(t, *lido, "TRANSPNF");

    t.SetPesobruto(99.5);
    ASSERT_TRUE(dao.Atualizar(t));
    EXPECT_EQ(dao.RetornarTranspnf(t.GetCodempresa(), t.GetNumnf(), t.GetSerie())->GetPesobruto(), 99.5);
    // The filler gives reals of the form n + 0.25, so 99.5 in series 2 could only have come from
    // the update of the other row.
    EXPECT_NE(dao.RetornarTranspnf(t.GetCodempresa(), t.GetNumnf(), QStringLiteral("2"))->GetPesobruto(), 99.5);
    EXPECT_FALSE(dao.RetornarTranspnf(t.GetCodempresa(), t.GetNumnf(), QStringLiteral("3")));
}

TEST_F(ComplementosNota, CidadeDoServicoGravadaLidaEApagada)
{
    TMunicipionfseDao dao(cn.get());
    TMunicipionfse m;
    m.SetCodempresa(QStringLiteral("01"));
    m.SetTipopedido(QStringLiteral("55"));
    m.SetCodpedido(QStringLiteral("00000009"));
    m.SetUf(QStringLiteral("SP"));
    m.SetCodcidade(QStringLiteral("3550308"));
    m.SetDescricaoCidade(QStringLiteral("SAO PAULO / SP"));
    ASSERT_TRUE(dao.Inserir(m));
    auto lido = dao.RetornarMunicipioNfse(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000009"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetCodcidade(), QStringLiteral("3550308"));
    // The description was set on the model before the insert but is not part of what comes back; a
    // caller that needs it must get it elsewhere.
    EXPECT_TRUE(lido->GetDescricaoCidade().isEmpty());
    ASSERT_TRUE(dao.Excluir(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000009")));
    EXPECT_FALSE(dao.RetornarMunicipioNfse(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000009")));
    // Deleting a row that is already gone still answers true here, so the result does not tell
    // whether there was one.
    EXPECT_TRUE(dao.Excluir(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000009")));
}

TEST_F(ComplementosNota, ItemDeImportacaoSoPelaChaveDeOrigemExata)
{
    TComplnfeiDao dao(cn.get());
    TComplnfei i;
    preencherColunas(i, largurasDasColunas(cn.get(), QStringLiteral("COMPLNFEI")));
    // Same branch, number, product and series as the first item; the origin key is all that tells
    // the two rows apart.
    TComplnfei semChave = i;
    semChave.SetChavenfeorigem({});
    ASSERT_TRUE(dao.Inserir(i));
    ASSERT_TRUE(dao.Inserir(semChave));

    auto lido = dao.RetornarComplnfei(i.GetCodempresa(), i.GetNumnf(), i.GetChavenfeorigem(), i.GetCodprod(), i.GetSerie());
    ASSERT_TRUE(lido);
    esperarColunasIguais(i, *lido, "COMPLNFEI");
    // An empty origin key asks for the item without a key. It does not mean any key, which could
    // have brought back the first item.
    auto vazio = dao.RetornarComplnfei(i.GetCodempresa(), i.GetNumnf(), {}, i.GetCodprod(), i.GetSerie());
    ASSERT_TRUE(vazio);
    EXPECT_TRUE(vazio->GetChavenfeorigem().isEmpty());
    // A key that matches no item gives nothing, with no fallback to the item without a key.
    EXPECT_FALSE(dao.RetornarComplnfei(i.GetCodempresa(), i.GetNumnf(), QStringLiteral("X"), i.GetCodprod(), i.GetSerie()));

    i.SetVlrii(7.5);
    ASSERT_TRUE(dao.Atualizar(i));
    EXPECT_EQ(dao.RetornarComplnfei(i.GetCodempresa(), i.GetNumnf(), i.GetChavenfeorigem(), i.GetCodprod(), i.GetSerie())
                  ->GetVlrii(),
              7.5);
    // The delete takes neither product nor origin key, so it clears the items of the whole
    // invoice, and both rows go in one call.
    ASSERT_TRUE(dao.Excluir(i.GetCodempresa(), i.GetNumnf(), i.GetSerie()));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM COMPLNFEI").toInt(), 0);
}

TEST_F(ComplementosNota, NotaDoProdutorRural)
{
    TNotaProdutoRuralDao dao(cn.get());
    TNotaProdutoRural n;
    n.SetCodEmpresa(QStringLiteral("01"));
    n.SetCodPedido(QStringLiteral("00000009"));
    n.SetTipoPedido(QStringLiteral("51"));
    n.SetNumNfProdutor(QStringLiteral("123"));
    n.SetSerieNfProdutor(QStringLiteral("1"));
    n.SetModeloNfProdutor(QStringLiteral("04"));
    n.SetDtEmissaoNfProdutor(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    ASSERT_TRUE(dao.Inserir(n));
    // Read straight from the table, so a date that the DAO wrote and read with the same mistake
    // would still show up.
    EXPECT_EQ(banco.valor("SELECT DTEMISSAONFPRODUTOR FROM CONTRANOTAPRODUTOR").toDateTime().date(), QDate(2024, 3, 5));
    auto lida = dao.RetornarNotaProdutoRural(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("51"));
    ASSERT_TRUE(lida);
    esperarColunasIguais(n, *lida, "CONTRANOTAPRODUTOR");
    EXPECT_TRUE(dao.Excluir(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("51")));
    // Unlike the service city's DAO, this one answers false when there is no row left to delete.
    EXPECT_FALSE(dao.Excluir(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("51")));
}

TEST_F(ComplementosNota, ApuracaoIcmsStDefineOTotalDaNota)
{
    // The invoice starts with a total of 1, a value that the sums below cannot give, so a change
    // is easy to tell.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TOTALNF) VALUES ('01', '00000009', '01', 1)");
    TNfsaidcapuracaoicmsstDAO dao(cn.get());
    TNfsaidcapuracaoicmsst a;
    a.SetCodempresa(QStringLiteral("01"));
    a.SetTipopedido(QStringLiteral("51"));
    a.SetCodpedido(QStringLiteral("00000009"));
    a.SetValoricmsst(10.25);
    a.SetValorfem(2.5);
    ASSERT_TRUE(dao.Inserir(a));  // no invoice named: NFSAIDC untouched
    EXPECT_EQ(banco.valor("SELECT TOTALNF FROM NFSAIDC").toDouble(), 1);

    // The complement is found by branch, order type and order number; the invoice number and
    // series just say which NFSAIDC row takes the total.
    a.SetNumnf(QStringLiteral("00000009"));
    a.SetSerie(QStringLiteral("01"));
    ASSERT_TRUE(dao.Atualizar(a));
    // 10.25 of ICMS-ST plus 2.5 of FEM make 12.75. The sum replaces the old total of 1; added to
    // it, the result would be 13.75.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT TOTALNF FROM NFSAIDC").toDouble(), 12.75);
    auto lida = dao.RetornarApuracao(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000009"));
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->GetNumnf(), QStringLiteral("00000009"));
    ASSERT_TRUE(dao.Excluir(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000009")));
    EXPECT_FALSE(dao.RetornarApuracao(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000009")));
}

TEST_F(ComplementosNota, CodigoDoBrasil)
{
    TPaisesDao dao(cn.get());
    // With no row for Brazil the code is empty and no error is raised, whether the table has no
    // rows or just another country's.
    EXPECT_EQ(dao.RetornarCodigoBrasil(), QString());
    banco.executar("INSERT INTO PAISES (CODPAIS, NOMEPAIS) VALUES ('0132', 'ARGENTINA')");
    EXPECT_EQ(dao.RetornarCodigoBrasil(), QString());
    banco.executar("INSERT INTO PAISES (CODPAIS, NOMEPAIS) VALUES ('1058', 'Brasil')");
    // The code is taken from the row just added, since the same call gave an empty text before it.
    EXPECT_EQ(dao.RetornarCodigoBrasil(), QStringLiteral("1058"));
}

}  // namespace teste_model_fiscal_complementos_complementos_nota_test
