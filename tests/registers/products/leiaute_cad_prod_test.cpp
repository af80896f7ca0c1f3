// The parameter-driven layout of the product register on a fresh database,
// through the fake screen: the grade controls at showing and after a search,
// the free fields, the export button by the secondary database, the maximum
// discount caption, the exit ST columns, the mandatory captions, the
// location controls, the markup captions and the rounding indicator.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "registers/products/leiaute_cad_prod.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace teste_registers_products_leiaute_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class RotinasLeiauteFalsas : public IRotinasLeiauteCadProd {
public:
    void HabilitaCamposMVA() override { chamadas << u"HabilitaCamposMVA"_s; }
    bool FUsaSTNaSaidaPorUF() override { return stPorUF; }
    void PAtivaPrecoPorMarkup() override { chamadas << u"PAtivaPrecoPorMarkup"_s; }
    bool UtilizaECom() override { return false; }
    int FPadraoNFSe() override { return padraoNFSe; }
    void PCarregaMarcas() override { chamadas << u"PCarregaMarcas"_s; }
    void PCarregaMateriaisEmbalagem() override { chamadas << u"PCarregaMateriaisEmbalagem"_s; }

    bool stPorUF = false;
    int padraoNFSe = 0;
    QStringList chamadas;
};

class LeiauteCadProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(u"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, REGIMETRIBUTARIO) "
                       u"VALUES ('01', 'LOJA', 'SP', 'N') MATCHING (CODEMPRESA)"_s);
        parametros = std::make_unique<ConexaoDosParametros>();
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"ADMIN"_s);
    }
    void TearDown() override
    {
        TMotivoDesoneracaoController::destruirInstancia();
        TParceiroTributarioBO::destruirInstancia();
        TSessao::destruirInstancia();
        parametros.reset();
    }

    // A parameter changed in the database, read afresh from then on.
    void parametro(const QString& Sql)
    {
        banco.executar(Sql);
        TParametrosBO::destruirInstancia();
    }
    TLeiauteCadProd& topico()
    {
        visao = std::make_unique<VisaoCadProdFalsa>();
        ctx = std::make_unique<TContextoCadProd>(TContextoCadProd{*visao, estado, conexao()});
        leiaute = std::make_unique<TLeiauteCadProd>(*ctx, rotinas);
        return *leiaute;
    }
    // Created and shown as the window does.
    TLeiauteCadProd& criadoEMostrado()
    {
        topico().PAjustaCriacao();
        leiaute->PAjustaExibicao(false);
        return *leiaute;
    }
    static TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }

    std::unique_ptr<ConexaoDosParametros> parametros;
    DialogosRoteirizados dialogos;
    TEstadoCadProd estado;
    RotinasLeiauteFalsas rotinas;
    std::unique_ptr<VisaoCadProdFalsa> visao;
    std::unique_ptr<TContextoCadProd> ctx;
    std::unique_ptr<TLeiauteCadProd> leiaute;
};

}  // namespace

// Without grades the grade controls are gone when the window shows, and a
// product found by a search brings the edit and its button back (the label
// stays as the showing left it); the grade write-off button needs both the
// grades and the recipe settings.
TEST_F(LeiauteCadProd, GradeAoMostrarEDepoisDaPesquisa)
{
    struct Caso {
        const char* grade;
        const char* receitas;
        bool gradeVisivel;
        bool baixarVisivel;
    };
    for (const Caso& c : {Caso{"N", "P", false, false}, Caso{"S", "N", true, false}, Caso{"S", "P", true, true}}) {
        SCOPED_TRACE(std::string(c.grade) + " " + c.receitas);
        parametro(u"UPDATE PARAFAT SET CONTROLEGRADE = '%1'"_s.arg(QLatin1String(c.grade)));
        parametro(u"UPDATE PARACAD SET GRAVARRECEITAS = '%1', DADOSOFTALMOLOGICOSCLI = 'S'"_s.arg(
            QLatin1String(c.receitas)));
        criadoEMostrado();
        for (const char* controle : {"lbGrade", "Grade", "btGrade"})
            EXPECT_EQ(visao->Visivel(QLatin1String(controle)), c.gradeVisivel) << controle;
        EXPECT_EQ(visao->Visivel(u"btGradeBaixar"_s), c.baixarVisivel);

        leiaute->PCamposNaoVisiveis();
        EXPECT_FALSE(visao->Visivel(u"Grade"_s));
        leiaute->PCamposVisiveis();
        EXPECT_TRUE(visao->Visivel(u"Grade"_s));
        EXPECT_TRUE(visao->Visivel(u"btGrade"_s));
        EXPECT_EQ(visao->Visivel(u"lbGrade"_s), c.gradeVisivel);
    }
}

// Free field 3 named and field 2 left empty: only field 3's caption and
// edit appear, at showing and after a search, and field 2 never shows an
// empty caption.
TEST_F(LeiauteCadProd, SoOsCamposLivresNomeadosAparecem)
{
    parametro(u"UPDATE PARACAD SET CAMPOLIVREPROD1 = NULL, CAMPOLIVREPROD2 = NULL, CAMPOLIVREPROD3 = 'Safra', "
              u"CAMPOLIVREPROD4 = NULL"_s);
    topico();
    visao->DefinirTexto(u"CampoLivre2"_s, u"Campo Livre 2"_s);
    const auto soOCampo3 = [&] {
        EXPECT_EQ(visao->Texto(u"CampoLivre3"_s), u"Safra"_s);
        EXPECT_TRUE(visao->Visivel(u"CampoLivre3"_s));
        EXPECT_TRUE(visao->Visivel(u"EdCampoLivre3"_s));
        for (int i : {1, 2, 4}) {
            EXPECT_EQ(visao->Texto(u"CampoLivre%1"_s.arg(i)), QString()) << i;
            EXPECT_FALSE(visao->Visivel(u"CampoLivre%1"_s.arg(i))) << i;
            EXPECT_FALSE(visao->Visivel(u"EdCampoLivre%1"_s.arg(i))) << i;
        }
    };
    leiaute->PAjustaExibicao(false);
    soOCampo3();
    leiaute->PCamposNaoVisiveis();
    EXPECT_FALSE(visao->Visivel(u"CampoLivre3"_s));
    leiaute->PCamposVisiveis();
    soOCampo3();
}

// The export button shows only for a secondary fiscal database that is
// another database than the register's own: none set, an empty path and
// the same path written with blanks and another case keep it hidden.
TEST_F(LeiauteCadProd, ExportarSoComOutroBancoSecundario)
{
    struct Caso {
        QString caminho;
        bool configurado;
        bool visivel;
    };
    const Caso casos[] = {{QString(), false, false},
                          {QString(), true, false},
                          {u"  "_s + banco.caminho().toUpper() + u" "_s, true, false},
                          {banco.pasta().arquivo(u"fiscal.fdb"_s), true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        if (c.configurado)
            TIniFile(banco.pasta().arquivo(u"Caminho.ini"_s)).WriteString(u"DATABASEFISCAL"_s, u"CAMINHO"_s, c.caminho);
        topico().PAjustaCriacao();
        EXPECT_EQ(visao->Visivel(u"btExportar"_s), c.visivel);
    }
}

// The applications tab and the volume controls show only over registers
// that hold rows; an installation without the volume table has none.
TEST_F(LeiauteCadProd, AplicacoesEVolumesPelosRegistros)
{
    topico().PAjustaCriacao();
    EXPECT_FALSE(visao->Visivel(u"TabAplic"_s));
    EXPECT_FALSE(visao->Visivel(u"CodVolume"_s));

    banco.executar(u"INSERT INTO APLICACOES (CODAPLIC, APLICACAO) VALUES ('000001', 'TRATOR')"_s);
    banco.executar(u"CREATE TABLE VOLUMES (CODVOLUME VARCHAR(3) NOT NULL, DESCRICAO VARCHAR(30))"_s);
    topico().PAjustaCriacao();
    EXPECT_TRUE(visao->Visivel(u"TabAplic"_s));
    EXPECT_FALSE(visao->Visivel(u"CodVolume"_s));

    banco.executar(u"INSERT INTO VOLUMES (CODVOLUME, DESCRICAO) VALUES ('CX', 'CAIXA')"_s);
    topico().PAjustaCriacao();
    for (const char* c : {"lblVolume", "CodVolume", "MostraVolume"})
        EXPECT_TRUE(visao->Visivel(QLatin1String(c))) << c;
}

// The maximum discount shows with the setting, captioned with the
// pre-sale only where the branch uses DAVs, "(%)" joined with no blank.
TEST_F(LeiauteCadProd, RotuloDoDescontoMaximo)
{
    struct Caso {
        const char* usar;
        int utilizaDav;
        bool visivel;
        QString rotulo;
    };
    const Caso casos[] = {{"N", 1, false, u"inicial"_s},
                          {"S", 0, true, u"Desc. máximo na NF/Orçamento(%)"_s},
                          {"S", 1, true, u"Desc. máximo na NF/Orçamento/Pré-venda(%)"_s}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulo.toStdString());
        parametro(u"UPDATE PARACAD SET USARDESCMAXPROD = '%1'"_s.arg(QLatin1String(c.usar)));
        parametro(u"UPDATE OR INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                  u"VALUES ('01', 'UTILIZADAV', 'I', %1) MATCHING (ID_CODEMPRESA, ID_DESCRICAO)"_s.arg(c.utilizaDav));
        topico();
        visao->DefinirTexto(u"LDescMax"_s, u"inicial"_s);
        leiaute->PAjustaExibicao(false);
        EXPECT_EQ(visao->Visivel(u"LDescMax"_s), c.visivel);
        EXPECT_EQ(visao->Visivel(u"DescMaximo"_s), c.visivel);
        EXPECT_EQ(visao->Texto(u"LDescMax"_s), c.rotulo);
    }
}

// Going straight to a pending product leaves the rest of the showing rules
// for later: only the location and grade/service rules run.
TEST_F(LeiauteCadProd, ProdutoPendenteSoAjustaLocalizacao)
{
    parametro(u"UPDATE PARACAD SET USARDESCMAXPROD = 'N'"_s);
    topico().PAjustaExibicao(true);
    EXPECT_TRUE(visao->Visivel(u"LDescMax"_s));
    EXPECT_TRUE(visao->Visivel(u"lblLocalizacao"_s));
    EXPECT_TRUE(rotinas.chamadas.isEmpty());
}

// The exit ST columns of the five rows after the MVA and base-reduction
// columns, hidden while NF-e is in use, or in their place with those
// columns hidden and zeroed; the "Calculado" labels only with the MVA
// columns and without NF-e.
TEST_F(LeiauteCadProd, ColunasDaSTNaSaida)
{
    struct Caso {
        const char* mva;
        bool usaNFe;
        int esquerdas[4];
        bool colunasVisiveis;
        bool mvaVisivel;
        bool calculadoVisivel;
    };
    const Caso casos[] = {{"N", false, {136, 192, 250, 308}, true, false, false},
                          {"S", false, {404, 460, 518, 576}, true, true, true},
                          {"S", true, {404, 460, 518, 576}, false, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mva) + (c.usaNFe ? " NF-e" : ""));
        parametro(u"UPDATE PARAFAT SET USARMVACADPRODREDUCAOBASE = '%1'"_s.arg(QLatin1String(c.mva)));
        estado.UsaNFe = c.usaNFe;
        topico();
        for (const TLinhaSTCadProd& l : LinhasSTCadProd())
            visao->DefinirTexto(l.Mva, u"40"_s);
        leiaute->PAjustaExibicao(false);
        for (const TLinhaSTCadProd& l : LinhasSTCadProd()) {
            SCOPED_TRACE(l.Caixa.toStdString());
            const QString colunas[] = {l.RotuloBase, l.Base, l.RotuloIcms, l.Icms};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(visao->posicoes.value(colunas[i]), c.esquerdas[i]) << colunas[i].toStdString();
                EXPECT_EQ(visao->Visivel(colunas[i]), c.colunasVisiveis) << colunas[i].toStdString();
            }
            EXPECT_EQ(visao->Visivel(l.Mva), c.mvaVisivel);
            EXPECT_EQ(visao->Visivel(l.RotuloReducao), c.mvaVisivel);
            EXPECT_EQ(visao->Texto(l.Mva), c.mvaVisivel ? u"40"_s : u"0"_s);
        }
        EXPECT_EQ(visao->Visivel(u"CalculadoR00"_s), c.calculadoVisivel);
        EXPECT_EQ(visao->Visivel(u"CalculadoR41"_s), c.calculadoVisivel);
    }
}

// Bold captions: the fixed mandatory fields always; the register's own
// mandatory fields of screen "PRODUTO" only (another screen's rule or a
// rule marked 0 leaves them plain); the cost unless a zero cost is
// accepted; each sale price whose setting is "0".
TEST_F(LeiauteCadProd, CaptionsObrigatoriasEmNegrito)
{
    banco.executar(u"DELETE FROM CAMPOSOBRIGATORIOS"_s);
    const auto regra = [&](int Id, const char* Rotina, const char* Campo, int Obrigatorio) {
        banco.executar(u"INSERT INTO CAMPOSOBRIGATORIOS (ID, ROTINA, CAMPO, OBRIGATORIO) VALUES (%1, '%2', '%3', %4)"_s
                           .arg(Id)
                           .arg(QLatin1String(Rotina), QLatin1String(Campo))
                           .arg(Obrigatorio));
    };
    regra(1, "PRODUTO", "GRUPO", 1);
    regra(2, "PRODUTO", "FAMILIA", 0);
    regra(3, "CLIENTE", "REFERENCIA", 1);
    regra(4, "PRODUTO", "PRINCIPALFORNECEDOR", 1);
    parametro(u"UPDATE PARAFAT SET ACEITACUSTOZERO = 'N', PRECOPRODUTO1 = '0', PRECOPRODUTO2 = '1', "
              u"PRECOPRODUTO3 = '0', PRECOPRODUTO4 = NULL"_s);
    topico();
    visao->DefinirNegrito(u"lblPreco2"_s, true);
    leiaute->PCamposObrigatoriosNegrito();
    EXPECT_THAT(QStringList(visao->negritos.begin(), visao->negritos.end()),
                ::testing::UnorderedElementsAre(u"lblIndProducao"_s, u"lblTipoProd"_s, u"lblDescricao"_s,
                                                u"lblUnidadeEnt"_s, u"lblUnidadeSaida"_s, u"lblClasFis"_s,
                                                u"lblCodTribut00"_s, u"lblGrupo"_s, u"lblPrincipalFornecedor"_s,
                                                u"lblPrecoCusto"_s, u"lblPreco"_s, u"lblPreco3"_s));

    parametro(u"UPDATE PARAFAT SET ACEITACUSTOZERO = 'S'"_s);
    leiaute->PCamposObrigatoriosNegrito();
    EXPECT_FALSE(visao->negritos.contains(u"lblPrecoCusto"_s));
}

// The location controls by the location scheme in use.
TEST_F(LeiauteCadProd, LocalizacaoPeloEsquemaEmUso)
{
    struct Caso {
        int multiplas;
        int estoqueLocal;
        bool porLocal;
        bool localizacao;
        bool multiplasVisivel;
    };
    for (const Caso& c :
         {Caso{0, 0, false, true, false}, Caso{0, 1, true, false, false}, Caso{1, 1, false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.multiplas) + " " + std::to_string(c.estoqueLocal));
        parametro(u"UPDATE PARATLM SET MULTIPLASLOCALIZACOESPRODUTO = %1, CONTESTOQUELOCAL = %2"_s.arg(c.multiplas)
                      .arg(c.estoqueLocal));
        topico();
        visao->Mostrar(u"btnMultiplasLocalizacoes"_s, false);
        leiaute->PVisibilidadeLocalizacao();
        EXPECT_EQ(visao->Visivel(u"CodLocal"_s), c.porLocal);
        EXPECT_EQ(visao->Visivel(u"MostraLocal"_s), c.porLocal);
        EXPECT_EQ(visao->Visivel(u"CodLocalizacao"_s), c.localizacao);
        EXPECT_EQ(visao->Visivel(u"lblLocalizacao"_s), !c.multiplasVisivel);
        EXPECT_EQ(visao->Visivel(u"btnMultiplasLocalizacoes"_s), c.multiplasVisivel);
        EXPECT_TRUE(visao->Visivel(u"CodFamilia"_s));
    }
}

// The benefit-code button: only with NF-e or NFC-e, never for a branch of
// the Simples regime code "1" (except an "ES" branch of regime "R"), and
// then where the branch's state requires benefit codes.
TEST_F(LeiauteCadProd, BotaoDoCodigoDeBeneficio)
{
    struct Caso {
        const char* estado;
        const char* regime;
        const char* ambiente;
        const char* crt;
        const char* estados;
        bool aplica;
    };
    const Caso casos[] = {{"SP", "N", "", "3", "PR,SP", false},   {"SP", "N", "2", "3", "PR,SP", true},
                          {"SP", "N", "2", "3", "PR", false},     {"SP", "N", "2", "1", "SP", false},
                          {"ES", "R", "2", "1", "ES", true},      {"ES", "N", "2", "1", "ES", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.estado) + c.regime + c.ambiente + c.crt + " " + c.estados);
        banco.executar(u"UPDATE FILIAIS SET ESTADO = '%1', REGIMETRIBUTARIO = '%2' WHERE CODEMPRESA = '01'"_s.arg(
            QLatin1String(c.estado), QLatin1String(c.regime)));
        banco.executar(u"UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, CODREGTRIBUT) "
                       u"VALUES ('01', %1, '%2') MATCHING (CODEMPRESA)"_s.arg(*c.ambiente ? u"'2'"_s : u"NULL"_s, QLatin1String(c.crt)));
        parametro(u"UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('UF_OBRIGA_CBENEF', 'S', "
                  u"'%1') MATCHING (ID_DESCRICAO)"_s.arg(QLatin1String(c.estados)));
        TSessao::destruirInstancia();
        TSessao::get()->DefineFilial(u"01"_s);
        EXPECT_EQ(topico().FMostraCodigoBeneficio(), c.aplica);
    }
}

// The multiples at creation by the budget, point-of-sale and DAV settings;
// a search brings them back except for the DAV-only case.
TEST_F(LeiauteCadProd, MultiplosNaCriacaoEDepoisDaPesquisa)
{
    banco.executar(u"UPDATE OR INSERT INTO PARAMDAV (CODEMPRESA, VALIDAMULTIPLO) VALUES ('01', 'S') "
                   u"MATCHING (CODEMPRESA)"_s);
    struct Caso {
        const char* orcamento;
        const char* pdv;
        int utilizaDav;
        bool criacao;
        bool pesquisa;
    };
    const Caso casos[] = {{"N", "N", 0, false, false},
                          {"A", "N", 0, true, true},
                          {"B", "N", 0, true, true},
                          {"N", "S", 0, true, true},
                          {"N", "N", 1, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.orcamento) + c.pdv + std::to_string(c.utilizaDav));
        banco.executar(u"UPDATE PARATLM SET VALIDAMULTIPLOSORC = '%1'"_s.arg(QLatin1String(c.orcamento)));
        banco.executar(u"UPDATE PARAPDV SET VALIDARMULTIPLOS = '%1'"_s.arg(QLatin1String(c.pdv)));
        parametro(u"UPDATE OR INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                  u"VALUES ('01', 'UTILIZADAV', 'I', %1) MATCHING (ID_CODEMPRESA, ID_DESCRICAO)"_s.arg(c.utilizaDav));
        topico().PAjustaCriacao();
        for (const char* m : {"LblMultiplo", "Multiplo", "LblUnidMultiplo", "UnidMultiplo"})
            EXPECT_EQ(visao->Visivel(QLatin1String(m)), c.criacao) << m;
        leiaute->PCamposNaoVisiveis();
        leiaute->PCamposVisiveis();
        EXPECT_EQ(visao->Visivel(u"Multiplo"_s), c.pesquisa);
        EXPECT_EQ(visao->Visivel(u"UnidMultiplo"_s), c.pesquisa);
    }
}

// Prices by markup: the margin captions read markup, the prices topic is
// told and the markup button shows; "Lucro" captions otherwise.
TEST_F(LeiauteCadProd, RotulosDeMarkupNaCriacao)
{
    parametro(u"UPDATE PARAFAT SET CALCULAPRECOMARKUP = 1"_s);
    topico().PAjustaCriacao();
    EXPECT_EQ(visao->Texto(u"lblLucro"_s), u"Markup %"_s);
    EXPECT_EQ(visao->Texto(u"lblLucro4"_s), u"Markup4   %"_s);
    EXPECT_TRUE(visao->Visivel(u"btnMarkup"_s));
    EXPECT_TRUE(rotinas.chamadas.contains(u"PAtivaPrecoPorMarkup"_s));

    leiaute->PRotulosMarkup(false);
    EXPECT_EQ(visao->Texto(u"lblLucro"_s), u"Lucro %"_s);
    EXPECT_EQ(visao->Texto(u"lblLucro2"_s), u"Lucro2   %"_s);

    parametro(u"UPDATE PARAFAT SET CALCULAPRECOMARKUP = 0"_s);
    rotinas.chamadas.clear();
    topico().PAjustaCriacao();
    EXPECT_FALSE(visao->Visivel(u"btnMarkup"_s));
    EXPECT_FALSE(rotinas.chamadas.contains(u"PAtivaPrecoPorMarkup"_s));
}

// The rounding indicator of MovantaECF.Ini beside the program shows its
// field; without the key the field stays hidden, after a search too.
TEST_F(LeiauteCadProd, IndicadorDeArredondamentoDoIni)
{
    topico().PLeIndicadorArredondamento();
    EXPECT_EQ(leiaute->IndicadorArredondamento(), QString());
    EXPECT_FALSE(visao->Visivel(u"IAT"_s));
    leiaute->PCamposVisiveis();
    EXPECT_FALSE(visao->Visivel(u"IAT"_s));

    banco.pasta().escrever(u"MovantaECF.Ini"_s, u"[LOCALCONFIG]\nTRUNCARRED=T\n"_s);
    leiaute->PLeIndicadorArredondamento();
    EXPECT_EQ(leiaute->IndicadorArredondamento(), u"T"_s);
    EXPECT_TRUE(visao->Visivel(u"IAT"_s));
    EXPECT_TRUE(visao->Visivel(u"LblIAT"_s));
}

// ICMS by region: the state follows the setting exactly, the region
// controls follow it, and the other-taxations button only while editing.
TEST_F(LeiauteCadProd, IcmsPorRegiaoNaExibicao)
{
    struct Caso {
        const char* valor;
        const char* modo;
        bool regiao;
        bool outras;
    };
    for (const Caso& c : {Caso{"S", "I", true, true}, Caso{"S", "C", true, false}, Caso{"s", "A", false, false}}) {
        SCOPED_TRACE(std::string(c.valor) + c.modo);
        parametro(u"UPDATE PARACAD SET ICMSPORREGIAO = '%1'"_s.arg(QLatin1String(c.valor)));
        estado.Opcao = QLatin1String(c.modo);
        topico();
        visao->Habilitar(u"BtOutrasTribut"_s, false);
        leiaute->PAjustaExibicao(false);
        EXPECT_EQ(estado.UsaIcmsPorRegiao, c.regiao);
        EXPECT_EQ(visao->Habilitado(u"AliqICMSReg01"_s), c.regiao);
        EXPECT_EQ(visao->Habilitado(u"PercMVASTSaidaPfFora"_s), c.regiao);
        EXPECT_EQ(visao->Habilitado(u"BtOutrasTribut"_s), c.outras);
    }
}

}  // namespace teste_registers_products_leiaute_cad_prod_test
