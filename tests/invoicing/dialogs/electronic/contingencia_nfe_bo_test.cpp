// The contingency NF-e transmission on a real database over a scripted
// exchange: the authority's answers decide the invoice's status and the
// message, the service check stops a pass before anything is written, and
// the re-signed document and lot are what the exchange is given.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/electronic/contingencia_nfe_bo.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "model/fiscal/emissao/comunicacao_nfe.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_electronic_contingencia_nfe_bo_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// The exchange as the test scripts it; every call is recorded in order.
class ComunicacaoRoteirizada : public IComunicacaoNFe {
public:
    // Empty means the service is running. Any other text stops the pass and is shown to the user.
    QString status;
    // A number is taken as the lot; a text such as "falhou" is taken as the reason why none was
    // given.
    QString lote = u"41"_s;
    // Empty means success, here and in the other error fields.
    QString erroGeracao;
    QString erroValidacao;
    QMap<QString, QString> erroTransmissao;  // by invoice number
    QString erroStatus;
    // One text per recorded call, starting with the action. The tests filter on these prefixes, so
    // changing a text below changes what they find.
    QStringList chamadas;
    QString entradaAssinada;  // what the signer was given last
    QString loteEnviado;      // the lot file when it was sent
    // Must be the folder stored in DIRETORIOXML, since TransmitirXML() looks for the lot there.
    QString diretorio;

    QString StatusServico(TSQLConnection*, const QString& CodEmpresa, const QString&) override
    {
        chamadas << u"status "_s + CodEmpresa;
        return status;
    }
    // Leaves no entry in chamadas, like the settings, clean-up, signing and lot header calls.
    // Positions in the list count only the calls that do record.
    QString ProximoLote(TSQLConnection*) override { return lote; }
    QString GerarXMLNFe(TSQLConnection*, const QString&, const QString& Serie, const QString& NumNF,
                        const QString& TpEmis, TNotasComunicacaoNFe& Notas) override
    {
        chamadas << u"gera "_s + NumNF + u" tpEmis "_s + TpEmis;
        // The lists are filled even when an error is returned, so a failed generation still names
        // its invoice.
        Notas.Numeros << NumNF;
        Notas.Series << Serie;
        Notas.Chaves << u"chave"_s + NumNF;
        return erroGeracao;
    }
    void GravarINIAssinador(TSQLConnection*, const QString&) override {}
    void RemoveXmlnsVazio(const QString&) override {}
    // A signer that leaves visible traces: it keeps its input and puts a fixed signature right
    // after the closing infNFe tag. An old signature still in the input would show up in
    // entradaAssinada and again in the lot.
    void AssinaNFe(TSQLConnection*, const QString&, const QString& Entrada, const QString& Saida, bool) override
    {
        QFile e(Entrada);
        e.open(QIODevice::ReadOnly);
        entradaAssinada = QString::fromUtf8(e.readAll());
        QFile s(Saida);
        s.open(QIODevice::WriteOnly);
        // The replacement works on a copy, so entradaAssinada stays as it was received.
        s.write(QString(entradaAssinada).replace(u"</infNFe>"_s, u"</infNFe><Signature>nova</Signature>"_s).toUtf8());
    }
    QString ValidarXML(TSQLConnection*, const QString&, const QString& Arquivo) override
    {
        chamadas << u"valida "_s + Arquivo;
        return erroValidacao;
    }
    QString GravarNFEAssinada(TSQLConnection*, const QString&, const QString& NumNF, const QString&,
                              const QString&, const QString&) override
    {
        chamadas << u"guarda assinada "_s + NumNF;
        return {};
    }
    QString CabecalhoLote(const QString& Versao, const QString& Lote, bool Sincrono) override
    {
        // For version 4.00, lot 41 and no synchronous flag this gives <enviNFe
        // versao="4.00"><idLote>41</idLote><indSinc>0</indSinc>. The element is left open: the
        // caller adds the invoice and the closing tag.
        return u"<enviNFe versao=\"%1\"><idLote>%2</idLote><indSinc>%3</indSinc>"_s.arg(Versao, Lote,
                                                                                       Sincrono ? u"1"_s : u"0"_s);
    }
    QString TransmitirXML(TSQLConnection*, const QString&, TNotasComunicacaoNFe& Notas) override
    {
        const QString n = Notas.Numeros.value(0);
        chamadas << u"transmite "_s + n;
        // The lot is read at the moment of sending, so the test sees what was on disk then and not
        // a later state.
        QFile f(QDir(diretorio).filePath(u"XML_LOTE"_s + n + u".XML"_s));
        f.open(QIODevice::ReadOnly);
        loteEnviado = QString::fromUtf8(f.readAll());
        // An invoice with no entry in the map gets an empty text, which counts as accepted.
        return erroTransmissao.value(n);
    }
    QString AtualizaStatusNotas(TSQLConnection*, const QString&, const TNotasComunicacaoNFe& Notas,
                                const QString& Status) override
    {
        // Only recorded: the database row keeps its status, so the same invoice can be loaded
        // again by a later pass.
        chamadas << u"status nota "_s + Notas.Numeros.join(u',') + u" "_s + Status;
        return erroStatus;
    }
    QString GerarArquivoDistribuicao(TSQLConnection*, const QString&, const QString&, const QString& NumNF) override
    {
        chamadas << u"distribuicao "_s + NumNF;
        // This name comes back in the e-mail call, which shows that the file just made is the one
        // attached.
        return u"NFE_"_s + NumNF + u".xml"_s;
    }
    QString EnviaEmailNFe(TSQLConnection*, const QString&, const QString&, const QString& NumNF,
                          const QString& Arquivo) override
    {
        chamadas << u"email "_s + NumNF + u" "_s + Arquivo;
        return {};
    }
};

// Gives each test a branch with contingency switched on and an XML folder, and puts the scripted
// exchange in place of the real one. A test adds rows with nota(), loads them with CarregaNotas()
// and passes the list to TransmiteNotas(), which updates it in place. Results are then read from
// four places: the list, the recorded calls, the dialog texts and the CONTINGENCIA flag.
class ContingenciaNFe : public TesteComBanco {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    ComunicacaoRoteirizada com;
    // Declared after com, whose address it holds, so it is destroyed first.
    Registro<IComunicacaoNFe>::Substituicao registro{&com};
    DialogosRoteirizados dialogos;
    QString pasta;

    void SetUp() override
    {
        // The certificate register keeps the connection of the test that made it.
        TCertificadoDigitalBO::destruirInstancia();
        // The login session the code reaches takes the place of the test's when
        // it is made: the test's goes back.
        TSessao::get();
        Registro<ISessaoAtual>::registrar(&sessao);
        pasta = banco.pasta().arquivo(u"xml"_s);
        QDir().mkpath(pasta);
        com.diretorio = pasta;
        // Contingency starts as S, so a test can tell whether the pass switched it off.
        banco.executar(u"UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, DIRETORIOXML, VERSAOENVILOTEXML, "
                       "CONTINGENCIA) VALUES ('01', '2', '%1', '4.00', 'S') MATCHING (CODEMPRESA)"_s.arg(pasta));
    }
    // Adds the invoice and its electronic complement under the same branch, number and series. The
    // defaults make a row that is waiting in branch 01.
    void nota(const QString& NumNF, const QString& Status = u"T"_s, const QString& Empresa = u"01"_s)
    {
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO) VALUES ('%1', '%2', '1', "
                       "'2026-12-18')"_s.arg(Empresa, NumNF));
        // Every %2 is replaced, so 000100 also gives the key K000100 and the document body. The
        // old signature and the two blanks after it are there to be removed before signing again.
        banco.executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS, CHAVEACESSO, NFEASSINADAXML) VALUES "
                       "('%1', '%2', '1', '%3', 'K%2', '<NFe><infNFe Id=\"x\">%2</infNFe><Signature>velha"
                       "</Signature>  </NFe>')"_s.arg(Empresa, NumNF, Status));
    }
    void TearDown() override { TCertificadoDigitalBO::destruirInstancia(); }
    // A new object for each call, so nothing carries over between calls except the database and
    // the list the test holds.
    TContingenciaNFeBO bo() { return TContingenciaNFeBO(TConexao::get()->GetConexao()); }
    QString contingencia() { return banco.valor(u"SELECT CONTINGENCIA FROM PARANFE"_s).toString(); }
};

TEST_F(ContingenciaNFe, ListaSoAsEmEsperaDaFilialPorNumero)
{
    // Inserted before the lower number, so the expected order cannot come from the order of
    // insertion.
    nota(u"000200"_s);
    nota(u"000100"_s);
    // Left out because its status is not T; the next one has status T but belongs to branch 02.
    nota(u"000150"_s, u"A"_s);
    nota(u"000120"_s, u"T"_s, u"02"_s);
    QStringList numeros;
    for (const TNotaContingencia& n : bo().CarregaNotas()) {
        numeros << n.NumNF;
        EXPECT_TRUE(n.Pendente());
        EXPECT_FALSE(n.Marcada);
    }
    EXPECT_THAT(numeros, ElementsAre(u"000100"_s, u"000200"_s));
}

// Runs one pass for each kind of answer: accepted, rejected with 468, which has its own message,
// and rejected with another code, which gets the general one. The "-Rejeicao-" prefix never
// reaches the user.
TEST_F(ContingenciaNFe, RespostaDaAutoridadeDecideStatusEMensagem)
{
    struct Caso {
        QString erro;
        QString estado;  // the row's status after the pass
        QString ultimaChamada;
        QString mensagem;  // empty: none
    };
    const QList<Caso> casos = {
        {{}, u"Transmitida"_s, u"email 000100 NFE_000100.xml"_s, {}},
        {u"-Rejeicao-Status: 468 EPEC nao recebido"_s, u"Falhou"_s, u"status nota 000100 T"_s,
         u"A Sefaz Nacional ainda não comunicou o EPEC para a Sefaz Estadual. \r\rStatus: 468 EPEC nao recebido."
         "\r\rTente novamente mais tarde."_s},
        {u"-Rejeicao-Status: 999 outra"_s, u"Falhou"_s, u"status nota 000100 T"_s,
         u"Problema ao transmitir nota fiscal. \rStatus: 999 outra"_s},
    };
    // One invoice serves all the cases: the scripted exchange does not write the status, so the
    // row is still waiting each time it is loaded.
    nota(u"000100"_s);
    for (const Caso& c : casos) {
        // The previous pass left N here; without the reset the last check of the loop would prove
        // nothing from the second case on.
        banco.executar(u"UPDATE PARANFE SET CONTINGENCIA = 'S'"_s);
        com.chamadas.clear();
        dialogos.limpar();
        com.erroTransmissao[u"000100"_s] = c.erro;
        QList<TNotaContingencia> notas = bo().CarregaNotas();
        ASSERT_EQ(notas.size(), 1);
        // True means that the pass ran, not that the invoice was accepted: the rejected cases
        // return it too.
        EXPECT_TRUE(bo().TransmiteNotas(notas, false));
        EXPECT_EQ(notas[0].Status, c.estado);
        // Entry 0 is the service check, so the generation is the first recorded call for the
        // invoice.
        EXPECT_EQ(com.chamadas.value(1), u"gera 000100 tpEmis 4"_s);
        // The last call shows how far the pass got: a rejection ends by setting status T again, an
        // acceptance goes on to the e-mail.
        EXPECT_EQ(com.chamadas.last(), c.ultimaChamada);
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        // Switched off at the start of every pass that passed the service check.
        EXPECT_EQ(contingencia(), u"N"_s);
    }
    // The accepted invoice is marked before its e-mail goes.
    com.erroTransmissao.clear();
    // Cleared so that the search below finds the transmission of this pass.
    com.chamadas.clear();
    QList<TNotaContingencia> notas = bo().CarregaNotas();
    bo().TransmiteNotas(notas, false);
    // The list is compared from the transmission to its end, so status G must come straight after
    // it and nothing may follow the e-mail.
    EXPECT_THAT(com.chamadas.mid(com.chamadas.indexOf(u"transmite 000100"_s)),
                ElementsAre(u"transmite 000100"_s, u"status nota 000100 G"_s, u"distribuicao 000100"_s,
                            u"email 000100 NFE_000100.xml"_s));
}

TEST_F(ContingenciaNFe, ServicoForaDeOperacaoParaAntesDeTudo)
{
    nota(u"000100"_s);
    com.status = u"Serviço Paralisado Momentaneamente"_s;
    QList<TNotaContingencia> notas = bo().CarregaNotas();
    EXPECT_FALSE(bo().TransmiteNotas(notas, false));
    // The service check is the only call, so no document was generated, signed or sent.
    EXPECT_THAT(com.chamadas, ElementsAre(u"status 01"_s));
    // The flag is switched off only after the service check, so a stopped pass leaves contingency
    // on.
    EXPECT_EQ(contingencia(), u"S"_s);
    // The row can still be sent by a later pass on the same list.
    EXPECT_TRUE(notas[0].Pendente());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Resposta da situação do serviço da Sefaz: Serviço Paralisado Momentaneamente"_s));
}

TEST_F(ContingenciaNFe, SoMarcadasEJaProcessadasNaoVoltam)
{
    nota(u"000100"_s);
    nota(u"000101"_s);
    // This answer lacks the "-Rejeicao-" prefix and still counts as a failure.
    com.erroTransmissao[u"000100"_s] = u"Status: 999 recusada"_s;
    QList<TNotaContingencia> notas = bo().CarregaNotas();
    // The list comes sorted by number, so this is invoice 000100.
    notas[0].Marcada = true;
    auto transmitidas = [&] { return com.chamadas.filter(u"transmite"_s); };
    // With true, only marked rows are sent.
    EXPECT_TRUE(bo().TransmiteNotas(notas, true));
    EXPECT_THAT(transmitidas(), ElementsAre(u"transmite 000100"_s));
    EXPECT_EQ(notas[0].Status, u"Falhou"_s);
    EXPECT_TRUE(notas[1].Pendente());
    // A second pass on the same list skips the failed row, even marked;
    // the direct pass takes the unmarked one.
    com.chamadas.clear();
    // The list is not loaded again on purpose: the Falhou status lives in the list only, and a
    // fresh load would bring 000100 back as waiting.
    EXPECT_TRUE(bo().TransmiteNotas(notas, false));
    EXPECT_THAT(transmitidas(), ElementsAre(u"transmite 000101"_s));
}

TEST_F(ContingenciaNFe, ReassinaSemAAssinaturaAntigaEMontaOLote)
{
    nota(u"000100"_s);
    QList<TNotaContingencia> notas = bo().CarregaNotas();
    ASSERT_TRUE(bo().TransmiteNotas(notas, false));
    // Both the old signature and the blanks after it are gone; the rest of the document is
    // unchanged.
    EXPECT_EQ(com.entradaAssinada, u"<NFe><infNFe Id=\"x\">000100</infNFe></NFe>"_s);
    // Line breaks follow the header, the document and the closing tag. The document itself goes in
    // as the signer left it, with the new signature alone.
    EXPECT_EQ(com.loteEnviado, u"<enviNFe versao=\"4.00\"><idLote>41</idLote><indSinc>0</indSinc>\r\n"
                               "<NFe><infNFe Id=\"x\">000100</infNFe><Signature>nova</Signature></NFe>\r\n"
                               "</enviNFe>\r\n"_s);
    // The signed file is named with a leading backslash, relative to the XML folder.
    EXPECT_TRUE(com.chamadas.contains(u"valida \\NFE_ASSINADA000100.XML"_s));
    EXPECT_TRUE(com.chamadas.contains(u"guarda assinada 000100"_s));
    // The work files of the last invoice go; its lot stays.
    EXPECT_FALSE(QFile::exists(pasta + u"/XML_NFE000100.XML"_s));
    EXPECT_FALSE(QFile::exists(pasta + u"/NFE_ASSINADA000100.XML"_s));
    // The two files above were steps towards the lot and are removed, while the lot remains as a
    // record of what was sent.
    EXPECT_TRUE(QFile::exists(pasta + u"/XML_LOTE000100.XML"_s));
}

// Each case stops the pass one step later: no lot number, failed generation, failed validation. In
// none of them may anything be sent.
TEST_F(ContingenciaNFe, FalhasAntesDoEnvioDeixamANotaEmEspera)
{
    struct Caso {
        QString lote, erroGeracao, erroValidacao;
        QString mensagem;
    };
    // In the first case the text given in place of a lot number becomes the reason in the message.
    const QList<Caso> casos = {
        {u"falhou"_s, {}, {}, u"Erro ao buscar número do lote. Motivo: falhou"_s},
        {u"41"_s, u"sem itens"_s, {}, u"Erro ao gerar XML, avalie a mensagem abaixo.\rsem itens"_s},
        {u"41"_s, {}, u"cEAN inválido"_s, u"Erro ao validar nota fiscal. Motivo: cEAN inválido"_s},
    };
    nota(u"000100"_s);
    for (const Caso& c : casos) {
        // All three answers are set in each round, so a failure from the case before does not leak
        // into the next.
        com.lote = c.lote;
        com.erroGeracao = c.erroGeracao;
        com.erroValidacao = c.erroValidacao;
        com.chamadas.clear();
        dialogos.limpar();
        // The row still has status T in the database, so it is loaded again as waiting in each
        // round.
        QList<TNotaContingencia> notas = bo().CarregaNotas();
        bo().TransmiteNotas(notas, false);
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_TRUE(com.chamadas.filter(u"transmite"_s).isEmpty()) << c.mensagem.toStdString();
        // The exchange is not asked to change the status either. The failure shows in the list
        // only, and the stored invoice goes on waiting.
        EXPECT_TRUE(com.chamadas.filter(u"status nota"_s).isEmpty());
        EXPECT_EQ(notas[0].Status, u"Falhou"_s);
    }
}

}  // namespace

}  // namespace teste_invoicing_dialogs_electronic_contingencia_nfe_bo_test
