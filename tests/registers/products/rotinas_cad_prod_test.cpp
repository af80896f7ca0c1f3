// The engine's hand-over between the product register's topics, on a fresh
// database: what the confirmation asks of the grades reaches PRODGRADE; the
// window's frames and searches answer the topics that ask them; the lists
// the window loads and closes.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "model/impostos/beneficios/codigobeneficio.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
#include "params/parametros_bo.h"
#include "registers/products/aplicacoes_cad_prod.h"
#include "registers/products/confirmacao_cad_prod.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/federais_cad_prod.h"
#include "registers/products/gravacao_cad_prod.h"
#include "registers/products/identificacao_cad_prod.h"
#include "registers/products/leiaute_cad_prod.h"
#include "registers/products/modos_cad_prod.h"
#include "registers/products/verificacao_cad_prod.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/porta_cad_prod_falsa.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_rotinas_cad_prod_test {

using namespace Qt::Literals::StringLiterals;

class RotinasCadProd : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    VisaoCadProdFalsa visao;
    PortaCadProdFalsa porta;
};

// The prices typed in the grid of prices per grade are the ones the
// confirmation writes, grade by grade, on the register's connection; a grade
// of another product keeps its price.
TEST_F(RotinasCadProd, OsPrecosDaGradeDigitadosVaoParaCadaGradeDoProduto)
{
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000123', '0001', 1)"_s);
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000123', '0002', 1)"_s);
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000124', '0001', 1)"_s);
    TMotorCadProd motor(visao, porta, cn.get());
    visao.DefinirLinhas(u"GridCustos"_s, {{{u"CODGRADE"_s, u"0001"_s}, {u"GRADE"_s, u"12,50"_s}},
                                          {{u"CODGRADE"_s, u"0002"_s}, {u"GRADE"_s, u"7,25"_s}}});

    auto& rotinas = dynamic_cast<IRotinasConfirmacaoCadProd&>(motor.Rotinas());
    cn->ExecutarEmTransacao([&] { rotinas.FGravaPrecosGrade(u"000123"_s); });

    const auto preco = [&](const char* Prod, const char* Grade) {
        return banco
            .valor(u"SELECT PRECOGRADE FROM PRODGRADE WHERE CODPROD = '%1' AND CODGRADE = '%2'"_s.arg(
                QString::fromLatin1(Prod), QString::fromLatin1(Grade)))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(preco("000123", "0001"), 12.5);
    EXPECT_DOUBLE_EQ(preco("000123", "0002"), 7.25);
    EXPECT_DOUBLE_EQ(preco("000124", "0001"), 1.0);
}

// The group and manufacturer searches fill the code and its description
// (nothing when the user gives up); the main supplier left with Enter runs
// the frame's check; the confirmation's brand and supplier steps answer what
// the frames answer.
TEST_F(RotinasCadProd, OsQuadrosEAsBuscasDaJanelaRespondemAosTopicos)
{
    TMotorCadProd motor(visao, porta, cn.get());
    TEstadoCadProd& e = motor.Estado();
    e.Opcao = u"I"_s;

    e.TeclaPressionada = Qt::Key_Return;
    porta.grupoEscolhido = TCodigoDescricaoCadProd{u"002"_s, u"CAMISAS"_s};
    motor.Identificacao().CodGrupoExit();
    EXPECT_EQ(visao.Texto(u"CodGrupo"_s), u"002"_s);
    EXPECT_EQ(visao.Texto(u"MostraGrupo"_s), u"CAMISAS"_s);

    porta.fabricanteEscolhido = TCodigoDescricaoCadProd{u"00007"_s, u"ACME"_s};
    EXPECT_TRUE(motor.Identificacao().CodFabricExit2());
    EXPECT_EQ(visao.Texto(u"CodFabric"_s), u"00007"_s);
    EXPECT_EQ(visao.Texto(u"MostraFabricante"_s), u"ACME"_s);
    visao.DefinirTexto(u"CodFabric"_s, QString());
    porta.fabricanteEscolhido.reset();
    EXPECT_TRUE(motor.Identificacao().CodFabricExit2());
    EXPECT_EQ(visao.Texto(u"CodFabric"_s), QString());

    e.TeclaPressionada = Qt::Key_Return;
    motor.Identificacao().FramePrincipalFornecExit();
    e.TeclaPressionada = Qt::Key_Tab;
    motor.Identificacao().FramePrincipalFornecExit();

    auto& verificacao = dynamic_cast<IRotinasVerificacaoCadProd&>(motor.Rotinas());
    porta.marcaValida = false;
    EXPECT_FALSE(verificacao.ValidaMarca());
    porta.fornecedorValido = false;
    EXPECT_FALSE(verificacao.ValidaFornecedor());
    porta.marcaValida = porta.fornecedorValido = true;
    EXPECT_TRUE(verificacao.ValidaMarca());
    EXPECT_TRUE(verificacao.ValidaFornecedor());

    EXPECT_THAT(porta.pedidos, testing::ElementsAre(u"LocalizarGrupo"_s, u"LocalizarFabricante"_s,
                                                    u"LocalizarFabricante"_s, u"ValidarFornecedorPrincipal"_s,
                                                    u"ValidarMarca"_s, u"ValidarFornecedorPrincipal"_s,
                                                    u"ValidarMarca"_s, u"ValidarFornecedorPrincipal"_s));
}

// The packaging types in their stored order, the brand frame's list loaded
// at creation and again for each operation, the ANVISA enabling and the
// applications list closed when an operation is abandoned: read again the
// next time, the ticks made in memory gone.
TEST_F(RotinasCadProd, ListasDaJanelaCarregadasEFechadas)
{
    banco.executar(u"INSERT INTO APLICACOES (CODAPLIC, APLICACAO) VALUES ('000001', 'TRATOR')"_s);
    TMotorCadProd motor(visao, porta, cn.get());
    IRotinasModosCadProd& rotinas = motor.Rotinas();
    auto& leiaute = dynamic_cast<IRotinasLeiauteCadProd&>(motor.Rotinas());

    leiaute.PCarregaMateriaisEmbalagem();
    EXPECT_THAT(visao.Itens(u"cbxTipoMatEmbalagem"_s),
                testing::ElementsAre(u"PL - Lavável rígida (plástico)"_s, u"ML - Lavável rígida (metal)"_s,
                                     u"VL - Lavável rígida (vidro)"_s, u"NC - Não lavável contaminada"_s,
                                     u"NN - Não lavavel não contamidada"_s));
    leiaute.PCarregaMarcas();
    rotinas.PRecarregaMarcas();
    EXPECT_THAT(porta.pedidos, testing::ElementsAre(u"CarregarMarcas"_s, u"CarregarMarcas"_s));

    const struct {
        bool lista;
        int tipo;
        const char16_t* isento;
        bool registro;
        bool motivo;
    } casos[] = {{true, 1, u"S", true, true},   {true, 2, u"N", true, false}, {true, 0, u"S", false, true},
                 {false, 3, u"N", false, false}};
    for (const auto& c : casos) {
        visao.Habilitar(u"rgTipoLista"_s, c.lista);
        visao.DefinirIndice(u"rgTipoLista"_s, c.tipo);
        visao.DefinirTexto(u"chkIsentoANVISA"_s, QString::fromUtf16(c.isento));
        rotinas.PHabilitaCamposAnvisa();
        EXPECT_EQ(visao.Habilitado(u"RegistroANVISA"_s), c.registro) << c.tipo;
        EXPECT_EQ(visao.Habilitado(u"chkIsentoANVISA"_s), c.registro) << c.tipo;
        EXPECT_EQ(visao.Habilitado(u"GbMotivoIsencaoANVISA"_s), c.registro) << c.tipo;
        EXPECT_EQ(visao.Habilitado(u"MotivoIsencaoANVISA"_s), c.motivo) << c.tipo;
    }

    TAplicacoesCadProd& aplicacoes = motor.Aplicacoes();
    aplicacoes.PCarregaAplicacoes();
    ASSERT_TRUE(aplicacoes.ListaAberta());
    visao.DefinirLinhaAtual(u"dbgAplicacoes"_s, 0);
    aplicacoes.PMarcaAplicacao();
    ASSERT_EQ(visao.Linhas(u"dbgAplicacoes"_s).value(0).value(TAplicacoesCadProd::ColunaMarcada), u"S"_s);
    rotinas.PFechaAplicacoes();
    EXPECT_FALSE(aplicacoes.ListaAberta());
    EXPECT_TRUE(visao.Linhas(u"dbgAplicacoes"_s).isEmpty());
    aplicacoes.PCarregaAplicacoes();
    ASSERT_TRUE(aplicacoes.ListaAberta());
    ASSERT_EQ(visao.Linhas(u"dbgAplicacoes"_s).size(), 1);
    EXPECT_EQ(visao.Linhas(u"dbgAplicacoes"_s).at(0).value(TAplicacoesCadProd::ColunaMarcada), u"N"_s);
}

// A copied product's CSOSN rows and its benefit codes for the logged
// branch's state become the new product's lists, and the save writes them
// under the new code; the copied product keeps its own rows.
TEST_F(RotinasCadProd, CopiaLevaCsosnsECodigosDeBeneficioAoNovoProduto)
{
    ValoresLogin().FilialLogada = u"01"_s;
    banco.executar(u"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'PR') MATCHING (CODEMPRESA)"_s);
    TSessao::get()->DefineFilial(u"01"_s);
    for (const char* linha : {"'000123', '0101', 0, 0, 1", "'000123', '0500', 1, 1, 0", "'000999', '0900', 0, 0, 1"})
        banco.executar(u"INSERT INTO CSOSN_PROD (CODPROD, CODCSOSN, OPERACAO, TIPOPESSOA, PADRAO) VALUES (%1)"_s.arg(
            QLatin1String(linha)));
    for (const char* linha : {"'PR', '000123', '20', 0, 'PR800001'", "'SP', '000123', '20', 0, 'SP000001'"})
        banco.executar(u"INSERT INTO CODIGOBENEFICIO (UF, CODPROD, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                       u"CODIGOBENEFICIO) VALUES (%1)"_s.arg(QLatin1String(linha)));

    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    TMotorCadProd motor(visao, porta, conexao);
    dynamic_cast<IRotinasModosCadProd&>(motor.Rotinas()).PCarregaTributosCopia(u"000123"_s);

    const TColCSOSNPorProduto* csosns = motor.Federais().ListaCSOSN();
    ASSERT_NE(csosns, nullptr);
    QStringList codigos;
    for (const TCSOSNPorProduto* linha : csosns->Itens())
        codigos << linha->GetCodcsosn();
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{u"0101"_s, u"0500"_s}));
    const TColCodigobeneficio* beneficios = motor.Federais().CodigosBeneficio();
    ASSERT_NE(beneficios, nullptr);
    ASSERT_EQ(beneficios->Count(), 1);
    EXPECT_EQ(beneficios->GetItem(0)->GetCodigobeneficio(), u"PR800001"_s);

    auto& gravacao = dynamic_cast<IRotinasGravacaoCadProd&>(motor.Rotinas());
    conexao->ExecutarEmTransacao([&] {
        gravacao.PGravaCSOSNProduto(u"000124"_s);
        gravacao.PGravaCodigosBeneficio(u"000124"_s);
    });

    const auto lista = [&](const QString& Sql) { return banco.valor(Sql).toString(); };
    EXPECT_EQ(lista(u"SELECT LIST(L, ',') FROM (SELECT CODCSOSN || '/' || OPERACAO || TIPOPESSOA || PADRAO AS L "
                    u"FROM CSOSN_PROD WHERE CODPROD = '000124' ORDER BY CODCSOSN)"_s),
              u"0101/001,0500/110"_s);
    EXPECT_EQ(lista(u"SELECT LIST(UF || CODIGOTRIBUTARIO || CODIGOBENEFICIO) FROM CODIGOBENEFICIO "
                    u"WHERE CODPROD = '000124'"_s),
              u"PR20PR800001"_s);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM CSOSN_PROD WHERE CODPROD = '000123'"_s).toInt(), 2);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM CODIGOBENEFICIO WHERE CODPROD = '000123'"_s).toInt(), 2);
}

}  // namespace teste_registers_products_rotinas_cad_prod_test
