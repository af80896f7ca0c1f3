#include "access/login/finalizacao_login.h"
#include "access/login/atualizacao_arquivos_fiscais.h"

#include "access/login/aviso_codigo_beneficio.h"
#include "access/cadastro_usuarios/item_menu_teste.h"
#include "access/login/janela_principal.h"
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/conexao/db_movanta.h"
#include "core/funcoes/relogio.h"
#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/sessao/versao_sistema_model_controller.h"
#include "core/log/log_arquivo.h"
#include "core/rede/relatorios_fabricante.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/texto/md5.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace teste_access_login_finalizacao_login_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class JanelaTeste : public IJanelaPrincipal {
public:
    QString Caption() const override { return caption; }
    void SetCaption(const QString& Valor) override { caption = Valor; }
    void HabilitarTrocaUsuario(bool) override {}
    void AoAtivarAposLogin() override {}
    IItemMenuAcesso* MenuRaiz() override { return raiz; }
    void EncerrarSistema() override {}

    QString caption = QStringLiteral("Movanta - Gestão Comercial");
    IItemMenuAcesso* raiz = nullptr;
};

class FinalizacaoLogin : public TesteComBanco {
protected:
    ConexaoDosParametros conexaoDosParametros;

    void SetUp() override
    {
        TSessao::destruirInstancia();
        TParametrosBO::destruirInstancia();
        relogio::fixar(QDateTime(QDate(2025, 3, 10), QTime(14, 30)));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA CENTRO', ESTADO = 'SC', "
                                      "CGC = '12345678000195', ENDERECO = 'RUA A', CODCIDADE = '4205', "
                                      "FILIALATIVA = 'S' WHERE CODEMPRESA = '01'"));
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, TEMPOOCIOSO) VALUES ('JOAO', 0)"));
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("10/03/2025");
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        ValoresLogin().Versao = QStringLiteral("3.2.1");
        conexao = TConexao::getInstancia()->GetConexao();
    }
    void TearDown() override
    {
        Registro<relatoriosFabricante::RelatorioIdBanco>::registrar({});
        Registro<relatoriosFabricante::RelatorioVersao>::registrar({});
        Registro<avisoCodigoBeneficio::Exibidor>::registrar({});
        Registro<TDatabase>::registrar(nullptr);
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
        LiberarLogArquivo();
        TabelaAcessos().Limpar();
    }

    void caixaAutomatico()
    {
        banco.executar(QStringLiteral("UPDATE PARACXA SET PERLANCAUT = 'S', DIASANTERIORES = 2, DIASPOSTERIORES = 5"));
        banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, FILIALATIVA) VALUES ('02', 'S')"));
        banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, FILIALATIVA) VALUES ('03', 'N')"));
        banco.executar(QStringLiteral("ALTER TABLE PARACAD ADD TIPODOCTOSF VARCHAR(1)"));
    }
    void saldoInicial()
    {
        banco.executar(QStringLiteral("INSERT INTO SALDOST (DATASALDO, CODEMPRESA, SALDOINICIAL, SALDO) "
                                      "VALUES ('01.03.2025', '01', 'S', 0)"));
    }
    QStringList periodos() const
    {
        QStringList r;
        for (const char* f : {"01", "02", "03"}) {
            const QVariant v = banco.valor(
                QStringLiteral("SELECT CODEMPRESA || ' ' || EXTRACT(DAY FROM DATAINI) || '/' || EXTRACT(MONTH FROM "
                               "DATAINI) || '-' || EXTRACT(DAY FROM DATAFIM) || '/' || EXTRACT(MONTH FROM DATAFIM) "
                               "FROM PERICXA WHERE CODEMPRESA = '%1'")
                    .arg(QLatin1String(f)));
            if (!v.isNull())
                r << v.toString();
        }
        return r;
    }

    DialogosRoteirizados dialogos;
    TSQLConnection* conexao = nullptr;
    JanelaTeste janela;
};

TEST_F(FinalizacaoLogin, PeriodoDoCaixaDeTodasAsFiliaisAtivas)
{
    caixaAutomatico();
    saldoInicial();
    TFinalizacaoLogin(conexao, &janela).PAtualizaPeriodoCaixa();
    EXPECT_THAT(periodos(), ElementsAre("01 8/3-15/3", "02 8/3-15/3"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // The next day's login moves the existing periods.
    ValoresLogin().DataMovimento = QStringLiteral("11/03/2025");
    TFinalizacaoLogin(conexao, &janela).PAtualizaPeriodoCaixa();
    EXPECT_THAT(periodos(), ElementsAre("01 9/3-16/3", "02 9/3-16/3"));
}

TEST_F(FinalizacaoLogin, DataAnteriorAoPeriodoNaoMudaNada)
{
    caixaAutomatico();
    saldoInicial();
    banco.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '20.03.2025', '25.03.2025')"));
    banco.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('02', '01.02.2025', '02.02.2025')"));
    TFinalizacaoLogin(conexao, &janela).PAtualizaPeriodoCaixa();
    EXPECT_THAT(periodos(), ElementsAre("01 20/3-25/3", "02 1/2-2/2"));
}

TEST_F(FinalizacaoLogin, SemSaldoInicialAvisaESegue)
{
    caixaAutomatico();
    TFinalizacaoLogin(conexao, &janela).PAtualizaPeriodoCaixa();
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem{
                    TipoMensagem::Alerta,
                    QStringLiteral("Atenção!!! O saldo de caixa desta filial não foi encontrado. Efetuar seu "
                                   "cadastramento."),
                    {}}));
    EXPECT_THAT(periodos(), ElementsAre("01 8/3-15/3", "02 8/3-15/3"));
}

TEST_F(FinalizacaoLogin, PeriodoManualNaoEscreve)
{
    saldoInicial();
    TFinalizacaoLogin(conexao, &janela).PAtualizaPeriodoCaixa();
    EXPECT_THAT(periodos(), IsEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(FinalizacaoLogin, FalhaDesfazTodoOPeriodoEAvisa)
{
    caixaAutomatico();
    saldoInicial();
    banco.executar(QStringLiteral("CREATE EXCEPTION E_PERIODO 'periodo recusado'"));
    banco.executar(QStringLiteral("CREATE TRIGGER T_PERIODO FOR PERICXA BEFORE INSERT AS BEGIN "
                                  "IF (NEW.CODEMPRESA = '02') THEN EXCEPTION E_PERIODO; END"));
    TFinalizacaoLogin(conexao, &janela).PAtualizaPeriodoCaixa();
    EXPECT_THAT(periodos(), IsEmpty());  // the branch 01 written first is rolled back too
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::Alerta);
    const QString texto = dialogos.mensagens()[0].texto;
    EXPECT_TRUE(texto.startsWith(QStringLiteral(
        "                           Atenção!!!\r\rNão foi possível atualizar o período de lançamento do caixa.\r"
        "Finalize e acesse novamente o sistema.\rSe esta mensagem persistir, avise o suporte\r")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("periodo recusado")));
    EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(FinalizacaoLogin, PrefixoDoCaptionNaoSeAcumula)
{
    TFinalizacaoLogin finalizacao(conexao, &janela);
    EXPECT_EQ(finalizacao.PFinalizaLogin(QStringLiteral("1234")), 0);
    EXPECT_EQ(janela.caption, QStringLiteral("1234-Movanta - Gestão Comercial"));
    EXPECT_EQ(ValoresLogin().CodCliente, QStringLiteral("1234"));
    EXPECT_EQ(finalizacao.PFinalizaLogin(QStringLiteral("98765432")), 0);
    EXPECT_EQ(janela.caption, QStringLiteral("98765432-Movanta - Gestão Comercial"));
    EXPECT_EQ(finalizacao.PFinalizaLogin(QStringLiteral("1234")), 0);
    EXPECT_EQ(janela.caption, QStringLiteral("1234-Movanta - Gestão Comercial"));
    EXPECT_EQ(TSessao::getInstancia()->RetornaCodigoCliente(), QStringLiteral("1234"));
    EXPECT_EQ(ValoresLogin().NomeFilial, QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(ValoresLogin().EstadoFilial, QStringLiteral("SC"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Without a window there is no caption to change.
    EXPECT_EQ(TFinalizacaoLogin(conexao, nullptr).PFinalizaLogin(QStringLiteral("55")), 0);
    EXPECT_EQ(ValoresLogin().CodCliente, QStringLiteral("55"));
}

TEST_F(FinalizacaoLogin, NiveisDeAcessoEMeuMenuNaJanela)
{
    ItemMenuTeste raiz{QStringLiteral("MainMenu1"), QString(), QString()};
    auto* cadastros = raiz.add(QStringLiteral("Cadastr"), QStringLiteral("&Cadastros"));
    auto* clientes = cadastros->add(QStringLiteral("CadClie"), QStringLiteral("&Clientes"), QStringLiteral("FCadClie"));
    auto* produtos = cadastros->add(QStringLiteral("CadProd"), QStringLiteral("&Produtos"), QStringLiteral("FCadProd"));
    janela.raiz = &raiz;
    banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) "
                                  "VALUES ('JOAO', 'KWF', 'CADCLIE', '2')"));
    banco.executar(QStringLiteral("INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO) "
                                  "VALUES ('JOAO', 'KWF', 'CADCLIE', 'Clientes')"));

    TFinalizacaoLogin finalizacao(conexao, &janela);
    finalizacao.PFinalizaLogin(QStringLiteral("1"));
    TabelaAcessos().Limpar();  // as the login does at every attempt
    finalizacao.PFinalizaLogin(QStringLiteral("1"));
    EXPECT_TRUE(clientes->habilitado);
    EXPECT_FALSE(produtos->habilitado);
    EXPECT_EQ(TSessao::getInstancia()->NivelAcesso(QStringLiteral("FCADCLIE")), 2);
    EXPECT_EQ(raiz.arvore(),
              QStringLiteral("M&eu Menu[Configuração,-,Clientes],&Cadastros[&Clientes,&Produtos]"));
}

TEST_F(FinalizacaoLogin, MinutosOciososDoUsuario)
{
    TFinalizacaoLogin finalizacao(conexao, &janela);
    banco.executar(QStringLiteral("UPDATE CADUSUA SET TEMPOOCIOSO = 15 WHERE USUARIO = 'JOAO'"));
    EXPECT_EQ(finalizacao.PFinalizaLogin(QStringLiteral("1")), 15);
    banco.executar(QStringLiteral("UPDATE CADUSUA SET TEMPOOCIOSO = NULL WHERE USUARIO = 'JOAO'"));
    EXPECT_EQ(finalizacao.PFinalizaLogin(QStringLiteral("1")), 0);
}

TEST_F(FinalizacaoLogin, FilialIncompletaAvisaUmaVez)
{
    banco.executar(QStringLiteral("UPDATE FILIAIS SET CGC = NULL, ENDERECO = '', CODCIDADE = NULL WHERE CODEMPRESA = '01'"));
    EXPECT_EQ(TFinalizacaoLogin(conexao, &janela).PFinalizaLogin(QStringLiteral("1")), 0);
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem{TipoMensagem::Informacao,
                                                           QStringLiteral("Atualize o cadastro da filial."),
                                                           {}}));
    EXPECT_EQ(janela.caption, QStringLiteral("1-Movanta - Gestão Comercial"));
}

TEST_F(FinalizacaoLogin, MascaraContabilGeralOuDaFilial)
{
    banco.executar(QStringLiteral("UPDATE PARACTB SET MASCARACTB = '9.9.99', CONTASPORFILIAL = 'N'"));
    banco.executar(QStringLiteral("UPDATE FILIAIS SET MASCARACTB = '9.99.999' WHERE CODEMPRESA = '01'"));
    TFinalizacaoLogin finalizacao(conexao, &janela);
    finalizacao.PFinalizaLogin(QStringLiteral("1"));
    EXPECT_FALSE(ValoresLogin().ContasPorFilial);
    EXPECT_EQ(ValoresLogin().MascaraContabil, QStringLiteral("9.9.99"));

    banco.executar(QStringLiteral("UPDATE PARACTB SET CONTASPORFILIAL = 'S'"));
    finalizacao.PFinalizaLogin(QStringLiteral("1"));
    EXPECT_TRUE(ValoresLogin().ContasPorFilial);
    EXPECT_EQ(ValoresLogin().MascaraContabil, QStringLiteral("9.99.999"));
}

TEST_F(FinalizacaoLogin, ContextoDoBancoComOsTresValores)
{
    TDatabase bde;
    bde.DatabaseName = QStringLiteral("DbMovanta");
    bde.AliasName = QStringLiteral("MOVANTA");
    bde.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
    bde.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
    Registro<TDatabase>::registrar(&bde);

    // Without the procedure nothing is called.
    TFinalizacaoLogin(conexao, &janela).PosLogin();

    banco.executar(QStringLiteral("CREATE TABLE CONTEXTO_TESTE (USUARIO VARCHAR(20), CODEMPRESA VARCHAR(2), "
                                  "CONTEXTO VARCHAR(80))"));
    banco.executar(QStringLiteral(
        "CREATE PROCEDURE PALTERA_CONTEXTO (USUARIO VARCHAR(20), CODEMPRESA VARCHAR(2), CONTEXTO VARCHAR(80)) AS "
        "BEGIN INSERT INTO CONTEXTO_TESTE VALUES (:USUARIO, :CODEMPRESA, :CONTEXTO); END"));
    janela.caption = QStringLiteral("  1234-Loja d'Água  ");
    TFinalizacaoLogin(conexao, &janela).PosLogin();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT USUARIO || '|' || CODEMPRESA || '|' || CONTEXTO FROM CONTEXTO_TESTE"))
                  .toString(),
              QStringLiteral("JOAO|01|1234-Loja d'Água"));
}

TEST_F(FinalizacaoLogin, ArquivosFiscaisPeloInstaladorRegistrado)
{
    // Without an installer the login writes nothing; with one, it asks for
    // the logged branch's pending schemas.
    EXPECT_NO_THROW(TFinalizacaoLogin(conexao, &janela).PosLogin());
    struct Instalador : IAtualizacaoArquivosFiscais {
        QStringList pedidos;
        void AtualizarXSDPendentes(TSQLConnection* Conexao, const QString& CodEmpresa) override
        {
            pedidos << CodEmpresa + (Conexao ? QStringLiteral("+conexao") : QString());
        }
        void AtualizarXSDNFe(TSQLConnection*, const QString& CodEmpresa) override
        {
            pedidos << QStringLiteral("todos ") + CodEmpresa;
        }
        void AtualizarArquivos(TSQLConnection*, const QString& CodEmpresa) override
        {
            pedidos << QStringLiteral("arquivos ") + CodEmpresa;
        }
    } instalador;
    Registro<IAtualizacaoArquivosFiscais>::Substituicao registro{&instalador};
    TFinalizacaoLogin(conexao, &janela).PosLogin();
    EXPECT_EQ(instalador.pedidos, QStringList{QStringLiteral("01+conexao")});
}

TEST_F(FinalizacaoLogin, AvisoDoCodigoDeBeneficioAteSerConfirmado)
{
    int exibicoes = 0;
    Registro<avisoCodigoBeneficio::Exibidor>::registrar([&] { ++exibicoes; });
    ValoresLogin().EstadoFilial = QStringLiteral("SC");

    TFinalizacaoLogin(conexao, &janela).PosLogin();
    EXPECT_EQ(exibicoes, 0);  // SC is not among the states listed at first

    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) "
                                  "VALUES ('UF_OBRIGA_CBENEF', 'S', 'PR/SC/RS') MATCHING (ID_DESCRICAO)"));
    TFinalizacaoLogin(conexao, &janela).PosLogin();
    TFinalizacaoLogin(conexao, &janela).PosLogin();
    EXPECT_EQ(exibicoes, 2);

    ValoresLogin().EstadoFilial = QStringLiteral("SP");
    TFinalizacaoLogin(conexao, &janela).PosLogin();
    EXPECT_EQ(exibicoes, 2);

    ValoresLogin().EstadoFilial = QStringLiteral("SC");
    banco.executar(QStringLiteral("INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO) VALUES ('NT2019001', '', '', 'JOAO')"));
    TFinalizacaoLogin(conexao, &janela).PosLogin();
    EXPECT_EQ(exibicoes, 2);
}

struct RelatorioIdBanco {
    QString data, id, cliente;
    bool operator==(const RelatorioIdBanco&) const = default;
};

TEST_F(FinalizacaoLogin, IdentidadeDoBancoGravadaUmaVez)
{
    QList<RelatorioIdBanco> enviados;
    Registro<relatoriosFabricante::RelatorioIdBanco>::registrar(
        [&](TSQLConnection*, const QString& d, const QString& id, const QString& c) { enviados.append({d, id, c}); });
    ValoresLogin().CodCliente = QStringLiteral("1234");

    TFinalizacaoLogin(conexao, &janela).IniciarRelatorios();
    const QString esperado = MD5ParaTexto(MD5DeTexto(QStringLiteral("12345678000195") + QStringLiteral("1234") +
                                                      QStringLiteral("100320251430")));
    EXPECT_EQ(esperado.size(), 32);
    relogio::fixar(QDateTime(QDate(2025, 3, 11), QTime(9, 0)));
    TFinalizacaoLogin(conexao, &janela).IniciarRelatorios();

    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM ID_BANCODADOS")).toInt(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT IDBANCO FROM ID_BANCODADOS")).toString(), esperado);
    const RelatorioIdBanco r{QStringLiteral("10/03/2025"), esperado, QStringLiteral("1234")};
    EXPECT_THAT(enviados, ElementsAre(r, r));
}

TEST_F(FinalizacaoLogin, IdentidadeDoBancoNaoSaiDaInstalacaoInternaNemSemCliente)
{
    int enviados = 0;
    Registro<relatoriosFabricante::RelatorioIdBanco>::registrar(
        [&](TSQLConnection*, const QString&, const QString&, const QString&) { ++enviados; });

    TFinalizacaoLogin(conexao, &janela).IniciarRelatorios();  // blank client code
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nInstalacaoInterna=S\n"));
    ValoresLogin().CodCliente = QStringLiteral("1234");
    TFinalizacaoLogin(conexao, &janela).IniciarRelatorios();

    EXPECT_EQ(enviados, 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM ID_BANCODADOS")).toInt(), 0);
}

TEST_F(FinalizacaoLogin, RelatorioDeVersaoSoQuandoDevido)
{
    QStringList enviados;
    Registro<relatoriosFabricante::RelatorioVersao>::registrar(
        [&](TSQLConnection*, const QString& c, const QString& s, const QString& v) { enviados << c + '|' + s + '|' + v; });
    ValoresLogin().CodCliente = QStringLiteral("1234");

    ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    TFinalizacaoLogin(conexao, &janela).IniciarRelatorios();
    EXPECT_THAT(enviados, IsEmpty());

    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    TFinalizacaoLogin(conexao, &janela).IniciarRelatorios();
    TFinalizacaoLogin(conexao, &janela).IniciarRelatorios();  // already recorded today
    EXPECT_THAT(enviados, ElementsAre("1234|KWF|3.2.1"));

    ValoresLogin().Versao = QStringLiteral("3.2.2");
    TFinalizacaoLogin(conexao, &janela).IniciarRelatorios();
    EXPECT_THAT(enviados, ElementsAre("1234|KWF|3.2.1", "1234|KWF|3.2.2"));
}

TEST_F(FinalizacaoLogin, LogosDosBancosAoLadoDoPrograma)
{
    TFinalizacaoLogin::PExtraiLogosBancos();
    const QString logos = banco.pasta().caminho() + QStringLiteral("Logos/");
    QFile credisis(logos + QStringLiteral("097.bmp"));
    ASSERT_TRUE(credisis.open(QIODevice::ReadOnly));
    EXPECT_TRUE(credisis.readAll().startsWith("BM"));
    ASSERT_TRUE(QFile::exists(logos + QStringLiteral("001.bmp")));

    // An existing file is kept.
    {
        QFile f(logos + QStringLiteral("001.bmp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("meu");
    }
    TFinalizacaoLogin::PExtraiLogosBancos();
    QFile bb(logos + QStringLiteral("001.bmp"));
    ASSERT_TRUE(bb.open(QIODevice::ReadOnly));
    EXPECT_EQ(bb.readAll(), QByteArray("meu"));
}

}  // namespace

}  // namespace teste_access_login_finalizacao_login_test
