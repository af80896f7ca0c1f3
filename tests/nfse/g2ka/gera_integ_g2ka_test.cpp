/*
 * Generates send and cancellation files and compares them with the exact text expected, since the
 * layout is positional and one separator too many shifts every later field. Tests change PARANFSE
 * or the RPS, build the file and pick out a group line by its leading letters. The standard in
 * PADRAO decides which groups appear and how long they are, while city and taxation codes alter
 * single fields. The cancellation test also needs invoice and batch rows, from which the file
 * takes its identifiers.
 */
#include "nfse/g2ka/gera_integ_g2ka.h"

#include "core/funcoes/excecao.h"
#include "nfse/g2ka/g2ka_teste.h"
#include "platform/win1252.h"

#include <gtest/gtest.h>

// The send and cancellation files the branch hands to G2KA.

namespace teste_nfse_g2ka_gera_integ_g2ka_test {

namespace {

class GeraIntegG2KA : public TesteG2KA {
protected:
    // The file's lines, read back from Windows-1252.
    QStringList linhas(const TObjRPS& RPS)
    {
        // A new generator for each call, so a standard or taxation code updated just before is in
        // force.
        TGeraIntegG2KA g(cn.get(), QStringLiteral("01"));
        EXPECT_TRUE(g.GerarArquivoEnvio(RPS));
        QString texto = plataforma::win1252::decodificar(conteudo(g.ArquivoEnvio()));
        EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\n")));
        // Removes the final line break; otherwise the split would add an empty last entry and
        // break the checks that look at the end of the list.
        texto.chop(2);
        return texto.split(QStringLiteral("\r\n"));
    }
    static QString linha(const QStringList& Linhas, const QString& Grupo)
    {
        // The separator is part of the search, so K does not match K1 or KI, nor J match J1. An
        // absent group gives an empty string.
        for (const QString& l : Linhas)
            if (l.startsWith(Grupo + QLatin1Char('|')))
                return l;
        return {};
    }
    // Updates every row of PARANFSE; the fixture inserts only one.
    void padrao(int Valor) { banco.executar(QStringLiteral("UPDATE PARANFSE SET PADRAO = %1").arg(Valor)); }
};

TEST_F(GeraIntegG2KA, ArquivoDeEnvio)
{
    TGeraIntegG2KA g(cn.get(), QStringLiteral("01"));
    EXPECT_TRUE(g.IntegracaoAtiva());
    EXPECT_TRUE(g.GerarArquivoEnvio(*rps()));
    EXPECT_EQ(g.ArquivoEnvio(), arquivoEnvio(remessa()));
    // Written as Windows-1252 bytes, one per accented letter. A hex escape swallows any hex digits
    // that follow it, so a letter from A to F after an accent would need the literal to be split.
    const QByteArray esperado =
        "CodigoMunicipio|3106200\r\n"
        "RPS\r\n"
        "A|\r\n"
        "B|123|NF|1\r\n"
        "C|2024-03-05T08:09:10|2024-03-05T08:09:10\r\n"
        "D|1\r\n"
        "E|\r\n"
        "F|1\r\n"
        "G|2|2\r\n"
        "H|1|\r\n"
        "J|01.07|6201501|010701|CONSERTO DE S PC|3106200|BELO HORIZONTE|E||5|2||1058|1|3106200|\r\n"
        "K|250.00|0.00|0.00|0.00|0.00|0.00|0.00|2|12.50|0.00|0.00|250.00|0.0500|250.00|||0.00|0.00|0.00|0.00|"
        "0.00||0.00|0.00\r\n"
        "KI|\r\n"
        "K2|CONSERTO PC|1.5|1234.56|1851.84||||3106200|0107|0.0500|UN|6201501|250.00|12.50\r\n"
        "L|12345678000195|998877||PRESTADORA LTDA|3133334444|||||\r\n"
        "M|12345678909||5555|JO\xC3O DA CONCEI\xC7\xC3O||||0|2|2\r\n"
        "N|RUA DAS A\xC7UCENAS|10||CENTRO|3106200|MG|30100000||CENTRO|BELO HORIZONTE||Brasil|1058|BR\r\n"
        "O|33334444|joao@x.com|31||||\r\n";
    EXPECT_EQ(conteudo(g.ArquivoEnvio()), esperado);

    // Deleting twice checks that a file already gone is not an error.
    g.ExcluiArquivoEnvio();
    EXPECT_FALSE(QFile::exists(arquivoEnvio(remessa())));
    EXPECT_NO_THROW(g.ExcluiArquivoEnvio());
}

TEST_F(GeraIntegG2KA, GruposPorPadraoDoPrestador)
{
    auto r = rps();
    r->Pagamentos.append({QStringLiteral("1"), QStringLiteral("2024-04-05T00:00:00"), 50, QStringLiteral("DP1"),
                          QStringLiteral("4")});
    r->Pagamentos.append({QStringLiteral("2"), QStringLiteral("2024-05-05T00:00:00"), 50, QStringLiteral(" DP2 "),
                          QString()});
    // The two instalments of 50 add up to this net value of 100, not to the service value of 250,
    // and that is the comparison standard 11 makes.
    r->SetValorLiquidoNfse(QStringLiteral("100.00"));

    padrao(3);
    QStringList l = linhas(*r);
    // J1 must come directly after J; standard 0 has no such line.
    EXPECT_EQ(l.at(l.indexOf(linha(l, QStringLiteral("J"))) + 1), QStringLiteral("J1|AV AFONSO PENA||||3106200|||"));
    EXPECT_EQ(linha(l, QStringLiteral("K")).count(QLatin1Char('|')), 24);
    // Standard 3 ends this line after the 0, without the two further fields that standard 4 keeps.
    EXPECT_EQ(linha(l, QStringLiteral("M")), QStringLiteral("M|12345678909||5555|JOÃO DA CONCEIÇÃO||||0"));

    padrao(4);
    l = linhas(*r);
    EXPECT_FALSE(linha(l, QStringLiteral("J1")).isEmpty());
    // Fifteen empty fields are appended here to the 24 that standard 3 writes.
    EXPECT_TRUE(linha(l, QStringLiteral("K")).endsWith(QStringLiteral("0.00|0.00") + QString(15, QLatin1Char('|'))));
    EXPECT_TRUE(linha(l, QStringLiteral("M")).endsWith(QStringLiteral("|0|2|2")));

    padrao(10);
    r->AliquotaPis = QStringLiteral("0.65");
    l = linhas(*r);
    EXPECT_TRUE(linha(l, QStringLiteral("J1")).isEmpty());
    // The rate 0.65 is written with four decimals, while the amounts beside it keep two.
    EXPECT_TRUE(linha(l, QStringLiteral("K")).endsWith(QStringLiteral("|0.6500|0.00|0.00|0.00|0.00||0.00|0.00")));
    const qsizetype k = l.indexOf(linha(l, QStringLiteral("K")));
    // Checks the order as well as the content: these three lines follow K without a gap.
    EXPECT_EQ(l.mid(k + 1, 3), (QStringList{QStringLiteral("K1|||||0.00|0.00|0.00"), QStringLiteral("KD|"),
                                            QStringLiteral("KI|")}));
    EXPECT_EQ(linha(l, QStringLiteral("N")).section(QLatin1Char('|'), 8, 8), QStringLiteral("RUA"));
    EXPECT_EQ(linha(l, QStringLiteral("P")), QStringLiteral("P||0|0|"));
    EXPECT_EQ(linha(l, QStringLiteral("Q")), QStringLiteral("Q|||0.00|"));
    // Two instalments are present, yet standard 10 writes no line for them.
    EXPECT_TRUE(linha(l, QStringLiteral("Y")).isEmpty());

    // Standard 11: one line per instalment when they add up to the net value.
    padrao(11);
    l = linhas(*r);
    // The time is cut from the due date, the spaces around DP2 are trimmed, and the empty payment
    // code of the second instalment becomes 3.
    EXPECT_EQ(l.mid(l.size() - 2), (QStringList{QStringLiteral("Y|1|1|2024-04-05|50.00|4|2|DP1||2||"),
                                                QStringLiteral("Y|2|2|2024-05-05|50.00|3|2|DP2||2||")}));
    const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString umaLinha = QStringLiteral("Y|1|1|%1|90.00|3|1|OUTROS||2||").arg(hoje);
    // The instalments still total 100 against a net value of 90, so they are replaced by a single
    // line for the net value, dated today and marked OUTROS.
    r->SetValorLiquidoNfse(QStringLiteral("90.00"));
    EXPECT_EQ(linhas(*r).last(), umaLinha);
    // Instalments whose sum a binary fraction misses by a hair still add up.
    r->Pagamentos[0].Valor = 0.1;
    // In binary, 0.1 plus 0.2 gives 0.30000000000000004, which an exact comparison with 0.30 would
    // reject.
    r->Pagamentos[1].Valor = 0.2;
    r->SetValorLiquidoNfse(QStringLiteral("0.30"));
    l = linhas(*r);
    EXPECT_EQ(l.mid(l.size() - 2), (QStringList{QStringLiteral("Y|1|1|2024-04-05|0.10|4|2|DP1||2||"),
                                                QStringLiteral("Y|2|2|2024-05-05|0.20|3|2|DP2||2||")}));
    // With no instalments at all, the same single line is expected, and only once.
    r->Pagamentos.clear();
    r->SetValorLiquidoNfse(QStringLiteral("90.00"));
    l = linhas(*r);
    EXPECT_EQ(l.last(), umaLinha);
    EXPECT_EQ(l.filter(QStringLiteral("OUTROS")).size(), 1);
}

TEST_F(GeraIntegG2KA, CamposDoServico)
{
    struct Caso {
        int tributacao;
        const char* prestador;
        const char* servico;
        const char* j7;
    };
    // Codes 12 and 99 settle the field by themselves. With code 1 it depends on the cities: for
    // provider 4309100, a service in 3106200 gives R and one in its own city gives E.
    const Caso casos[] = {
        {12, "3106200", "3106200", "Z2"},
        {99, "3106200", "3106200", "T"},
        {1, "4309100", "3106200", "R"},  // a provider of that city serving elsewhere
        {1, "4309100", "4309100", "E"},
    };
    for (const Caso& c : casos) {
        banco.executar(QStringLiteral("UPDATE PARANFSE SET TRIBUTMUNICIPIO = %1").arg(c.tributacao));
        auto r = rps();
        r->SetCodigoMunicipioPrestador(QString::fromLatin1(c.prestador));
        r->SetCodigoMunicipioServico(QString::fromLatin1(c.servico));
        const QString j = linha(linhas(*r), QStringLiteral("J"));
        // Counting from 0 at the group letter, field 7 follows the municipality name; the streamed
        // values tell which case failed.
        EXPECT_EQ(j.section(QLatin1Char('|'), 7, 7), QString::fromLatin1(c.j7)) << c.tributacao << " " << c.prestador;
    }

    // A long description is cut; an empty Simples option is "no".
    auto r = rps();
    r->SetDiscriminacao(QString(2000, QLatin1Char('X')));
    r->SetOptanteSimplesNacional(QString());
    const QStringList l = linhas(*r);
    EXPECT_EQ(linha(l, QStringLiteral("J")).section(QLatin1Char('|'), 4, 4).size(), 2000);
    EXPECT_EQ(linha(l, QStringLiteral("F")), QStringLiteral("F|2"));

    // The city 1702109 ends its second header line with a separator.
    r->SetCodigoMunicipioPrestador(QStringLiteral("1702109"));
    EXPECT_EQ(linhas(*r).mid(0, 2), (QStringList{QStringLiteral("CodigoMunicipio|1702109"), QStringLiteral("RPS|")}));
}

TEST_F(GeraIntegG2KA, SemPastaDeIntegracaoNadaEGravado)
{
    // The order matters: the first statement needs the row that the second one deletes.
    for (const char* sql : {"UPDATE PARANFSE SET CAMINHOG2KA = ''", "DELETE FROM PARANFSE"}) {
        banco.executar(sql);
        TGeraIntegG2KA g(cn.get(), QStringLiteral("01"));
        try {
            g.GerarArquivoEnvio(*rps());
            ADD_FAILURE() << sql;
        } catch (const Exception& e) {
            // The reason is wrapped in a general prefix, so callers see both in one message.
            EXPECT_EQ(e.Message(), QStringLiteral("Houve um erro ao gerar o arquivo texto da G2KA, motivo: Não foi "
                                                  "informado um diretório válido para gerar o arquivo TXT."));
        }
        EXPECT_TRUE(g.RetornaCaminhoG2KA().isEmpty());
    }
    // The loop has left PARANFSE without rows, and a branch without parameters counts as not
    // integrated.
    EXPECT_FALSE(TGeraIntegG2KA(cn.get(), QStringLiteral("01")).IntegracaoAtiva());
}

TEST_F(GeraIntegG2KA, ArquivoDeCancelamento)
{
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'TOMADOR')");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, NUMERONFSE) VALUES "
                   "('01', '00000123', 'A', '00000007', '2024-03-05', '123')");
    // The verification code AB12 exists only in this row; the issue date that ends up in the
    // identifier comes from NFSAIDC above.
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, SERIENF, "
                   "NUMERONFSE, CODIGOVERIFICACAO, STATUS) VALUES ('01', 1, '123', 'A', '1', '00000123', 'A', "
                   "'123', 'AB12', 5)");
    const QString nome = remessa() + QStringLiteral("Can_NFSe312403123456780001950000A000000000000123.txt");
    const auto cancela = [&](const QString& Motivo) {
        TGeraIntegG2KA g(cn.get(), QStringLiteral("01"));
        EXPECT_TRUE(g.GerarArquivoCancelamento(Motivo, QStringLiteral("00000123"), QStringLiteral("A"),
                                               QStringLiteral("123")));
        EXPECT_EQ(g.ArquivoCancelamento(), nome);
        // All calls share one file name, and the full comparisons below hold only if each run
        // replaces the previous content.
        return conteudo(nome);
    };
    const QByteArray cabecalho = "IDENTIFICADOR|3106200\r\nCANCELAMENTO|12345678000195|3124-03123456780001950000A"
                                 "000000000000123|";
    // The separator inside the reason becomes a space, and so do CR and LF separately, which
    // leaves two spaces before NOTA. The send file turns the same line break into one space.
    EXPECT_EQ(cancela(QStringLiteral("ERRO|NA\r\nNOTA")), cabecalho + "000000000000123|2|ERRO NA  NOTA\r\n\r\n");
    padrao(10);
    // Standard 10 writes the number without padding and the verification code where standard 0 has
    // 2.
    EXPECT_EQ(cancela(QStringLiteral("ERRO")), cabecalho + "123|AB12|ERRO\r\n\r\n");
    banco.executar("UPDATE CIDADES SET CODMUNICIPIO = '3118601'");
    // With the standard still at 10, this municipality keeps the unpadded number but gets 2
    // instead of the verification code.
    EXPECT_TRUE(cancela(QStringLiteral("ERRO")).contains("|123|2|ERRO\r\n"));

    // An invoice not found still gets its file, with zero-filled numbers.
    TGeraIntegG2KA g(cn.get(), QStringLiteral("01"));
    padrao(2);
    g.GerarArquivoCancelamento(QStringLiteral("X"), QStringLiteral("99"), QStringLiteral("A"), QStringLiteral("7"));
    // Municipality and CNPJ stay empty and the identifier is all zeros, but the NFS-e number
    // passed in is still written, with 7 padded to fifteen digits.
    EXPECT_EQ(conteudo(g.ArquivoCancelamento()),
              QByteArray("IDENTIFICADOR|\r\nCANCELAMENTO||-00000000000000000000|000000000000007|2|X\r\n\r\n"));
}

}  // namespace

}  // namespace teste_nfse_g2ka_gera_integ_g2ka_test
