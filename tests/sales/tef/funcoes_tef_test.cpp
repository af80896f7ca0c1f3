// The card-payment code's shared functions: the message box's call with the
// input block around it, the trace switch and its lines, and the operator's
// message after a command.
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "platform/win1252.h"
#include "tef_teste.h"

#include <gmock/gmock.h>

namespace teste_sales_tef_funcoes_tef_test {

using namespace Qt::Literals::StringLiterals;
using tefTeste::ProgramaTef;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class FuncoesTef : public ProgramaTef {
protected:
    ~FuncoesTef() override { relogio::fixar({}); }
    QString log() const
    {
        QFile f(programa.arquivo(u"MOVANTAECF.LOG"_s));
        return f.open(QIODevice::ReadOnly) ? plataforma::win1252::decodificar(f.readAll()) : QString();
    }
};

}  // namespace

// The box gets its type's caption word; an input block is lifted while it is
// shown and put back after it; without a box registered nothing is shown.
TEST_F(FuncoesTef, MessageBoxCaptionsAndInputBlock)
{
    bool bloqueadaNaCaixa = true;
    {
        Registro<TMensagemModalTef>::Substituicao s{[&](const QString&, const QString& Tipo, int) {
            bloqueadaNaCaixa = FEntradaBloqueada();
            return Tipo == u"Confirmação"_s ? int(RespostaTefSim) : int(RespostaTefOk);
        }};
        PBloqueiaEntrada();
        EXPECT_EQ(FMensagemModal(u"Continua?"_s, mtTefConfirmacao, BotoesTefSimNao, 0), RespostaTefSim);
        EXPECT_FALSE(bloqueadaNaCaixa);
        EXPECT_TRUE(FEntradaBloqueada());
        PLiberaEntrada();
        EXPECT_FALSE(FEntradaBloqueada());
    }
    EXPECT_EQ(TituloMensagemTef(mtTefAlerta), u"Alerta"_s);
    EXPECT_EQ(TituloMensagemTef(mtTefErro), u"Erro"_s);
    EXPECT_EQ(TituloMensagemTef(mtTefInformacao), u"Informação"_s);
    Registro<TMensagemModalTef>::Substituicao nenhuma{{}};
    EXPECT_THROW(FMensagemModal(u"x"_s, mtTefErro, BotoesTefOk, 0), Exception);
}

// The trace is on only with LOG=SIM exactly, read again on every call; each
// line carries the date, the time and the message.
TEST_F(FuncoesTef, TraceOnlyWithLogSim)
{
    relogio::fixar(QDateTime(QDate(2026, 3, 5), QTime(9, 8, 7)));
    for (const QString& valor : {u"sim"_s, u"NAO"_s}) {
        programa.escrever(u"MovantaECF.Ini"_s, u"[LOCALCONFIG]\nLOG="_s + valor + u"\n"_s);
        EXPECT_FALSE(FLogTefAtivo());
        PGravaLogTef(u"nada"_s);
    }
    EXPECT_TRUE(log().isEmpty());
    programa.escrever(u"MovantaECF.Ini"_s, u"[LOCALCONFIG]\nLOG=SIM\n"_s);
    PGravaLogTef(u"Arquivo C:\\x encontrado."_s);
    PGravaLogTef(u"Transação foi aprovada."_s);
    EXPECT_EQ(log(), u"05/03/26 09:08:07 Arquivo C:\\x encontrado.\r\n05/03/26 09:08:07 Transação foi aprovada.\r\n"_s);
}

// The operator's message: a box while no receipt waits (or when asked for),
// else the timed window; after NCN the network, a document that is not "0"
// and an amount above zero follow.
TEST_F(FuncoesTef, OperatorMessage)
{
    TTefDiscado tef(tempos);
    tef.NomeRede = u"REDE X"_s;
    tef.NumeroDocumento = u"0"_s;
    tef.Valor = 0;
    tef.PMensagemOperador(u"Cancelada."_s, u"NCN"_s, false);
    tef.NumeroDocumento = u"000123"_s;
    tef.Valor = 12.5;
    tef.PMensagemOperador(u"Cancelada."_s, u"NCN"_s, false);
    tef.PMensagemOperador(u"Aprovada."_s, u"CRT"_s, false);
    EXPECT_THAT(textos(), ElementsAre(u"Cancelada.\rRede: REDE X"_s,
                                      u"Cancelada.\rRede: REDE X\rDocumento: 000123\rValor: 12,50"_s,
                                      u"Aprovada."_s));
    EXPECT_EQ(caixas[0].tipo, u"Informação"_s);
    EXPECT_EQ(caixas[0].botoes, BotoesTefOk);
    EXPECT_THAT(janelas, IsEmpty());
    EXPECT_FALSE(tef.MensagemAberta());

    caixas.clear();
    tef.Comprovante = QStringList{u"COMPROVANTE"_s};
    tef.PMensagemOperador(u"Aprovada."_s, u"NCN"_s, false);
    EXPECT_THAT(textos(), IsEmpty());
    ASSERT_EQ(janelas.size(), 1);
    EXPECT_THAT(janelas[0], ElementsAre(u"    Aprovada."_s, u"    Rede: REDE X"_s, u"    Documento: 000123"_s,
                                        u"    Valor: 12,50"_s));
    EXPECT_TRUE(tef.MensagemAberta());
    tef.PMensagemOperador(u"Modal."_s, u"CRT"_s, true);
    EXPECT_THAT(textos(), ElementsAre(u"Modal."_s));
    EXPECT_EQ(TTef::FArredonda(0.05 * 100), 5);
    EXPECT_EQ(TTef::FArredonda(12.34 * 100), 1234);
}

}  // namespace teste_sales_tef_funcoes_tef_test
