/*
 * Takes a stored print configuration through the real engine to the bytes at the device. One
 * RELATORP row is inserted, FConfiguraImpressao applies it to the engine through an adapter, and
 * two lines are printed to a port that the ini file sends to a file. The engine's fields are
 * compared with the row first, then the file with the expected codes and text.
 */
#include "rotinas/impressao/configura_impressao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_impressao.h"
#include "core/sessao/valores_login.h"
#include "platform/ini_file.h"
#include "printing/codigos_impressora.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "support/configuracao_impressao_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/pasta_temporaria.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace teste_printing_configura_impressao_motor_test {

namespace {

class ConfiguraImpressaoMotor : public TesteConfigImpressao {
protected:
    void SetUp() override
    {
        TesteConfigImpressao::SetUp();
        abrirConsultasDeConfiguracao();
    }

    // A file that cannot be opened reads as empty, so a missing output shows up as a mismatch in
    // the comparison.
    static QByteArray ler(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    PastaProgramaTemporaria pasta;
    DialogosRoteirizados dialogos;
};

}  // namespace

// A stored configuration drives the real engine: the page geometry, model,
// font and key reach it, the style codes of the configured model go to the
// device before the report's own lines, in the order off, then on.
TEST_F(ConfiguraImpressaoMotor, LinhaDeRelatorPConfiguraOMotorEOsCodigosChegamAoDispositivo)
{
    banco.executar(QStringLiteral(
        "INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, TAMANHOFORM, LINHASCABECALHO, LINHASRODAPE, PORTA, "
        "IMPRESSORA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, ESTILOWINDOWS, PAISAGEM, ZOOM, TAMFONTEWIN, NOMEFONTE, "
        "ESTILOFONTE) VALUES ('KWF', 'FRELVEND', '*DEFAULT*', 66, 3, 2, 'LPT1', 'pfRima', 'pCompr20', 'V', "
        "'F', 'V', 'F', 'F', 110, 9, 'Courier New', '[fsBold,fsUnderline]')"));
    const QString saida = pasta.arquivo(QStringLiteral("saida.prn"));
    // Only the ini file knows that LPT1 leads to a file; the engine still carries the port name
    // from the row.
    TIniFile(pasta.arquivo(QStringLiteral("Impressoras.ini")))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"), QStringLiteral("arquivo:") + saida);

    TPrintFast motor;
    // Without a page header, the output holds just the codes and the two printed lines.
    motor.PageHeader = false;
    TMotorImpressaoPrintFast adaptador(motor);
    ASSERT_TRUE(FConfiguraImpressao(adaptador, QStringLiteral("FRELVEND"), relatorP.get(), rlPadrao.get(), 0, QString()));

    // The 66 lines of the form less 3 of header and 2 of footer.
    EXPECT_EQ(motor.QtLines, 61);
    EXPECT_EQ(motor.LinesHeader, 3);
    EXPECT_EQ(motor.LinesFooter, 2);
    EXPECT_EQ(motor.PrinterName, pfRima);
    EXPECT_EQ(motor.PrinterPort, QStringLiteral("LPT1"));
    EXPECT_FALSE(motor.Windows().PrintForWindows);
    EXPECT_EQ(motor.Zoom, 110);
    EXPECT_EQ(motor.TamFonteWin, 9);
    EXPECT_EQ(motor.NomeFonte, QStringLiteral("Courier New"));
    EXPECT_EQ(motor.EstiloFonte, TFontStyles(TFontStyle::fsBold | TFontStyle::fsUnderline));
    EXPECT_EQ(QStringList({motor.Sistema, motor.OpcaoMenu, motor.ConfigLocal}),
              QStringList({"KWF", "FRELVEND", "*DEFAULT*"}));
    EXPECT_FALSE(ValoresImpressao().ImpressaoWindows);

    motor.ImprimeTexto(QString(), QStringLiteral("Relatório de vendas"), 0, true);
    adaptador.ImprimeTexto(motor.Codigos().LigaNegrito, QStringLiteral("Ação"), true, 4);
    motor.FinalizaImpressao();

    // Off: condensed 17.5, condensed 20, elite 12, bold, expanded, 1/6 inch;
    // on: condensed 20, bold, 1/8 inch. The codes are the configured
    // model's, not the engine's default model's.
    const QList<QString> modelo = codigosImpressora::codigosDoModelo(pfRima);
    ASSERT_EQ(modelo.size(), codigosImpressora::kQuantidade);
    // If both tables were equal, the comparison below could not tell which model's codes were
    // sent.
    ASSERT_NE(modelo, codigosImpressora::codigosDoModelo(pfEpson9pinos));
    ASSERT_EQ(modelo[2], QStringLiteral("\x1B[\x05"));
    QString codigos;
    // Odd slots switch a style off and even ones switch it on. All six are cleared before 2, 6 and
    // 10 are set, since the other order would cancel the styles just chosen.
    for (int slot : {1, 3, 5, 7, 9, 11, 2, 6, 10})
        codigos += modelo[slot];
    // The second line brings its own bold code, so slot 6 appears again, before the four blanks of
    // column 4.
    const QByteArray esperado = codigosImpressora::bytesDispositivo(codigos) + "Relat\xA2rio de vendas\r\n"
                                + codigosImpressora::bytesDispositivo(modelo[6]) + "    A\x87\xC6o\r\n";
    EXPECT_EQ(ler(saida), esperado);
}

}  // namespace teste_printing_configura_impressao_motor_test
