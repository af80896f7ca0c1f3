// The enabling of the product register's fields on a fresh database,
// through the fake screen: the controls the main parameters open in modes
// "I" and "A", the typed code, the deactivation right, the technical-sheet
// case, movements, the PIS/COFINS and exit ST boxes, the promotion, the
// IPI by tax profiles, the ANP fields and the lock of idle and consultation.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "params/parametros_bo.h"
#include "registers/products/habilitacao_cad_prod.h"
#include "registers/products/leiaute_cad_prod.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace teste_registers_products_habilitacao_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString kMensagemFichaTecnica = u"Esse produto está incluído numa ficha técnica. Não será possível "
                                      u"alterar seu tipo e modificar a sua forma de tratar lotes e séries."_s;

class RotinasLeiauteParaHabilitacao : public IRotinasLeiauteCadProd {
public:
    void HabilitaCamposMVA() override {}
    bool FUsaSTNaSaidaPorUF() override { return false; }
    void PAtivaPrecoPorMarkup() override {}
    bool UtilizaECom() override { return false; }
    int FPadraoNFSe() override { return 0; }
    void PCarregaMarcas() override {}
    void PCarregaMateriaisEmbalagem() override {}
};

class RotinasHabilitacaoFalsas : public IRotinasHabilitacaoCadProd {
public:
    bool FProdutoEmFichaTecnica() override
    {
        if (falhaFicha)
            throw Exception(u"Houve um erro ao verificar se o produto selecionado está em alguma ficha técnica.\r"_s);
        return fichaTecnica;
    }
    bool FPossuiMovimentacao() override { return movimentado; }
    bool FPermiteAlterarPreco(int Preco) override { return Preco == 5 && alteraCusto; }
    QString FNivelAcesso() override { return nivel; }
    bool FTemGradeSelecionada() override { return gradeSelecionada; }
    bool FPerfisImpostoAbertosSemLinha() override { return semPerfil; }
    void PAbreListaProdutoANP() override { chamadas << u"PAbreListaProdutoANP"_s; }
    void PAbreListaTipoServico(bool Abre) override
    {
        chamadas << (Abre ? u"PAbreListaTipoServico(true)"_s : u"PAbreListaTipoServico(false)"_s);
    }

    bool fichaTecnica = false;
    bool falhaFicha = false;
    bool movimentado = false;
    bool alteraCusto = true;
    QString nivel = u"2"_s;
    bool gradeSelecionada = false;
    bool semPerfil = true;
    QStringList chamadas;
};

class HabilitacaoCadProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(u"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, REGIMETRIBUTARIO) "
                       u"VALUES ('01', 'LOJA', 'SP', 'N') MATCHING (CODEMPRESA)"_s);
        parametros = std::make_unique<ConexaoDosParametros>();
        usuario(u"ADMIN"_s);
    }
    void TearDown() override
    {
        TMotivoDesoneracaoController::destruirInstancia();
        TParceiroTributarioBO::destruirInstancia();
        TSessao::destruirInstancia();
        parametros.reset();
    }

    void usuario(const QString& Nome)
    {
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().UsuarioLogado = Nome;
        TSessao::destruirInstancia();
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(Nome);
    }
    // A parameter changed in the database, read afresh from then on.
    void parametro(const QString& Sql)
    {
        banco.executar(Sql);
        TParametrosBO::destruirInstancia();
    }
    // A fresh screen in the mode given, all fields locked first as the
    // register leaves them before an edit.
    THabilitacaoCadProd& topico(const char* Modo)
    {
        visao = std::make_unique<VisaoCadProdFalsa>();
        estado.Opcao = QLatin1String(Modo);
        ctx = std::make_unique<TContextoCadProd>(TContextoCadProd{*visao, estado, conexao()});
        leiaute = std::make_unique<TLeiauteCadProd>(*ctx, rotinasLeiaute);
        habilitacao = std::make_unique<THabilitacaoCadProd>(*ctx, *leiaute, rotinas);
        habilitacao->PCamposNaoEnabled();
        return *habilitacao;
    }
    static TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }

    std::unique_ptr<ConexaoDosParametros> parametros;
    DialogosRoteirizados dialogos;
    TEstadoCadProd estado;
    RotinasLeiauteParaHabilitacao rotinasLeiaute;
    RotinasHabilitacaoFalsas rotinas;
    std::unique_ptr<VisaoCadProdFalsa> visao;
    std::unique_ptr<TContextoCadProd> ctx;
    std::unique_ptr<TLeiauteCadProd> leiaute;
    std::unique_ptr<THabilitacaoCadProd> habilitacao;
};

}  // namespace

// What the main parameters open when an inclusion or an alteration
// starts: each case sets one parameter and reads one control.
TEST_F(HabilitacaoCadProd, ParametrosPrincipaisNosModosIeA)
{
    struct Caso {
        const char* sql;
        const char* controle;
        bool habilitado;
    };
    const Caso casos[] = {
        {"UPDATE PARAFAT SET CONTROLESERIE = 'S'", "chkControleSerie", true},
        {"UPDATE PARAFAT SET CONTROLESERIE = 'N'", "chkControleSerie", false},
        {"UPDATE PARAFAT SET CONTROLELOTE = 'S'", "chkControleLote", true},
        {"UPDATE PARAFAT SET CONTROLELOTE = NULL", "chkControleLote", false},
        {"UPDATE PARAFAT SET CONTROLERECEITUARIO = 'S'", "chkControleReceituario", true},
        {"UPDATE PARAFAT SET CONTROLERECEITUARIO = 's'", "chkControleReceituario", false},
        {"UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = 'S'", "Fracionado", true},
        {"UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = 'N'", "Fracionado", false},
        {"UPDATE PARAFAT SET CONTROLEGRADE = 'S'", "Grade", true},
        {"UPDATE PARAFAT SET CONTROLEGRADE = 'N'", "Grade", false},
        {"UPDATE PARAFAT SET FORMULAPV = NULL", "Sugestao", true},
        {"UPDATE PARAFAT SET FORMULAPV = '[PRECOCUSTO]*2'", "Sugestao", false},
        {"UPDATE PARACAD SET CODMOEDADOLAR = '02'", "PrecoDolar", true},
        {"UPDATE PARACAD SET CODMOEDADOLAR = '01'", "PrecoDolar", false},
        {"UPDATE PARACAD SET SUBSTRIBSAIDA = 'S'", "SubsTribSaida", true},
        {"UPDATE PARACAD SET SUBSTRIBSAIDA = 'N'", "SubsTribSaida", false},
        {"UPDATE PARACAD SET SUBSTRIBSAIDA = 'N'", "CbxCalcularSTnaSaida", false},
        {"UPDATE PARANF SET PERMITEPRODBASEISSQN = 'S'", "AliqISS", true},
        {"UPDATE PARANF SET PERMITEPRODBASEISSQN = 'N'", "AliqISS", false},
        {"UPDATE PARANF SET PERMITEPRODBASEISSQN = 'S'", "CodTipoServico", true},
        {"UPDATE PARANF SET PERMITEPRODBASEISSQN = 'N'", "BtAtividadeNFSe", false},
    };
    for (const char* modo : {"I", "A"}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(modo) + " " + c.sql);
            parametro(QLatin1String(c.sql));
            topico(modo);
            visao->DefinirTexto(u"TipoProd"_s, u"P"_s);
            visao->DefinirTexto(u"AliqISS"_s, u"5"_s);
            habilitacao->PCamposEnabled();
            EXPECT_EQ(visao->Habilitado(QLatin1String(c.controle)), c.habilitado);
            EXPECT_TRUE(visao->Habilitado(u"Descricao"_s));
        }
    }
    // The ISS rate of a product that is no service is emptied as well.
    EXPECT_EQ(visao->Texto(u"AliqISS"_s), QString());
}

// ICMS by region opens the regions' fields, the other-taxations button and
// the regions' ST boxes of an exit ST.
TEST_F(HabilitacaoCadProd, IcmsPorRegiaoAbreAsRegioes)
{
    parametro(u"UPDATE PARACAD SET SUBSTRIBSAIDA = 'S', ICMSPORREGIAO = 'S'"_s);
    for (bool regiao : {true, false}) {
        SCOPED_TRACE(regiao);
        estado.UsaIcmsPorRegiao = regiao;
        topico("A").PCamposEnabled();
        for (const char* c : {"AliqICMSReg01", "MostraMensagemDiversos", "ChbPR", "PercIcmMargemLucro",
                              "BtOutrasTribut"})
            EXPECT_EQ(visao->Habilitado(QLatin1String(c)), regiao) << c;
        EXPECT_TRUE(visao->Habilitado(u"AliqICMSReg00"_s));
        EXPECT_TRUE(visao->Habilitado(u"SubsTribSaidaPFFora"_s));
    }
}

// The code is typed only in an inclusion with typed codes; an alteration
// never opens the stored product's key.
TEST_F(HabilitacaoCadProd, CodigoDigitadoSoNaInclusao)
{
    struct Caso {
        int modoCodigo;
        const char* modo;
        bool habilitado;
    };
    for (const Caso& c : {Caso{2, "I", true}, Caso{2, "A", false}, Caso{1, "I", false}, Caso{0, "I", false}}) {
        SCOPED_TRACE(std::to_string(c.modoCodigo) + c.modo);
        estado.ModoCodigoProduto = c.modoCodigo;
        topico(c.modo).PCamposEnabled();
        EXPECT_EQ(visao->Habilitado(u"CodProd"_s), c.habilitado);
    }
}

// Deactivating is for the administrators and for users with level "3".
TEST_F(HabilitacaoCadProd, DesativarPeloNivelDoUsuario)
{
    struct Caso {
        const char* usuario;
        const char* nivel;
        bool habilitado;
    };
    for (const Caso& c : {Caso{"MESTRE", "1", true}, Caso{"JOAO", "2", false}, Caso{"JOAO", "3", true}}) {
        SCOPED_TRACE(std::string(c.usuario) + " " + c.nivel);
        banco.executar(u"UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME, CODEMPRESA, ATIVO) "
                       u"VALUES ('%1', '%1', '01', 'S') MATCHING (USUARIO)"_s.arg(QLatin1String(c.usuario)));
        usuario(QLatin1String(c.usuario));
        rotinas.nivel = QLatin1String(c.nivel);
        topico("A").PCamposEnabled();
        EXPECT_EQ(visao->Habilitado(u"Desativado"_s), c.habilitado);
    }
}

// An alteration of a product used in a technical sheet tells so each time
// and keeps its type, lots and serials closed; an inclusion does not; a
// failure of the test reaches the caller with the fields still locked.
TEST_F(HabilitacaoCadProd, ProdutoEmFichaTecnica)
{
    parametro(u"UPDATE PARAFAT SET CONTROLESERIE = 'S', CONTROLELOTE = 'S'"_s);
    rotinas.fichaTecnica = true;
    topico("A").PCamposEnabled();
    habilitacao->PCamposEnabled();
    EXPECT_THAT(dialogos.textos(), ElementsAre(kMensagemFichaTecnica, kMensagemFichaTecnica));
    for (const char* c : {"lblTipoProd", "TipoProduto", "MostraTipoProduto", "chkControleLote", "chkControleSerie"})
        EXPECT_FALSE(visao->Habilitado(QLatin1String(c))) << c;
    for (const char* c : {"Descricao", "TipoProd", "UnidadeEnt", "PrecoCusto"})
        EXPECT_TRUE(visao->Habilitado(QLatin1String(c))) << c;

    dialogos.limpar();
    topico("I").PCamposEnabled();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_TRUE(visao->Habilitado(u"TipoProduto"_s));
    EXPECT_TRUE(visao->Habilitado(u"chkControleLote"_s));

    rotinas.falhaFicha = true;
    topico("A");
    EXPECT_THROW(habilitacao->PCamposEnabled(), Exception);
    EXPECT_FALSE(visao->Habilitado(u"Descricao"_s));
    EXPECT_TRUE(visao->Visivel(u"BtIncluirFoto"_s));
}

// The product's own state: movements keep the units, a service keeps the
// write-off product closed (its button stays open), the group opens the
// subgroup, the grade button needs a grade kind.
TEST_F(HabilitacaoCadProd, EstadoDoProduto)
{
    parametro(u"UPDATE PARAFAT SET CONTROLEGRADE = 'S'"_s);
    rotinas.movimentado = true;
    rotinas.gradeSelecionada = true;
    topico("A");
    visao->DefinirTexto(u"TipoProd"_s, u"S"_s);
    visao->DefinirTexto(u"CodGrupo"_s, u"001"_s);
    habilitacao->PCamposEnabled();
    for (const char* c : {"UnidadeEnt", "UnidadeSaida", "Label21", "CodProdBaixa", "MostraProdutoBaixa"})
        EXPECT_FALSE(visao->Habilitado(QLatin1String(c))) << c;
    for (const char* c : {"btProdBaixa", "CodSubGrupo", "MostraSubGrupo", "btGrade", "AliqISS", "BtAtividadeNFSe"})
        EXPECT_TRUE(visao->Habilitado(QLatin1String(c))) << c;

    rotinas.movimentado = false;
    rotinas.gradeSelecionada = false;
    topico("A").PCamposEnabled();
    EXPECT_TRUE(visao->Habilitado(u"UnidadeEnt"_s));
    EXPECT_FALSE(visao->Habilitado(u"CodSubGrupo"_s));
    EXPECT_FALSE(visao->Habilitado(u"btGrade"_s));
}

// A ticked PIS/COFINS ST box keeps its CST and rate closed; the exit ST
// base and ICMS stay closed while the MVA edit shows, even ticked.
TEST_F(HabilitacaoCadProd, CaixasDePisCofinsEDaSTNaSaida)
{
    parametro(u"UPDATE PARACAD SET SUBSTRIBSAIDA = 'S'"_s);
    struct Caso {
        bool mvaVisivel;
        bool baseHabilitada;
    };
    for (const Caso& c : {Caso{true, false}, Caso{false, true}}) {
        SCOPED_TRACE(c.mvaVisivel);
        topico("I");
        visao->DefinirTexto(u"ckPisSt"_s, u"S"_s);
        visao->DefinirTexto(u"ckCofinsStEnt"_s, u"S"_s);
        visao->DefinirTexto(u"SubsTribSaida"_s, u"S"_s);
        visao->Mostrar(u"PercMVASTSaida"_s, c.mvaVisivel);
        habilitacao->PCamposEnabled();
        for (const char* f : {"CstPis", "AliqPis", "CstCofinsEnt", "AliqCofinsEnt"})
            EXPECT_FALSE(visao->Habilitado(QLatin1String(f))) << f;
        for (const char* f : {"CstCofins", "AliqCofins", "CstPisEnt", "AliqPisEnt"})
            EXPECT_TRUE(visao->Habilitado(QLatin1String(f))) << f;
        for (const char* f : {"PercBaseSubsTribSaida", "PercICMSSubsTribSaida", "LblSubTribReg", "LblICMSTribReg"})
            EXPECT_EQ(visao->Habilitado(QLatin1String(f)), c.baseHabilitada) << f;
        EXPECT_TRUE(visao->Habilitado(u"PercMVASTSaida"_s));
        EXPECT_TRUE(visao->Habilitado(u"PercBaseRedStSaida"_s));
    }
    // An unticked box keeps the whole row closed.
    topico("I").PCamposEnabled();
    EXPECT_FALSE(visao->Habilitado(u"PercMVASTSaida"_s));
    EXPECT_FALSE(visao->Habilitado(u"PercBaseSubsTribSaida"_s));
}

// Without a promotion start the end date and price are reset and closed.
TEST_F(HabilitacaoCadProd, PromocaoPelaDataInicial)
{
    struct Caso {
        const char* inicio;
        bool aberta;
    };
    for (const Caso& c : {Caso{"  /  /    ", false}, Caso{"", false}, Caso{"01/02/2027", true}}) {
        SCOPED_TRACE(c.inicio);
        topico("A");
        visao->DefinirTexto(u"DataIniPromocao"_s, QLatin1String(c.inicio));
        visao->DefinirTexto(u"DataFimPromocao"_s, u"28/02/2027"_s);
        visao->DefinirTexto(u"PrecoPromocional"_s, u"9,90"_s);
        habilitacao->PCamposEnabled();
        EXPECT_EQ(visao->Habilitado(u"DataFimPromocao"_s), c.aberta);
        EXPECT_EQ(visao->Habilitado(u"PrecoPromocional"_s), c.aberta);
        EXPECT_EQ(visao->Texto(u"DataFimPromocao"_s), c.aberta ? u"28/02/2027"_s : QString());
        EXPECT_EQ(visao->Texto(u"PrecoPromocional"_s), c.aberta ? u"9,90"_s : u"0"_s);
    }
}

// The IPI fields open only for a product without tax profiles, with
// profiles not mandatory.
TEST_F(HabilitacaoCadProd, IpiPelosPerfisDeImposto)
{
    struct Caso {
        bool obrigatorio;
        bool semPerfil;
        bool habilitado;
    };
    for (const Caso& c : {Caso{false, true, true}, Caso{false, false, false}, Caso{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.obrigatorio) + std::to_string(c.semPerfil));
        banco.executar(u"DELETE FROM PERFILIMPOSTO_CONFIG"_s);
        parametro(u"INSERT INTO PERFILIMPOSTO_CONFIG (OBRIGAPERFILIMPOSTO) VALUES (%1)"_s.arg(c.obrigatorio ? 1 : 0));
        rotinas.semPerfil = c.semPerfil;
        topico("A").PCamposEnabled();
        EXPECT_EQ(visao->Habilitado(u"AliqIPI"_s), c.habilitado);
        EXPECT_EQ(visao->Habilitado(u"ValorIPI"_s), c.habilitado);
    }
}

// The ANP fields open while the pharmaceutical list is not in use, the
// biodiesel index with them; an alteration without a code clears the code.
TEST_F(HabilitacaoCadProd, CamposAnpEBiodiesel)
{
    struct Caso {
        const char* modo;
        const char* codigo;
        int lista;
        bool habilitado;
        const char* anp;
    };
    const Caso casos[] = {{"I", "", 0, true, "210203001"},
                          {"I", "", 1, false, "210203001"},
                          {"A", "000123", 0, true, "210203001"},
                          {"A", "", 0, false, ""},
                          {"C", "000123", 0, false, "210203001"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + c.codigo + std::to_string(c.lista));
        topico(c.modo);
        visao->DefinirTexto(u"CodProd"_s, QLatin1String(c.codigo));
        visao->DefinirTexto(u"EdCodAnp"_s, u"210203001"_s);
        visao->DefinirIndice(u"rgTipoLista"_s, c.lista);
        habilitacao->PHabilitaCamposANP();
        EXPECT_EQ(visao->Habilitado(u"EdCodAnp"_s), c.habilitado);
        EXPECT_EQ(visao->Habilitado(u"edtpBio"_s), c.habilitado);
        EXPECT_EQ(visao->Habilitado(u"lblpbio"_s), c.habilitado);
        EXPECT_EQ(visao->Texto(u"EdCodAnp"_s), QLatin1String(c.anp));
    }
}

// The lock of idle, consultation and display: the reservations by the
// blocked quantity, the stock per branch by a code on screen, the
// observation scrollable but not writable, the service activity button
// left for consulting; editing makes the observation writable again.
TEST_F(HabilitacaoCadProd, TravaDaConsulta)
{
    parametro(u"UPDATE PARANF SET PERMITEPRODBASEISSQN = 'N'"_s);
    struct Caso {
        const char* modo;
        const char* codigo;
        const char* bloqueada;
        bool reservas;
        bool estoqueFiliais;
    };
    const Caso casos[] = {{"C", "000123", "2,5", true, true},
                          {"P", "000123", "0", false, true},
                          {"C", "", "2,5", false, false},
                          {"", "000123", "2,5", false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + c.codigo + c.bloqueada);
        visao = std::make_unique<VisaoCadProdFalsa>();
        estado.Opcao = QLatin1String(c.modo);
        ctx = std::make_unique<TContextoCadProd>(TContextoCadProd{*visao, estado, conexao()});
        leiaute = std::make_unique<TLeiauteCadProd>(*ctx, rotinasLeiaute);
        habilitacao = std::make_unique<THabilitacaoCadProd>(*ctx, *leiaute, rotinas);
        visao->DefinirTexto(u"CodProd"_s, QLatin1String(c.codigo));
        visao->DefinirTexto(u"QuantBloqueada"_s, QLatin1String(c.bloqueada));
        visao->DefinirTexto(u"TipoProd"_s, u"S"_s);
        habilitacao->PCamposNaoEnabled();
        EXPECT_EQ(visao->Habilitado(u"BtReservasProduto"_s), c.reservas);
        EXPECT_EQ(visao->Habilitado(u"BtEstoquePorFilial"_s), c.estoqueFiliais);
        EXPECT_EQ(visao->Habilitado(u"btnMultiplasLocalizacoes"_s), c.estoqueFiliais);
        EXPECT_TRUE(visao->Habilitado(u"BtAtividadeNFSe"_s));
        EXPECT_EQ(visao->Habilitado(u"CodTipoServico"_s), *c.modo == 0);
        EXPECT_TRUE(visao->Habilitado(u"Observacao"_s));
        EXPECT_TRUE(visao->somenteLeitura.contains(u"Observacao"_s));
        for (const char* f : {"Descricao", "PrecoCusto", "AliqICMSReg00", "OutrosFornecedores", "Grade"})
            EXPECT_FALSE(visao->Habilitado(QLatin1String(f))) << f;
        EXPECT_FALSE(visao->Visivel(u"BtIncluirFoto"_s));
    }

    topico("A").PCamposEnabled();
    EXPECT_FALSE(visao->somenteLeitura.contains(u"Observacao"_s));
    EXPECT_TRUE(visao->Visivel(u"BtIncluirFoto"_s));

    // The other suppliers' key, open on its own page, stays open there.
    estado.Opcao = u"C"_s;
    visao->MostrarAba(u"Precos"_s);
    habilitacao->PCamposNaoEnabled();
    EXPECT_TRUE(visao->Habilitado(u"OutrosFornecedores"_s));
    EXPECT_FALSE(visao->Habilitado(u"PrecoCusto"_s));
}

}  // namespace teste_registers_products_habilitacao_cad_prod_test
