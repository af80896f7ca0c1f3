/*
 * Drives the card payment library wrapper against a simulated library: loading and its failures,
 * the configured path and the payment dialogue. The fixture names a script file in an environment
 * variable; the simulated library takes its answers from that script and notes the calls it
 * receives in a record file, which the script itself names. A test loads the library, writes a
 * script, makes its calls and then compares return values and record lines. Loading comes before
 * calling, since a call on an unloaded library throws.
 */
#include "platform/biblioteca_sitef.h"

#include "support/pasta_temporaria.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace teste_platform_biblioteca_sitef_test {

namespace {

using namespace Qt::Literals::StringLiterals;

// The text Erro() must give for the load failures tested here, compared in full, including the
// bare carriage returns that separate its sentences. What differs between failures is in Motivo().
const QString kMensagemSemBiblioteca = u"Não foi possível carregar a biblioteca CliSiTef32I.DLL !\rEssa biblioteca "
                                       u"pertence ao TEF Dedicado.\rO sistema será finalizado !"_s;

// The stand-in library with a script of its own in a program folder of the
// test, and the record of the calls it received.
class BibliotecaSiTef : public ::testing::Test {
protected:
    // Declared before the library, so destroyed after it: the folder with the script and the
    // record outlives the loaded library.
    PastaProgramaTemporaria pasta;
    TBibliotecaSiTef biblioteca;

    // The variable belongs to the whole process, so TearDown removes it again, or a later test in
    // the same program would inherit a path into a deleted folder. The script file need not exist
    // yet.
    void SetUp() override { qputenv("MOVANTA_SITEF_ROTEIRO", pasta.arquivo(u"roteiro.txt"_s).toLocal8Bit()); }
    void TearDown() override { qunsetenv("MOVANTA_SITEF_ROTEIRO"); }

    // A new script, and a record of the calls from then on.
    void roteiro(const QString& Linhas)
    {
        // Without this the record would still hold the calls made under the previous script, and
        // the counts and positions the tests check would shift.
        QFile::remove(pasta.arquivo(u"chamadas.txt"_s));
        QFile f(pasta.arquivo(u"roteiro.txt"_s));
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The record's path goes in ahead of the test's own lines, so an empty argument still
        // gives a script that records. UTF-8 on both sides keeps accented prompts intact.
        f.write((u"registro="_s + pasta.arquivo(u"chamadas.txt"_s) + u'\n' + Linhas).toUtf8());
    }
    QStringList chamadas() const
    {
        QFile f(pasta.arquivo(u"chamadas.txt"_s));
        // No record file reads as no calls, not as a failure. The newline after the last call
        // would otherwise add an empty entry, which SkipEmptyParts drops.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(BibliotecaSiTef, CarregaOSimuladoEResolveOsSeisPontos)
{
    ASSERT_TRUE(biblioteca.Carregar(QString::fromUtf8(MOVANTA_SITEF_SIMULADO))) << biblioteca.Motivo().toStdString();
    EXPECT_TRUE(biblioteca.Carregada());
    EXPECT_TRUE(biblioteca.Erro().isEmpty());
    biblioteca.Descarregar();
    EXPECT_FALSE(biblioteca.Carregada());
    EXPECT_THROW(biblioteca.EscreveMensagemPermanentePinPad(u"OLA"_s), std::runtime_error);
}

// Each failure is the one "no library" message for the operator, with the
// file or entry point at fault in the detail; nothing stays loaded.
TEST_F(BibliotecaSiTef, BibliotecaAusenteOuIncompletaFalhaComAMensagem)
{
    struct Caso {
        QString caminho;
        QString motivo;
    };
    // The first case needs the file to be absent, so the text file of the same name is written
    // only after the loop.
    const QList<Caso> casos{
        {pasta.arquivo(u"CliSiTef32I.DLL"_s), u"Biblioteca não encontrada: "_s + pasta.arquivo(u"CliSiTef32I.DLL"_s)},
        {QString::fromUtf8(MOVANTA_SITEF_INCOMPLETO),
         u"Ponto de entrada ausente na biblioteca: EscreveMensagemPermanentePinPad"_s},
        // A bare name would be looked for along the system's search path.
        {u"libsitef_simulado.so"_s, u"O caminho da biblioteca não é absoluto: libsitef_simulado.so"_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caminho.toStdString());
        // A good library is loaded before each failure, so Carregada() being false afterwards
        // shows that the failed attempt also let go of the previous one.
        ASSERT_TRUE(biblioteca.Carregar(QString::fromUtf8(MOVANTA_SITEF_SIMULADO)));
        EXPECT_FALSE(biblioteca.Carregar(caso.caminho));
        EXPECT_FALSE(biblioteca.Carregada());
        EXPECT_EQ(biblioteca.Erro(), kMensagemSemBiblioteca);
        EXPECT_EQ(biblioteca.Motivo(), caso.motivo);
    }
    // A file that is no library.
    pasta.escrever(u"CliSiTef32I.DLL"_s, u"texto"_s);
    EXPECT_FALSE(biblioteca.Carregar(pasta.arquivo(u"CliSiTef32I.DLL"_s)));
    EXPECT_TRUE(biblioteca.Motivo().startsWith(u"Biblioteca não carregada: "_s)) << biblioteca.Motivo().toStdString();
}

TEST_F(BibliotecaSiTef, CaminhoVemDaConfiguracaoNaPastaDoPrograma)
{
    // With no configuration file the default name in the program folder is used. A relative entry
    // is then resolved against that same folder, and an absolute one is kept as written. The file
    // is read again on each call, so rewriting it is enough.
    EXPECT_EQ(TBibliotecaSiTef::CaminhoConfigurado(), pasta.arquivo(u"CliSiTef32I.DLL"_s));
    pasta.escrever(u"MovantaTEF.Ini"_s, u"[TEF_DEDICADO]\r\nBIBLIOTECA=tef/libsitef.so\r\n"_s);
    EXPECT_EQ(TBibliotecaSiTef::CaminhoConfigurado(), pasta.arquivo(u"tef/libsitef.so"_s));
    pasta.escrever(u"MovantaTEF.Ini"_s, u"[TEF_DEDICADO]\r\nBIBLIOTECA=/opt/tef/libsitef.so\r\n"_s);
    EXPECT_EQ(TBibliotecaSiTef::CaminhoConfigurado(), u"/opt/tef/libsitef.so"_s);
}

// Configuration and start answer as scripted: 1 is a bad server address,
// -5 no communication; an unscripted library configures and starts.
TEST_F(BibliotecaSiTef, ConfiguracaoEInicioRespondemComoORoteiro)
{
    ASSERT_TRUE(biblioteca.Carregar(QString::fromUtf8(MOVANTA_SITEF_SIMULADO)));
    // Written after the library was loaded, and replaced further down without reloading: the
    // answers follow the script in place at the time of the call.
    roteiro({});
    EXPECT_EQ(biblioteca.ConfiguraIntSiTefInterativoEx(u"127.0.0.1"_s, u"00000000"_s, u"SE000001"_s, 0, u"[]"_s), 0);
    EXPECT_EQ(biblioteca.IniciaFuncaoSiTefInterativo(0, u"1234"_s, u"15"_s, u"20250701"_s, u"101500"_s, u"CAIXA"_s,
                                                     u"[10;11;12;13;14]{TipoTratamento=4}"_s),
              10000);
    roteiro(u"configura=1\ninicia=-5\n"_s);
    EXPECT_EQ(biblioteca.ConfiguraIntSiTefInterativoEx(u"servidor"_s, u"1"_s, u"2"_s, 0, u"[]"_s), 1);
    EXPECT_EQ(biblioteca.IniciaFuncaoSiTefInterativo(0, u"5"_s, u"16"_s, u"20250701"_s, u"101600"_s, u"CAIXA"_s,
                                                     u"[]"_s),
              -5);
    // Only the two calls made since the second script are left. Each line is the function's name
    // and its arguments joined by bars.
    const QStringList c = chamadas();
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0], u"ConfiguraIntSiTefInterativoEx|servidor|1|2|0|[]"_s);
    EXPECT_EQ(c[1], u"IniciaFuncaoSiTefInterativo|0|5|16|20250701|101600|CAIXA|[]"_s);
}

// A dialogue: a menu that waits for the operator's choice, a result field,
// then the function's end as scripted (0 approved, positive refused). Texts
// keep their accents across the library.
TEST_F(BibliotecaSiTef, DialogoEntregaOsPassosERecebeAsRespostas)
{
    ASSERT_TRUE(biblioteca.Carregar(QString::fromUtf8(MOVANTA_SITEF_SIMULADO)));
    // A step is command, field type, minimum, maximum and text. Only the first four semicolons
    // separate: "21;0;1;1;1:Crédito;2:Débito" gives command 21, type 0, sizes 1 and 1, and the
    // text "1:Crédito;2:Débito" with its own semicolon kept.
    roteiro(u"passo=21;0;1;1;1:Crédito;2:Débito\npasso=0;134;0;0;000123\nfim=0\n"_s);
    ASSERT_EQ(biblioteca.IniciaFuncaoSiTefInterativo(0, u"1234"_s, u"15"_s, u"20250701"_s, u"101500"_s, u"CAIXA"_s,
                                                     u"[]"_s),
              10000);
    TBibliotecaSiTef::TPasso passo;
    // Works both ways: it carries the operator's answer into the call and comes back with the text
    // of the next step.
    QString buffer;
    ASSERT_EQ(biblioteca.ContinuaFuncaoSiTefInterativo(passo, buffer, 0), 10000);
    EXPECT_EQ(passo.Comando, 21);
    EXPECT_EQ(passo.TamMinimo, 1);
    EXPECT_EQ(passo.TamMaximo, 1);
    EXPECT_EQ(buffer, u"1:Crédito;2:Débito"_s);
    buffer = u"2"_s;
    ASSERT_EQ(biblioteca.ContinuaFuncaoSiTefInterativo(passo, buffer, 0), 10000);
    EXPECT_EQ(passo.Comando, 0);
    EXPECT_EQ(passo.TipoCampo, 134);
    EXPECT_EQ(buffer, u"000123"_s);
    // Both steps have been delivered, so 10000, which means the dialogue goes on, gives way to the
    // scripted end value.
    EXPECT_EQ(biblioteca.ContinuaFuncaoSiTefInterativo(passo, buffer, 0), 0);
    biblioteca.FinalizaTransacaoSiTefInterativo(1, u"15"_s, u"20250701"_s, u"101500"_s);
    biblioteca.EscreveMensagemPermanentePinPad(u"MOVANTA"_s);

    const QStringList c = chamadas();
    // One start, three continuations, the finish and the pin pad message make six. The second
    // continuation, at index 2, is the one that carried the choice "2".
    ASSERT_EQ(c.size(), 6);
    EXPECT_EQ(c[2], u"ContinuaFuncaoSiTefInterativo|0|2"_s);
    EXPECT_EQ(c[4], u"FinalizaTransacaoSiTefInterativo|1|15|20250701|101500"_s);
    EXPECT_EQ(c[5], u"EscreveMensagemPermanentePinPad|MOVANTA"_s);

    // A refusal needs a fresh start after the new script, so that the dialogue begins at its first
    // step.
    roteiro(u"passo=3;0;0;0;Transação negada\nfim=5\n"_s);
    biblioteca.IniciaFuncaoSiTefInterativo(0, u"1234"_s, u"16"_s, u"20250701"_s, u"101600"_s, u"CAIXA"_s, u"[]"_s);
    ASSERT_EQ(biblioteca.ContinuaFuncaoSiTefInterativo(passo, buffer, 0), 10000);
    EXPECT_EQ(buffer, u"Transação negada"_s);
    EXPECT_EQ(biblioteca.ContinuaFuncaoSiTefInterativo(passo, buffer, 0), 5);
}

// The supervisor's password typed in answer never reaches the record.
TEST_F(BibliotecaSiTef, SenhaDoSupervisorNaoVaiAoRegistro)
{
    ASSERT_TRUE(biblioteca.Carregar(QString::fromUtf8(MOVANTA_SITEF_SIMULADO)));
    // Command 21 as in the menu, whose answer was recorded, but with field type 500 and a length
    // of 4 to 8, which the four digits typed below satisfy.
    roteiro(u"passo=21;500;4;8;Senha do supervisor\nfim=0\n"_s);
    biblioteca.IniciaFuncaoSiTefInterativo(110, u"0"_s, u"17"_s, u"20250701"_s, u"101700"_s, u"CAIXA"_s, u"[]"_s);
    TBibliotecaSiTef::TPasso passo;
    QString buffer;
    ASSERT_EQ(biblioteca.ContinuaFuncaoSiTefInterativo(passo, buffer, 0), 10000);
    buffer = u"9876"_s;
    EXPECT_EQ(biblioteca.ContinuaFuncaoSiTefInterativo(passo, buffer, 0), 0);
    // The whole record is searched as one text, so the password is found whichever call might have
    // written it.
    EXPECT_FALSE(chamadas().join(u'\n').contains(u"9876"_s));
}

}  // namespace

}  // namespace teste_platform_biblioteca_sitef_test
