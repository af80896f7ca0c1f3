// The store integration's settings on a real database: the branch row
// chosen, the switches and groups read from it, the agreements with their
// counters, the operation types and the delivery services with their fixed
// codes, and the store fields of the product.
#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "params/vendas/param_ecommerce.h"
#include "params/vendas/paraecom_produto.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_params_vendas_param_ecommerce_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class ParamECommerce : public TesteComBanco {
protected:
    void SetUp() override
    {
        filialAnterior_ = ValoresLogin().FilialLogada;
        ValoresLogin().FilialLogada = u"01"_s;
        banco.executar(u"DELETE FROM PARAECOM"_s);
    }
    void TearDown() override { ValoresLogin().FilialLogada = filialAnterior_; }

    std::unique_ptr<TParamECommerce> carrega()
    {
        return TParametrosBO::NovaInstancia(TConexao::getInstancia()->GetConexao())->RetornaParamECommerce();
    }
    void filial(const char* Codigo, const char* PaiFilho, const char* Utiliza, const char* Grupos = "")
    {
        banco.executar(u"INSERT INTO PARAECOM (CODEMPRESAECOM, PRODPAIFILHO, UTILIZAECOM, FILIALSINCRONIZACAO, "
                       "GRUPOPRODNSINCRONIZAR) VALUES ('%1', '%2', '%3', '%1', '%4')"_s.arg(
                           QLatin1String(Codigo), QLatin1String(PaiFilho), QLatin1String(Utiliza),
                           QString::fromUtf8(Grupos).replace(u"'"_s, u"''"_s)));
    }

private:
    QString filialAnterior_;
};

}  // namespace

// Without a row both switches are off and the synchronising branch is
// "00"; the satellite tables are read all the same.
TEST_F(ParamECommerce, SemLinhaDaFilial)
{
    banco.executar(u"INSERT INTO PARAECOM_CONVENIO (OPERADORA, FORMAPGTO, CONVENIO) VALUES (0, 0, 'REDE')"_s);
    const auto p = carrega();
    EXPECT_FALSE(p->UtilizaECom);
    EXPECT_FALSE(p->ProdPaiFilho);
    EXPECT_EQ(p->FilialSincronizacao, u"00"_s);
    EXPECT_TRUE(p->CodOperDentroEstado.isEmpty());
    EXPECT_TRUE(p->GruposNaoSincronizar.isEmpty());
    EXPECT_EQ(p->Convenios.Convenios(), QStringList{u"0;0=REDE"_s});
    EXPECT_EQ(p->ServicosEntrega.Servicos(), (QStringList{u"0="_s, u"1=Sedex"_s, u"2=e-Sedex"_s}));
}

// Of several branches' rows, the logged branch's; a branch without a row
// gets the lowest branch code's, whatever order the rows were stored in.
TEST_F(ParamECommerce, LinhaDaFilialLogadaOuDaMenorFilial)
{
    filial("05", "S", "S");
    filial("02", "N", "S");
    banco.executar(u"INSERT INTO PARAECOM (UTILIZAECOM) VALUES ('N')"_s);
    const struct {
        const char* logada;
        const char* lida;
        bool paiFilho;
    } casos[] = {{"05", "05", true}, {"02", "02", false}, {"09", "02", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.logada);
        ValoresLogin().FilialLogada = QLatin1String(c.logada);
        const auto p = carrega();
        EXPECT_EQ(p->FilialSincronizacao, QLatin1String(c.lida));
        EXPECT_TRUE(p->UtilizaECom);
        EXPECT_EQ(p->ProdPaiFilho, c.paiFilho);
    }
}

// Commas split the groups and quotes go; only the whole text is trimmed,
// so a blank after a comma stays.
TEST_F(ParamECommerce, GruposNaoSincronizados)
{
    const struct {
        const char* coluna;
        QStringList grupos;
    } casos[] = {{"001,014,020", {u"001"_s, u"014"_s, u"020"_s}},
                 {"\"001\",\"014\",\"020\"", {u"001"_s, u"014"_s, u"020"_s}},
                 {" 001, 014 ", {u"001"_s, u" 014"_s}},
                 {"", {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        banco.executar(u"DELETE FROM PARAECOM"_s);
        filial("01", "S", "S", c.coluna);
        EXPECT_EQ(carrega()->GruposNaoSincronizar, c.grupos);
    }
}

// Agreements (3, 1) and (1, 4) give the keys "3;1" and "1;4" and the
// counters 4 and 5; operation types come by payment form.
TEST_F(ParamECommerce, ConveniosEFormasDePagamento)
{
    banco.executar(u"INSERT INTO PARAECOM_CONVENIO (OPERADORA, FORMAPGTO, CONVENIO) VALUES (3, 1, 'CIELO')"_s);
    banco.executar(u"INSERT INTO PARAECOM_CONVENIO (OPERADORA, FORMAPGTO, CONVENIO) VALUES (1, 4, 'REDE')"_s);
    banco.executar(u"INSERT INTO PARAECOM_TIPOOPERACAO (FORMAPGTO, CODOPERDENTROESTADO, CODOPERFORAESTADO) "
                   "VALUES (7, '102', '202')"_s);
    banco.executar(u"INSERT INTO PARAECOM_TIPOOPERACAO (FORMAPGTO, CODOPERDENTROESTADO, CODOPERFORAESTADO) "
                   "VALUES (2, '101', '201')"_s);
    const auto p = carrega();
    EXPECT_EQ(p->Convenios.Convenio(3, 1), u"CIELO"_s);
    EXPECT_EQ(p->Convenios.Convenio(1, 4), u"REDE"_s);
    EXPECT_EQ(p->Convenios.Quantidade(), 2);
    EXPECT_EQ(p->Convenios.QtdeOperadoras(), 4);
    EXPECT_EQ(p->Convenios.QtdeFormasPgto(), 5);
    EXPECT_EQ(p->FormasPagamento.Chaves(), (QStringList{u"2"_s, u"7"_s}));
    ASSERT_NE(p->FormasPagamento.Busca(7), nullptr);
    EXPECT_EQ(p->FormasPagamento.Busca(7)->CodOperForaEstado, u"202"_s);
}

// A service of code 3 follows the three fixed ones; a row of a fixed code
// stops the load with its refusal.
TEST_F(ParamECommerce, ServicosDeEntrega)
{
    banco.executar(u"INSERT INTO PARAECOM_SERVICOENTREGA (CODIGO, DESCRICAO) VALUES (3, 'TRANSPORTADORA')"_s);
    EXPECT_EQ(carrega()->ServicosEntrega.Servicos(),
              (QStringList{u"0="_s, u"1=Sedex"_s, u"2=e-Sedex"_s, u"3=TRANSPORTADORA"_s}));

    banco.executar(u"INSERT INTO PARAECOM_SERVICOENTREGA (CODIGO, DESCRICAO) VALUES (1, 'PAC')"_s);
    try {
        carrega();
        FAIL() << "a fixed service was changed";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), u"O serviço de entrega de código 1 é fixo e não pode ser alterado."_s);
    }
}

// The store fields: none gives nullptr, else every row or those of the
// condition.
TEST_F(ParamECommerce, CamposDoProdutoNaLoja)
{
    auto bo = TParametrosBO::NovaInstancia(TConexao::getInstancia()->GetConexao());
    EXPECT_EQ(bo->ListaParaecom_produto({}), nullptr);
    banco.executar(u"INSERT INTO PARAECOM_PRODUTO (CAMPO, OBRIGATORIO, ENVIAR, ATUALIZAR) VALUES ('NOME', 1, 1, 0)"_s);
    banco.executar(u"INSERT INTO PARAECOM_PRODUTO (CAMPO, OBRIGATORIO, ENVIAR, ATUALIZAR) VALUES ('PESO', 0, 1, 1)"_s);
    auto todos = bo->ListaParaecom_produto({});
    ASSERT_NE(todos, nullptr);
    EXPECT_EQ(todos->Count(), 2);
    auto enviados = bo->ListaParaecom_produto(TCondicaoSQL(u"ATUALIZAR = :A"_s, {{u"A"_s, 1}}));
    ASSERT_NE(enviados, nullptr);
    ASSERT_EQ(enviados->Count(), 1);
    EXPECT_EQ(enviados->GetItem(0)->GetCampo(), u"PESO"_s);
    EXPECT_EQ(enviados->GetItem(0)->GetEnviar(), 1);
}

}  // namespace teste_params_vendas_param_ecommerce_test
