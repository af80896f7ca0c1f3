#include "access/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/nfe_teste.h"
#include "nfe/send/envio_nfe_bo.h"
#include "nfe/send/status_envio_nfe.h"
#include "nfe/troca_teste.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>
#include <functional>
#include <optional>

// The send of one stored invoice from the generation to the DANFE hand-off,
// over the signer stand-in and the fake authority: what the caller reads.

namespace {

class JanelaTeste : public IStatusEnvioNFe {
public:
    void AtualizaMensagem(const QString& Texto) override
    {
        textos << Texto;
        if (aoMostrar)
            aoMostrar(Texto);
    }
    void ExibeMensagem(const QString& Texto, bool) override { textos << Texto; }
    bool EscPressionado() const override { return esc; }
    void SetNumNF(const QString&) override {}
    void SetSerie(const QString&) override {}
    void SetStatus(const QString& Valor) override { status = Valor; }
    void SetOrigem(const QString&) override {}
    QString GetNumNF() const override { return {}; }
    QString GetSerie() const override { return {}; }
    QString GetStatus() const override { return status; }

    QStringList textos;
    QString status;
    bool esc = false;
    std::function<void(const QString&)> aoMostrar;
};

class DanfeTeste : public IDanfeEnvioNFe {
public:
    QString FGerarDanfe(TSQLConnection*, const QString&, const QString& NumNF, const QString&, bool Imprimir, bool,
                        bool, int) override
    {
        chamadas << NumNF + (Imprimir ? QStringLiteral(" impressa") : QString());
        return erro;
    }
    QStringList chamadas;
    QString erro;
};

class EnvioNFe : public TesteComConexao {
public:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        sessao_.emplace(QStringLiteral("01"));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        nfeteste::gravarNotaDeVenda(banco);
        banco.executar("UPDATE NFSAIDC SET NUMNF = '00000123'");
        banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE, "
                       "PRECOUNIT, UNIDADESAIDA, CFOP, CODTRIBUT, ALIQICM, VLRBASEICMS, VLRICMS, CSTPIS, ALIQPIS, "
                       "BASEPIS, VLRPIS, CSTCOFINS, ALIQCOFINS, BASECOFINS, VLRCOFINS) VALUES ('01', '00000123', '1', "
                       "'000001', '0000', 1, 2, 50, 'UN', '5102', '000', 18, 100, 18, '01', 1.65, 100, 1.65, '01', "
                       "7.6, 100, 7.6)");
        troca_.emplace(cn.get());
        ASSERT_TRUE(troca_->valido());
        TSQLQuery xsd(cn.get());
        xsd.SQL() << QStringLiteral("UPDATE PARANFE SET DIRETORIOXSD = :P");
        xsd.ParamByName(QStringLiteral("P")).SetAsString(nfeteste::pastaEsquemas());
        xsd.ExecSQL();
        banco.executar("INSERT INTO PARANFEXSD (IDNFEXSD, TIPOARQUIVO, ORDEM, NOMEARQUIVO, VERSAOXML) "
                       "VALUES (1, 'NFE', 1, 'nfe_v4.00.xsd', '4.00')");
        definirJanelaStatusNFe(&janela);
    }
    void TearDown() override
    {
        definirJanelaStatusNFe(nullptr);
        troca_.reset();
        TParametrosBO::destruirInstancia();
        trocaNFe::valores() = {};
    }

    QString enviar()
    {
        TOpcoesEnvioNFe opcoes;
        opcoes.NumNF = QStringLiteral("00000123");
        opcoes.Serie = QStringLiteral("1");
        opcoes.ImprimirDanfe = true;
        TParametrosBO::destruirInstancia();
        return TEnvioNFeBO::ProcessarEnvio(cn.get(), QStringLiteral("01"), janela, opcoes);
    }
    void executar(const char* Sql) { banco.executar(Sql); }
    QString status()
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT STATUS FROM COMPLNFE WHERE NUMNF = '00000123'");
        q.Open();
        return q.Eof() ? QString() : q.FieldByName(QStringLiteral("STATUS")).AsString();
    }

    JanelaTeste janela;
    DanfeTeste danfe;
    Registro<IDanfeEnvioNFe>::Substituicao comDanfe{&danfe};
    Registro<TEsperaNFe>::Substituicao semEspera{[](int) {}};
    bool internet = true;
    Registro<TVerificaInternetNFe>::Substituicao conexao{[this](bool) { return internet; }};
    DialogosRoteirizados dialogos;
    std::optional<SessaoDeTeste> sessao_;
    std::optional<nfeteste::AmbienteTroca> troca_;
};

TEST_F(EnvioNFe, AuthorisedNoteGoesToTheDanfe)
{
    EXPECT_EQ(enviar(), QString());
    EXPECT_EQ(status(), QStringLiteral("A"));
    EXPECT_EQ(danfe.chamadas, QStringList{QStringLiteral("00000123 impressa")});
    EXPECT_EQ(janela.textos.first(), QStringLiteral("Gerando XML."));
    EXPECT_TRUE(janela.textos.contains(QStringLiteral("Transmitindo XML.")));
    EXPECT_EQ(janela.textos.last(), QStringLiteral("Conferindo Protocolo."));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(EnvioNFe, AuthorisationConfirmedByTheSituationQueryGoesToTheDanfe)
{
    executar("UPDATE PARANFE SET CONSULTARNFE = 'S'");
    EXPECT_EQ(enviar(), QString());
    EXPECT_TRUE(janela.textos.contains(QStringLiteral("Consultando NF-e.")));
    EXPECT_EQ(troca_->autoridade().mensagens(QStringLiteral("NFeConsultaProtocolo4")).size(), 1);
    EXPECT_EQ(danfe.chamadas.size(), 1);
}

TEST_F(EnvioNFe, DanfeFailureLeavesTheSendAuthorised)
{
    danfe.erro = QStringLiteral("Impressora indisponível");
    EXPECT_EQ(enviar(), QString());
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Impressora indisponível\rTente reimprimir através da Pesquisa/Status NF-e")});
}

struct CasoEnvio {
    const char* nome;
    std::function<void(EnvioNFe&)> preparar;
    const char* resultado;  // the start of the result
    const char* status;
};

class ResultadoEnvio : public EnvioNFe, public ::testing::WithParamInterface<CasoEnvio> {};

TEST_P(ResultadoEnvio, IsWhatTheCallerReads)
{
    const CasoEnvio& c = GetParam();
    c.preparar(*this);
    const QString r = enviar();
    EXPECT_TRUE(r.startsWith(QString::fromUtf8(c.resultado))) << r.toStdString();
    EXPECT_EQ(status(), QLatin1String(c.status));
    EXPECT_TRUE(danfe.chamadas.isEmpty());
    if (QLatin1String(c.nome) == QLatin1String("UsoDenegado"))
        EXPECT_TRUE(r.endsWith(QStringLiteral("\r\nA numeração da nota fiscal não poderá ser reutilizada.")));
    if (QLatin1String(c.nome) == QLatin1String("Saiu"))
        EXPECT_EQ(janela.status, QStringLiteral("T"));
}

const CasoEnvio kCasosEnvio[] = {
    {"Rejeicao",
     [](EnvioNFe& t) {
         t.troca_->autoridade().definirProtocolos({QStringLiteral("539")});
         t.troca_->autoridade().definirSituacao(QStringLiteral("217"));
     },
     "No envio da Nota Fiscal Eletrônica houve rejeição, avaliar a mensagem abaixo.\r\nStatus: 539 - ", "R"},
    {"UsoDenegado",
     [](EnvioNFe& t) {
         t.troca_->autoridade().definirProtocolos({QStringLiteral("301")});
         t.troca_->autoridade().definirSituacao(QStringLiteral("301"));
     },
     "", "D"},
    {"SemInternet", [](EnvioNFe& t) { t.internet = false; }, "Falha de comunicação com a internet.", "I"},
    {"Saiu",
     [](EnvioNFe& t) {
         t.janela.aoMostrar = [&t](const QString& Texto) {
             if (Texto == QLatin1String("Gerando XML."))
                 t.janela.esc = true;
         };
     },
     "Saiu", "I"},
    {"Chave",
     [](EnvioNFe& t) {
         t.executar("CREATE TRIGGER T_CHAVE_TESTE FOR COMPLNFE BEFORE UPDATE AS BEGIN IF (NEW.STATUS = "
                          "'A') THEN NEW.CHAVEACESSO = '35240512345678000195550010000001231000099999'; END");
     },
     "Chave", "A"},
    {"Inconsistencia",
     [](EnvioNFe& t) {
         t.executar("CREATE TRIGGER T_PROTOCOLO_TESTE FOR COMPLNFE BEFORE UPDATE AS BEGIN IF (NEW.STATUS = "
                          "'A') THEN NEW.PROTOCOLO = NULL; END");
     },
     "Inconsistencia", "A"},
    {"ConsultaAntesDoDanfe",
     [](EnvioNFe& t) {
         t.executar("UPDATE PARANFE SET CONSULTARNFE = 'S'");
         t.troca_->autoridade().definirSituacao(QStringLiteral("217"));
     },
     "Inconsistencia", "A"},
};

INSTANTIATE_TEST_SUITE_P(Casos, ResultadoEnvio, ::testing::ValuesIn(kCasosEnvio),
                         [](const ::testing::TestParamInfo<CasoEnvio>& I) { return std::string(I.param.nome); });

}  // namespace
