// The NF-e questions the billing screens ask, over a real database.
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/sessao/sessao_atual.h"
#include "rotinas/fiscal/funcoes_nfe.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/falha.h"
#include "support/sessao_teste.h"

#include <QObject>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_rotinas_fiscal_funcoes_nfe_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Holds only a connection and no session, so that a test can see what happens before a branch is
// logged in.
class FuncoesNFe : public TesteComBanco {
protected:
    std::unique_ptr<TSQLConnection> conexao = banco.novaConexao();
};

TEST_F(FuncoesNFe, UtilizaNFeQuandoAFilialLogadaTemAmbiente)
{
    // This check has to come before the session is created. Without a logged branch the question
    // raises an error instead of answering no.
    EXPECT_EQ(falha([&] { TFuncoesNFe::UtilizaNFe(conexao.get()); }), QStringLiteral("Filial Logada não definida."));
    SessaoDeTeste sessao(QStringLiteral("01"));
    EXPECT_FALSE(TFuncoesNFe::UtilizaNFe(conexao.get()));
    banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '')"));
    // A row with a blank environment counts the same as no row. Only the '2' set below turns the
    // answer to yes.
    EXPECT_FALSE(TFuncoesNFe::UtilizaNFe(conexao.get()));
    banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = '2' WHERE CODEMPRESA = '01'"));
    EXPECT_TRUE(TFuncoesNFe::UtilizaNFe(conexao.get()));
}

class NFeContingencia : public FuncoesNFe {
protected:
    // Today is Friday 15/03/2024.
    void SetUp() override { relogio::fixar(QDateTime(QDate(2024, 3, 15), QTime(9, 0))); }
    // The pinned time lives outside the fixture, so a null QDateTime is set here to keep
    // 15/03/2024 from reaching later tests.
    void TearDown() override { relogio::fixar(QDateTime()); }

    // An NF-e of branch 01 issued in contingency and not transmitted.
    void emitirEmContingencia(const QString& emissao)
    {
        // The date is spliced in as dd.mm.yyyy hh:mm text. The note number is fixed, so a test
        // calls this once.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, DT_EMISSAO) VALUES ('01', '000123', '%1')")
                           .arg(emissao));
        // The issue date and the status live in different tables, tied by branch and note number.
        // Both rows are needed for the note to count as pending.
        banco.executar(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, STATUS) VALUES ('01', '000123', 'T')"));
    }
    void parametroTransmissao(int valor)
    {
        // The routine finds this row by its ID_DESCRICAO. Value 0 makes it announce that the
        // transmission will open, 1 makes it ask first, and no row leaves only the caption.
        banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                      "VALUES ('TRANSMISSAONFECONTIGENCIA', 'I', %1)")
                           .arg(valor));
    }

    DialogosRoteirizados dialogos;
    // The calling screen: any object with a window title.
    QObject tela;
    // Setting an undeclared property on a plain QObject creates a dynamic one, so the caption can
    // be tested without a window or widgets.
    void defineTitulo(const QString& Titulo) { tela.setProperty("windowTitle", Titulo); }
    QString titulo() const { return tela.property("windowTitle").toString(); }
};

// The same text is expected from "Faturamento " and from "Faturamento", so a trailing blank in the
// old caption must not leave a double space. The old title stays in front of the warning.
const QString kAviso = QStringLiteral("Faturamento - EXISTE NF-E EM CONTINGÊNCIA QUE NÃO FOI TRANSMITIDA");

TEST_F(NFeContingencia, SemPendenciaNadaAcontece)
{
    defineTitulo(QStringLiteral("Faturamento "));
    EXPECT_EQ(TFuncoesNFe::VerificarNFeContingencia(conexao.get(), &tela), 0);
    emitirEmContingencia(QStringLiteral("15.03.2024 08:00"));  // today
    EXPECT_EQ(TFuncoesNFe::VerificarNFeContingencia(conexao.get(), &tela), 0);
    // The trailing blank survives, which shows that the caption is not rewritten at all when there
    // is nothing to report.
    EXPECT_EQ(titulo(), QStringLiteral("Faturamento "));
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
}

TEST_F(NFeContingencia, EmitidaOntemPerguntaSeAbreATransmissao)
{
    // Only 16 hours before the pinned 09:00, but on the previous date. The note issued today at
    // 08:00 was ignored, so the change of date is what matters.
    emitirEmContingencia(QStringLiteral("14.03.2024 17:00"));
    defineTitulo(QStringLiteral("Faturamento "));
    // The answer is queued before the call that asks. A yes turns into result 1.
    dialogos.responder(true);
    EXPECT_EQ(TFuncoesNFe::VerificarNFeContingencia(conexao.get(), &tela), 1);
    EXPECT_EQ(titulo(), kAviso);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Pergunta),
                ElementsAre(QStringLiteral("Existe NF-e em contingência que não foi transmitida.\r\nDeseja abrir a rotina "
                                           "de transmissão de NF-e em contingência para realizar a transmissão?")));
}

TEST_F(NFeContingencia, HaMaisDeTresDiasConformeOParametro)
{
    // Four dates back, over the limit of three. Counted in full 24-hour periods it would be only
    // 3, as 3 days and 23 hours have passed.
    emitirEmContingencia(QStringLiteral("11.03.2024 10:00"));
    defineTitulo(QStringLiteral("Faturamento"));
    // Without the parameter row: only the caption tells.
    EXPECT_EQ(TFuncoesNFe::VerificarNFeContingencia(conexao.get(), &tela), 0);
    EXPECT_EQ(titulo(), kAviso);
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());

    parametroTransmissao(0);
    // Put back because the previous call already added the warning to the caption.
    defineTitulo(QStringLiteral("Faturamento"));
    // Result 2 means the transmission opens without a choice: the user gets an alert and no
    // question.
    EXPECT_EQ(TFuncoesNFe::VerificarNFeContingencia(conexao.get(), &tela), 2);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral("Existe NF-e em contingência que não foi transmitida há mais de 3 dias.\r\nA "
                                           "rotina de transmissão de NF-e em contingência será aberta para realizar a "
                                           "transmissão.")));

    dialogos.limpar();
    banco.executar(QStringLiteral("UPDATE PARADIV SET CAMPOINTEGER = 1"));
    dialogos.responder(false);
    // A null screen is accepted and only the caption step is lost. The question is still asked,
    // and the refusal gives 0.
    EXPECT_EQ(TFuncoesNFe::VerificarNFeContingencia(conexao.get(), nullptr), 0);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Pergunta),
                ElementsAre(QStringLiteral("Existe NF-e em contingência que não foi transmitida há mais de 3 dias.\r\n"
                                           "Deseja abrir a rotina de transmissão de NF-e em contingência para realizar a "
                                           "transmissão?")));
}

TEST_F(NFeContingencia, PendenciaSoComNFeEParametrosInformados)
{
    SessaoDeTeste sessao(QStringLiteral("01"));
    emitirEmContingencia(QStringLiteral("14.03.2024 17:00"));
    // The note from yesterday would normally bring a question, but with no PARANFE row the check
    // ends at 0 without a message.
    EXPECT_EQ(TFuncoesNFe::ValidarNFeContingenciaPendente(conexao.get(), QStringLiteral("01"), &tela), 0);
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());

    // The portal is filled but VERSAOPROCDISTXML is not, and one missing value is enough for the
    // alert and result 0.
    banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, PORTALFISCAL) VALUES ('01', '1', 'SP')"));
    EXPECT_EQ(TFuncoesNFe::ValidarNFeContingenciaPendente(conexao.get(), QStringLiteral("01"), &tela), 0);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral("Falta informação de parâmetro da nota fiscal eletrônica, portal fiscal e/ou "
                                           "versão de distribuição do XML.\rFavor entrar em contato com a QVD "
                                           "Informática.")));

    banco.executar(QStringLiteral("UPDATE PARANFE SET VERSAOPROCDISTXML = '4.00'"));
    dialogos.responder(true);
    // With the last parameter filled the call reaches the contingency question, and the queued yes
    // comes back as 1.
    EXPECT_EQ(TFuncoesNFe::ValidarNFeContingenciaPendente(conexao.get(), QStringLiteral("01"), &tela), 1);
}

}  // namespace

}  // namespace teste_rotinas_fiscal_funcoes_nfe_test
