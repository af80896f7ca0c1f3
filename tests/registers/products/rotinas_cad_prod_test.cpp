// The engine's hand-over between the product register's topics, on a fresh
// database: what the confirmation asks of the grades reaches PRODGRADE; the
// window's frames and searches answer the topics that ask them; the lists
// the window loads and closes; the grade relation to the derived product is
// one list from the display through the dialog to the save; the pending
// sale units are the form's own.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "model/impostos/beneficios/codigobeneficio.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
#include "model/produto/unidades/produnid.h"
#include "params/parametros_bo.h"
#include "registers/products/aplicacoes_cad_prod.h"
#include "registers/products/confirmacao_cad_prod.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/federais_cad_prod.h"
#include "registers/products/grades_cad_prod.h"
#include "registers/products/gravacao_cad_prod.h"
#include "registers/products/identificacao_cad_prod.h"
#include "registers/products/leiaute_cad_prod.h"
#include "registers/products/modos_cad_prod.h"
#include "registers/products/verificacao_cad_prod.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/porta_cad_prod_falsa.h"
#include "registers/products/registro_cad_prod.h"
#include "registers/products/unidades_derivados_cad_prod.h"
#include "registers/products/verificacao_cad_prod.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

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

// A product of grade kind "Comum" (0001, 0002) that writes off the stock of
// another "Comum" product (0001, 0002, 0003), with grade-to-grade write-off
// on, shown for an alteration by the whole engine.
class CadProdComDerivado : public RotinasCadProd {
protected:
    void SetUp() override
    {
        RotinasCadProd::SetUp();
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        TabelaAcessos().Limpar();
        TabelaAcessos().Adicionar(u"FCDPROD"_s, u"3"_s);
        banco.executar(u"INSERT INTO CADUSUA (USUARIO, PERMISSAOABAPRECO) VALUES ('ANA', 1)"_s);
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"ANA"_s);
        banco.executar(u"UPDATE PARACAD SET GRAVARRECEITAS = 'P', DADOSOFTALMOLOGICOSCLI = 'S'"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODPRODBAIXA, FATORCONVBAIXA, "
                       u"MULTDIVBAIXA) VALUES ('000100', 'CAMISA', 1, '000200', 1, 'M')"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000200', 'TECIDO', 1)"_s);
        for (const char* g : {"('000100', '0001')", "('000100', '0002')", "('000200', '0001')",
                              "('000200', '0002')", "('000200', '0003')"})
            banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES "_s + QLatin1String(g));
        motor = std::make_unique<TMotorCadProd>(visao, porta, cn.get());
        motor->FormCreate();
        motor->FormShow();
    }
    void TearDown() override
    {
        motor.reset();
        relogio::fixar({});
        TSessao::destruirInstancia();
        TabelaAcessos().Limpar();
        ValoresLogin() = TValoresLogin{};
        RotinasCadProd::TearDown();
    }
    // The stored product shown for an alteration, as the register shows it.
    void mostrar()
    {
        motor->Estado().Opcao = u"A"_s;
        motor->Estado().CodigoPendente = u"000100"_s;
        motor->Registro().PMostraDados();
    }
    QStringList relacaoNaTela() const
    {
        QStringList r;
        for (const TProdGrade& g : motor->Registro().GradesBaixar())
            r << g.CodGrade + u"->"_s + g.CodGradeBaixar;
        return r;
    }
    QStringList relacaoGravada() const
    {
        QStringList r;
        for (const QString g : {u"0001"_s, u"0002"_s})
            r << g + u"->"_s
                     + banco
                           .valor(u"SELECT COALESCE(CODGRADEBAIXAR, '') FROM PRODGRADE WHERE CODPROD = '000100' "
                                  u"AND CODGRADE = '%1'"_s.arg(g))
                           .toString();
        return r;
    }
    IRotinasConfirmacaoCadProd& confirmacao() { return dynamic_cast<IRotinasConfirmacaoCadProd&>(motor->Rotinas()); }
    IRotinasVerificacaoCadProd& verificacao() { return dynamic_cast<IRotinasVerificacaoCadProd&>(motor->Rotinas()); }

    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    DialogosRoteirizados dialogos;
    std::unique_ptr<TMotorCadProd> motor;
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

// The relation the dialog hands back is the one OK saves with the product;
// the next display loads it and gives it to the dialog again.
TEST_F(CadProdComDerivado, RelacaoEditadaNoDialogoGravadaComOProdutoEMostradaDeNovo)
{
    mostrar();
    EXPECT_THAT(relacaoNaTela(), ::testing::IsEmpty());
    ASSERT_TRUE(visao.Habilitado(u"btGradeBaixar"_s)) << dialogos.textos().join(u" | "_s).toStdString();

    porta.relacaoEditada = QList<QPair<QString, QString>>{{u"0001"_s, u"0003"_s}, {u"0002"_s, u"0001"_s}};
    motor->Unidades().btGradeBaixarClick();
    EXPECT_THAT(porta.abertas, ::testing::Contains(u"TFGradeBaixar:1:0001,0002:000200:000100"_s));
    EXPECT_THAT(relacaoNaTela(), ::testing::ElementsAre(u"0001->0003"_s, u"0002->0001"_s));
    dialogos.limpar();
    EXPECT_TRUE(motor->Confirmacao().Confirma()) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_THAT(relacaoGravada(), ::testing::ElementsAre(u"0001->0003"_s, u"0002->0001"_s));

    motor->Modos().PCamposLimpa();
    EXPECT_THAT(relacaoNaTela(), ::testing::IsEmpty());
    mostrar();
    EXPECT_THAT(relacaoNaTela(), ::testing::ElementsAre(u"0001->0003"_s, u"0002->0001"_s));
    porta.relacaoEditada.reset();
    motor->Unidades().btGradeBaixarClick();
    ASSERT_EQ(porta.relacaoRecebida.size(), 2);
    EXPECT_EQ(porta.relacaoRecebida.at(0).CodGradeBaixar, u"0003"_s);
}

// A fault later in the same confirmation (the description history) leaves
// the stored relation as it was.
TEST_F(CadProdComDerivado, FalhaDepoisNaConfirmacaoDeixaARelacaoComoEstava)
{
    relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    banco.executar(u"UPDATE PRODGRADE SET CODGRADEBAIXAR = CODGRADE WHERE CODPROD = '000100'"_s);
    banco.executar(u"CREATE EXCEPTION E_FALHA 'historico recusado'"_s);
    banco.executar(u"CREATE TRIGGER T_FALHA FOR REGISTRO_0205 BEFORE INSERT AS BEGIN EXCEPTION E_FALHA; END"_s);
    mostrar();
    porta.relacaoEditada = QList<QPair<QString, QString>>{{u"0001"_s, u"0002"_s}, {u"0002"_s, u"0003"_s}};
    motor->Unidades().btGradeBaixarClick();
    visao.DefinirTexto(u"Descricao"_s, u"CAMISA LISA"_s);
    dialogos.limpar();
    EXPECT_FALSE(motor->Confirmacao().Confirma());
    EXPECT_TRUE(dialogos.textos().join(u" "_s).contains(u"historico recusado"_s))
        << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_THAT(relacaoGravada(), ::testing::ElementsAre(u"0001->0001"_s, u"0002->0002"_s));
}

// OK refuses a relation that leaves a chosen grade without its pair; with
// "Especial" ticked every grade is related to the derived "0000".
TEST_F(CadProdComDerivado, RelacaoIncompletaRecusadaEEspecialBaixaNaGradePadrao)
{
    mostrar();
    porta.relacaoEditada = QList<QPair<QString, QString>>{{u"0001"_s, u"0003"_s}};
    motor->Unidades().btGradeBaixarClick();
    dialogos.limpar();
    EXPECT_FALSE(verificacao().FValidaGradesBaixar());
    EXPECT_THAT(dialogos.textos(), ::testing::ElementsAre(u"Existem grades do produto que não foram relacionadas "
                                                          u"com grades do produto a baixar."_s));

    visao.DefinirTexto(u"Grade"_s, u"NSN"_s);
    visao.Habilitar(u"btGradeBaixar"_s, false);
    EXPECT_TRUE(verificacao().FValidaGradesBaixar());
    EXPECT_THAT(relacaoNaTela(), ::testing::ElementsAre(u"0001->0000"_s, u"0002->0000"_s));
}

// A display that finds no grade row for a product with grades counts the
// grades as touched: "Grade Baixar" stays closed afterwards.
TEST_F(CadProdComDerivado, SemLinhasDeGradeAsGradesContamComoTocadas)
{
    mostrar();
    EXPECT_FALSE(motor->Grades().GradeAlterada());
    EXPECT_TRUE(motor->Registro().FTemProdGrade());
    banco.executar(u"DELETE FROM PRODGRADE WHERE CODPROD = '000100'"_s);
    EXPECT_FALSE(motor->Registro().FTemProdGrade());
    motor->Grades().PHabilitaGradeBaixar();
    EXPECT_TRUE(motor->Grades().GradeAlterada());
    EXPECT_FALSE(visao.Habilitado(u"btGradeBaixar"_s));
}

// The display gives the grade topic the stored kind; showing the form and
// starting an inclusion bring it back to -1.
TEST_F(CadProdComDerivado, TipoDeGradeLidoVaiParaAsGrades)
{
    mostrar();
    EXPECT_EQ(motor->Grades().GradeLida(), 1);
    motor->Rotinas().PReiniciaIndiceGrade();
    EXPECT_EQ(motor->Grades().GradeLida(), -1);
}

// The units typed in this form before the product had a code are its pending
// units: the save gives them the new code; a row another form left without a
// code is not taken.
TEST_F(RotinasCadProd, UnidadesPendentesSaoAsDoFormulario)
{
    ValoresLogin().UsuarioLogado = u"ANA"_s;
    ValoresLogin().FilialLogada = u"01"_s;
    banco.executar(u"UPDATE PARAFAT SET PRECOPORFILIAL = 'S'"_s);
    banco.executar(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('', 'PC', '01')"_s);
    DialogosRoteirizados dialogos;
    TMotorCadProd motor(visao, porta, cn.get());
    motor.Estado().Opcao = u"I"_s;
    visao.DefinirTexto(u"Descricao"_s, u"CANETA"_s);
    auto* caixa = new TProdunid;
    caixa->SetUnidade(u"CX"_s);
    caixa->SetCodempresa(u"01"_s);
    caixa->SetFatorconversao(12);
    motor.Unidades().UnidadesVenda().Adicionar(caixa);

    EXPECT_EQ(motor.Rotinas().UnidadesPendentes(), (QList<TUnidadePendenteCadProd>{{u"CX"_s, u"01"_s}}));

    QString codigo;
    cn->ExecutarEmTransacao([&] { codigo = motor.Gravacao().PGravaDados(); });
    ASSERT_FALSE(codigo.isEmpty()) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PRODUNID WHERE CODPROD = '%1' AND UNIDADE = 'CX'"_s.arg(codigo))
                  .toInt(),
              1);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PRODUNID WHERE CODPROD = '' AND UNIDADE = 'PC'"_s).toInt(), 1);
    EXPECT_TRUE(motor.Rotinas().UnidadesPendentes().isEmpty());
}

// Abandoning an inclusion drops the units typed in it; the row another form
// left without a code with the same unit and branch stays.
TEST_F(CadProdComDerivado, AbandonarInclusaoDescartaSoAsUnidadesDoFormulario)
{
    banco.executar(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('', 'CX', '01')"_s);
    motor->BtIncClick();
    ASSERT_EQ(motor->Estado().Opcao, u"I"_s) << dialogos.textos().join(u" | "_s).toStdString();
    auto* caixa = new TProdunid;
    caixa->SetUnidade(u"CX"_s);
    caixa->SetCodempresa(u"01"_s);
    motor->Unidades().UnidadesVenda().Adicionar(caixa);
    dialogos.responder(true);
    motor->BtCancelarClick();
    EXPECT_EQ(motor->Estado().Opcao, QString());
    EXPECT_EQ(motor->Unidades().UnidadesVenda().Count(), 0);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PRODUNID WHERE CODPROD = '' AND UNIDADE = 'CX'"_s).toInt(), 1);
}

}  // namespace teste_registers_products_rotinas_cad_prod_test
