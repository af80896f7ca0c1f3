// The CFOP, CSOSN-CFOP, FCP-rate and DIFAL-reduction registers over a real
// database.
#include "core/db/sql_connection.h"
#include "model/impostos/difal/aliquota_fcp_dao.h"
#include "model/impostos/codigos/cfop/cfop_dao.h"
#include "model/impostos/codigos/situacoes/csosn_cfop_dao.h"
#include "model/impostos/difal/equip_reducao_base_difal_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_codigos_registros_cfop_fcp_test {

namespace {

// The DAOs receive cn as a plain pointer. The fixture owns the connection and outlives the test
// body, so it stays valid for every DAO built there.
class RegistrosCfopFcp : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL, CFOPPADRAOENTRADA) "
                       "VALUES ('6108', 'VENDA A NAO CONTRIBUINTE', 1, '2102')");
        // Leaves the optional columns out. With 6108 it makes the two rows that the full list must
        // count.
        banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('6102', 'VENDA')");
        // 0500 has two CFOPs and 0102 a third one, so a filter by CSOSN and a lookup by pair give
        // different answers from the whole table.
        banco.executar("INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ('0500', '5405')");
        banco.executar("INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ('0500', '6404')");
        banco.executar("INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ('0102', '5102')");
        // Two products with different rates in the same state: the rate
        // belongs to the product, never to the state alone.
        banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'RJ', 2)");
        banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000002', 'RJ', 1)");
        banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000002', 'MG', 2.5)");
        banco.executar("INSERT INTO EQUIPREDUCAOBASEDIFAL (ID, DESCRICAO, PERCENTUAL) VALUES (3, 'MAQUINAS', 41.67)");
        banco.executar("INSERT INTO EQUIPREDUCAOBASEDIFAL (ID, DESCRICAO, PERCENTUAL) VALUES (4, 'IMPLEMENTOS', 26.67)");
        cn = banco.novaConexao();
    }

    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(RegistrosCfopFcp, CfopLidoPeloCodigoENuloQuandoAusente)
{
    TCfopDao dao(cn.get());
    const std::unique_ptr<TCfop> cfop = dao.RetornarCfop(QStringLiteral("6108"));
    ASSERT_TRUE(cfop);
    EXPECT_EQ(cfop->GetNaoGeraDIFAL(), 1);
    EXPECT_EQ(cfop->GetDescricao(), QStringLiteral("VENDA A NAO CONTRIBUINTE"));
    EXPECT_EQ(cfop->GetCFOPPadraoEntrada(), QStringLiteral("2102"));
    // A code that is not registered gives null, so callers must test the pointer before using it.
    EXPECT_EQ(dao.RetornarCfop(QStringLiteral("5949")), nullptr);

    const std::unique_ptr<TColCfop> todos = dao.RetornarLista();
    // The count is exact: the table holds no CFOP besides those inserted in SetUp.
    ASSERT_EQ(todos->Count(), 2);
}

TEST_F(RegistrosCfopFcp, CsosnCfopPorParETodasOuFiltradas)
{
    TCsosn_cfopDAO dao(cn.get());
    ASSERT_TRUE(dao.Retornar(QStringLiteral("0500"), QStringLiteral("5405")));
    // Both values exist in the table, but in different rows. Null here shows that the lookup
    // matches the pair and not just one of its halves.
    EXPECT_EQ(dao.Retornar(QStringLiteral("0500"), QStringLiteral("5102")), nullptr);

    const std::unique_ptr<TColCsosn_cfop> todas = dao.RetornarLista();
    ASSERT_TRUE(todas);
    EXPECT_EQ(todas->Count(), 3);

    // The condition may come without the word WHERE, as here, or with it, as in the last query of
    // this test. The value goes as a named parameter.
    const std::unique_ptr<TColCsosn_cfop> doCsosn = dao.RetornarLista(
        TCondicaoSQL(QStringLiteral(" CSOSN_CFOP.CSOSN = :CSOSN"), {{QStringLiteral("CSOSN"), QStringLiteral("0500")}}));
    ASSERT_TRUE(doCsosn);
    ASSERT_EQ(doCsosn->Count(), 2);
    for (const TCsosn_cfop* l : doCsosn->Itens())
        EXPECT_EQ(l->GetCsosn(), QStringLiteral("0500"));
    // A filter that finds nothing gives a null list, not an empty one.
    EXPECT_EQ(dao.RetornarLista(TCondicaoSQL(QStringLiteral("WHERE CSOSN = :CSOSN"),
                                             {{QStringLiteral("CSOSN"), QStringLiteral("0900")}})),
              nullptr);
}

TEST_F(RegistrosCfopFcp, AliquotaFcpEDoProdutoNoEstado)
{
    TAliquotaFCPDao dao(cn.get());
    EXPECT_EQ(dao.RetornarAliquota(QStringLiteral("000002"), QStringLiteral("RJ")), 1.0);
    EXPECT_EQ(dao.RetornarAliquota(QStringLiteral("000001"), QStringLiteral("RJ")), 2.0);
    // MG has a rate only for 000002. Without a row for the product in that state the answer is 0,
    // not the other product's 2.5.
    EXPECT_EQ(dao.RetornarAliquota(QStringLiteral("000001"), QStringLiteral("MG")), 0.0);

    const TAliquotasFCP todas = dao.RetornarTodas();  // the same answers from one read
    EXPECT_EQ(todas.Count(), 3);
    EXPECT_EQ(todas.Aliquota(QStringLiteral("000002"), QStringLiteral("RJ")), 1.0);
    EXPECT_EQ(todas.Aliquota(QStringLiteral("000001"), QStringLiteral("RJ")), 2.0);
    EXPECT_EQ(todas.Aliquota(QStringLiteral("000002"), QStringLiteral("MG")), 2.5);
    EXPECT_EQ(todas.Aliquota(QStringLiteral("000001"), QStringLiteral("MG")), 0.0);

    const std::unique_ptr<TColAliquotaFCPModel> doProduto = dao.RetornarPorProduto(QStringLiteral("000002"));
    ASSERT_TRUE(doProduto);
    EXPECT_EQ(doProduto->Count(), 2);
    // Unlike the single rate, which falls back to 0, the list for a product without rows is null.
    EXPECT_EQ(dao.RetornarPorProduto(QStringLiteral("000009")), nullptr);
}

TEST_F(RegistrosCfopFcp, GravarEscreveSoAsLinhasMarcadas)
{
    TColAliquotaFCPModel lista(true);
    // Builds a row the way an editing grid would hand it over; the last argument is the mark that
    // Gravar goes by.
    auto linha = [&](const char* prod, const char* uf, double aliq, const char* marcado) {
        auto m = new TAliquotaFCPModel;
        m->SetCodProd(QString::fromLatin1(prod));
        m->SetUF(QString::fromLatin1(uf));
        m->SetAliquota(aliq);
        m->SetMarcado(QString::fromLatin1(marcado));
        lista.Adicionar(m);
    };
    linha("000001", "RJ", 4, "S");  // updates the row
    linha("000003", "SP", 2, "S");  // inserts one
    linha("000002", "RJ", 9, "N");  // not marked: left alone
    // One call has to cope with the three cases: a marked row that exists, a marked row that does
    // not, and an unmarked one.
    EXPECT_TRUE(TAliquotaFCPDao(cn.get()).Gravar(lista));

    EXPECT_EQ(banco.valor("SELECT ALIQUOTA FROM ALIQFCPPORUF WHERE CODPROD = '000001' AND UF = 'RJ'").toDouble(), 4.0);
    EXPECT_EQ(banco.valor("SELECT ALIQUOTA FROM ALIQFCPPORUF WHERE CODPROD = '000003' AND UF = 'SP'").toDouble(), 2.0);
    // Still the 1 from SetUp. Had the mark been ignored, it would be 9.
    EXPECT_EQ(banco.valor("SELECT ALIQUOTA FROM ALIQFCPPORUF WHERE CODPROD = '000002' AND UF = 'RJ'").toDouble(), 1.0);
}

TEST_F(RegistrosCfopFcp, ReducaoDifalPorIdVaziaQuandoAusente)
{
    TEquipReducaoBaseDifalDao dao(cn.get());
    const std::unique_ptr<TEquipReducaoBaseDifal> maquinas = dao.Retornar(3);
    EXPECT_EQ(maquinas->GetPERCENTUAL(), 41.67);
    EXPECT_EQ(maquinas->GetDESCRICAO(), QStringLiteral("MAQUINAS"));
    // An unknown id gives an object with empty fields, unlike the CFOP lookup, which gives null.
    // Callers tell it by the id of 0.
    const std::unique_ptr<TEquipReducaoBaseDifal> nenhuma = dao.Retornar(99);
    ASSERT_TRUE(nenhuma);
    EXPECT_EQ(nenhuma->GetID(), 0);
    EXPECT_EQ(nenhuma->GetPERCENTUAL(), 0.0);
    EXPECT_TRUE(nenhuma->GetDESCRICAO().isEmpty());

    const std::unique_ptr<TColEquipReducaoBaseDifal> todas = dao.RetornarLista();
    ASSERT_TRUE(todas);
    const auto descricoes = MontarListaDescricoes(*todas);
    ASSERT_EQ(descricoes.size(), 2);
    // The pair carries the list's own pointer, not a copy, so the collection must outlive the
    // descriptions made from it.
    EXPECT_EQ(descricoes[0].second, todas->GetItem(0));
    EXPECT_EQ(descricoes[0].first, todas->GetItem(0)->GetDESCRICAO());

    // Comes last because it empties the table. The list is then null, even though the lookup by id
    // still gives an object when it finds nothing.
    banco.executar("DELETE FROM EQUIPREDUCAOBASEDIFAL");
    EXPECT_EQ(TEquipReducaoBaseDifalDao(cn.get()).RetornarLista(), nullptr);
}

}  // namespace

}  // namespace teste_model_impostos_codigos_registros_cfop_fcp_test
