// The pending NF-e list and its consultation on a real database over a
// scripted exchange: which invoices are listed and how, what each answer of
// the authority stores in COMPLNFE, and which replaced invoices go to
// billing cancellation.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/electronic/lista_nfe_pendente_sefaz_bo.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/emissao/comunicacao_nfe.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_electronic_lista_nfe_pendente_sefaz_bo_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// The authority's answer per access key; the answer document is written
// where the exchange writes it.
class SituacaoRoteirizada : public IComunicacaoNFe {
public:
    // Must be the folder stored in PARANFE.DIRETORIOXML, since the answer file is looked for
    // there; SetUp gives both the same path.
    QString pasta;
    struct Resposta {
        QString cStat, mensagem, documento;  // documento empty: no file
        // Answers written with three values keep this default; a fourth value replaces it to play
        // a consultation that brought nothing back.
        QString retorno = u"Concluído."_s;
    };
    // Keyed by access key. A key without an entry gets an empty status code and message, the
    // default retorno and no file.
    QMap<QString, Resposta> respostas;
    // Keeps the order and the repetitions, so a key consulted twice counts twice.
    QStringList consultadas;

    TSituacaoNFe ConsultaSituacao(TSQLConnection*, const QString&, const QString& Chave) override
    {
        consultadas << Chave;
        const Resposta r = respostas.value(Chave);
        const QString arquivo = QDir(pasta).filePath(u"RetConsulta"_s + Chave + u".xml"_s);
        // Removes what an earlier consultation may have left, so that an empty documento really
        // means there is no answer file.
        QFile::remove(arquivo);
        if (!r.documento.isEmpty()) {
            // The file object ends with this block, which flushes and closes it before the caller
            // goes on to read the answer.
            QFile f(arquivo);
            f.open(QIODevice::WriteOnly);
            f.write(r.documento.toUtf8());
        }
        TSituacaoNFe s;
        s.CStat = r.cStat;
        s.Mensagem = r.mensagem;
        s.Retorno = r.retorno;
        // The same number stands in the nProt of kAutorizada, so a check on PROTOCOLO cannot tell
        // which of the two was stored.
        s.Protocolo = u"135260000000001"_s;
        return s;
    }
};

// Stands in for billing cancellation and notes each request as text, for example 000001-1 cancela
// for number 000001 of series 1.
class CancelaFaturFalso : public ICancelaFatur {
public:
    // Not owned: it points at the fixture's list, which must outlive each fake the factory hands
    // out.
    QStringList* chamadas;
    explicit CancelaFaturFalso(QStringList* Chamadas) : chamadas(Chamadas) {}
    void PEstornaMvGeral(const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&) override
    {
    }
    bool FCancelaFaturamento(const QString&, const QString&, const QString&, const QString& NumNF,
                             const QString& Serie, const QString&, const TOpcoesCancelaFaturamento& O) override
    {
        *chamadas << NumNF + u"-"_s + Serie + (O.CancelaNaSefaz ? u" cancela"_s : u" inutiliza"_s);
        // Reports success, so the caller goes on to the next invoice.
        return true;
    }
};

// A complete authorised answer. The protNFe part inherits its namespace from the root and has no
// xmlns of its own, which matters where the stored extract is compared. The receipt time has the
// offset -03:00.
const QString kAutorizada =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
    "versao=\"4.00\"><tpAmb>2</tpAmb><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo><cUF>35</cUF>"
    "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>K1</chNFe><dhRecbto>2026-12-18T10:11:12-03:00"
    "</dhRecbto><nProt>135260000000001</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
    "</infProt></protNFe></retConsSitNFe>"_s;

class ListaNfePendente : public TesteComBanco {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    SituacaoRoteirizada com;
    // Declared after com, so it is destroyed first and the registry lets go of the fake while that
    // still exists.
    Registro<IComunicacaoNFe>::Substituicao registro{&com};
    QStringList cancelamentos;
    // Each call makes a new fake, but they all write to cancelamentos, so the list shows the
    // requests across objects. That list has to be declared before this member.
    Registro<TFabricaCancelaFatur>::Substituicao fabrica{
        [this](TSQLConnection*, bool) { return std::make_shared<CancelaFaturFalso>(&cancelamentos); }};
    DialogosRoteirizados dialogos;
    QString pasta;

    void SetUp() override
    {
        // One folder serves three sides: the fake writes answers into it, the table row below
        // points to it, and the tests place signed cancellation files there.
        pasta = banco.pasta().arquivo(u"xml"_s);
        QDir().mkpath(pasta);
        com.pasta = pasta;
        // Fixes the day from which the 30-day window is counted, so the listing does not depend on
        // the computer's clock.
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 19), QTime()));
        // The login session made above takes the place of the test's: the
        // test's goes back.
        Registro<ISessaoAtual>::registrar(&sessao);
        // Works whether or not the test database already has a parameter row for company 01.
        banco.executar(u"UPDATE OR INSERT INTO PARANFE (CODEMPRESA, DIRETORIOXML) VALUES ('01', '%1') "
                       "MATCHING (CODEMPRESA)"_s.arg(pasta));
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, ESTADO) VALUES ('00000007', "
                       "'MARIA', 'F', 'SP')"_s);
    }
    // Creates an invoice header and its electronic complement. The access key is K plus the
    // number, without the series, so the same number in two series shares one key.
    void nota(const QString& NumNF, const QString& Status, const QString& Extra = {}, const QString& Serie = u"1"_s,
              const QString& Emissao = u"2026-12-18"_s, const QString& Cancelado = u"N"_s)
    {
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, TOTALNF, CANCELADO) "
                       "VALUES ('01', '%1', '%2', '00000007', '%3', 10, '%4')"_s.arg(NumNF, Serie, Emissao, Cancelado));
        banco.executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS, CHAVEACESSO) VALUES ('01', '%1', "
                       "'%2', '%3', 'K%1')"_s.arg(NumNF, Serie, Status));
        // Extra is pasted as it stands into the SET clause, so it may hold several assignments
        // separated by commas.
        if (!Extra.isEmpty())
            banco.executar(u"UPDATE COMPLNFE SET %1 WHERE NUMNF = '%2' AND SERIE = '%3'"_s.arg(Extra, NumNF, Serie));
    }
    TListaNfePendenteSefazBO bo{TConexao::get()->GetConexao()};
    // Selects by number alone, so it suits tests in which that number exists in one series.
    QString campo(const QString& Coluna, const QString& NumNF)
    {
        return banco.valor(u"SELECT %1 FROM COMPLNFE WHERE NUMNF = '%2'"_s.arg(Coluna, NumNF)).toString();
    }
};

TEST_F(ListaNfePendente, ListaAsNaoAutorizadasDosUltimos30Dias)
{
    nota(u"000001"_s, u"E"_s);
    nota(u"000002"_s, u"V"_s);
    nota(u"000003"_s, u"P"_s);
    // Rejected and also marked cancelled in the header, which changes the status name from
    // Rejeitada to Rejeitada Sefaz/Canc.Qvd.
    nota(u"000004"_s, u"R"_s, {}, u"1"_s, u"2026-12-18"_s, u"S"_s);
    nota(u"000005"_s, u"T"_s, u"NFSUBSTITUIDASVC = 1"_s);
    // Replaced like the one before, but authorised and with a cancellation reason and document
    // already stored, so it is not listed.
    nota(u"000006"_s, u"A"_s, u"NFSUBSTITUIDASVC = 1, MOTIVOCANC = 'x', CANCELXML = 'y'"_s);
    // Authorised and not replaced, so nothing is pending.
    nota(u"000007"_s, u"A"_s);
    nota(u"000008"_s, u"R"_s, {}, u"1"_s, u"2026-11-18"_s);  // 31 days before
    // Exactly 30 days before 19 December, the last day still inside the window; the day before it
    // falls out.
    nota(u"000009"_s, u"R"_s, {}, u"1"_s, u"2026-11-19"_s);
    QStringList lista;
    for (const TNotaPendenteSefaz& n : bo.CarregaNotas())
        lista << n.NumNF + u" "_s + n.NomeStatus + u" "_s + n.Cliente;
    EXPECT_THAT(lista, ElementsAre(u"000001 Sem Retorno Sefaz 00000007 - MARIA"_s,
                                   u"000002 Inic. Transmissão 00000007 - MARIA"_s,
                                   u"000003 Pendente 00000007 - MARIA"_s,
                                   u"000004 Rejeitada Sefaz/Canc.Qvd 00000007 - MARIA"_s,
                                   u"000005 NF Substituída/Contingência 00000007 - MARIA"_s,
                                   u"000009 Rejeitada 00000007 - MARIA"_s));
}

TEST_F(ListaNfePendente, CadaRespostaGravaOQueDiz)
{
    nota(u"000001"_s, u"P"_s);
    nota(u"000002"_s, u"P"_s);
    nota(u"000003"_s, u"P"_s);
    nota(u"000004"_s, u"R"_s);
    nota(u"000005"_s, u"E"_s);
    com.respostas[u"K000001"_s] = {u"100"_s, u"Autorizado o uso da NF-e"_s, kAutorizada};
    // Status code 100 without a file: the code alone must not mark the invoice as authorised.
    com.respostas[u"K000002"_s] = {u"100"_s, u"Autorizado"_s, {}};
    // The fourth value replaces the default retorno, so this consultation counts as one without an
    // answer.
    com.respostas[u"K000003"_s] = {{}, u"Arquivo da consulta não foi retornado."_s, {},
                                   u"Arquivo da consulta não foi retornado."_s};
    // The same answer as for 000003, but on an invoice already rejected; the difference in the
    // result comes from the listed status.
    com.respostas[u"K000004"_s] = {{}, u"Arquivo da consulta não foi retornado."_s, {},
                                   u"Arquivo da consulta não foi retornado."_s};
    com.respostas[u"K000005"_s] = {u"217"_s, u"Rejeição: NF-e não consta na base"_s, {}};
    const auto notas = bo.CarregaNotas();
    const QStringList linhas =
        bo.ConsultaNotas(notas, {u"000001"_s, u"000002"_s, u"000003"_s, u"000004"_s, u"000005"_s});
    // There is no line for 000004: the missing answer is reported for the pending invoice but not
    // for the rejected one. An authorised invoice gets the fixed word Autorizada instead of the
    // authority's text.
    EXPECT_THAT(linhas, ElementsAre(u"000001       Autorizada"_s,
                                    u"000002       Erro na leitura do arquivo de retorno "_s +
                                        QDir(pasta).filePath(u"RetConsultaK000002.xml"_s),
                                    u"000003       Arquivo da consulta não foi retornado."_s,
                                    u"000005       Rejeição: NF-e não consta na base"_s));
    EXPECT_EQ(campo(u"STATUS"_s, u"000001"_s), u"A"_s);
    EXPECT_EQ(campo(u"PROTOCOLO"_s, u"000001"_s), u"135260000000001"_s);
    EXPECT_EQ(campo(u"STATUSPROC"_s, u"000001"_s), u"100"_s);
    // The protNFe element is cut out of the answer as text, without the root around it and without
    // an xmlns added by a serializer.
    EXPECT_TRUE(campo(u"RETORNOENVIOXML"_s, u"000001"_s).startsWith(u"<protNFe versao=\"4.00\"><infProt>"_s));
    // The time is stored as written in dhRecbto, 10:11:12, without being shifted by the offset.
    EXPECT_EQ(banco.valor(u"SELECT DATAHORAPROTOCOLO FROM COMPLNFE WHERE NUMNF = '000001'"_s).toDateTime(),
              QDateTime(QDate(2026, 12, 18), QTime(10, 11, 12)));
    // Without its answer file nothing is stored.
    EXPECT_EQ(campo(u"STATUS"_s, u"000002"_s), u"P"_s);
    // A listed "P" becomes "R" whatever came back; other statuses stay.
    EXPECT_EQ(campo(u"STATUS"_s, u"000003"_s), u"R"_s);
    // It was R before the consultation, so this shows that the missing answer left it alone.
    EXPECT_EQ(campo(u"STATUS"_s, u"000004"_s), u"R"_s);
    EXPECT_EQ(campo(u"STATUS"_s, u"000005"_s), u"E"_s);
}

TEST_F(ListaNfePendente, MesmoNumeroEmDuasSeriesDivideAMarca)
{
    nota(u"000001"_s, u"E"_s, {}, u"1"_s);
    nota(u"000001"_s, u"E"_s, {}, u"2"_s);
    nota(u"000002"_s, u"E"_s);
    // Invoices are chosen by number only, so marking 000001 takes both series.
    bo.ConsultaNotas(bo.CarregaNotas(), {u"000001"_s});
    // Both consultations use the key K000001; the count of 2 shows that neither series was dropped
    // as a duplicate.
    EXPECT_EQ(com.consultadas.size(), 2);
    EXPECT_FALSE(com.consultadas.contains(u"K000002"_s));
}

TEST_F(ListaNfePendente, CanceladaNaAutoridadeGuardaOEventoSemDeclaracao)
{
    nota(u"000001"_s, u"R"_s);
    // Code 101 reports a cancellation and brings no answer document, so the stored event has to
    // come from the signed files in the folder.
    com.respostas[u"K000001"_s] = {u"101"_s, u"Cancelamento de NF-e homologado"_s, {}};
    // A declaration longer than the usual one, then another key's event.
    QFile outro(QDir(pasta).filePath(u"CancAssinada0.xml"_s));
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    // Its name sorts before the right file, so taking the first match by name without looking at
    // chNFe would store the reason outro.
    outro.write("<?xml version=\"1.0\"?><evento><chNFe>K999</chNFe><xJust>outro</xJust></evento>");
    outro.close();
    QFile f(QDir(pasta).filePath(u"CancAssinada1.xml"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The declaration has a standalone attribute and a line break after it. Both must be gone from
    // the stored text, which starts at the evento element.
    f.write("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n<evento><chNFe>K000001</chNFe>"
            "<xJust>Cliente desistiu da compra</xJust></evento>");
    f.close();
    EXPECT_THAT(bo.ConsultaNotas(bo.CarregaNotas(), {u"000001"_s}),
                ElementsAre(u"000001       Cancelamento de NF-e homologado"_s));
    EXPECT_EQ(campo(u"CANCELASSINADAXML"_s, u"000001"_s),
              u"<evento><chNFe>K000001</chNFe><xJust>Cliente desistiu da compra</xJust></evento>"_s);
    // Taken from the xJust element of the matching event.
    EXPECT_EQ(campo(u"MOTIVOCANC"_s, u"000001"_s), u"Cliente desistiu da compra"_s);
    EXPECT_EQ(campo(u"SINCCANCELAMENTO"_s, u"000001"_s), u"1"_s);
}

TEST_F(ListaNfePendente, SubstituidasSemEstornoVaoAoCancelamento)
{
    // Authorised and replaced, but without a stored cancellation, so unlike 000006 in the listing
    // test it still has work to do.
    nota(u"000001"_s, u"A"_s, u"NFSUBSTITUIDASVC = 1"_s);
    nota(u"000002"_s, u"R"_s, u"NFSUBSTITUIDASVC = 1"_s);
    nota(u"000003"_s, u"A"_s, u"NFSUBSTITUIDASVC = 1"_s);
    nota(u"000004"_s, u"R"_s);
    // The reversal order for 000003 takes it out, although it otherwise equals 000001.
    banco.executar(u"INSERT INTO PEDIDOESTORNO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNF, SERIE) VALUES "
                   "('01', '51', '00000001', '000003', '1')"_s);
    // All four get the same answer, so the choice between cancela and inutiliza can come only from
    // the stored status: A leads to the first, R to the second.
    for (const QString& k : {u"K000001"_s, u"K000002"_s, u"K000003"_s, u"K000004"_s})
        com.respostas[k] = {u"217"_s, u"Rejeição"_s, {}};
    const auto notas = bo.CarregaNotas();
    bo.CancelaSubstituidas(notas);
    EXPECT_THAT(cancelamentos, ElementsAre(u"000001-1 cancela"_s, u"000002-1 inutiliza"_s));
    // Invoices that are not replaced or already have a reversal are left out before the
    // consultation, not after it.
    EXPECT_THAT(com.consultadas, ElementsAre(u"K000001"_s, u"K000002"_s));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_electronic_lista_nfe_pendente_sefaz_bo_test
