/*
 * Checks the named values that fill the fixed parts of the DANFE: header, recipient, totals,
 * transport, additional data, receipt stub and payment slots. The XML gives most of them, while
 * the options and the stored note change or add to some. The header step needs the ICMS sums of
 * the items, so the items are built first; the payment step works on its own and is read back
 * through a helper that lists the slots in use. A missing name reads as an empty string, so the
 * tests ask with contains where absent and empty differ.
 */
#include "nfe/danfe/itens_danfe.h"
#include "nfe/danfe/parametros_danfe.h"

#include "nfe/danfe/danfe_teste.h"

#include <gtest/gtest.h>

namespace teste_nfe_danfe_parametros_danfe_test {

namespace {

// Runs the two steps in their needed order: the items first, because their ICMS and ST sums are
// arguments of the header.
TParametrosDanfe cabecalho(const QByteArray& Xml, const TOpcoesDanfe& Opcoes = {}, const TNotaDanfe& Nota = {})
{
    // Held in a variable because both steps read it.
    const auto doc = danfeTeste::ler(Xml);
    const TItensDanfe itens = TItensDanfeBO::FMontaItens(*doc, Opcoes, QStringLiteral("DanfeReduzido"), true, {});
    TParametrosDanfe p;
    TParametrosDanfeBO::PPreencheCabecalho(p, *doc, Opcoes, Nota, itens.SomaIcms, itens.SomaST);
    return p;
}

TEST(ParametrosDanfe, CabecalhoDestinatarioTotaisETransporte)
{
    TOpcoesDanfe o;
    o.UrlConsulta = QStringLiteral("https://consulta.example");
    const TParametrosDanfe p = cabecalho(nfeExemplo::nfe(), o);
    // The carriage returns in EndEmitente separate the printed lines of the address. Weights have
    // three decimals and money two. The mark SemValorFiscal carries the environment of the sample,
    // 2.
    const std::pair<const char*, const char*> esperados[] = {
        {"NroNfe", "000.001.234"},
        {"NroNfeRec", "000.001.234"},
        {"SerieNfe", "001"},
        {"TpNF", "1"},
        {"ChaveAcesso", "3524 0512 3456 7800 0195 5500 1000 0012 3411 2345 6780"},
        {"CodBarra", "35240512345678000195550010000012341123456780"},
        {"CNPJ", "12.345.678/0001-95"},
        {"URLConsQVDInf", "https://consulta.example"},
        {"EndEmitente", "Endereço: RUA DAS PALMEIRAS 100 SALA 2\rBairro: CENTRO\rCidade: SAO PAULO - UF: SP\r"
                        "Fone: (11)3333-4444 - CEP: 01.001-000"},
        {"dEmi", "10/05/2024"},
        {"dSaiEnt", "10/05/2024"},
        {"destxNome", "CONSTRUTORA HORIZONTE SA"},
        {"destCNPJ", "98.765.432/0001-98"},
        {"destEnder", "AVENIDA AFONSO PENA 2000 "},
        {"destCep", "30.130-000"},
        {"VNF", "300,00"},
        {"vPis", "1,65"},
        {"vCofins", "7,60"},
        {"VlrRetPis", "0,65"},
        {"VlrRetCsll", "0,00"},
        {"VlrRetIss", "0,00"},
        {"transpCNPJ", "11.222.333/0001-81"},
        {"modFrete", "0 - Remetente"},
        {"veicPlaca", "ABC1D23"},
        {"qvol", "2"},
        {"pesol", "20,000"},
        {"pesob", "22,000"},
        {"infAdic", "PEDIDO 778"},
        {"infAdFisco", "DOCUMENTO EMITIDO EM HOMOLOGACAO"},
        {"SemValorFiscal", "2"},
        {"Canc", "N"},
        {"QtdAdc", "N"},
        {"TextoRecebemos",
         "RECEBEMOS DE FERRAGENS MOVANTA LTDA OS PRODUTOS E/OU SERVIÇOS CONSTANTES NA NOTA FISCAL ELETRÔNICA AO "
         "LADO. EMISSÃO: 10/05/2024, VALOR TOTAL: 300,00 DESTINATÁRIO: CONSTRUTORA HORIZONTE SA."},
    };
    for (const auto& [nome, valor] : esperados)
        EXPECT_EQ(p.value(QLatin1String(nome)), QString::fromUtf8(valor)) << nome;
    // Here the name must be absent; reading its value would not tell absent from empty.
    EXPECT_FALSE(p.contains(QStringLiteral("issqntotserv")));
    // The hour of departure stays empty until ImpHoraSaida is set, as the next test does.
    EXPECT_EQ(p.value(QStringLiteral("horaSaida")), QString());
}

TEST(ParametrosDanfe, VolumesAusentesCodigoDoClienteEMensagemDoFisco)
{
    // Cuts out everything from the first vol element to the end of the transport group and puts
    // the closing tag back.
    QByteArray xml = danfeTeste::trocarTrecho(nfeExemplo::nfe(), "<vol>", "</transp>", "</transp>");
    TOpcoesDanfe o;
    o.MostrarCodClienteDanfe = true;
    o.ImpHoraSaida = true;
    TNotaDanfe nota;
    nota.CodCliente = QStringLiteral("00000042");
    nota.HoraSaida = QStringLiteral("11:00");
    nota.CodMensagemSefaz = QStringLiteral(" 200 ");
    nota.MensagemSefaz = QStringLiteral(" Rejeicao revertida ");
    nota.Cancelada = true;
    const TParametrosDanfe p = cabecalho(xml, o, nota);
    EXPECT_EQ(p.value(QStringLiteral("qvol")), QStringLiteral("0"));
    // A missing weight has two decimals, not the three of a real one, because the formatter gives
    // 0,00 for blank text whatever number of decimals is asked for.
    EXPECT_EQ(p.value(QStringLiteral("pesol")), QStringLiteral("0,00"));
    EXPECT_EQ(p.value(QStringLiteral("pesob")), QStringLiteral("0,00"));
    EXPECT_EQ(p.value(QStringLiteral("especie")), QString());
    // The client code keeps its leading zeros. It is joined with a hyphen in the recipient's name
    // and with a blank in the receipt text.
    EXPECT_EQ(p.value(QStringLiteral("destxNome")), QStringLiteral("00000042-CONSTRUTORA HORIZONTE SA"));
    EXPECT_TRUE(p.value(QStringLiteral("TextoRecebemos")).endsWith(QStringLiteral("00000042 CONSTRUTORA HORIZONTE SA.")));
    EXPECT_EQ(p.value(QStringLiteral("horaSaida")), QStringLiteral("11:00"));
    // The message is trimmed and follows the text of the XML directly, with nothing between them.
    // Its code 200 is not printed.
    EXPECT_EQ(p.value(QStringLiteral("infAdFisco")), QStringLiteral("DOCUMENTO EMITIDO EM HOMOLOGACAORejeicao revertida"));
    EXPECT_EQ(p.value(QStringLiteral("Canc")), QStringLiteral("S"));
}

TEST(ParametrosDanfe, ProtocoloEMarcasDeContingencia)
{
    // The note carries both a normal and a contingency protocol, so the result depends on the
    // emission type alone.
    TNotaDanfe nota;
    nota.Protocolo = QStringLiteral("135240000012345");
    nota.DataHoraProtocolo = QDateTime(QDate(2024, 5, 10), QTime(10, 5, 0));
    nota.ProtocoloConting = QStringLiteral("891240000000777");
    nota.DataHoraConting = QDateTime(QDate(2024, 5, 10), QTime(10, 6, 7));
    struct Caso {
        const char* tpEmis;
        const char* contingencia;  // nullptr: not set
        const char* dpec;
        const char* chave;
    };
    // Types 1 and 7 print the normal protocol, type 4 the contingency one and sets both marks.
    // Type 5 sets neither mark and leaves the field empty.
    const Caso casos[] = {
        {"1", "N", "N", "135240000012345  10/05/2024 10:05:00"},
        {"7", "N", "N", "135240000012345  10/05/2024 10:05:00"},
        {"4", "S", "S", "891240000000777  10/05/2024 10:06:07"},
        {"5", nullptr, nullptr, ""},
    };
    for (const Caso& c : casos) {
        const TParametrosDanfe p =
            cabecalho(danfeTeste::ide(nfeExemplo::nfe(), "tpEmis", c.tpEmis), {}, nota);
        // Checked first, since a mark that is not set and one that is empty would read the same
        // through value.
        EXPECT_EQ(p.contains(QStringLiteral("Contingencia")), c.contingencia != nullptr) << c.tpEmis;
        if (c.contingencia) {
            EXPECT_EQ(p.value(QStringLiteral("Contingencia")), QLatin1String(c.contingencia)) << c.tpEmis;
            EXPECT_EQ(p.value(QStringLiteral("ContingenciaDPEC")), QLatin1String(c.dpec)) << c.tpEmis;
        }
        EXPECT_EQ(p.value(QStringLiteral("ChaveConting")), QLatin1String(c.chave)) << c.tpEmis;
        EXPECT_EQ(p.value(QStringLiteral("CodBarraConting")), QString()) << c.tpEmis;
    }
    // No protocol date: the number and two blanks.
    nota.DataHoraProtocolo = {};
    EXPECT_EQ(cabecalho(nfeExemplo::nfe(), {}, nota).value(QStringLiteral("ChaveConting")),
              QStringLiteral("135240000012345  "));
}

TEST(ParametrosDanfe, DadosDaContingenciaEmFormularioDeSeguranca)
{
    // MG 31, tpEmis 2, the recipient's CNPJ, 300.00, ICMS and ST present, day
    // 10, and the modulus-11 digit of those 35 digits.
    const TParametrosDanfe p = cabecalho(danfeTeste::ide(nfeExemplo::nfe(), "tpEmis", "2"));
    // The check digit can be followed by hand: weights 2 to 9 repeated from the right give the sum
    // 404 over the 35 digits, 404 % 11 = 8, and 11 - 8 = 3.
    EXPECT_EQ(p.value(QStringLiteral("CodBarraConting")), QStringLiteral("312987654320001980000000003000011103"));
    EXPECT_EQ(p.value(QStringLiteral("ChaveConting")),
              QStringLiteral("3129 8765 4320 0019 8000 0000 0030 0001 1103"));
    EXPECT_EQ(p.value(QStringLiteral("Contingencia")), QStringLiteral("S"));
    EXPECT_EQ(p.value(QStringLiteral("ContingenciaDPEC")), QStringLiteral("N"));

    // Without ICMS nor ST, a CPF recipient.
    danfeTeste::TItemTeste isento;
    isento.icms = "<ICMS40><orig>0</orig><CST>40</CST></ICMS40>";
    QByteArray semImposto = danfeTeste::itens(nfeExemplo::nfe(), {isento});
    semImposto = danfeTeste::trocar(semImposto, "<CNPJ>98765432000198</CNPJ>", "<CPF>12345678909</CPF>");
    const QString d = cabecalho(danfeTeste::ide(semImposto, "tpEmis", "2")).value(QStringLiteral("CodBarraConting"));
    // Position 3 follows the two digits of the state and the emission type. A CPF has 11 digits
    // and is filled with three zeros to the 14 places of a CNPJ.
    EXPECT_EQ(d.mid(3, 14), QStringLiteral("00012345678909"));
    // The two flags stand after 2 + 1 + 14 + 14 = 31 digits, ICMS first and then ST; 1 means
    // present and 2 absent.
    EXPECT_EQ(d.mid(31, 2), QStringLiteral("22"));
}

TEST(ParametrosDanfe, NotaDaContingenciaSvcEmMatoGrossoDoSul)
{
    // Prepares the case that earns the note: emission type 7, an operation inside the state, an
    // issuer in MS, and a recipient with a CPF and no IE. The CEP in the replaced text makes sure
    // that the issuer's address is changed and not the recipient's.
    auto ms = [](QByteArray x) {
        x = danfeTeste::ide(x, "tpEmis", "7");
        x = danfeTeste::ide(x, "idDest", "1");
        x = danfeTeste::trocar(x, "<UF>SP</UF><CEP>01001000</CEP>", "<UF>MS</UF><CEP>01001000</CEP>");
        x = danfeTeste::trocar(x, "<CNPJ>98765432000198</CNPJ>", "<CPF>12345678909</CPF>");
        x = danfeTeste::trocar(x, "<indIEDest>1</indIEDest><IE>0623079040081</IE>", "<indIEDest>9</indIEDest>");
        return x;
    };
    const QString nota = QStringLiteral("Nota autorizada em Contingência SVC não possui números da Nota MS Premiada.");
    // The note follows the additional text with no blank or line break between them.
    EXPECT_EQ(cabecalho(ms(nfeExemplo::nfe())).value(QStringLiteral("infAdic")), QStringLiteral("PEDIDO 778") + nota);
    // An empty infCpl suppresses it.
    const QByteArray semCpl = danfeTeste::trocar(ms(nfeExemplo::nfe()), "<infCpl>PEDIDO 778</infCpl>", "");
    EXPECT_EQ(cabecalho(semCpl).value(QStringLiteral("infAdic")), QString());
    // A recipient with an IE gets no note.
    QByteArray comIE = danfeTeste::trocar(ms(nfeExemplo::nfe()), "<indIEDest>9</indIEDest>",
                                          "<indIEDest>9</indIEDest><IE>123</IE>");
    EXPECT_EQ(cabecalho(comIE).value(QStringLiteral("infAdic")), QStringLiteral("PEDIDO 778"));
}

TEST(ParametrosDanfe, QuebraDeLinhaDosDadosAdicionais)
{
    const QByteArray xml = danfeTeste::trocar(nfeExemplo::nfe(), "<infCpl>PEDIDO 778</infCpl>",
                                              "<infCpl>PEDIDO 778 \\ ROTA NORTE</infCpl>");
    TOpcoesDanfe o;
    EXPECT_EQ(cabecalho(xml, o).value(QStringLiteral("infAdic")), QStringLiteral("PEDIDO 778 \\ ROTA NORTE"));
    o.QuebraLinhaDadosAdicionais = true;
    // The backslash becomes a carriage return and the blanks on both sides of it disappear.
    // Without the option the text stays as it is.
    EXPECT_EQ(cabecalho(xml, o).value(QStringLiteral("infAdic")), QStringLiteral("PEDIDO 778\rROTA NORTE"));
}

TEST(ParametrosDanfe, CanhotoEmPaisagemDivididoEm105Caracteres)
{
    // The text passes 105 characters at "NOTA": it and every later word go
    // to the second text, the short "AO" too.
    const QString inicio = QStringLiteral("RECEBEMOS DE ") + QString(50, u'X') + QStringLiteral(" OS PRODUTOS");
    QString t1, t2;
    TParametrosDanfeBO::PTextoRecebemosPaisagem(inicio,
                                                {QStringLiteral("E/OU"), QStringLiteral("SERVIÇOS"),
                                                 QStringLiteral("CONSTANTES"), QStringLiteral("NA"),
                                                 QStringLiteral("NOTA"), QStringLiteral("AO")},
                                                t1, t2);
    EXPECT_EQ(t1, inicio + QStringLiteral(" E/OU SERVIÇOS CONSTANTES NA"));
    EXPECT_LE(t1.size(), 105);
    // Each word brings its blank in front, so the second text starts with one and joining both
    // gives the full sentence again.
    EXPECT_EQ(t2, QStringLiteral(" NOTA AO"));

    TOpcoesDanfe o;
    o.DanfePaisagem = true;
    const TParametrosDanfe p = cabecalho(nfeExemplo::nfe(), o);
    EXPECT_LE(p.value(QStringLiteral("TextoRecebemos")).size(), 105);
    // The landscape text has two blanks around date, amount and recipient where the portrait one
    // has a single blank. The parts are compared joined, so the point of the split is left open.
    EXPECT_EQ(p.value(QStringLiteral("TextoRecebemos")) + p.value(QStringLiteral("TextoRecebemos2")),
              QStringLiteral("RECEBEMOS DE FERRAGENS MOVANTA LTDA OS PRODUTOS E/OU SERVIÇOS CONSTANTES NA NOTA FISCAL "
                             "ELETRÔNICA AO LADO. EMISSÃO:  10/05/2024,  VALOR TOTAL:  300,00  DESTINATÁRIO:  "
                             "CONSTRUTORA HORIZONTE SA."));
}

// --- payment block ---

QStringList vagas(const QByteArray& Xml, const TNotaDanfe& Nota = {}, const TOpcoesDanfe& Opcoes = {})
{
    // The payment step needs no items or sums, so it runs on an empty set of parameters.
    TParametrosDanfe p;
    TParametrosDanfeBO::PPreenchePagamentos(p, *danfeTeste::ler(Xml), Opcoes, Nota);
    QStringList usados;
    // Lists the used slots among the twelve as number, description, due date and amount. The slot
    // number is kept so that a gap or a wrong position shows up in the comparison.
    for (int i = 0; i < 12; ++i) {
        const QString s = p.value(QStringLiteral("indPag%1").arg(i)) + u'|' + p.value(QStringLiteral("Venc%1").arg(i)) +
                          u'|' + p.value(QStringLiteral("Valor%1").arg(i));
        if (s != QLatin1String("||"))
            usados << QString::number(i) + u':' + s;
    }
    return usados;
}

TEST(PagamentosDanfe, EntradasDoLeiaute400)
{
    using danfeTeste::pagamentos;
    const QByteArray base = nfeExemplo::nfe();
    TNotaDanfe semPrazo;
    TNotaDanfe comPrazo;
    comPrazo.CodPrazo = QStringLiteral("007");
    comPrazo.DescricaoCondPagamento = QStringLiteral("30/60/90 DIAS");
    struct Caso {
        QStringList pags;
        int dups;
        const TNotaDanfe* nota;
        QStringList esperado;
    };
    // Each case gives the entries as type=amount and the number of instalments. Type 15 lists the
    // instalments in place of its own amount, and they come before other entries even when those
    // stand first in the XML. An entry of zero gets no slot. If no entry gets one, slot 0 says
    // OUTROS with no amount, unlike type 99, which prints its own. With no entries at all the
    // block stays empty, whatever the instalments.
    const Caso casos[] = {
        {{"01=100.00"}, 0, &semPrazo, {"0:DINHEIRO||100,00"}},
        {{"15=300.00"}, 3, &semPrazo, {"0:001|10/02/2024|10,00", "1:002|10/03/2024|20,00", "2:003|10/04/2024|30,00"}},
        {{"01=50.00", "15=250.00"},
         5,
         &semPrazo,
         {"0:001|10/02/2024|10,00", "1:002|10/03/2024|20,00", "2:003|10/04/2024|30,00", "3:004|10/05/2024|40,00",
          "4:005|10/06/2024|50,00", "5:DINHEIRO||50,00"}},
        // 1 + 14 = 15 entries do not fit: "A PRAZO" with the entry's amount.
        {{"15=500.00"}, 14, &semPrazo, {"0:A PRAZO||500,00"}},
        {{"15=500.00"}, 13, &comPrazo, {"0:30/60/90 DIAS||"}},
        {{"03=80.00", "01=0.00"}, 0, &semPrazo, {"0:CART CRED||80,00"}},
        {{"90=0.00"}, 0, &semPrazo, {"0:SEM PAGTO||"}},
        {{"18=10.00"}, 0, &semPrazo, {"0:OUTROS||"}},
        {{"17=10.00", "99=5.00", "04=1.00"}, 0, &semPrazo, {"0:PIX||10,00", "1:OUTROS||5,00", "2:CART DEB||1,00"}},
        // The second of two "15" entries lists nothing again.
        {{"15=100.00", "15=200.00"}, 2, &semPrazo, {"0:001|10/02/2024|10,00", "1:002|10/03/2024|20,00"}},
        {{}, 2, &semPrazo, {}},
        // 21 without the branch's date gives no slot.
        {{"21=10.00"}, 0, &semPrazo, {"0:OUTROS||"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(vagas(pagamentos(base, c.pags, c.dups), *c.nota), c.esperado) << c.pags.join(u' ').toStdString();

    TOpcoesDanfe o;
    TNotaDanfe hoje;
    hoje.Hoje = QDate(2025, 1, 1);
    o.DataNT2024 = QDate(2025, 1, 1);
    // On the very date set in the options type 21 still has its own name.
    EXPECT_EQ(vagas(pagamentos(base, {"21=10.00"}, 0), hoje, o), QStringList{"0:CRED LOJA||10,00"});
    hoje.Hoje = QDate(2025, 1, 2);
    // One day later the entry gets no slot, and the general text takes its place.
    EXPECT_EQ(vagas(pagamentos(base, {"21=10.00"}, 0), hoje, o), QStringList{"0:OUTROS||"});
}

TEST(PagamentosDanfe, LeiautesAnteriores)
{
    using danfeTeste::pagamentos;
    // Layout 3.10 states the kind of payment once, in indPag of the header, so the helper adds
    // that element and passes no payment entries.
    auto v310 = [](const QByteArray& indPag, int Dups) {
        QByteArray x = danfeTeste::trocar(nfeExemplo::nfe(), "versao=\"4.00\"", "versao=\"3.10\"");
        x = danfeTeste::trocar(x, "<natOp>VENDA DE MERCADORIA</natOp>",
                               "<natOp>VENDA DE MERCADORIA</natOp><indPag>" + indPag + "</indPag>");
        return pagamentos(x, {}, Dups);
    };
    TNotaDanfe prazo;
    prazo.DescricaoCondPagamento = QStringLiteral("A PRAZO 13X");
    // Payment at sight ignores the three instalments.
    EXPECT_EQ(vagas(v310("0", 3)), QStringList{"0:A VISTA||"});
    // The parentheses around the list are needed, because the macro would otherwise split it at
    // its commas.
    EXPECT_EQ(vagas(v310("1", 2)), (QStringList{"0:001|10/02/2024|10,00", "1:002|10/03/2024|20,00"}));
    // Thirteen instalments do not fit the slots here either, so the description of the payment
    // condition replaces them.
    EXPECT_EQ(vagas(v310("1", 13), prazo), QStringList{"0:A PRAZO 13X||"});
    EXPECT_EQ(vagas(v310("2", 0)), QStringList{"0:OUTROS||"});
}

}  // namespace

}  // namespace teste_nfe_danfe_parametros_danfe_test
