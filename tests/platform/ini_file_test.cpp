/*
 * Checks the INI file reader and writer on a file in a temporary folder: name matching, quotes and
 * defaults on reading, and the exact bytes left by writing. Writes go straight to disk, so a
 * second TIniFile on the same path sees them while the first is still alive; many tests read back
 * through such a fresh object. Other lines, comments and order must survive a write, and the
 * stored text is Windows-1252 with CRLF line ends.
 */
#include "platform/ini_file.h"

#include "support/pasta_temporaria.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace teste_platform_ini_file_test {

namespace {

// Raw bytes, so that line ends and encoding are compared too, which ReadString would hide. A file
// that cannot be opened gives an empty result.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The fixture does not create the file by itself: caminho() only names it, and a test that needs
// content calls escrever(). The tests for a missing file rely on this.
class IniFile : public ::testing::Test {
protected:
    QString escrever(const QString& texto) const
    {
        pasta.escrever(QStringLiteral("Movanta.ini"), texto);
        return caminho();
    }
    QString caminho() const { return pasta.arquivo(QStringLiteral("Movanta.ini")); }

    PastaProgramaTemporaria pasta;
};

}  // namespace

TEST_F(IniFile, ReadsWithTheConfigurationToolsRules)
{
    const TIniFile ini(escrever(QStringLiteral(
        "; gerado pelo configurador\n"
        "[Conexao]\n"
        "  Usuario =  ADMIN  \n"
        "Senha=\"  com brancos  \"\n"
        "Apelido='simples'\n"
        "Misto=\"abc'\n"
        "Vazio=\n"
        "USUARIO=segundo\n"
        "; Comentado=1\n"
        "[ Outra ]\n"
        "Caminho=C:\\Movanta\\DADOS.FDB\n"
        "[CONEXAO]\n"
        "Extra=da repetida\n"
        "Usuario=terceiro\n")));

    // Three entries match, as names ignore case: ADMIN, "segundo" in the same section and
    // "terceiro" in the repeated one. The first wins, without its outer blanks.
    EXPECT_EQ(ini.ReadString(QStringLiteral("conexao"), QStringLiteral("usuario")), QStringLiteral("ADMIN"));
    // The quotes go but the blanks inside them stay; quoting is how a value keeps its outer
    // blanks.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("SENHA")), QStringLiteral("  com brancos  "));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Apelido")), QStringLiteral("simples"));
    // Quotes are removed only as a matching pair, so a value opened by one kind and closed by the
    // other stays whole.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Misto")), QStringLiteral("\"abc'"));
    // A key that is present but empty gives the empty text, not the default. ValueExists agrees
    // with this below.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Vazio"), QStringLiteral("padrão")), QString());
    // The entry stands under the second [CONEXAO]: sections of the same name are read as one.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Extra")), QStringLiteral("da repetida"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Comentado"), QStringLiteral("padrão")),
              QStringLiteral("padrão"));
    // The header was written "[ Outra ]"; blanks inside the brackets are not part of the name.
    EXPECT_EQ(ini.ReadString(QStringLiteral("OUTRA"), QStringLiteral("caminho")), QStringLiteral("C:\\Movanta\\DADOS.FDB"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Nenhuma"), QStringLiteral("Usuario"), QStringLiteral("padrão")),
              QStringLiteral("padrão"));

    EXPECT_TRUE(ini.SectionExists(QStringLiteral("outra")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Nenhuma")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("CONEXAO"), QStringLiteral("vazio")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Conexao"), QStringLiteral("Comentado")));
}

TEST_F(IniFile, NumbersAndSwitches)
{
    const TIniFile ini(escrever(QStringLiteral("[Geral]\nPorta=3050\nHex=0x1F\nTexto=abc\nLigado=1\nDesligado=0\n")));

    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Geral"), QStringLiteral("Porta"), 0), 3050);
    // Hexadecimal is accepted: 0x1F is 1 * 16 + 15 = 31.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Geral"), QStringLiteral("Hex"), 0), 31);
    // Text that is no number falls back to the default, just as a missing key does.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Geral"), QStringLiteral("Texto"), 7), 7);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Geral"), QStringLiteral("Falta"), 7), 7);
    // Each default is the opposite of the stored switch, so a reader that ignored the file would
    // fail here.
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Geral"), QStringLiteral("Ligado"), false));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("Geral"), QStringLiteral("Desligado"), true));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Geral"), QStringLiteral("Falta"), true));
}

TEST_F(IniFile, SectionsListedInFileOrder)
{
    const TIniFile ini(escrever(QStringLiteral("[Impressoras]\nTermica=\"EPSON\"\n\nMatricial=LX300\n; fim\nLaser = HP \n")));

    EXPECT_EQ(ini.ReadSection(QStringLiteral("impressoras")),
              QStringList({QStringLiteral("Termica"), QStringLiteral("Matricial"), QStringLiteral("Laser")}));
    // The pairs are rebuilt from cleaned parts: "Laser = HP " comes out as "Laser=HP", and the
    // quotes around EPSON are gone. Blank and comment lines are skipped.
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("IMPRESSORAS")),
              QStringList({QStringLiteral("Termica=EPSON"), QStringLiteral("Matricial=LX300"), QStringLiteral("Laser=HP")}));
    EXPECT_TRUE(ini.ReadSectionValues(QStringLiteral("Nenhuma")).isEmpty());
}

TEST_F(IniFile, MissingFileReadsAsEmptyAndIsNotCreated)
{
    const TIniFile ini(caminho());

    EXPECT_EQ(ini.ReadString(QStringLiteral("Conexao"), QStringLiteral("Usuario")), QString());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Conexao"), QStringLiteral("Porta"), 3050), 3050);
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Conexao")));
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("Conexao")).isEmpty());
    // Neither opening nor reading may leave an empty file behind.
    EXPECT_FALSE(QFile::exists(caminho()));
}

TEST_F(IniFile, WritesAreReadBackByTheNextReader)
{
    {
        TIniFile ini(caminho());
        ini.WriteString(QStringLiteral("Conexao"), QStringLiteral("Usuario"), QStringLiteral("1T1X13"));
        ini.WriteInteger(QStringLiteral("Conexao"), QStringLiteral("Porta"), 3050);
        ini.WriteString(QStringLiteral("Email"), QStringLiteral("Servidor_smtp"), QStringLiteral("smtp.exemplo.com.br"));
    }
    // Missing sections are added at the end in the order they were first written, with no blank
    // line between them.
    EXPECT_EQ(conteudo(caminho()),
              QByteArray("[Conexao]\r\nUsuario=1T1X13\r\nPorta=3050\r\n[Email]\r\nServidor_smtp=smtp.exemplo.com.br\r\n"));

    TIniFile ini(caminho());
    EXPECT_EQ(ini.ReadString(QStringLiteral("conexao"), QStringLiteral("usuario")), QStringLiteral("1T1X13"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Conexao"), QStringLiteral("Porta"), 0), 3050);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Email"), QStringLiteral("Servidor_smtp")), QStringLiteral("smtp.exemplo.com.br"));
}

TEST_F(IniFile, RewritingKeepsCommentsOrderAndOtherEntries)
{
    escrever(QStringLiteral("; configuração da loja\n[Conexao]\nUsuario=A\n; senha abaixo\nSenha=B\n\n[Outra]\nX=1\n"));
    TIniFile ini(caminho());
    ini.WriteString(QStringLiteral("CONEXAO"), QStringLiteral("Senha"), QStringLiteral("C"));
    ini.WriteString(QStringLiteral("Conexao"), QStringLiteral("Caminho"), QStringLiteral("D"));

    // Senha is replaced where it stood. The new key Caminho goes after the section's last entry
    // and before the blank line, so it stays visibly within [Conexao]. The plain line feeds of the
    // input have become CRLF throughout.
    EXPECT_EQ(conteudo(caminho()), QByteArray("; configura\xE7\xE3o da loja\r\n[Conexao]\r\nUsuario=A\r\n; senha abaixo\r\n"
                                              "Senha=C\r\nCaminho=D\r\n\r\n[Outra]\r\nX=1\r\n"));

    // A key named in another case is the same key, not a second one.
    ini.WriteString(QStringLiteral("Conexao"), QStringLiteral("USUARIO"), QStringLiteral("E"));
    // Usuario, Senha and Caminho: a fourth entry would mean that USUARIO had been added beside
    // Usuario.
    EXPECT_EQ(TIniFile(caminho()).ReadSectionValues(QStringLiteral("Conexao")).size(), 3);
    EXPECT_EQ(TIniFile(caminho()).ReadString(QStringLiteral("Conexao"), QStringLiteral("Usuario")), QStringLiteral("E"));

    ini.EraseSection(QStringLiteral("outra"));
    EXPECT_FALSE(TIniFile(caminho()).SectionExists(QStringLiteral("Outra")));
    EXPECT_EQ(TIniFile(caminho()).ReadString(QStringLiteral("Conexao"), QStringLiteral("Senha")), QStringLiteral("C"));
}

TEST_F(IniFile, AccentedTextIsStoredInWindows1252)
{
    TIniFile(caminho()).WriteString(QStringLiteral("Empresa"), QStringLiteral("Razão"), QStringLiteral("Comércio São João € Ltda"));

    // The euro sign is byte 0x80 in Windows-1252 and has no place in Latin-1, so it tells the two
    // encodings apart.
    EXPECT_TRUE(conteudo(caminho()).contains(QByteArray("Raz\xE3o=Com\xE9rcio S\xE3o Jo\xE3o \x80 Ltda")));
    // Ignoring case must also cover accented letters: the key was stored as "Razão".
    EXPECT_EQ(TIniFile(caminho()).ReadString(QStringLiteral("EMPRESA"), QStringLiteral("RAZÃO")),
              QStringLiteral("Comércio São João € Ltda"));
}

TEST_F(IniFile, TwoReadersOfOneFileDoNotUndoEachOthersWrites)
{
    // The settings screen and a routine may each hold the same file open;
    // a write of one must not throw away what the other wrote meanwhile.
    escrever(QStringLiteral("[Conexao]\nUsuario=A\n"));
    // Both are opened before either writes, so neither has seen the other's change. The second
    // write must therefore start from the file as it now is, not from what was read at opening.
    TIniFile tela(caminho());
    TIniFile rotina(caminho());

    rotina.WriteString(QStringLiteral("Conexao"), QStringLiteral("Senha"), QStringLiteral("S"));
    tela.WriteString(QStringLiteral("Conexao"), QStringLiteral("Usuario"), QStringLiteral("B"));

    const TIniFile depois(caminho());
    EXPECT_EQ(depois.ReadString(QStringLiteral("Conexao"), QStringLiteral("Usuario")), QStringLiteral("B"));
    EXPECT_EQ(depois.ReadString(QStringLiteral("Conexao"), QStringLiteral("Senha")), QStringLiteral("S"));
}

TEST_F(IniFile, DeleteKeyTakesOnlyThatKeyOutAndLeavesTheRestAsItWas)
{
    // Written by hand: an accented comment, the key in a repeated section
    // too (it would show once the first entry was gone), another section's
    // key of the same name.
    {
        // Written byte by byte, to control the encoding and line ends that must come through
        // unchanged.
        QFile f(caminho());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("; instala\xE7\xE3o da loja\r\n[Instalacao]\r\nChave=1\r\nSegredo=abc\r\n; fim\r\n"
                "[Outra]\r\nSegredo=fica\r\n[instalacao]\r\nsegredo = xyz\r\n");
    }
    // Both entries go, including "segredo = xyz" with its different case and blanks, while the
    // emptied section keeps its header.
    EXPECT_TRUE(TIniFile(caminho()).DeleteKey(QStringLiteral("INSTALACAO"), QStringLiteral("Segredo")));
    EXPECT_EQ(conteudo(caminho()), QByteArray("; instala\xE7\xE3o da loja\r\n[Instalacao]\r\nChave=1\r\n; fim\r\n"
                                              "[Outra]\r\nSegredo=fica\r\n[instalacao]\r\n"));

    // Nothing to take out: the file is not written (nor created).
    const QString outro = pasta.arquivo(QStringLiteral("Outro.ini"));
    // Having nothing to delete counts as success.
    EXPECT_TRUE(TIniFile(outro).DeleteKey(QStringLiteral("Instalacao"), QStringLiteral("Segredo")));
    EXPECT_FALSE(QFile::exists(outro));
}

TEST_F(IniFile, AWriteThatCannotReachTheDiskIsAnswered)
{
    // A folder stands where the file should be.
    ASSERT_TRUE(QDir().mkpath(caminho()));
    // The failure comes back as false, not as an exception, so a caller has to look at the result.
    EXPECT_FALSE(TIniFile(caminho()).WriteString(QStringLiteral("Conexao"), QStringLiteral("Usuario"), QStringLiteral("A")));
    EXPECT_TRUE(QFileInfo(caminho()).isDir());
}

TEST_F(IniFile, SeveralKeysWrittenAtOnceLeaveTheFileAsOneWriteEach)
{
    const QString inicial = QStringLiteral("[NFe]\nnomeCertificado=A\n\n[Outra]\nX=1\n");
    // The first key matches an existing one in another case, and pastaNFE comes twice, so the
    // later "/srv" must win without leaving a second line.
    const QList<QPair<QString, QString>> valores = {{QStringLiteral("NOMECERTIFICADO"), QStringLiteral("B")},
                                                    {QStringLiteral("pastaNFE"), QStringLiteral("/opt")},
                                                    {QStringLiteral("pastaNFE"), QStringLiteral("/srv")},
                                                    {QStringLiteral("timeOut"), QStringLiteral("30000")}};
    // "nfe" finds the existing section in another case; "Nova" has to be created.
    for (const QString& secao : {QStringLiteral("nfe"), QStringLiteral("Nova")}) {
        SCOPED_TRACE(secao.toStdString());
        escrever(inicial);
        TIniFile umaAUma(caminho());
        for (const auto& [chave, valor] : valores)
            ASSERT_TRUE(umaAUma.WriteString(secao, chave, valor));
        const QByteArray esperado = conteudo(caminho());
        // The starting content is put back, or the second way would run on the result of the
        // first.
        escrever(inicial);
        ASSERT_TRUE(TIniFile(caminho()).WriteStrings(secao, valores));
        EXPECT_EQ(conteudo(caminho()), esperado);
    }
}

}  // namespace teste_platform_ini_file_test
